"""Games requested on the command line, through the real window: the user installs the emulator
with the install button, then the window downloads the requested game into the install folder
(WinINet first, libcurl as fall-back), hands it to the emulator's console tool and starts the
emulator on it. The games come from the local file server; the emulator's programs are the
stand-ins, which record how they were called in the install folder."""
import json
import os
import re
import shutil
import subprocess
import time
from pathlib import Path

import pytest

from installerwindow import CLOSE_BUTTON, INSTALL, LEAVE_YES
from test_accessibility import Reader

REG_KEY = r"HKEY_CURRENT_USER\Software\Olvend\Korvel9"
GAME_SIZE = 300 * 1024


def served(size):
    """The file server's body: byte i is i % 251."""
    period = bytes(i % 251 for i in range(251))
    return (period * (size // 251 + 1))[:size]


class GameRun:
    """One run of the installer with one package request, installing into a fresh folder that
    the registry names as an earlier installation's (so the start page proposes it)."""

    def __init__(self, prefix, program, servers, tmp_path, name):
        self.prefix, self.program, self.servers, self.tmp = prefix, program, servers, tmp_path
        self.base = prefix.path / "drive_c" / "KorvelGames" / name
        self.folder = self.base / "Korvel9"
        self.windows_folder = f"C:\\KorvelGames\\{name}\\Korvel9\\"
        shutil.rmtree(self.base, ignore_errors=True)
        self.base.mkdir(parents=True)
        prefix.apply_reg(f"[{REG_KEY}]", '"InstallDir"="{}"'.format(self.windows_folder.replace("\\", "\\\\")))
        self.process = None

    def game_url(self, name, size=GAME_SIZE, **options):
        query = "&".join(f"{k}={v}" for k, v in {"size": size, **options}.items())
        return f"https://{self.servers.env['KORVEL_TEST_HTTPS']}/files/{name}?{query}"

    def start(self, command_line, env=None):
        self.process = self.prefix.start(self.program, command_line, env=env)
        self.window = self.prefix.display.wait_window("downloader.exe", timeout=60)
        self.prefix.wait_log(r"create main")
        self.prefix.display.click(self.window, INSTALL)

    def wait_end(self, timeout=120):
        try:
            return self.process.wait(timeout=timeout)
        finally:
            if self.process.poll() is None:
                self.process.kill()
            (self.tmp / "downloader.log").write_text(self.prefix.run_log(), encoding="utf-8")

    def player_starts(self, expected=1, timeout=15.0):
        """The emulator's parameters once expected starts were recorded (it is started, not awaited)."""
        end = time.time() + timeout
        while time.time() < end and len(self.calls("zqplayer.exe")) < expected:
            time.sleep(0.2)
        if not expected:
            time.sleep(2)
        return [c["args"] for c in self.calls("zqplayer.exe")]

    def calls(self, program):
        path = self.folder / "standins.jsonl"
        lines = path.read_text(encoding="utf-8").splitlines() if path.exists() else []
        return [c for c in map(json.loads, lines) if c["program"] == program]


@pytest.fixture
def game_run(prefix, program, servers, tmp_path, request):
    runs = []

    def make(name):
        run = GameRun(prefix, program, servers, tmp_path, name)
        runs.append(run)
        return run

    yield make
    for run in runs:
        if run.process and run.process.poll() is None:
            run.process.kill()
    for name in ("zqplayer.exe", "zqconsole.exe"):
        subprocess.run(["wine", "taskkill", "/F", "/IM", name], env=prefix.env(), capture_output=True, timeout=30)
    prefix.apply_reg(f"[-{REG_KEY}]")


def test_one_request_is_downloaded_installed_into_the_emulator_and_started(game_run, prefix, build_dir, tmp_path):
    run = game_run("one")
    run.folder.mkdir(parents=True)
    shutil.copy(build_dir / "tests" / "standins" / "game.ico", run.folder / "com.qsarena.pcemu.ico")
    url = run.game_url("Moonvale.apk", rate=40 * 1024)  # over seven seconds: time to read the game page
    run.start(f"name=Moonvale|package=com.qsarena.pcemu|apkurl={url}")
    prefix.wait_log(r"game requests", timeout=60)
    time.sleep(1.2)
    prefix.display.screenshot(run.window, tmp_path / "game.png")
    # The game page as a screen reader reads it: the line names the game and counts its bytes.
    shown = [n.name for n in Reader(prefix, build_dir, tmp_path).tree("cmainframe") if n.role == "statictext"]
    assert any(re.fullmatch(r"Downloading Moonvale：\d+KB / 0M \(\d+%\)", name) for name in shown), shown
    assert run.wait_end() == 0

    assert (run.folder / "Moonvale.apk").read_bytes() == served(GAME_SIZE)
    assert not (run.folder / "Moonvale.apk.tmp").exists()
    [console] = run.calls("zqconsole.exe")
    # The folder's closing backslash and the added one both stay.
    assert console["args"] == f'installapk --index 0 --filename "{run.windows_folder}\\Moonvale.apk" --wait --hide'
    assert console["file_size"] == str(GAME_SIZE)
    assert run.player_starts() == ["package=com.qsarena.pcemu"]
    # The package's own icon in the folder: the game gets a desktop shortcut of its name.
    assert "create short cut Moonvale" in prefix.run_log()


@pytest.mark.parametrize("case", ["wininet refused", "both fail", "error page"])
def test_the_libcurl_fall_back_and_a_game_that_cannot_be_fetched(game_run, prefix, case):
    run = game_run(case.replace(" ", "-"))
    if case == "wininet refused":
        url = run.game_url("Moonvale.apk", refuse="Mozilla")  # WinINet's agent; libcurl sends none
    elif case == "both fail":
        url = run.game_url("Moonvale.apk", cut=4096)
    else:
        url = run.game_url("Moonvale.apk", status=404)  # a page of the game's size, to both paths
    run.start(f"name=Moonvale|package=com.example.game|apkurl={url}")
    assert run.wait_end() == 0

    package = run.folder / "Moonvale.apk"
    [console] = run.calls("zqconsole.exe")
    assert console["args"] == f'installapk --index 0 --filename "{run.windows_folder}\\Moonvale.apk" --wait --hide'
    if case == "wininet refused":
        assert package.read_bytes() == served(GAME_SIZE)
        assert console["file_size"] == str(GAME_SIZE)
    else:
        # Neither path brought the file: the console tool is still asked and the emulator started.
        assert not package.exists()
        assert console["file_size"] == "-1"
    assert not (run.folder / "Moonvale.apk.tmp").exists()  # nothing half-written stays
    assert run.player_starts() == ["package=com.example.game"]


@pytest.mark.parametrize("stage, way", [
    ("downloading", "escape"),
    ("console running", "escape"),
    ("downloading", "leave box"),
])
def test_closing_the_window_while_a_game_is_fetched(game_run, prefix, stage, way, tmp_path):
    run = game_run(stage.replace(" ", "-"))
    env = {}
    if stage == "downloading":
        # Twenty seconds. A read waits for its whole 32 KiB block, so a stop is seen when the
        # block in progress is full: at this rate within half a second, inside the window's wait.
        url = run.game_url("Moonvale.apk", size=4 * GAME_SIZE, rate=64 * 1024)
    else:
        url = run.game_url("Moonvale.apk")
        env = {"KORVEL_STANDIN_CONSOLE_MS": "90000"}  # far past the console tool's wait
    run.start(f"name=Moonvale|package=com.example.game|apkurl={url}", env=env)
    if stage == "downloading":
        prefix.wait_log(r"game requests", timeout=60)
        time.sleep(1.5)
    else:
        prefix.wait_log(r"createProcess filename = \[.*zqconsole\.exe\]", timeout=60)
        time.sleep(1.0)
        prefix.display.screenshot(run.window, tmp_path / "installing.png")  # the animation runs

    if way == "escape":
        # The window is destroyed at once: it stops its worker, which ends by itself.
        prefix.display.xdotool("windowfocus", "--sync", run.window, check=False)
        prefix.display.xdotool("key", "Escape", check=False)
    else:
        # The leave box's "Yes" ends the run without destroying the window.
        prefix.display.click(run.window, CLOSE_BUTTON)
        box = prefix.display.wait_new_window("downloader.exe", [run.window])
        prefix.display.screenshot(box, tmp_path / "leave-box.png")
        prefix.display.click(box, LEAVE_YES)
    assert run.wait_end(timeout=30) == 0

    log = prefix.run_log()
    assert "game worker still running" not in log  # never ended by force
    assert run.player_starts(0) == []  # nothing of the game's end ran after the window's
    if stage == "downloading":
        assert not run.calls("zqconsole.exe")
        assert not (run.folder / "Moonvale.apk").exists()
    else:
        assert "the window ended while the console tool runs" in log
        assert len(run.calls("zqconsole.exe")) == 1


def files_under(root, skip):
    """Files below root, outside folders named in skip; symbolic links (the profile's folders
    that Wine links to the home folder) are not followed."""
    found = set()
    for folder, dirs, files in os.walk(root):
        dirs[:] = [d for d in dirs if d not in skip]
        found.update(Path(folder) / f for f in files)
    return found


@pytest.mark.parametrize("name, file_name", [
    ("..\\..\\x", ".._.._x"),
    ("CON", "_CON"),
    ("a/b", "a_b"),
    ("name.", "name"),
])
def test_a_hostile_display_name_writes_nothing_outside_the_install_folder(game_run, prefix, build_dir, tmp_path, name,
                                                                          file_name):
    run = game_run("hostile")
    drive = prefix.path / "drive_c"
    skip = {"windows", "AppData", "Temp", "korvel-browser"}  # the system's, the run log's, temporary files
    before = files_under(drive, skip)
    read = name.startswith("..")  # one of them read on the game page: the name is shown as given
    url = run.game_url("x.apk", **({"rate": 40 * 1024} if read else {}))
    run.start(f"name={name}|package=com.example.game|apkurl={url}")
    if read:
        prefix.wait_log(r"game requests", timeout=60)
        shown = [n.name for n in Reader(prefix, build_dir, tmp_path).tree("cmainframe") if n.role == "statictext"]
        assert any(n.startswith(f"Downloading {name}") for n in shown), shown
    assert run.wait_end() == 0

    written = files_under(drive, skip) - before
    outside = [p for p in written if run.folder not in p.parents]
    assert not outside
    assert (run.folder / f"{file_name}.apk").read_bytes() == served(GAME_SIZE)
    [console] = run.calls("zqconsole.exe")
    assert console["args"] == f'installapk --index 0 --filename "{run.windows_folder}\\{file_name}.apk" --wait --hide'
    assert console["file_size"] == str(GAME_SIZE)
    assert run.player_starts() == ["package=com.example.game"]
