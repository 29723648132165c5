"""Scrolling under Xvfb with real windows: a text view with a long licence-like text and a list
of more buttons than fit (tests/fixtures/window_skin/scroll.xml), driven with the wheel, the
thumb and keys; the licence window of the real skin with long texts, scrolled, as screenshots."""
import time
from pathlib import Path

import pytest

from test_skin_window import EXE, SKIN, Probe

ROOT = Path(__file__).resolve().parents[2]

# Paragraphs of different lengths, separated by empty lines, CR LF.
ENGLISH = "\r\n\r\n".join(
    f"{i}. The licensee may install and use the software on any number of computers it owns or "
    f"controls, provided that every copy keeps this notice{' and the notices of section ' + str(i - 1) if i % 3 else ''}."
    for i in range(1, 41))
CHINESE = "\r\n\r\n".join(
    f"第{i}条　被许可人可以在其拥有或控制的任意数量的计算机上安装和使用本软件，但每一份副本都必须保留本声明"
    f"{'以及第' + str(i - 1) + '条的声明' if i % 2 else ''}。如不同意本协议的任何条款，请勿安装或使用本软件。"
    for i in range(1, 31))


class TextProbe(Probe):
    """The probe with a text file set into one of the layout's controls."""

    def __init__(self, prefix, build_dir, tmp_path, layout, edit, text, skin=SKIN, extra=()):
        self.prefix, self.log = prefix, tmp_path / "probe.log"
        source = tmp_path / "text.txt"
        source.write_text(text, encoding="utf-8", newline="")
        exe = build_dir / "testprograms" / EXE
        self.process = prefix.start(exe, "--skin", f"Z:{skin}", "--layout", layout, "--log", f"Z:{self.log}",
                                    "--textfile", f"Z:{source}", "--textedit", edit, *extra)
        try:
            self.window = prefix.display.wait_window(EXE)
            self.wait_line("ready")
        except Exception:
            self.end()  # no window left behind for the tests that follow
            raise
        self.park()

    def scrolled(self, owner):
        """(position, first visible line) of the last "scroll" of owner's bar, or None."""
        last = None
        for line in self.lines():
            parts = line.split()
            if parts[0] == "scrolled" and parts[1] == owner:
                last = (int(parts[2]), int(parts[3]))
        return last

    def wait_scrolled(self, owner, check, timeout=5.0):
        end = time.time() + timeout
        while time.time() < end:
            now = self.scrolled(owner)
            if now is not None and check(now):
                return now
            time.sleep(0.05)
        raise AssertionError(f"{owner}: {self.scrolled(owner)}")

    def wheel(self, x, y, down=True, notches=1):
        self.move(x, y)
        for _ in range(notches):
            self.xdo("click", 5 if down else 4)
            time.sleep(0.1)


@pytest.fixture
def scroll_probe(prefix, build_dir, tmp_path):
    made = []

    def make(text=ENGLISH):
        made.append(TextProbe(prefix, build_dir, tmp_path, "scroll.xml", "licence", text))
        return made[-1]

    yield make
    for p in made:
        p.end()


def bars(p):
    return {l.split()[1]: int(l.split()[3]) for l in p.lines() if l.startswith("bar ")}


def test_the_wheel_scrolls_what_is_under_the_pointer_by_three_lines_a_notch(scroll_probe):
    p = scroll_probe()
    shown = bars(p)
    assert shown["list"] == 8 * 40 + 7 * 4 - (300 - 8)  # more buttons than fit: a bar
    assert shown["licence"] > 1000
    p.wheel(130, 150, notches=2)
    assert p.wait_scrolled("licence", lambda s: s[1] == 6)[1] == 6
    p.wheel(330, 150)  # over a button of the list: the list scrolls, not the text
    assert p.wait_scrolled("list", lambda s: s[0] == 24) == (24, -1)
    p.wheel(130, 150, down=False)
    assert p.wait_scrolled("licence", lambda s: s[1] == 3)[1] == 3
    p.xdo("key", "Escape")
    assert p.finish() == 1


def test_dragging_the_thumb_scrolls_the_text_and_releasing_ends_it(scroll_probe):
    p = scroll_probe()
    p.move(253, 8)  # the thumb at the top of the text view's bar
    p.xdo("mousedown", 1)
    time.sleep(0.2)
    for _ in range(4):
        p.xdo("mousemove_relative", "--", 0, 30)
        time.sleep(0.15)
    pos, line = p.wait_scrolled("licence", lambda s: s[0] > 0)
    p.xdo("mouseup", 1)
    time.sleep(0.3)
    assert line > 10
    dragged = p.scrolled("licence")
    p.xdo("mousemove_relative", "--", 0, 40)  # released: the pointer no longer moves it
    time.sleep(0.3)
    assert p.scrolled("licence") == dragged
    # a click on the rail above the thumb pages back up
    p.move(253, 4)
    p.xdo("click", 1)
    assert p.wait_scrolled("licence", lambda s: s[0] < dragged[0])[0] < dragged[0]


def test_keys_scroll_the_focused_text_and_ctrl_c_copies_the_selection(scroll_probe):
    p = scroll_probe()
    p.click(130, 100)  # focus
    p.xdo("key", "Next")
    first_page = p.wait_scrolled("licence", lambda s: s[1] > 0)
    assert first_page[1] >= 10
    p.xdo("key", "End")
    p.wait_scrolled("licence", lambda s: s[0] == bars(p)["licence"])
    p.xdo("key", "Home")
    p.wait_scrolled("licence", lambda s: s[0] == 0)
    p.xdo("key", "ctrl+a")
    p.xdo("key", "ctrl+c")
    time.sleep(0.3)
    p.xdo("key", "Escape")
    assert p.finish() == 1
    copied = [l for l in p.lines() if l.startswith("clipboard ")]
    assert copied == ["clipboard " + ENGLISH.replace("\r\n", "\\n")]


@pytest.mark.parametrize("lang,text", [("en_US", ENGLISH), ("zh_CN", CHINESE)], ids=["english", "chinese"])
def test_licence_window_shows_a_long_text_scrolled(prefix, build_dir, tmp_path, lang, text):
    """Screenshots of the licence window (left in the test's folder), at the top and scrolled."""
    p = TextProbe(prefix, build_dir, tmp_path, "protocolwnd.xml", "protocoledit", text, skin=ROOT / "skin",
                  extra=("--lang", lang))
    try:
        assert "protocoledit" in bars(p)
        top = p.prefix.display.screenshot(p.window, tmp_path / f"licence_{lang}_top.png")
        p.wheel(300, 250, notches=3)
        p.wait_scrolled("protocoledit", lambda s: s[1] == 9)
        time.sleep(0.3)
        scrolled = p.prefix.display.screenshot(p.window, tmp_path / f"licence_{lang}_scrolled.png")
        assert top.read_bytes() != scrolled.read_bytes()
    finally:
        p.end()
