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
    def __init__(self, prefix, build_dir, tmp_path, layout="probe.xml"):
        self.prefix, self.log = prefix, tmp_path / "probe.log"
        exe = build_dir / "testprograms" / EXE
        self.process = prefix.start(exe, "--skin", f"Z:{SKIN}", "--layout", layout, "--log", f"Z:{self.log}")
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

    def position(self):
        geo = dict(l.split("=") for l in self.xdo("getwindowgeometry", "--shell", self.window).split())
        return int(geo["X"]), int(geo["Y"])

    def finish(self, timeout=15):
        return self.process.wait(timeout=timeout)

    def end(self):
        if self.process.poll() is None:
            self.process.kill()


@pytest.fixture
def probe(prefix, build_dir, tmp_path):
    made = []

    def make(layout="probe.xml"):
        made.append(Probe(prefix, build_dir, tmp_path, layout))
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
