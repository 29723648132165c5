"""Skinned windows under Xvfb, driven with xdotool as a user would: a probe program shows one
window from a layout of tests/fixtures/window_skin and writes every notification it gets to a
file; the real downloader is run against a broken skin folder."""
import shutil
import subprocess
import time
from pathlib import Path

import pytest

ROOT = Path(__file__).resolve().parents[2]
SKIN = ROOT / "tests" / "fixtures" / "window_skin"
EXE = "skin-window-probe.exe"


class Probe:
    def __init__(self, prefix, build_dir, tmp_path, layout="probe.xml", skin=SKIN, extra=()):
        self.prefix, self.log = prefix, tmp_path / "probe.log"
        exe = build_dir / "testprograms" / EXE
        self.process = prefix.start(exe, "--skin", f"Z:{skin}", "--layout", layout, "--log", f"Z:{self.log}", *extra)
        self.window = prefix.display.wait_window(EXE)
        self.wait_line("ready")
        self.park()

    def lines(self):
        if not self.log.exists():
            return []
        return [l for l in self.log.read_text(encoding="utf-8-sig").splitlines() if l]

    def wait_line(self, line, timeout=10.0):
        end = time.time() + timeout
        while time.time() < end:
            if line in self.lines():
                return
            time.sleep(0.05)
        raise TimeoutError(f"{line!r} not in {self.lines()}")

    def events(self, kinds=("click", "selectchanged", "setfocus", "killfocus", "close")):
        return [l for l in self.lines() if l.split()[0] in kinds]

    def xdo(self, *args):
        return self.prefix.display.xdotool(*args, check=False)

    def park(self):
        self.xdo("mousemove", 1200, 780)
        time.sleep(0.15)

    def move(self, x, y):
        self.xdo("mousemove", "--window", self.window, x, y)  # without --sync: it hangs when already there
        time.sleep(0.25)

    def click(self, x, y):
        self.move(x, y)
        self.xdo("click", 1)
        time.sleep(0.3)

    def geometry(self, window=None):
        geo = dict(l.split("=") for l in self.xdo("getwindowgeometry", "--shell", window or self.window).split())
        return int(geo["X"]), int(geo["Y"]), int(geo["WIDTH"]), int(geo["HEIGHT"])

    def position(self):
        return self.geometry()[:2]

    def popups(self):
        """The program's other visible windows (drop-down boxes)."""
        return [w for w in self.prefix.display.windows_of(EXE) if w != self.window]

    def wait_popups(self, count, timeout=10.0):
        end = time.time() + timeout
        while time.time() < end:
            found = self.popups()
            if len(found) == count:
                return found
            time.sleep(0.05)
        raise TimeoutError(f"{len(self.popups())} popups, not {count}")

    def key(self, *keys):
        for k in keys:
            self.xdo("key", k)
            time.sleep(0.15)

    def finish(self, timeout=15):
        return self.process.wait(timeout=timeout)

    def end(self):
        if self.process.poll() is None:
            self.process.kill()


@pytest.fixture
def probe(prefix, build_dir, tmp_path):
    made = []

    def make(layout="probe.xml", skin=SKIN, extra=()):
        made.append(Probe(prefix, build_dir, tmp_path, layout, skin, extra))
        return made[-1]

    yield make
    for p in made:
        p.end()


def test_button_clicks_once_and_option_group_switches_with_one_selectchanged(probe):
    p = probe()
    p.click(250, 20)  # okbtn
    p.click(150, 60)  # opt2 of the group
    p.click(150, 60)  # again: already selected
    p.click(250, 60)  # the check box toggles on
    # pressed on okbtn, released off it: no click
    p.move(250, 20)
    p.xdo("mousedown", 1)
    time.sleep(0.2)
    p.move(250, 150)
    p.xdo("mouseup", 1)
    time.sleep(0.3)
    assert p.events(("click", "selectchanged")) == [
        "click okbtn 0 0",
        "click opt2 0 0", "selectchanged opt2 0 0",
        "click opt2 0 0",
        "click check 0 0", "selectchanged check 0 0",
    ]
    assert p.events(("setfocus", "killfocus"))[:3] == ["setfocus okbtn 0 0", "killfocus okbtn 0 0",
                                                       "setfocus opt2 0 0"]
    p.xdo("key", "Escape")
    assert p.finish() == 1


def test_closebtn_closes_with_result_1_without_an_entry_of_its_own(probe):
    p = probe()
    p.click(350, 20)
    assert p.finish() == 1
    assert p.events(("click", "close")) == ["click closebtn 0 0", "close 1"]


def test_escape_closes_with_result_1(probe):
    p = probe()
    p.xdo("windowfocus", "--sync", p.window)
    p.xdo("key", "Escape")
    assert p.finish() == 1
    assert p.events(("close",)) == ["close 1"]


def test_dragging_by_the_caption_label_moves_the_window_and_by_a_button_does_not(probe):
    p = probe()

    def drag(x, y, dx, dy):
        p.move(x, y)
        p.xdo("mousedown", 1)
        time.sleep(0.3)
        p.xdo("mousemove_relative", "--", dx, dy)
        time.sleep(0.3)
        p.xdo("mousemove_relative", "--", dx, dy)
        time.sleep(0.3)
        p.xdo("mouseup", 1)
        time.sleep(0.4)
        p.park()

    start = p.position()
    drag(250, 20, 20, 15)  # on okbtn
    assert p.position() == start
    drag(100, 20, 30, 20)  # on the caption label
    moved = p.position()
    assert moved != start
    assert moved[0] - start[0] > 20 and moved[1] - start[1] > 10
    assert p.events(("click",)) == []  # released off the button: no click


def test_broken_layout_shows_the_error_box_and_ends_with_exit_code_1(prefix, build_dir, tmp_path):
    exe = tmp_path / "downloader.exe"
    shutil.copy(build_dir / "bin" / "downloader.exe", exe)
    skin = tmp_path / "skin"
    shutil.copytree(ROOT / "skin", skin)
    (skin / "mainframe.xml").write_text('<?xml version="1.0" encoding="utf-8"?>\n<Window size="640,400">\n'
                                        '<VerticalLayout>\n<Button name="x" \n', encoding="utf-8")
    process = prefix.start(exe)
    try:
        end = time.time() + 20
        boxes = []
        while time.time() < end and not boxes:
            boxes = prefix.display.xdotool("search", "--onlyvisible", "--name", "^SkinKit$", check=False).split()
            time.sleep(0.1)
        assert boxes, "no SkinKit box"
        time.sleep(0.5)
        shot = tmp_path / "box.png"
        prefix.display.screenshot(boxes[0], shot)
        assert process.poll() is None  # the box holds the process until it is answered
        prefix.display.xdotool("windowfocus", "--sync", boxes[0], check=False)
        prefix.display.xdotool("key", "Return", check=False)
        assert process.wait(timeout=20) == 1
        assert "load resource" in prefix.run_log() or "cannot build mainframe.xml" in prefix.run_log()
    finally:
        if process.poll() is None:
            process.kill()


def test_typing_into_an_edit_and_leaving_it_sends_killfocus_with_the_text(probe):
    p = probe()
    p.click(100, 100)  # pathedit: a native edit box opens over it with the text selected
    p.xdo("type", "--delay", "30", "D:\\Play")
    time.sleep(0.3)
    p.click(150, 60)  # opt2 takes the focus
    lines = p.lines()
    assert "killfocus pathedit 0 0" in lines
    assert "text pathedit D:\\Play" in lines
    assert "textchanged" in [l.split()[0] for l in lines]
    assert lines.index("killfocus pathedit 0 0") < lines.index("setfocus opt2 0 0")


# The probe's combo: client x 200-350, y 80-120; its box opens under it with 24-pixel rows
# inside a 1-pixel border.
COMBO = (275, 100)


def combo_row(index):
    return 275, 120 + 1 + 24 * index + 12


def test_choosing_a_combo_item_sends_itemselect_with_the_new_and_old_index(probe):
    p = probe()
    p.click(*COMBO)
    p.wait_line("dropdown langcombo 0 0")
    box = p.wait_popups(1)[0]
    x, y, _, _ = p.geometry()
    assert p.geometry(box) == (x + 200, y + 120, 150, 4 * 24 + 2)  # under the combo, its width
    p.click(*combo_row(1))
    p.wait_line("itemselect langcombo 1 -1")
    p.wait_popups(0)
    p.click(*COMBO)
    p.wait_popups(1)
    p.click(*combo_row(3))
    p.wait_line("itemselect langcombo 3 1")
    p.wait_popups(0)
    p.click(*COMBO)
    p.wait_popups(1)
    p.click(*combo_row(3))  # the selected item again: closes, no change
    p.wait_popups(0)
    assert p.events(("dropdown", "itemselect", "chosen")) == [
        "dropdown langcombo 0 0", "itemselect langcombo 1 -1", "chosen langcombo de_DE",
        "dropdown langcombo 0 0", "itemselect langcombo 3 1", "chosen langcombo ja_JP",
        "dropdown langcombo 0 0",
    ]


def test_combo_keyboard_choice_escape_and_a_click_outside_change_nothing_unasked(probe):
    p = probe()
    # the keys go to the box while it is open and back to the window when it closes
    p.click(*COMBO)
    p.wait_popups(1)
    p.key("Down", "Down", "Return")  # from no choice: the first row, then the second
    p.wait_line("itemselect langcombo 1 -1")
    p.wait_popups(0)
    p.key("space")  # the focused combo opens again
    p.wait_popups(1)
    p.key("End", "Escape")
    p.wait_popups(0)
    p.key("Down")  # on the closed combo: the next item at once
    p.wait_line("itemselect langcombo 2 1")
    p.key("space")
    p.wait_popups(1)
    p.key("n", "Return")  # a letter moves to the item starting with it
    p.wait_line("itemselect langcombo 3 2")
    p.wait_popups(0)
    p.click(*COMBO)
    p.wait_popups(1)
    p.click(100, 200)  # elsewhere in the window
    p.wait_popups(0)
    p.click(*COMBO)
    p.wait_popups(1)
    p.click(*COMBO)  # the combo again: closed, not opened anew
    p.wait_popups(0)
    time.sleep(0.5)
    assert p.popups() == []
    assert p.events(("dropdown", "itemselect")) == [
        "dropdown langcombo 0 0", "itemselect langcombo 1 -1",
        "dropdown langcombo 0 0",
        "itemselect langcombo 2 1",
        "dropdown langcombo 0 0", "itemselect langcombo 3 2",
        "dropdown langcombo 0 0",
        "dropdown langcombo 0 0",
    ]
    assert p.process.poll() is None  # Escape in the box closed the box, not the window


def test_combo_box_opens_above_the_combo_when_the_screen_ends_below_it(probe):
    p = probe(extra=("--at", "300,650"))  # the screen is 800 high: the combo ends at 770
    p.click(*COMBO)
    box = p.wait_popups(1)[0]
    x, y, _, _ = p.geometry()
    assert (x, y) == (300, 650)
    assert p.geometry(box) == (x + 200, y + 80 - (4 * 24 + 2), 150, 4 * 24 + 2)
    p.click(275, 80 - (4 * 24 + 2) + 1 + 12)  # its first row
    p.wait_line("itemselect langcombo 0 -1")


def test_a_combo_box_too_short_for_its_items_scrolls_with_the_wheel_and_the_keys(probe):
    p = probe()
    p.click(75, 140)  # longcombo: client x 0-150, y 120-160; its box shows three of six rows
    box = p.wait_popups(1)[0]
    assert p.geometry(box)[2:] == (150, 74)
    p.move(75, 160 + 1 + 12)
    p.xdo("click", 5)  # the wheel, one notch down: three rows
    time.sleep(0.3)
    p.click(75, 160 + 1 + 12)  # the top row now shows the fourth item
    p.wait_line("itemselect longcombo 3 -1")
    p.wait_popups(0)
    p.click(75, 140)
    p.wait_popups(1)
    p.key("Home", "Down", "Down", "Down", "Down")  # past the box's bottom: the rows follow
    p.click(75, 160 + 1 + 2 * 24 + 12)  # so its bottom row is the fifth item
    p.wait_line("itemselect longcombo 4 3")


def test_language_combo_of_the_main_window_drops_down_under_itself(probe, tmp_path):
    p = probe("mainframe.xml", ROOT / "skin", ("--combo", "languageCombo"))
    # the title bar: the combo sits left of the minimise and close buttons (x 432-552, y 6-34)
    p.move(490, 20)
    shot = tmp_path / "combo_hot.png"
    p.prefix.display.screenshot(p.window, shot)
    p.click(490, 20)
    p.wait_line("dropdown languageCombo 0 0")
    box = p.wait_popups(1)[0]
    x, y, _, _ = p.geometry()
    assert p.geometry(box) == (x + 432, y + 34, 120, 9 * 26 + 2)
    p.move(490, 34 + 1 + 26 * 4 + 13)  # hot over the fifth row
    time.sleep(0.3)
    _, _, width, height = p.geometry()
    subprocess.run(["import", "-display", p.prefix.display.name, "-window", "root", "-crop",
                    f"{width}x{height + 80}+{x}+{y}", str(tmp_path / "combo_open.png")], check=True, timeout=30)
    p.click(490, 34 + 1 + 26 * 4 + 13)
    p.wait_line("chosen languageCombo ar_AE")
    assert "itemselect languageCombo 4 0" in p.lines()
