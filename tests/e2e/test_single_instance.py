"""The program itself: start-up, its run log, one instance at a time, and an orderly end."""
import time

from winehelpers import LINE, log_entries


def test_second_start_brings_the_first_to_front_and_ends_without_a_window(prefix, program, tmp_path):
    exe = program
    first = prefix.start(exe)
    try:
        window = prefix.display.wait_window("downloader.exe")
        prefix.wait_log(r"create main")
        prefix.display.screenshot(window, tmp_path / "first.png")

        # Minimise it: the second start must restore it.
        prefix.display.xdotool("windowminimize", window, check=False)
        second = prefix.run(exe, timeout=60)
        assert second.returncode == 0
        text = prefix.wait_log(r"onHandleWindowIPC, msg = 11123")
        entries = log_entries(text)
        assert ("DownloaderModel::popupExistPwnd", "wnd not exist") in entries
        assert ("DownloaderModel::popupExistPwnd", "wnd exist") in entries
        assert ("DownloadImpl::entrance", "It's exist") in entries
        # Only one window was ever shown.
        assert len(prefix.display.windows_of("downloader.exe")) == 1
        assert entries.count(("DownloadImpl::showMainFrame", "create main")) == 2
    finally:
        close(prefix, first)

    assert first.returncode == 0


def test_run_log_lines_are_well_formed_and_runs_are_marked(prefix, program):
    exe = program
    first = prefix.start(exe)
    try:
        prefix.display.wait_window("downloader.exe")
        text = prefix.wait_log(r"create main")
    finally:
        close(prefix, first)
    raw = prefix.run_log_path().read_bytes()
    assert not raw.startswith(b"\xff\xfe") and not raw.startswith(b"\xef\xbb\xbf")
    # The run's first line leaves two empty lines and " start run".
    assert "\twWinMain\t(" in text and "):\r\n\r\n start run\r\n" in text
    lines = [line for line in text.split("\r\n") if line and line != " start run"]
    assert all(LINE.match(line) for line in lines), lines


def close(prefix, process, timeout=20):
    """Closes the main window as a user would (Escape) and waits for the process."""
    windows = prefix.display.windows_of("downloader.exe")
    if windows:
        prefix.display.xdotool("windowfocus", "--sync", windows[0], check=False)
        prefix.display.xdotool("key", "Escape", check=False)
    try:
        process.wait(timeout=timeout)
    except Exception:
        process.kill()
        raise
