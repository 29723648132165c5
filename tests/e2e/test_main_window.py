"""The main window as a user meets it: its title bar's close button asks before the run ends."""
import time

CLOSE_BUTTON = (620, 20)  # the title bar's last 40 x 40 button of the 640 x 400 window
# The leave box (436 x 236, an 18-pixel shadow around its panel): its two buttons' centres.
LEAVE_YES, LEAVE_NO = (158, 178), (278, 178)


def click(display, window, point):
    display.xdotool("mousemove", 5, 5, check=False)
    time.sleep(0.15)
    display.xdotool("mousemove", "--window", window, *point, check=False)
    time.sleep(0.25)
    display.xdotool("click", 1, check=False)
    time.sleep(0.4)


def wait_new_window(display, known, timeout=10.0):
    end = time.time() + timeout
    while time.time() < end:
        new = [w for w in display.windows_of("downloader.exe") if w not in known]
        if new:
            time.sleep(0.4)
            return new[0]
        time.sleep(0.1)
    raise TimeoutError("no new window")


def test_close_button_asks_first_no_keeps_the_run_and_yes_reports_the_cancel_and_ends_it(
        prefix, program, servers, tmp_path):
    process = prefix.start(program)
    try:
        main = prefix.display.wait_window("downloader.exe")
        prefix.wait_log(r"create main")
        before = len(servers.recorded("/mp/collect"))

        click(prefix.display, main, CLOSE_BUTTON)
        box = wait_new_window(prefix.display, [main])
        prefix.display.screenshot(box, tmp_path / "leave-box.png")
        assert process.poll() is None
        click(prefix.display, box, LEAVE_NO)
        time.sleep(0.5)
        assert process.poll() is None
        assert prefix.display.windows_of("downloader.exe") == [main]

        click(prefix.display, main, CLOSE_BUTTON)  # the window takes input again
        box = wait_new_window(prefix.display, [main])
        click(prefix.display, box, LEAVE_YES)
        assert process.wait(timeout=20) == 0
    finally:
        if process.poll() is None:
            process.kill()

    deadline = time.time() + 10
    while time.time() < deadline and len(servers.recorded("/mp/collect")) == before:
        time.sleep(0.1)
    events = [e for r in servers.recorded("/mp/collect")[before:] for e in r["json"]["events"]]
    assert {"name": "userCancel", "params": {"event_category": "2.2", "event_label": "166"}} in events
