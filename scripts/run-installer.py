#!/usr/bin/python3
"""The main job through the installer's window, as a user does it, under Wine:

  run-installer.py BUILD_DIR WORK_DIR [--visible] [--game]

starts the local package server and analytics recorder, starts the tests' variant of
downloader.exe (every host on localhost) in a fresh copy of the 64-bit test prefix, chooses the
install folder C:\\ on the start page, clicks the install button, follows page 2 through the
download and the installation to the end of the run (the installer stand-in run silently, the
game's shortcut, the emulator and game stand-ins started) and prints a short report with the
screenshots it took of every page it passed. Without --visible it runs on an Xvfb display of
its own. With --game the command line asks for a game (GAME_REQUEST): after the installation
the game page downloads it into the install folder, the console tool stand-in installs it and
the emulator stand-in starts on it, instead of the default game. Exits 0 when the run ended as a
user expects."""
import json
import os
import shutil
import subprocess
import sys
import time
from pathlib import Path

ROOT = Path(__file__).resolve().parents[1]
sys.path.insert(0, str(ROOT / "tests" / "e2e"))
from installerwindow import CUSTOM_OR_BACK as CUSTOM, INSTALL, PATH_EDIT  # noqa: E402
from winehelpers import Display, Servers, WinePrefix  # noqa: E402

FOLDER = "C:\\Korvel\\Korvel9\\"
GAME_NAME, GAME_PACKAGE, GAME_SIZE = "Moonvale", "com.qsarena.pcemu", 3 * 1024 * 1024
# A campaign's command line; the file server sends the game slowly enough to watch its page.
GAME_REQUEST = "name={}|package={}|apkurl=https://{}/files/{}.apk?size={}&rate=1048576"


def main():
    build, work = Path(sys.argv[1]).resolve(), Path(sys.argv[2]).resolve()
    visible = "--visible" in sys.argv[3:]
    game = "--game" in sys.argv[3:]
    display = Display(os.environ["DISPLAY"], None) if visible else Display.start(ROOT / "scripts" / "xvfb.sh")
    shutil.copytree(build / "wineprefix64", work / "prefix", symlinks=True)
    prefix = WinePrefix(work / "prefix", display)
    # Drive Z: (the machine's root folder) as a network drive: nothing is installed there.
    prefix.apply_reg(r"[HKEY_LOCAL_MACHINE\Software\Wine\Drives]", '"z:"="network"')
    subprocess.run(["wineserver", "-w"], env=prefix.env(), check=False, timeout=60)  # read at the next start
    prefix.start_server()

    (work / "servers").mkdir()
    servers = Servers.start(build, work / "servers")
    servers.package_mode("slow")  # slow enough to watch page 2 fill
    shots = []
    code = None
    try:
        def shot(window, name):
            path = work / f"{len(shots) + 1:02d}-{name}.png"
            display.screenshot(window, path)
            shots.append(path)

        arguments = [GAME_REQUEST.format(GAME_NAME, GAME_PACKAGE, servers.env["KORVEL_TEST_HTTPS"], GAME_NAME,
                                         GAME_SIZE)] if game else []
        # The installer and the console tool stand-ins take a few seconds, as real installations
        # do: time to see their pages.
        env = {"KORVEL_STANDIN_INSTALL_MS": "3000"}
        if game:
            env["KORVEL_STANDIN_CONSOLE_MS"] = "4000"
        process = prefix.start(build / "bin" / "e2e" / "downloader.exe", *arguments, env=env)
        window = display.wait_window("downloader.exe", timeout=90)
        prefix.wait_log(r"create main")
        time.sleep(0.5)
        shot(window, "start-page")
        display.click(window, CUSTOM)
        display.click(window, PATH_EDIT)
        display.xdotool("key", "ctrl+a", check=False)
        display.xdotool("type", "--delay", 30, "C:\\", check=False)
        display.xdotool("key", "Tab", check=False)
        prefix.wait_log(r"install path C:\\Korvel\\Korvel9\\")
        time.sleep(0.5)
        shot(window, "install-folder-chosen")
        display.click(window, INSTALL)
        prefix.wait_log(r"download player")
        time.sleep(3)
        shot(window, "downloading")
        prefix.wait_log(r"install player param", timeout=120)
        time.sleep(1.5)
        shot(window, "installing")
        if game:
            prefix.wait_log(r"game requests", timeout=120)
            time.sleep(1.5)
            shot(window, "game-downloading")
            prefix.wait_log(r"zqconsole\.exe", timeout=120)
            time.sleep(2)
            shot(window, "game-installing")
        code = process.wait(timeout=180)
    finally:
        log = prefix.run_log()
        (work / "downloader.log").write_text(log, encoding="utf-8")
        prefix.end_programs()
        for name in ("zqplayer.exe", "qsarena.exe"):
            subprocess.run(["wine", "taskkill", "/F", "/IM", name], env=prefix.env(), capture_output=True, timeout=30)
        servers.stop()
        prefix.stop_server()
        if not visible:
            display.stop()

    folder = prefix.path / "drive_c" / "Korvel" / "Korvel9"
    record = folder / "standins.jsonl"
    calls = [json.loads(line) for line in record.read_text(encoding="utf-8").splitlines()] if record.exists() else []
    shortcuts = sorted(p.name for p in (prefix.path / "drive_c" / "users").glob("*/Desktop/*.lnk"))
    events = [e["eventKey"] for r in servers.recorded("/collection/biz/upload") for e in r["json"]]
    measured = [e["name"] for r in servers.recorded("/mp/collect") for e in r["json"]["events"]]
    requests = (work / "servers" / "requests.log")
    print("== the run through the window")
    print(f"exit code: {code}")
    print(f"install folder: {FOLDER} ({'present' if folder.is_dir() else 'missing'})")
    print(f"package requests: {len(requests.read_text().splitlines()) if requests.exists() else 0}")
    for call in calls:
        event = f" [{call['event']}]" if call.get("event") else ""
        print(f"called: {call['program']}{event} {call['args']}")
    print(f"desktop shortcuts: {', '.join(shortcuts) or 'none'}")
    print(f"collection events: {', '.join(events)}")
    print(f"measurement events: {', '.join(measured)}")
    print("screenshots:")
    for path in shots:
        print(f"  {path}")
    print(f"run log: {work / 'downloader.log'}")
    programs = [c["program"] for c in calls]
    if game:
        game_file = folder / f"{GAME_NAME}.apk"
        size = game_file.stat().st_size if game_file.exists() else None
        print(f"game file: {game_file.name}, {size if size is not None else 'missing'} bytes")
        players = [c["args"] for c in calls if c["program"] == "zqplayer.exe"]
        ok = (code == 0 and programs[:1] == ["installer"] and "zqconsole.exe" in programs and size == GAME_SIZE
              and players == [f"package={GAME_PACKAGE}"] and "start_downloader" in events)
        print("result: " + ("the emulator was installed, the game installed into it and started" if ok else "FAILED"))
        return 0 if ok else 1
    ok = (code == 0 and programs[:1] == ["installer"] and "zqplayer.exe" in programs and "qsarena.exe" in programs
          and "start_downloader" in events and shortcuts)
    print("result: " + ("the emulator and the game were installed and started" if ok else "FAILED"))
    return 0 if ok else 1


if __name__ == "__main__":
    sys.exit(main())
