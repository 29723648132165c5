"""The main window as a user meets it: its title bar's close button asks before the run ends."""
import time

CLOSE_BUTTON = (620, 20)  # the title bar's last 40 x 40 button of the 640 x 400 window
# The leave box (436 x 236, an 18-pixel shadow around its panel): its two buttons' centres.
LEAVE_YES, LEAVE_NO = (158, 178), (278, 178)


def test_close_button_asks_first_no_keeps_the_run_and_yes_reports_the_cancel_and_ends_it(
        prefix, program, servers, tmp_path):
    process = prefix.start(program)
    try:
        main = prefix.display.wait_window("downloader.exe")
        prefix.wait_log(r"create main")
        before = len(servers.recorded("/mp/collect"))

        prefix.display.click(main, CLOSE_BUTTON)
        box = prefix.display.wait_new_window("downloader.exe", [main])
        prefix.display.screenshot(box, tmp_path / "leave-box.png")
        assert process.poll() is None
        prefix.display.click(box, LEAVE_NO)
        time.sleep(0.5)
        assert process.poll() is None
        assert prefix.display.windows_of("downloader.exe") == [main]

        prefix.display.click(main, CLOSE_BUTTON)  # the window takes input again
        box = prefix.display.wait_new_window("downloader.exe", [main])
        prefix.display.click(box, LEAVE_YES)
        assert process.wait(timeout=20) == 0
    finally:
        if process.poll() is None:
            process.kill()

    deadline = time.time() + 10
    while time.time() < deadline and len(servers.recorded("/mp/collect")) == before:
        time.sleep(0.1)
    events = [e for r in servers.recorded("/mp/collect")[before:] for e in r["json"]["events"]]
    assert {"name": "userCancel", "params": {"event_category": "2.2", "event_label": "166"}} in events
