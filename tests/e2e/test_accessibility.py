"""Skinned windows as assistive technology meets them: accessible-tree, a program of ours, reads a
window of another process through AccessibleObjectFromWindow and the IAccessible it gets (Wine
marshals it between the processes), drives its default actions and listens to its events. The
windows are shown by the window probe from the real skin, in several languages."""
import csv
import shutil
import re
import time
from pathlib import Path

import pytest

from test_installer_window import PLAYER_URL_PATH, earlier_installation, window_prefix  # noqa: F401 (a fixture)
from test_skin_window import Probe

ROOT = Path(__file__).resolve().parents[2]
SKIN = ROOT / "skin"
READER = "accessible-tree.exe"
MAIN_FRAME = "cmainframe"  # the installer's main window
NODE = re.compile(r'^( *)(\S+) "(.*?)"(?: value="(.*?)")?(?: desc="(.*?)")?(?: action="(.*?)")? state=(\S*) '
                  r'at=(-?\d+),(-?\d+),(\d+),(\d+)$')


def texts(lang):
    """The language table's texts of one language, as a reader hears them (tags left out)."""
    with open(SKIN / "multi_language.tsv", encoding="utf-8") as f:
        rows = list(csv.reader(f, delimiter="\t", quoting=csv.QUOTE_NONE))
    column = rows[0].index(lang)
    spoken = lambda t: " ".join(re.sub(r"<[^>]*>", "", t).split())
    return {row[1]: spoken(row[column]) for row in rows[1:] if len(row) > column}


class Node:
    def __init__(self, match):
        self.depth = len(match.group(1)) // 2
        self.role, self.name = match.group(2), match.group(3)
        self.value, self.desc, self.action = match.group(4) or "", match.group(5) or "", match.group(6) or ""
        self.states = set(filter(None, match.group(7).split(",")))
        self.at = tuple(int(match.group(i)) for i in range(8, 12))

    def __repr__(self):
        return f"{self.role} {self.name!r} {sorted(self.states)}"


class Reader:
    def __init__(self, prefix, build_dir, tmp_path):
        self.prefix, self.exe, self.tmp = prefix, build_dir / "testprograms" / READER, tmp_path
        self.runs = 0

    def start(self, window_class, *commands):
        self.runs += 1
        out = self.tmp / f"reader{self.runs}.txt"
        process = self.prefix.start(self.exe, "--class", window_class, "--out", f"Z:{out}", *commands)
        return process, out

    def lines(self, out):
        return out.read_text(encoding="utf-8-sig").splitlines() if out.exists() else []

    def wait_ready(self, out, timeout=20):
        end = time.time() + timeout
        while time.time() < end:
            if "ready" in self.lines(out):
                return
            time.sleep(0.05)
        raise TimeoutError(f"reader not ready: {self.lines(out)}")

    def run(self, window_class, *commands, timeout=60):
        process, out = self.start(window_class, *commands)
        assert process.wait(timeout=timeout) == 0, self.lines(out)
        lines = self.lines(out)
        assert lines[0] == "ready" and lines[-1] == "end", lines
        return lines[1:-1]

    def tree(self, window_class):
        lines = [l for l in self.run(window_class, "--dump") if not l.startswith("event ")]  # heard meanwhile
        nodes = [Node(m) for m in map(NODE.match, lines) if m]
        assert len(nodes) == len(lines), lines
        return nodes


def find(nodes, role, name):
    found = [n for n in nodes if n.role == role and n.name == name]
    assert found, f"no {role} {name!r} in {nodes}"
    return found[0]


@pytest.fixture
def reader(prefix, build_dir, tmp_path):
    return Reader(prefix, build_dir, tmp_path)


@pytest.fixture
def probe(prefix, build_dir, tmp_path):
    made = []

    def make(*extra, layout="mainframe.xml"):
        made.append(Probe(prefix, build_dir, tmp_path, layout, SKIN, extra))
        return made[-1]

    yield make
    for p in made:
        p.end()


@pytest.mark.parametrize("lang", ["en_US", "ar_IL", "zh_CN"])
def test_start_page_reads_as_the_user_sees_it(probe, reader, lang):
    t = texts(lang)
    p = probe("--lang", lang)
    nodes = reader.tree("SkinWindowProbe")
    assert nodes[0].role == "client" and nodes[0].depth == 0
    x, y, width, height = p.geometry()
    install = find(nodes, "pushbutton", t["Button_install_fast"])
    assert install.action == "Press" and "focusable" in install.states and "unavailable" not in install.states
    assert install.at == (x + 240, y + 270, 160, 44)  # where the layout puts it, on the screen
    licence = find(nodes, "checkbutton", t["protocol_accept"])  # named by the label beside it
    assert {"checked", "focusable"} <= licence.states
    assert "linked" in find(nodes, "link", t["protocol_accept_btn"]).states
    find(nodes, "link", t["Button_install_define"])
    find(nodes, "pushbutton", t["minimize_tip"])
    find(nodes, "pushbutton", t["download_close"])
    assert find(nodes, "titlebar", "probe").depth == 1
    # Nothing hidden is read: not the path section, not the other pages.
    names = {n.name for n in nodes}
    assert t["browser"] not in names and t["Button_install_back"] not in names and t["sure"] not in names
    for n in nodes[1:]:
        assert n.at[0] >= x and n.at[1] >= y and n.at[0] + n.at[2] <= x + width and n.at[1] + n.at[3] <= y + height, n


def test_default_actions_do_what_a_click_does(probe, reader):
    t = texts("en_US")
    p = probe("--lang", "en_US")
    lines = reader.run("SkinWindowProbe", "--do", f"checkbutton:{t['protocol_accept']}",
                       "--do", f"pushbutton:{t['Button_install_fast']}",
                       "--do", f"link:{t['Button_install_define']}", "--do", "statictext:nothing like it")
    assert [l for l in lines if not l.startswith("event ")] == [f"did checkbutton:{t['protocol_accept']} 00000000",
                     f"did pushbutton:{t['Button_install_fast']} 00000000",
                     f"did link:{t['Button_install_define']} 00000000",
                     "not found statictext:nothing like it"]
    p.wait_line("click userdefinitionBtn 0 0")
    assert p.events(("click", "selectchanged")) == [
        "click acceptprotocolopt 0 0", "selectchanged acceptprotocolopt 0 0",
        "click installnowbtn 0 0", "click userdefinitionBtn 0 0"]
    licence = find(reader.tree("SkinWindowProbe"), "checkbutton", t["protocol_accept"])
    assert "checked" not in licence.states and licence.action == "Check"
    reader.run("SkinWindowProbe", "--do", f"pushbutton:{t['download_close']}", "--gone", "5000")
    assert p.finish() == 1


def test_message_box_announces_itself_reads_and_closes_by_its_buttons(probe, reader, prefix):
    t = texts("en_US")
    p = probe("--lang", "en_US", "--box", "notice", "--box-delay", "2500")
    process, out = reader.start("SkinWindowProbe", "--listen", "6000")
    process.wait(timeout=30)
    opened = [l for l in reader.lines(out) if l.startswith("event dialogstart")]
    assert opened and f'dialog "{t["MSGBox_noice"]}"' in opened[0], reader.lines(out)

    box = reader.tree("MessageBoxWindow")
    assert (box[0].role, box[0].name) == ("dialog", t["MSGBox_noice"])
    find(box, "statictext", t["MsgBox_exit"])
    assert [n.name for n in box if n.role == "pushbutton"] == [t["download_close"], t["sure"], t["No"]]
    assert [n.name for n in box if "focused" in n.states] == [t["sure"]]  # Return answers the primary button
    # The window under the box takes nothing while the box is open.
    main = reader.tree("SkinWindowProbe")
    assert "unavailable" in main[0].states
    assert not [n for n in main if "focused" in n.states]  # the keyboard is with the box
    assert reader.run("SkinWindowProbe", "--do", f"pushbutton:{t['Button_install_fast']}")[-1] == \
        f"did pushbutton:{t['Button_install_fast']} 80020003"

    assert reader.run("MessageBoxWindow", "--do", f"pushbutton:{t['No']}", "--gone", "5000")[-1] == "gone"
    assert "unavailable" not in reader.tree("SkinWindowProbe")[0].states
    assert p.events(("click",)) == []  # the box's buttons are its own; nothing reached the window
    p.xdo("windowfocus", "--sync", p.window)
    p.key("Escape")
    assert p.finish() == 1


def test_leave_box_reads_and_answers_from_the_keyboard(probe, reader, prefix):
    t = texts("en_US")
    p = probe("--lang", "en_US", "--box", "leave")
    box = reader.tree("box")
    assert (box[0].role, box[0].name) == ("dialog", t["MSGBox_noice"])
    find(box, "statictext", t["MsgBox_exit"])
    assert [n.name for n in box if n.role == "pushbutton"] == [t["download_close"], t["Yes"], t["No"]]
    leave = p.prefix.display.windows_of("skin-window-probe.exe")
    boxes = [w for w in leave if w != p.window]
    assert boxes
    focused = lambda: [(n.role, n.name) for n in reader.tree("box") if "focused" in n.states]
    assert focused() == [("pushbutton", t["No"])]  # the keys start on the answer that keeps installing
    p.xdo("windowfocus", "--sync", boxes[0])
    p.key("Tab")  # round to the close button
    assert focused() == [("pushbutton", t["download_close"])]
    p.key("shift+Tab")
    p.key("Return")
    time.sleep(0.5)
    assert p.process.poll() is None
    assert [w for w in p.prefix.display.windows_of("skin-window-probe.exe") if w != p.window] == []


def test_progress_value_and_label_changes_are_heard(probe, reader):
    t = texts("en_US")
    probe("--lang", "en_US", "--page", "maintab:2", "--progress", "installprogressbar:downloadProgressLabel")
    lines = reader.run("SkinWindowProbe", "--listen", "7000", "--dump")
    values = [re.search(r'value="(\d+)%"', l).group(1) for l in lines if l.startswith("event valuechange progressbar")]
    labels = [re.search(r'statictext "(\d+)%"', l).group(1) for l in lines if l.startswith("event namechange statictext")]
    assert len(values) >= 3 and values == sorted(values, key=int), lines
    assert labels[-1] == values[-1] == "100", lines
    nodes = [Node(m) for m in map(NODE.match, lines) if m]
    assert find(nodes, "progressbar", "").value == "100%"
    find(nodes, "statictext", "100%")
    find(nodes, "statictext", t["progress_downloading_label"])
    assert find(nodes, "propertypage", "").depth == 2


def test_start_page_by_keyboard_alone_with_a_visible_focus_mark(probe, reader, tmp_path):
    from PIL import Image

    t = texts("en_US")
    p = probe("--lang", "en_US")
    process, out = reader.start("SkinWindowProbe", "--listen", "6000")
    reader.wait_ready(out)
    p.xdo("windowfocus", "--sync", p.window)
    before = p.prefix.display.screenshot(p.window, tmp_path / "before.png")
    p.key("Tab", "Tab", "Tab")  # minimise, close, install
    shot = p.prefix.display.screenshot(p.window, tmp_path / "install_focused.png")
    p.key("Tab", "space")  # the licence check box, turned off
    p.key("Tab", "Tab", "Return")  # the licence link, the custom-install link
    p.key("Tab")  # round to the minimise button
    process.wait(timeout=30)
    assert p.events(("setfocus",)) == [f"setfocus {n} 0 0" for n in (
        "minbtn", "closebtn", "installnowbtn", "acceptprotocolopt", "protocollinkbtn", "userdefinitionBtn", "minbtn")]
    assert p.events(("click", "selectchanged")) == [
        "click acceptprotocolopt 0 0", "selectchanged acceptprotocolopt 0 0", "click userdefinitionBtn 0 0"]
    heard = [l for l in reader.lines(out) if l.startswith("event focus")]
    assert any(f'pushbutton "{t["Button_install_fast"]}"' in l and "focused" in l for l in heard), heard
    assert any(l.startswith("event statechange checkbutton") for l in reader.lines(out))
    # The mark: two lines around the install button (client 240,270 160x44), none before.
    image, plain = Image.open(shot).convert("RGB"), Image.open(before).convert("RGB")
    left, top = 240 - 2, 270 + 22
    assert image.getpixel((left, top)) == (255, 255, 255) and image.getpixel((left + 1, top)) == (16, 20, 24)
    assert plain.getpixel((left, top)) != (255, 255, 255)
    p.key("Escape")
    assert p.finish() == 1


def test_path_section_by_keyboard_and_its_edit_read_with_its_value(probe, reader):
    t = texts("en_US")
    p = probe("--lang", "en_US", "--show", "userdefinitionsui")
    p.xdo("windowfocus", "--sync", p.window)
    p.key("Tab", "Tab", "Tab")  # minimise, close, the path edit: its native box opens with the text selected
    p.xdo("type", "--delay", "30", "D:\\Games")
    time.sleep(0.3)
    p.key("Tab", "space")  # the browse button, pressed
    p.wait_line("click browsebtn 0 0")
    lines = p.lines()
    assert "text pathedit D:\\Games" in lines
    assert lines.index("killfocus pathedit 0 0") < lines.index("setfocus browsebtn 0 0")
    nodes = reader.tree("SkinWindowProbe")
    edit = [n for n in nodes if n.role == "text"]
    assert len(edit) == 1 and edit[0].value == "D:\\Games" and "focusable" in edit[0].states
    assert "focused" in find(nodes, "pushbutton", t["browser"]).states


def test_the_installer_reads_and_is_left_through_its_accessible_objects(prefix, program, servers, reader):
    """The real installer: a screen reader finds its controls, presses its close button and answers the
    leave box; the run ends as after a click, with the cancel reported."""
    process = prefix.start(program)
    try:
        prefix.display.wait_window("downloader.exe")
        prefix.wait_log(r"create main")
        before = len(servers.recorded("/mp/collect"))
        nodes = reader.tree(MAIN_FRAME)
        assert nodes[0].role == "client"
        bar = [n for n in nodes if n.role == "titlebar"]
        assert bar and bar[0].name == nodes[0].name  # both named by the window's title
        buttons = []
        for n in nodes[nodes.index(bar[0]) + 1:]:
            if n.depth <= bar[0].depth:
                break
            buttons.append(n)
        assert [n.role for n in buttons] == ["pushbutton", "pushbutton"] and all(n.name for n in buttons)
        close = buttons[-1].name
        assert reader.run(MAIN_FRAME, "--do", f"pushbutton:{close}")[-1] == f"did pushbutton:{close} 00000000"

        box = reader.tree("box")
        assert box[0].role == "dialog" and box[0].name
        answers = [n for n in box if n.role == "pushbutton"][1:]  # after the box's own close button
        assert len(answers) == 2 and "focused" in answers[1].states  # the keys start on "No"
        lines = reader.run("box", "--do", f"pushbutton:{answers[0].name}")
        assert lines[-1] == f"did pushbutton:{answers[0].name} 00000000"
        assert process.wait(timeout=20) == 0
    finally:
        if process.poll() is None:
            process.kill()
    deadline = time.time() + 10
    while time.time() < deadline and len(servers.recorded("/mp/collect")) == before:
        time.sleep(0.1)
    events = [e["name"] for r in servers.recorded("/mp/collect")[before:] for e in r["json"]["events"]]
    assert "userCancel" in events



def start_installer(prefix, program, tmp_path, locale="en_US.UTF-8"):
    """The installer in the display language of locale ("ens": the language is the display one),
    offering an earlier installation's folder, so its install button starts enabled."""
    earlier_installation(prefix)
    exe = tmp_path / "korvel9_ens_1_x.exe"
    shutil.copy(program, exe)
    process = prefix.start(exe, env={"LC_ALL": locale})
    prefix.display.wait_window(exe.name, timeout=60)
    prefix.wait_log(r"create main")
    time.sleep(0.3)
    return process


def wait_package_request(servers, timeout=30):
    log = servers.workdir / "requests.log"
    end = time.time() + timeout
    while time.time() < end:
        lines = log.read_text().splitlines() if log.exists() else []
        if any(l.startswith(f"GET {PLAYER_URL_PATH}") for l in lines):
            return
        time.sleep(0.2)
    raise TimeoutError(f"no request of the package: {lines}")


@pytest.mark.parametrize("locale", ["en_US.UTF-8", "ar_SA.UTF-8", "zh_CN.UTF-8"])
def test_installer_start_page_reads_and_obeys_its_licence_check_box(window_prefix, program, servers, reader,
                                                                     tmp_path, locale):
    servers.package_mode("slow")
    process = start_installer(window_prefix, program, tmp_path, locale)
    try:
        lang = re.search(r"locale is (\w+)", window_prefix.run_log()).group(1)  # the run's own choice
        assert lang[:2] == locale[:2]
        t = texts(lang)
        nodes = reader.tree(MAIN_FRAME)
        assert nodes[0].name and find(nodes, "titlebar", nodes[0].name)  # the window's title
        install = find(nodes, "pushbutton", t["Button_install_fast"])
        assert "unavailable" not in install.states and install.action == "Press"
        assert {"checked", "focusable"} <= find(nodes, "checkbutton", t["protocol_accept"]).states
        find(nodes, "link", t["protocol_accept_btn"])
        find(nodes, "link", t["Button_install_define"])
        find(nodes, "pushbutton", t["minimize_tip"])
        find(nodes, "pushbutton", t["download_close"])
        # Unticking the licence through the reader disables the install button, which says so.
        lines = reader.run(MAIN_FRAME, "--do", f"checkbutton:{t['protocol_accept']}", "--dump",
                           "--do", f"pushbutton:{t['Button_install_fast']}")
        after = [Node(m) for m in map(NODE.match, lines) if m]
        assert "checked" not in find(after, "checkbutton", t["protocol_accept"]).states
        assert "unavailable" in find(after, "pushbutton", t["Button_install_fast"]).states
        assert lines[-1] == f"did pushbutton:{t['Button_install_fast']} 80020003"
        assert "download player" not in window_prefix.run_log()
        if lang != "en_US":
            return
        # Ticked again, the install button's default action starts the installation.
        lines = reader.run(MAIN_FRAME, "--do", f"checkbutton:{t['protocol_accept']}",
                           "--do", f"pushbutton:{t['Button_install_fast']}")
        assert lines[-1] == f"did pushbutton:{t['Button_install_fast']} 00000000"
        wait_package_request(servers)
        progress = reader.tree(MAIN_FRAME)
        assert find(progress, "propertypage", "").depth == 2
        assert find(progress, "progressbar", "").value.endswith("%")
        assert {t["progress_downloading_label"], t["progress_install_label"]} & {n.name for n in progress}
    finally:
        if process.poll() is None:
            process.kill()
        window_prefix.end_programs()


def test_keyboard_alone_takes_the_installer_from_start_to_the_first_download_byte(window_prefix, program, servers,
                                                                                  reader, tmp_path):
    t = texts("en_US")
    servers.package_mode("slow")
    process = start_installer(window_prefix, program, tmp_path)
    try:
        main = window_prefix.display.windows_of("korvel9_ens_1_x.exe")[0]
        listening, out = reader.start(MAIN_FRAME, "--listen", "10000")
        reader.wait_ready(out)
        window_prefix.display.xdotool("windowfocus", "--sync", main, check=False)
        for key in ("Tab", "Tab", "Tab", "Return"):  # minimise, close, install: pressed
            window_prefix.display.xdotool("key", key, check=False)
            time.sleep(0.3)
        wait_package_request(servers)
        listening.wait(timeout=40)
        heard = reader.lines(out)
        assert any(l.startswith(f'event focus pushbutton "{t["Button_install_fast"]}"') for l in heard), heard
        # The progress page speaks as the download goes on: its bar's value and its byte counter.
        assert any(l.startswith("event valuechange progressbar") for l in heard), heard
        assert any(l.startswith("event namechange statictext") for l in heard), heard
    finally:
        if process.poll() is None:
            process.kill()
        window_prefix.end_programs()
