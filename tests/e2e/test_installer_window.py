"""The installer as a user drives it: clicks on the wizard's pages, its boxes and the folder
dialog, against the local package server, the analytics recorder and the stand-ins of the
emulator's programs and of the browser."""
import json
import subprocess
import time

import pytest
from PIL import Image, ImageStat

from installerwindow import (BOX_CLOSE, BROWSE, CLOSE_BUTTON, CUSTOM_OR_BACK, ERROR_ROW, INSTALL, INSTALL_BUTTON,
                             LEAVE_NO, LICENCE_OPTION, PATH_EDIT, PATH_EDIT_BOX, PATH_SECTION, PROGRESS_BAR_ROW,
                             PROGRESS_BAR_X, box_buttons)
from winehelpers import log_entries

EARLIER_FOLDER = "C:\\korvel-run\\Korvel9\\"
REG_KEY = r"HKEY_CURRENT_USER\Software\Olvend\Korvel9"
PLAYER_URL_PATH = "/cdn//f1243fb21aaafbdce3f1b97bd1e3cf1d.exe"


def crop(path, box):
    return Image.open(path).convert("RGB").crop(box)


def differs(a, b):
    return list(a.getdata()) != list(b.getdata())


def install_enabled(path):
    """The install button in its blue look rather than the grey one of a disabled button."""
    red, green, blue = ImageStat.Stat(crop(path, INSTALL_BUTTON)).mean
    return blue > 150 and blue > red + 60


def bar_fill(path):
    """Pixels of page 2's bar that differ from its empty end."""
    image = Image.open(path).convert("RGB")
    empty = image.getpixel((PROGRESS_BAR_X[1] - 4, PROGRESS_BAR_ROW))
    return sum(1 for x in range(*PROGRESS_BAR_X)
               if sum(abs(p - q) for p, q in zip(image.getpixel((x, PROGRESS_BAR_ROW)), empty)) > 30)


class Run:
    """One start of the installer in the session's prefix, ended whatever happens."""

    def __init__(self, prefix, program, tmp_path, env=None):
        self.prefix, self.display, self.tmp = prefix, prefix.display, tmp_path
        self.display.xdotool("mousemove", 5, 5, check=False)  # away from where the window opens
        self.process = prefix.start(program, env=env)
        self.main = self.display.wait_window("downloader.exe", timeout=60)
        prefix.wait_log(r"create main")
        time.sleep(0.3)
        self.shots = 0

    def shot(self, name, window=None):
        self.shots += 1
        return self.display.screenshot(window or self.main, self.tmp / f"{self.shots:02d}-{name}.png")

    def click(self, point, window=None):
        self.display.click(window or self.main, point)

    def new_box(self, known=()):
        return self.display.wait_new_window("downloader.exe", [self.main, *known])

    def type_path(self, text):
        self.click(PATH_EDIT)
        self.display.xdotool("key", "ctrl+a", check=False)
        self.display.xdotool("type", "--delay", 30, text, check=False)
        self.display.xdotool("key", "Tab", check=False)  # the edit loses the focus
        time.sleep(0.5)

    def wait(self, timeout=60):
        return self.process.wait(timeout=timeout)

    def end(self):
        if self.process.poll() is None:
            self.process.kill()
        self.prefix.end_programs()


@pytest.fixture
def window_prefix(prefix, servers):
    """The session's prefix with no earlier installation, the package served whole, no pages opened."""
    prefix.apply_reg(f"[-{REG_KEY}]")
    prefix.forget_browser_calls()
    servers.package_mode("ok")
    yield prefix
    for name in ("zqplayer.exe", "qsarena.exe", "Korvel.exe"):
        subprocess.run(["wine", "taskkill", "/F", "/IM", name], env=prefix.env(), capture_output=True, timeout=30)
    prefix.apply_reg(f"[-{REG_KEY}]")
    servers.package_mode("ok")


def earlier_installation(prefix):
    """An earlier installation's folder in the registry: the start page offers it, valid."""
    prefix.apply_reg(f"[{REG_KEY}]", '"InstallDir"="{}"'.format(EARLIER_FOLDER.replace("\\", "\\\\")))
    folder = prefix.path / "drive_c" / "korvel-run"
    subprocess.run(["rm", "-rf", str(folder)], check=True)
    return folder / "Korvel9"


def collection_events(servers, since=0):
    return [e["eventKey"] for r in servers.recorded("/collection/biz/upload")[since:] for e in r["json"]]


def test_the_whole_run_by_clicks(window_prefix, program, servers, tmp_path):
    folder = earlier_installation(window_prefix)
    servers.package_mode("slow")
    before = len(servers.recorded("/collection/biz/upload"))
    run = Run(window_prefix, program, tmp_path, env={"KORVEL_STANDIN_INSTALL_MS": "3000"})
    try:
        start = run.shot("start")
        run.click(INSTALL)
        window_prefix.wait_log(r"download player")
        time.sleep(2.5)
        downloading = run.shot("downloading")
        time.sleep(1.5)
        later = run.shot("downloading-later")
        window_prefix.wait_log(r"install player param", timeout=90)
        time.sleep(2.0)  # the installation's first step of the bar
        installing = run.shot("installing")
        assert run.wait(timeout=120) == 0
    finally:
        run.end()

    # The pages as the user saw them: page 2 replaced the start page, its bar grew during the
    # download (about 63 % at most) and went on during the installation.
    assert differs(crop(start, INSTALL_BUTTON), crop(downloading, INSTALL_BUTTON))
    width = PROGRESS_BAR_X[1] - PROGRESS_BAR_X[0]
    assert 0 < bar_fill(downloading) <= bar_fill(later) <= 0.64 * width
    assert bar_fill(installing) >= 0.63 * width

    text = window_prefix.run_log()
    assert f'-path="{EARLIER_FOLDER}"' in text
    calls = [json.loads(line) for line in (folder / "standins.jsonl").read_text(encoding="utf-8").splitlines()]
    programs = [c["program"] for c in calls]
    assert programs[0] == "installer"
    assert calls[0]["args"] == f'-silence -downloader -openid=166 -language=en -path="{EARLIER_FOLDER}"'
    assert "zqplayer.exe" in programs and "qsarena.exe" in programs
    assert programs.index("zqplayer.exe") < programs.index("qsarena.exe")
    shortcut = window_prefix.path / "drive_c" / "users"
    assert any(shortcut.glob("*/Desktop/*.lnk"))

    deadline = time.time() + 10
    while time.time() < deadline and "downloader_full_duration" not in collection_events(servers, before):
        time.sleep(0.2)
    assert collection_events(servers, before) == [
        "run_downloader", "start_downloader", "download_success", "download_duration", "install_success",
        "downloader_full_duration"]


def test_licence_option_and_custom_mode_change_the_start_page_at_once(window_prefix, program, tmp_path):
    earlier_installation(window_prefix)
    run = Run(window_prefix, program, tmp_path)
    try:
        start = run.shot("start")
        assert install_enabled(start)
        run.click(LICENCE_OPTION)
        assert not install_enabled(run.shot("licence-unticked"))
        run.click(INSTALL)  # disabled: nothing happens
        time.sleep(0.5)
        assert "download player" not in window_prefix.run_log()
        assert window_prefix.display.windows_of("downloader.exe") == [run.main]
        run.click(LICENCE_OPTION)
        assert install_enabled(run.shot("licence-ticked"))

        run.click(CUSTOM_OR_BACK)
        custom = run.shot("custom")
        assert differs(crop(start, PATH_SECTION), crop(custom, PATH_SECTION))
        assert differs(crop(start, INSTALL_BUTTON), crop(custom, INSTALL_BUTTON))  # "Install now"
        assert install_enabled(custom)
        run.click(CUSTOM_OR_BACK)
        back = run.shot("back")
        assert not differs(crop(start, PATH_SECTION), crop(back, PATH_SECTION))
        assert not differs(crop(start, INSTALL_BUTTON), crop(back, INSTALL_BUTTON))
    finally:
        run.end()


def test_typed_paths_a_drive_root_becomes_the_brand_folder_and_a_bad_one_shows_the_error(
        window_prefix, program, tmp_path):
    earlier_installation(window_prefix)
    run = Run(window_prefix, program, tmp_path)
    try:
        run.click(CUSTOM_OR_BACK)
        valid = run.shot("custom")
        run.type_path("C:\\")
        window_prefix.wait_log(r"install path C:\\Korvel\\Korvel9\\")
        assert window_prefix.display.windows_of("downloader.exe") == [run.main]  # no advice: room enough

        run.type_path("Q:\\games")
        window_prefix.wait_log(r"install path Q:\\games\\Korvel\\Korvel9\\")
        # The unreadable drive has no room: the free-space advice offers the folder before.
        box = run.new_box()
        run.shot("advice", box)
        buttons = box_buttons(run.display, box, tmp_path / "advice-buttons.png")
        assert len(buttons) == 2
        run.click(buttons[1], box)  # "No": keep the choice
        time.sleep(0.5)
        invalid = run.shot("invalid")
        assert differs(crop(valid, ERROR_ROW), crop(invalid, ERROR_ROW))  # the error row
        assert differs(crop(valid, PATH_EDIT_BOX), crop(invalid, PATH_EDIT_BOX))  # the edit's look
        assert not install_enabled(invalid)
        run.click(INSTALL)
        time.sleep(0.5)
        assert "download player" not in window_prefix.run_log()

        # Back to a valid folder; an unreadable drive's advice, taken, returns to it.
        run.type_path("C:\\")
        window_prefix.wait_log(r"install path C:\\Korvel\\Korvel9\\")
        run.type_path("Q:\\other")
        box = run.new_box()
        run.click(box_buttons(run.display, box, tmp_path / "advice2-buttons.png")[0], box)
        time.sleep(0.5)
        assert window_prefix.run_log().count("install path C:\\Korvel\\Korvel9\\") == 3
        taken = run.shot("taken")
        assert not differs(crop(valid, ERROR_ROW), crop(taken, ERROR_ROW))
        assert install_enabled(taken)
    finally:
        run.end()


def test_browse_asks_first_then_the_folder_dialog_chooses_a_folder(window_prefix, program, tmp_path):
    earlier_installation(window_prefix)
    run = Run(window_prefix, program, tmp_path)
    try:
        run.click(CUSTOM_OR_BACK)
        run.click(BROWSE)
        box = run.new_box()
        run.shot("change-path", box)
        buttons = box_buttons(run.display, box, tmp_path / "change-path-buttons.png")
        assert len(buttons) == 2
        run.click(buttons[0], box)  # "Sure"
        dialog = run.new_box()
        run.shot("folder-dialog", dialog)
        # The dialog opens on drive C:; taking it as it is chooses C:\.
        run.display.xdotool("windowfocus", "--sync", dialog, check=False)
        run.display.xdotool("key", "Return", check=False)
        window_prefix.wait_log(r"install path C:\\Korvel\\Korvel9\\")
    finally:
        run.end()


@pytest.mark.parametrize("answer", ["404", "500"])  # 500: an error page as large as the package
def test_a_download_failing_on_both_paths_offers_the_browser_and_stays(window_prefix, program, servers, tmp_path,
                                                                       answer):
    folder = earlier_installation(window_prefix)
    servers.package_mode(answer)
    run = Run(window_prefix, program, tmp_path)
    try:
        run.click(INSTALL)
        box = run.new_box()
        run.shot("failure", box)
        buttons = box_buttons(run.display, box, tmp_path / "failure-buttons.png")
        assert len(buttons) == 2
        run.click(buttons[0], box)  # "Yes": the package in the browser
        deadline = time.time() + 10
        while time.time() < deadline and not window_prefix.browser_calls():
            time.sleep(0.2)
        assert [url.endswith(PLAYER_URL_PATH) for url in window_prefix.browser_calls()] == [True]
        time.sleep(0.5)
        assert run.process.poll() is None
        assert window_prefix.display.windows_of("downloader.exe") == [run.main]
        run.shot("failed")
        log = window_prefix.run_log()
        assert f"download error http status {answer}" in log
        assert "download finished, success = 0" in log
        assert not (folder / "Korvel.exe").exists()  # no error page stands where the package goes
    finally:
        run.end()


@pytest.mark.parametrize("choice", ["close", "browser", "box-close", "escape"])
def test_leaving_during_the_download(window_prefix, program, servers, tmp_path, choice):
    earlier_installation(window_prefix)
    servers.package_mode("stall")
    before = len(servers.recorded("/collection/biz/upload"))
    run = Run(window_prefix, program, tmp_path)
    try:
        run.click(INSTALL)
        window_prefix.wait_log(r"download player")
        time.sleep(0.5)
        if choice == "escape":
            run.display.xdotool("windowfocus", "--sync", run.main, check=False)
            run.display.xdotool("key", "Escape", check=False)
            assert run.wait(timeout=20) == 0
            return
        run.click(CLOSE_BUTTON)
        box = run.new_box()
        run.shot("slow-download", box)
        buttons = box_buttons(run.display, box, tmp_path / "slow-buttons.png")
        assert len(buttons) == 2
        if choice == "box-close":
            run.click(BOX_CLOSE, box)
            time.sleep(1)
            assert run.process.poll() is None
            assert window_prefix.display.windows_of("downloader.exe") == [run.main]
            return
        run.click(buttons[0] if choice == "close" else buttons[1], box)
        assert run.wait(timeout=30) == 0
    finally:
        run.end()
    deadline = time.time() + 10
    while time.time() < deadline and "cancel_download" not in collection_events(servers, before):
        time.sleep(0.2)
    assert "cancel_download" in collection_events(servers, before)
    opened = window_prefix.browser_calls()
    if choice == "browser":
        assert [url.endswith(PLAYER_URL_PATH) for url in opened] == [True]
    else:
        assert opened == []


def test_closing_while_installing_asks_with_the_leave_box(window_prefix, program, tmp_path):
    earlier_installation(window_prefix)
    run = Run(window_prefix, program, tmp_path, env={"KORVEL_STANDIN_INSTALL_MS": "8000"})
    try:
        run.click(INSTALL)
        window_prefix.wait_log(r"install player param", timeout=60)
        run.click(CLOSE_BUTTON)
        box = run.new_box()
        run.shot("leave-installing", box)
        run.click(LEAVE_NO, box)
        time.sleep(0.5)
        assert run.process.poll() is None
        # The run goes on to its end.
        assert run.wait(timeout=90) == 0
    finally:
        run.end()
    assert "zqplayer.exe" in window_prefix.run_log()


def test_a_second_start_while_downloading_brings_the_first_up(window_prefix, program, servers, tmp_path):
    earlier_installation(window_prefix)
    servers.package_mode("stall")
    run = Run(window_prefix, program, tmp_path)
    try:
        run.click(INSTALL)
        window_prefix.wait_log(r"download player")
        run.display.xdotool("windowminimize", run.main, check=False)
        second = window_prefix.run(program, timeout=60)
        assert second.returncode == 0
        window_prefix.wait_log(r"onHandleWindowIPC, msg = 11123")
        time.sleep(0.5)
        assert run.display.windows_of("downloader.exe") == [run.main]
        entries = log_entries(window_prefix.run_log())
        assert entries.count(("DownloadImpl::showMainFrame", "create main")) == 2
        run.display.xdotool("windowfocus", "--sync", run.main, check=False)
        run.display.xdotool("key", "Escape", check=False)
        assert run.wait(timeout=20) == 0
    finally:
        run.end()


def test_too_little_room_on_the_install_drive_keeps_the_start_page(window_prefix, program, tmp_path):
    small = tmp_path / "small-drive"
    small.mkdir()
    if subprocess.run(["mount", "-t", "tmpfs", "-o", "size=900m", "tmpfs", str(small)],
                      capture_output=True).returncode != 0:
        pytest.skip("this machine does not let the test mount a small drive")
    drive = window_prefix.path / "dosdevices" / "m:"
    earlier_installation(window_prefix)
    try:
        drive.symlink_to(small)
        run = Run(window_prefix, program, tmp_path)
        try:
            run.click(CUSTOM_OR_BACK)
            run.type_path("M:\\")
            window_prefix.wait_log(r"install path M:\\Korvel\\Korvel9\\")
            box = run.new_box()  # less than 17 GiB: the advice to go back
            run.shot("space-advice", box)
            run.click(box_buttons(run.display, box, tmp_path / "advice-buttons.png")[1], box)  # keep it
            time.sleep(0.5)
            assert install_enabled(run.shot("small-drive-chosen"))  # a valid folder
            run.click(INSTALL)
            box = run.new_box()
            run.shot("disk-not-enough", box)
            assert len(box_buttons(run.display, box, tmp_path / "notice-buttons.png")) == 1
            assert "download player" not in window_prefix.run_log()
            run.click(BOX_CLOSE, box)
            time.sleep(0.5)
            assert run.process.poll() is None
            assert window_prefix.display.windows_of("downloader.exe") == [run.main]
        finally:
            run.end()
    finally:
        drive.unlink(missing_ok=True)
        subprocess.run(["umount", str(small)], capture_output=True)
