"""The headless road under Wine: the model downloads the installer package from a local HTTPS
server, installs it silently (the stand-in installer), makes the game's shortcut and starts the
emulator and the game, reporting to the local analytics recorder; and the download's faults."""
import json
import os
import shutil
import subprocess
import sys
import time
from pathlib import Path

import pytest

from roadserver import PackageServer

ROOT = Path(__file__).resolve().parents[2]
sys.path.insert(0, str(ROOT / "tests" / "servers"))
import testservers  # noqa: E402  (the analytics recorder of the network tests)

PACKAGE_PATH = "/cdn//f1243fb21aaafbdce3f1b97bd1e3cf1d.exe"


class Road:
    def __init__(self, prefix, build_dir, work):
        self.prefix, self.build_dir, self.work = prefix, build_dir, work
        ports = json.loads((build_dir / "road" / "ports.json").read_text())
        certs = str(build_dir / "testca")
        self.package = build_dir / "standins" / "Korvel.exe"
        self.server = PackageServer(ports["package"], certs, self.package)
        self.recorder_dir = work / "recorder"
        self.recorder_dir.mkdir()
        self.recorder = testservers.Server(testservers.RecorderHandler, str(self.recorder_dir),
                                           testservers.tls_context(certs, "localhost"), ports["recorder"])
        testservers.threading.Thread(target=self.recorder.serve_forever, daemon=True).start()
        self.runs = 0

    def close(self):
        self.server.close()
        self.recorder.shutdown()
        self.recorder.server_close()

    def folder(self, name):
        """A fresh install folder in the prefix: (Linux path, Windows path with its closing backslash)."""
        unix = self.prefix.path / "drive_c" / "road" / name / "Korvel9"
        shutil.rmtree(unix.parent, ignore_errors=True)
        return unix, f"C:\\road\\{name}\\Korvel9\\"

    def drive(self, folder, steps="full", exe_name="road_driver.exe", timeout=400, **env):
        self.runs += 1
        run_dir = self.work / f"run{self.runs}"
        run_dir.mkdir()
        exe = run_dir / exe_name
        shutil.copy(self.build_dir / "road" / "road_driver.exe", exe)
        record = run_dir / "record.jsonl"
        extra = {"KORVEL_ROAD_RECORD": windows_path(self.prefix, record), "KORVEL_ROAD_INSTALL_DIR": folder,
                 "KORVEL_ROAD_STEPS": steps, **env}
        before = recorded(self.recorder_dir)
        # The emulator stand-in outlives the driver: it must not hold our pipes.
        result = subprocess.run(["wine", str(exe)], env={**self.prefix.env(), **extra}, stdin=subprocess.DEVNULL,
                                stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, timeout=timeout)
        assert result.returncode == 0, result
        calls = [json.loads(line) for line in record.read_text().splitlines()] if record.exists() else []
        return calls, recorded(self.recorder_dir)[len(before):]


def windows_path(prefix, path):
    return subprocess.run(["winepath", "-w", str(path)], env=prefix.env(), capture_output=True, text=True,
                          check=True).stdout.strip()


def recorded(folder):
    path = Path(folder) / "recorded.jsonl"
    return [json.loads(line) for line in path.read_text().splitlines()] if path.exists() else []


def collection_events(requests):
    return [e["eventKey"] for r in requests if r["path"] == "/collection/biz/upload" for e in r["json"]]


def collection_properties(requests, name):
    return [e["properties"] for r in requests if r["path"] == "/collection/biz/upload" for e in r["json"]
            if e["eventKey"] == name]


def measurement_events(requests):
    return [(e["name"], e["params"]["event_label"]) for r in requests if r["path"] == "/mp/collect"
            for e in r["json"]["events"]]


def standin_calls(folder):
    path = folder / "standins.jsonl"
    return [json.loads(line) for line in path.read_text(encoding="utf-8").splitlines()] if path.exists() else []


def callbacks(calls, name):
    return [c for c in calls if c["cb"] == name]


@pytest.fixture
def prefix(session_prefix32):
    """The headless road runs in a 32-bit Windows: no window, so no start-up warning, and no
    shell process besides the ones a test starts."""
    session_prefix32.reset_run_log()
    yield session_prefix32
    session_prefix32.end_programs()


@pytest.fixture(scope="module")
def road_session(session_prefix32, build_dir, tmp_path_factory):
    if not (build_dir / "road" / "road_driver.exe").exists():
        pytest.fail("no road_driver.exe: build the win32 preset first")
    road = Road(session_prefix32, build_dir, tmp_path_factory.mktemp("road"))
    yield road
    road.close()


@pytest.fixture
def road(road_session, prefix):
    road_session.server.play("ok")
    yield road_session
    for name in ("zqplayer.exe", "qsarena.exe", "Korvel.exe"):
        subprocess.run(["wine", "taskkill", "/F", "/IM", name], env=prefix.env(), capture_output=True, timeout=30)


def test_the_whole_road_with_a_campaign_file_name(road, prefix):
    unix, folder = road.folder("campaign")
    calls, requests = road.drive(folder, exe_name="korvel9_en_166_G-ABC_1.exe")

    # Download: one WinINet transfer of the fixed package URL into the install folder.
    assert [r["path"] for r in road.server.requests] == [PACKAGE_PATH]
    assert callbacks(calls, "downloadSuccess") and not callbacks(calls, "downloadFail")
    assert (unix / "Korvel.exe").read_bytes() == road.package.read_bytes()
    assert not (unix / "Korvel.exe.tmp").exists()
    progress = callbacks(calls, "progress")
    assert all(p["total"] == road.package.stat().st_size and 0 <= p["percent"] <= 100 for p in progress)
    assert all(p["thread"] == calls[0]["thread"] for p in calls)  # every callback on the UI thread

    # Installation: the stand-in got exactly the parameters, placed its files and the registry value.
    installs = [c for c in standin_calls(unix) if c["program"] == "installer" and "event" not in c]
    assert [c["args"] for c in installs] == [
        f'-silence -downloader -openid=166 -language=en -path="{folder}" -googleid=G-ABC']
    assert [c["started"] for c in callbacks(calls, "installFinished")] == [True]
    assert (unix / "data").is_dir()
    query = subprocess.run(["wine", "reg", "query", r"HKCU\Software\Olvend\Korvel9", "/v", "InstallDir"],
                           env=prefix.env(), capture_output=True, text=True, timeout=30)
    assert folder in query.stdout

    # The desktop shortcut, read back through the shell (which stores the target's doubled
    # backslash as a single one).
    [shortcut] = callbacks(calls, "shortcut")
    assert shortcut["loaded"] and shortcut["file"].endswith("\\Moonvale.lnk")
    assert (shortcut["target"], shortcut["folder"], shortcut["icon"], shortcut["iconIndex"], shortcut["arguments"]) == (
        folder + "qsarena.exe", folder, folder + "\\game.ico", 0, "")

    # The starts: the emulator on the game's package, the launcher three seconds later, the
    # emulator's window minimised.
    starts = [c for c in standin_calls(unix) if c["program"] in ("zqplayer.exe", "qsarena.exe")]
    player = [c for c in starts if c["program"] == "zqplayer.exe" and c.get("event") == "start"]
    launcher = [c for c in starts if c["program"] == "qsarena.exe"]
    assert [c["args"] for c in player] == ["downloadpackage=com.qsarena.pcemu|package=com.qsarena.pcemu"]
    assert [c["args"] for c in launcher] == ["from=kvinstall"]
    assert launcher[0]["time"] - player[0]["time"] >= 2500
    assert any(c.get("event") == "minimized" for c in starts if c["program"] == "zqplayer.exe")
    log = prefix.run_log()
    assert "has player hwnd" in log

    # The reports, in order.
    assert collection_events(requests) == ["download_success", "download_duration", "install_success",
                                           "downloader_full_duration"]
    [duration] = collection_properties(requests, "download_duration")
    [full] = collection_properties(requests, "downloader_full_duration")
    assert 0 <= duration["duration"] <= full["duration"]
    assert measurement_events(requests) == []


def test_download_faults(road, prefix):
    cases = [
        # (server script, outcome, requests, log line, curl progress)
        (["404"], "downloadFail", 3, "download by kvcurl"),
        (["cut", "ok"], "downloadSuccess", 2, None),
        (["404", "404", "ok"], "downloadSuccess", 3, "download by kvcurl"),
        (["404", "404", "small"], "downloadFail", 3, "download by kvcurl"),
        (["small"], "downloadSuccess", 1, None),
    ]
    for script, outcome, count, line in cases:
        unix, folder = road.folder("fault")
        road.server.play(*script)
        prefix.reset_run_log()
        calls, requests = road.drive(folder, steps="download")
        assert [c["cb"] for c in calls if c["cb"] in ("downloadSuccess", "downloadFail")] == [outcome], script
        assert len(road.server.requests) == count, (script, road.server.requests)
        assert collection_events(requests)[:1] == (["download_success"] if outcome == "downloadSuccess"
                                                   else ["download_fail"]), script
        log = prefix.run_log()
        if line:
            assert line in log, script
        assert f"download finished, success = {1 if outcome == 'downloadSuccess' else 0}, elapse = " in log
        if outcome == "downloadSuccess":
            size = (unix / "Korvel.exe").stat().st_size
            assert size == (600 * 1024 if script[-1] == "small" else road.package.stat().st_size), script


def test_unknown_length_is_shown_against_300000000_bytes(road):
    unix, folder = road.folder("nolength")
    road.server.play("nolength")
    calls, _ = road.drive(folder, steps="download")
    assert callbacks(calls, "downloadSuccess")
    progress = callbacks(calls, "progress")
    assert progress and all(p["total"] == 300000000 and p["percent"] == int(p["received"] / 3000000) for p in progress)


def test_second_start_starts_no_second_download(road):
    unix, folder = road.folder("twice")
    calls, _ = road.drive(folder, steps="download", KORVEL_ROAD_START_TWICE="1")
    assert len(callbacks(calls, "downloadSuccess")) == 1
    assert len(road.server.requests) == 1


def test_without_a_package_url_the_fourth_tick_takes_the_default_one(road, prefix):
    unix, folder = road.folder("defaulturl")
    prefix.reset_run_log()
    calls, requests = road.drive(folder, steps="download", KORVEL_ROAD_NO_URL="1")
    assert callbacks(calls, "downloadSuccess")
    assert [r["path"] for r in road.server.requests] == ["/download/package/Korvel9.0.exe"]
    assert measurement_events(requests) == [("download_defaultUrl", "166")]
    assert "start downloader. bug getting player url" in prefix.run_log()
    # Three ticks of waiting, the download on the fourth (the upper bound only tells it from a
    # wait that never ends, with a loaded machine's margin).
    waited = callbacks(calls, "downloadSuccess")[0]["tick"] - calls[0]["tick"]
    assert 3900 <= waited < 60000


def test_a_package_that_cannot_be_moved_into_place_is_a_failed_download(road, prefix):
    # A folder of the package's name stands where the package goes: the temporary file arrives
    # but cannot replace it, and libcurl cannot write there either.
    unix, folder = road.folder("locked")
    (unix / "Korvel.exe").mkdir(parents=True)
    prefix.reset_run_log()
    calls, requests = road.drive(folder, steps="download")
    assert [c["cb"] for c in calls if c["cb"] in ("downloadSuccess", "downloadFail")] == ["downloadFail"]
    assert collection_events(requests)[:1] == ["download_fail"]
    log = prefix.run_log()
    assert log.index("download file error file = ") < log.index("download by kvcurl")
    assert "download file success" not in log


def test_teardown_during_a_download_is_bounded_and_silent(road):
    unix, folder = road.folder("teardown")
    road.server.play("slow")
    calls, requests = road.drive(folder, steps="teardown=1500")
    [uninit] = callbacks(calls, "uninit")
    # Two workers of 1000 ms at most and the WinINet stop; the rest is a loaded machine's margin.
    assert uninit["ms"] < 8000
    after = [c for c in calls if c["tick"] > uninit["tick"] and c["cb"] != "done"]
    assert after == []
    assert not callbacks(calls, "downloadSuccess") and not callbacks(calls, "downloadFail")


def test_installation_faults(road, prefix):
    # A running emulator: taskkill is asked to end it, and only it, before the package runs.
    # (Wine's own taskkill refuses "/T", so under Wine the process survives the call.)
    unix, folder = road.folder("running")
    unix.mkdir(parents=True)
    shutil.copy(road.build_dir / "standins" / "zqplayer.exe", unix / "zqplayer.exe")
    shutil.copy(road.package, unix / "Korvel.exe")
    prefix.start(unix / "zqplayer.exe", "package=old")
    prefix.display.wait_window("zqplayer.exe")
    prefix.reset_run_log()
    calls, requests = road.drive(folder, steps="install")
    log = prefix.run_log()
    kills = [line for line in log.splitlines() if "filename = [taskkill]" in line]
    assert [line.split("param = ")[1] for line in kills] == ["[/F /IM zqplayer.exe /T], show = 0"]
    assert log.index("filename = [taskkill]") < log.index("Korvel.exe], param = [-silence")
    assert [c["started"] for c in callbacks(calls, "installFinished")] == [True]
    # A plain file name: the region of the display language, no Google id.
    installs = [c for c in standin_calls(unix) if c["program"] == "installer" and "event" not in c]
    assert [c["args"] for c in installs] == [f'-silence -downloader -openid=166 -language=en -path="{folder}"']

    # A missing package: the measurement event, "install_fail", and still the shortcut.
    unix, folder = road.folder("missing")
    calls, requests = road.drive(folder, steps="install")
    assert callbacks(calls, "installFinished")[0]["started"] is False
    assert collection_events(requests) == ["install_fail"]
    assert measurement_events(requests) == [("download_installPlayerNotExit", "166_1")]
    [shortcut] = callbacks(calls, "shortcut")
    assert shortcut["loaded"] and shortcut["target"] == folder + "qsarena.exe"
    assert (unix / "data").is_dir()


def test_leaving_while_the_installer_runs_lets_the_task_finish_without_the_model(road):
    # The model is destroyed (and a fresh one made, as the teardown does) while the package
    # runs: the task still installs into the folder it started with and makes its shortcut, its
    # report to the gone model is dropped, and the program ends normally.
    unix, folder = road.folder("leave")
    unix.mkdir(parents=True)
    shutil.copy(road.package, unix / "Korvel.exe")
    calls, requests = road.drive(folder, steps="install-then-leave", KORVEL_STANDIN_INSTALL_MS="2000")
    assert [c["cb"] for c in calls] == ["init", "left", "shortcut", "done"]
    [shortcut] = callbacks(calls, "shortcut")
    assert shortcut["loaded"] and shortcut["target"] == folder + "qsarena.exe"
    assert (unix / "data").is_dir()
    assert collection_events(requests) == ["install_success", "downloader_full_duration"]


@pytest.mark.skipif(os.environ.get("KORVEL_SLOW_TESTS") != "1", reason="takes over three minutes; KORVEL_SLOW_TESTS=1")
def test_an_installer_that_outlives_three_minutes_fails_but_the_road_goes_on(road):
    unix, folder = road.folder("slowinstall")
    unix.mkdir(parents=True)
    shutil.copy(road.package, unix / "Korvel.exe")
    started = time.monotonic()
    calls, requests = road.drive(folder, steps="install", timeout=600, KORVEL_STANDIN_INSTALL_MS="200000")
    assert time.monotonic() - started >= 180
    assert callbacks(calls, "installFinished")[0]["started"] is True
    assert collection_events(requests) == ["install_fail"]


@pytest.mark.parametrize("shell_running", [True, False])
def test_emulator_starts_unelevated_with_the_shells_token_on_newer_systems(road, prefix, shell_running):
    # The driver alone reports Windows 8 (6.2), as later systems do to a program without
    # compatibility entries in its manifest.
    key = r"HKCU\Software\Wine\AppDefaults\road_driver.exe"
    subprocess.run(["wine", "reg", "add", key, "/v", "Version", "/d", "win8", "/f"], env=prefix.env(),
                   capture_output=True, timeout=30, check=True)
    shell = None
    try:
        if shell_running:  # the signed-in user's shell, Wine's explorer in the Windows folder
            shell = prefix.start("C:\\windows\\explorer.exe")
            time.sleep(2)
        unix, folder = road.folder("token")
        unix.mkdir(parents=True)
        for name in ("zqplayer.exe", "qsarena.exe"):
            shutil.copy(road.build_dir / "standins" / name, unix / name)
        prefix.reset_run_log()
        road.drive(folder, steps="starts")
    finally:
        subprocess.run(["wine", "reg", "delete", key, "/f"], env=prefix.env(), capture_output=True, timeout=30)
        if shell:  # only this one: Wine's desktop runs an explorer of its own
            shell.kill()
            shell.wait(timeout=30)
    log = prefix.run_log()
    assert "runPlayer no amdin" in log
    # Without a shell process the emulator is started through the shell's "runas" instead.
    assert ("runPlayer no amdin error" in log) is not shell_running
    assert (f"shell filename = [{folder}\\zqplayer.exe]" in log) is not shell_running
    calls = standin_calls(unix)
    assert [c["args"] for c in calls if c["program"] == "zqplayer.exe" and c.get("event") == "start"] == [
        "downloadpackage=com.qsarena.pcemu|package=com.qsarena.pcemu"]
    assert [c["args"] for c in calls if c["program"] == "qsarena.exe"] == ["from=kvinstall"]
