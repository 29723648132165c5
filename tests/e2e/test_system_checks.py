"""The start-up's warnings for systems the emulator does not run on: a 32-bit Windows for the
64-bit variants (a 32-bit prefix) and Windows XP (a prefix that reports 5.1)."""
import re
import shutil
import time

import pytest

from conftest import copied_prefix
from installerwindow import box_buttons

V4_PACKAGE_PATH = "/download/package/Korvel4.0.exe"


@pytest.fixture
def prefix32(session_prefix32):
    return session_prefix32


@pytest.fixture(scope="module")
def prefix_xp(build_dir, display):
    prefix, work = copied_prefix(build_dir, display, "win32", "winxp",
                                 [r"[HKEY_CURRENT_USER\Software\Wine]", '"Version"="winxp"'])
    yield prefix
    prefix.stop_server()
    shutil.rmtree(work, ignore_errors=True)


def start(prefix, exe):
    prefix.reset_run_log()
    prefix.forget_browser_calls()
    process = prefix.start(exe)
    main = prefix.display.wait_window(re.escape(exe.name), timeout=60)
    prefix.wait_log(r"create main")
    return process, main


@pytest.mark.parametrize("choice", ["jump_download", "do_exit"])
def test_variant_9_on_a_32_bit_system_warns_and_offers_the_4_0_package(prefix32, program, servers, tmp_path,
                                                                       choice):
    process, main = start(prefix32, program)
    try:
        box = prefix32.display.wait_new_window(program.name, [main])
        prefix32.display.screenshot(box, tmp_path / "32-bit-box.png")
        assert "32 system!!!" in prefix32.run_log()
        buttons = box_buttons(prefix32.display, box, tmp_path / "buttons.png")
        assert len(buttons) == 2
        prefix32.display.click(box, buttons[1] if choice == "jump_download" else buttons[0])
        assert process.wait(timeout=30) == 0
    finally:
        if process.poll() is None:
            process.kill()
        prefix32.end_programs()
    deadline = time.time() + (10 if choice == "jump_download" else 1)
    while time.time() < deadline and not prefix32.browser_calls():
        time.sleep(0.2)
    opened = prefix32.browser_calls()
    if choice == "jump_download":
        assert len(opened) == 1 and opened[0].endswith(V4_PACKAGE_PATH), opened
    else:
        assert opened == []


def test_variant_4_0_on_a_32_bit_system_only_logs(prefix32, program, servers, tmp_path):
    exe = tmp_path / "korvel4_en_166_G-ABC_1.exe"
    shutil.copy(program, exe)
    process, main = start(prefix32, exe)
    try:
        time.sleep(1.5)
        assert "32 system!!!" in prefix32.run_log()
        assert prefix32.display.windows_of("korvel4_en_166_G-ABC_1.exe") == [main]
        prefix32.display.xdotool("windowfocus", "--sync", main, check=False)
        prefix32.display.xdotool("key", "Escape", check=False)
        assert process.wait(timeout=20) == 0
    finally:
        if process.poll() is None:
            process.kill()
        prefix32.end_programs()


def test_windows_xp_is_told_to_update_and_sure_closes(prefix_xp, program, servers, tmp_path):
    process, main = start(prefix_xp, program)
    try:
        box = prefix_xp.display.wait_new_window(program.name, [main])
        prefix_xp.display.screenshot(box, tmp_path / "xp-box.png")
        buttons = box_buttons(prefix_xp.display, box, tmp_path / "buttons.png")
        assert len(buttons) == 1
        assert "32 system!!!" not in prefix_xp.run_log()
        prefix_xp.display.click(box, buttons[0])
        assert process.wait(timeout=30) == 0
    finally:
        if process.poll() is None:
            process.kill()
        prefix_xp.end_programs()
