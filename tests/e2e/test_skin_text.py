"""Links, tool tips and context menus of a layered skinned window under Xvfb, driven with xdotool:
the probe program shows tests/fixtures/window_skin/texts.xml in English and writes what it
gets and what the user sees (link boxes, the shown tool tip's text, the cursor)."""
import shutil
import time

import pytest
from PIL import Image

from test_skin_window import ROOT, SKIN, Probe


@pytest.fixture
def texts(prefix, build_dir, tmp_path):
    skin = tmp_path / "skin"
    shutil.copytree(SKIN, skin)
    shutil.copy(ROOT / "skin" / "multi_language.tsv", skin)
    p = Probe(prefix, build_dir, tmp_path, "texts.xml", skin, ("--lang", "en_US"))
    yield p
    p.end()


def link_boxes(p):
    return {int(w[2]): tuple(map(int, w[3:])) for w in (l.split() for l in p.lines()) if w[0] == "linkbox"}


def since(p, mark):
    return p.lines()[mark:]


def shown_windows(p):
    return [w for w in p.prefix.display.windows_of("skin-window-probe.exe") if w != p.window]


def geometry(p, window):
    geo = dict(l.split("=") for l in p.xdo("getwindowgeometry", "--shell", window).split())
    return int(geo["X"]), int(geo["Y"]), int(geo["WIDTH"]), int(geo["HEIGHT"])


def test_a_link_clicked_sends_its_index_and_is_drawn_hot_under_the_hand(texts, tmp_path):
    p = texts
    boxes = link_boxes(p)
    assert sorted(boxes) == [0, 1] and boxes[0][2] <= boxes[1][0]  # "Terms of use" left of "privacy"
    l, t, r, b = boxes[1]
    mark = len(p.lines())
    p.move((l + r) // 2, (t + b) // 2)
    time.sleep(0.3)
    shot = p.prefix.display.screenshot(p.window, tmp_path / "hover.png")
    with Image.open(shot) as image:
        rgb = image.convert("RGB")
        hot = [rgb.getpixel((x, y)) for x in range(l, r) for y in range(t, b)]
        cold = [rgb.getpixel((x, y)) for x in range(*boxes[0][0::2]) for y in range(t, b)]
    assert any(px[0] > 200 and px[1] < 90 and px[2] < 90 for px in hot)  # the hover colour, red
    assert not any(px[0] > 200 and px[1] < 90 and px[2] < 90 for px in cold)
    assert "cursor hand" in since(p, mark)
    p.xdo("click", 1)
    time.sleep(0.3)
    p.click(boxes[0][0] + 3, (t + b) // 2)
    # pressed on a link and released beside it: nothing
    p.move(boxes[0][0] + 3, (t + b) // 2)
    p.xdo("mousedown", 1)
    time.sleep(0.2)
    p.move(l - 20, (t + b) // 2)
    p.xdo("mouseup", 1)
    time.sleep(0.3)
    p.move(300, 150)  # off the text: the arrow again
    p.move(50, 20)  # a button with "showcursor": the hand
    p.move(150, 20)  # a label: the arrow
    time.sleep(0.2)
    assert [x for x in since(p, mark) if x.split()[0] in ("link", "linkcontent")] == [
        "link links 1 0", "linkcontent privacy", "link links 0 0", "linkcontent https://k.example/terms"]
    assert [x for x in since(p, mark) if x.startswith("cursor")][-3:] == ["cursor other", "cursor hand",
                                                                          "cursor other"]


def test_tool_tips_follow_the_control_under_the_pointer_and_hide_on_leave_and_press(texts, tmp_path):
    p = texts

    def rest(x, y):
        p.move(x, y)
        time.sleep(1.2)  # longer than the hover time

    p.park()  # a window may open under a pointer left resting by an earlier test
    time.sleep(0.3)
    mark = len(p.lines())
    rest(50, 20)  # menubtn: a language key
    tips = shown_windows(p)
    assert len(tips) == 1
    x, y, w, h = geometry(p, tips[0])
    wx, wy = p.position()
    assert 40 <= x - wx <= 60 and 25 <= y - wy <= 60 and 40 < w < 200  # below the pointer, one short line
    p.prefix.display.screenshot(tips[0], tmp_path / "tip.png")
    rest(150, 20)  # menulabel: a long text wraps at the tip's maximum width
    tips = shown_windows(p)
    assert len(tips) == 1
    _, _, w, h = geometry(p, tips[0])
    assert w <= 400 and h >= 2 * 14
    p.prefix.display.screenshot(p.window, tmp_path / "tip-over-window.png")  # look: drawn over the layered window
    rest(250, 20)  # the disabled button shows none
    assert shown_windows(p) == []
    rest(350, 20)  # a label without a tip
    assert shown_windows(p) == []
    rest(50, 20)
    p.xdo("click", 1)  # pressing hides it
    time.sleep(0.3)
    assert shown_windows(p) == []
    rest(150, 20)
    p.park()  # leaving the window hides it
    time.sleep(0.4)
    assert shown_windows(p) == []
    tips_seen = [l for l in since(p, mark) if l.startswith("tooltip")]
    assert tips_seen[:4] == [
        "tooltip Korvel Installer", "tooltip-hidden",
        "tooltip A long tool tip that cannot fit on one line of its window and so wraps over several lines of text",
        "tooltip-hidden"]
    assert not any("never shown" in l for l in tips_seen)


def test_right_click_and_the_menu_key_ask_for_a_menu(texts):
    p = texts
    wx, wy = p.position()
    p.move(50, 20)
    p.xdo("click", 3)  # a button: rightbuttondown, then the menu with the screen position
    p.move(150, 20)
    p.xdo("click", 3)  # a label with menu="true"
    p.move(350, 20)
    p.xdo("click", 3)  # a label without: nothing
    time.sleep(0.3)
    p.click(50, 20)  # the button takes the focus; the menu key asks for its menu
    p.xdo("key", "Menu")
    time.sleep(0.3)
    events = [l.split() for l in p.lines() if l.split()[0] in ("menu", "rightbuttondown")]
    assert [(e[0], e[1]) for e in events] == [("rightbuttondown", "menubtn"), ("menu", "menubtn"),
                                              ("menu", "menulabel"), ("menu", "menubtn")]
    hwnd = int(events[1][2])
    assert hwnd != 0 and int(events[2][2]) == hwnd  # wParam: the window
    points = [(int(e[3]) & 0xFFFF, (int(e[3]) >> 16) & 0xFFFF) for e in events[1:3]]
    assert points == [(wx + 50, wy + 20), (wx + 150, wy + 20)]  # lParam: the pointer on the screen
    assert int(events[3][3]) == -1  # from the keyboard
