#!/usr/bin/python3
"""Every page of the installer in every language, on one contact sheet per page:

  demo.py BUILD_DIR OUT_DIR [REGION...]

drives the tests' variant of downloader.exe (every host on localhost) by clicks in a 64-bit
test prefix, once per language (the language comes from the campaign file name), and saves:
the start page (fast and custom mode, the error row of an unusable folder and its advice box),
the leave box, the progress page while downloading and while installing, the slow-download box
and the download-failure box. Then `montage` puts each page's pictures of all languages on
OUT_DIR/sheet-<page>.png. Runs on an Xvfb display of its own."""
import re
import shutil
import subprocess
import sys
import tempfile
import time
from pathlib import Path

ROOT = Path(__file__).resolve().parents[1]
sys.path.insert(0, str(ROOT / "tests" / "e2e"))

from installerwindow import (BOX_CLOSE, CLOSE_BUTTON, CUSTOM_OR_BACK, INSTALL, LEAVE_NO,  # noqa: E402
                             PATH_EDIT)
from winehelpers import Display, Servers, WinePrefix  # noqa: E402

# The table's 19 languages by the region that selects them.
REGIONS = ["cn", "tw", "en", "kr", "vn", "th", "id", "jp", "ru", "pt", "es", "ar", "tr", "fr", "de", "it", "fa",
           "my", "ua"]
PAGES = ["start", "custom", "error", "advice-box", "leave-box", "downloading", "slow-box", "failure-box",
         "installing"]
EARLIER = r"C:\\korvel-run\\Korvel9\\"


class Session:
    def __init__(self, prefix, servers, exe, out, region):
        self.prefix, self.display, self.servers = prefix, prefix.display, servers
        self.exe, self.out, self.region = exe, out, region
        self.name = re.escape(exe.name)

    def shot(self, page, window):
        path = self.out / page / f"{self.region}.png"
        path.parent.mkdir(parents=True, exist_ok=True)
        self.display.screenshot(window, path)

    def start(self, mode, env=None):
        self.servers.package_mode(mode)
        self.prefix.reset_run_log()
        self.display.xdotool("mousemove", 5, 5, check=False)
        self.process = self.prefix.start(self.exe, env=env)
        self.main = self.display.wait_window(self.name, timeout=60)
        self.prefix.wait_log(r"create main")
        time.sleep(0.5)

    def box(self):
        return self.display.wait_new_window(self.name, [self.main])

    def click(self, point, window=None):
        self.display.click(window or self.main, point)

    def type_path(self, text):
        self.click(PATH_EDIT)
        self.display.xdotool("key", "ctrl+a", check=False)
        self.display.xdotool("type", "--delay", 20, text, check=False)
        self.display.xdotool("key", "Tab", check=False)
        time.sleep(0.6)

    def end(self):
        if self.process.poll() is None:
            windows = self.display.windows_of(self.name)
            if windows:
                self.display.xdotool("windowfocus", "--sync", self.main, check=False)
                self.display.xdotool("key", "Escape", check=False)
            try:
                self.process.wait(timeout=20)
            except subprocess.TimeoutExpired:
                self.process.kill()
        for name in (self.exe.name, "Korvel.exe", "zqplayer.exe", "qsarena.exe"):
            subprocess.run(["wine", "taskkill", "/F", "/IM", name], env=self.prefix.env(), capture_output=True,
                           timeout=30)

    def pages_before_and_during_the_download(self):
        self.start("stall")
        try:
            self.shot("start", self.main)
            self.click(CUSTOM_OR_BACK)
            self.shot("custom", self.main)
            self.type_path("Q:\\games")
            box = self.box()  # the free-space advice for an unreadable drive
            self.shot("advice-box", box)
            self.click(BOX_CLOSE, box)
            time.sleep(0.5)
            self.shot("error", self.main)
            self.click(CLOSE_BUTTON)
            box = self.box()
            self.shot("leave-box", box)
            self.click(LEAVE_NO, box)
            time.sleep(0.4)
            self.type_path("C:\\")
            self.click(INSTALL)
            self.prefix.wait_log(r"download player")
            time.sleep(2.2)
            self.shot("downloading", self.main)
            self.click(CLOSE_BUTTON)
            box = self.box()
            self.shot("slow-box", box)
            self.click(BOX_CLOSE, box)
            time.sleep(0.4)
        finally:
            self.end()

    def failure_box(self):
        self.start("404")
        try:
            self.click(INSTALL)
            box = self.box()
            self.shot("failure-box", box)
            self.click(BOX_CLOSE, box)
            time.sleep(0.4)
        finally:
            self.end()

    def installing(self):
        self.start("ok", env={"KORVEL_STANDIN_INSTALL_MS": "20000"})
        try:
            self.click(INSTALL)
            self.prefix.wait_log(r"install player param", timeout=60)
            time.sleep(2.0)
            self.shot("installing", self.main)
        finally:
            self.end()


def main():
    build, out = Path(sys.argv[1]).resolve(), Path(sys.argv[2]).resolve()
    regions = sys.argv[3:] or REGIONS
    out.mkdir(parents=True, exist_ok=True)
    work = Path(tempfile.mkdtemp(prefix="korvel-demo-"))
    display = Display.start(ROOT / "scripts" / "xvfb.sh")
    shutil.copytree(build / "wineprefix64", work / "prefix", symlinks=True)
    prefix = WinePrefix(work / "prefix", display)
    # Drive Z: (the machine's root folder) as a network drive, and an earlier installation's
    # folder (under the keys of both markets) that the start page offers.
    prefix.apply_reg(r"[HKEY_LOCAL_MACHINE\Software\Wine\Drives]", '"z:"="network"',
                     r"[HKEY_CURRENT_USER\Software\Olvend\Korvel9]", f'"InstallDir"="{EARLIER}"',
                     r"[HKEY_CURRENT_USER\Software\nimbara\Korvel9]", f'"InstallDir"="{EARLIER}"')
    subprocess.run(["wineserver", "-w"], env=prefix.env(), check=False, timeout=60)  # read at the next start
    prefix.start_server()
    (work / "servers").mkdir()
    servers = Servers.start(build, work / "servers")
    failures = []
    try:
        for region in regions:
            exe = work / "bin" / f"korvel9_{region}_166_G-DEMO_1.exe"
            exe.parent.mkdir(exist_ok=True)
            shutil.copy(build / "bin" / "e2e" / "downloader.exe", exe)
            session = Session(prefix, servers, exe, out, region)
            for step in (session.pages_before_and_during_the_download, session.failure_box, session.installing):
                for attempt in (1, 2):  # a cold prefix may take long over its first start
                    try:
                        step()
                        break
                    except Exception as error:  # keep going: the sheets show what is missing
                        if attempt == 2:
                            failures.append(f"{region} {step.__name__}: {error!r}"[:300])
            print(f"{region}: done", flush=True)
    finally:
        servers.stop()
        prefix.stop_server()
        display.stop()
        shutil.rmtree(work, ignore_errors=True)

    for page in PAGES:
        # Every language pictured so far, also by earlier runs for other regions.
        pictures = [out / page / f"{region}.png" for region in REGIONS if (out / page / f"{region}.png").exists()]
        if not pictures:
            continue
        sheet = out / f"sheet-{page}.png"
        subprocess.run(["montage", "-font", "DejaVu-Sans", "-pointsize", "16", "-label", "%t",
                        *map(str, pictures), "-tile", "5x", "-geometry", "+6+6", "-background", "#3a3a3a",
                        "-fill", "white", str(sheet)], check=True)
        print(f"sheet: {sheet}")
    for failure in failures:
        print(f"missing: {failure}")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
