"""Running Windows programs under Wine and looking at them as a user would."""
import json
import os
import re
import signal
import subprocess
import tempfile
import time
from pathlib import Path


class Display:
    def __init__(self, name, pid):
        self.name, self.pid = name, pid

    @classmethod
    def start(cls, script):
        out = subprocess.run([str(script)], check=True, capture_output=True, text=True).stdout.split()
        return cls(out[0], int(out[1]))

    def stop(self):
        try:
            os.kill(self.pid, signal.SIGTERM)
        except ProcessLookupError:
            pass

    def env(self):
        return {"DISPLAY": self.name}

    def xdotool(self, *args, check=True, timeout=20):
        return subprocess.run(["xdotool", *map(str, args)], env={**os.environ, **self.env()},
                              capture_output=True, text=True, check=check, timeout=timeout).stdout

    def windows_of(self, exe_name):
        out = self.xdotool("search", "--onlyvisible", "--class", exe_name, check=False)
        return [int(w) for w in out.split()]

    def wait_window(self, exe_name, timeout=20.0):
        end = time.time() + timeout
        while time.time() < end:
            found = self.windows_of(exe_name)
            if found:
                time.sleep(0.4)  # the X window shows before the first paint ends
                return found[0]
            time.sleep(0.1)
        raise TimeoutError(f"no visible window of {exe_name}")

    def click(self, window, point):
        """Clicks point of window's client area as a person would: the pointer comes from elsewhere."""
        self.xdotool("mousemove", 5, 5, check=False)
        time.sleep(0.15)
        self.xdotool("mousemove", "--window", window, *point, check=False)
        time.sleep(0.25)
        self.xdotool("click", 1, check=False)
        time.sleep(0.4)

    def wait_new_window(self, exe_name, known, timeout=10.0):
        """A visible window of exe_name that is not among known."""
        end = time.time() + timeout
        while time.time() < end:
            new = [w for w in self.windows_of(exe_name) if w not in known]
            if new:
                time.sleep(0.4)
                return new[0]
            time.sleep(0.1)
        raise TimeoutError(f"no new window of {exe_name}")

    def screenshot(self, window, path):
        geo = dict(line.split("=") for line in self.xdotool("getwindowgeometry", "--shell", window).split())
        crop = f"{geo['WIDTH']}x{geo['HEIGHT']}+{geo['X']}+{geo['Y']}"
        subprocess.run(["import", "-display", self.name, "-window", "root", "-crop", crop, str(path)],
                       check=True, timeout=30)
        return path


class WinePrefix:
    def __init__(self, path, display):
        self.path = Path(path)
        self.display = display

    def env(self):
        return {**os.environ, **self.display.env(), "WINEPREFIX": str(self.path), "WINEDEBUG": "-all",
                "WINEDLLOVERRIDES": "mscoree=;mshtml="}

    def start_server(self):
        # A persistent server keeps program starts quick; warming it with silent streams keeps
        # its services from holding our pipes open.
        subprocess.run([str(Path(__file__).resolve().parents[2] / "scripts" / "wine-warm.sh")], env=self.env(),
                       check=True, stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)

    def stop_server(self):
        subprocess.run(["wineserver", "-k"], env=self.env(), check=False)
        subprocess.run(["wineserver", "-w"], env=self.env(), check=False, timeout=30)

    def end_programs(self):
        subprocess.run(["wine", "taskkill", "/F", "/IM", "downloader.exe"], env=self.env(),
                       capture_output=True, check=False, timeout=30)

    def start(self, exe, *args, env=None):
        return subprocess.Popen(["wine", str(exe), *map(str, args)], env={**self.env(), **(env or {})},
                                stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)

    def is_64bit(self):
        return (self.path / "drive_c" / "windows" / "syswow64").is_dir()

    def apply_reg(self, *lines):
        """Registry lines of a .reg file into the prefix; a 64-bit prefix gets them in both views
        (`wine regedit` there is the 32-bit one)."""
        with tempfile.TemporaryDirectory() as folder:
            reg = Path(folder) / "lines.reg"
            text = "\r\n".join(["Windows Registry Editor Version 5.00", "", *lines, ""]) + "\r\n"
            reg.write_bytes(b"\xff\xfe" + text.encode("utf-16-le"))
            for loader in ["wine"] + (["/usr/lib/wine/wine64"] if self.is_64bit() else []):
                subprocess.run([loader, "regedit", "/S", str(reg)], env={**self.env(), "DISPLAY": ""}, check=True,
                               stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                               timeout=60)

    def browser_calls(self):
        """The addresses the browser stand-in was asked to open, in order."""
        record = self.path / "drive_c" / "korvel-browser" / "standins.jsonl"
        if not record.exists():
            return []
        return [json.loads(line)["args"].strip('"') for line in record.read_text(encoding="utf-8").splitlines()]

    def forget_browser_calls(self):
        record = self.path / "drive_c" / "korvel-browser" / "standins.jsonl"
        if record.exists():
            record.unlink()

    def run(self, exe, *args, timeout=60):
        """Runs a program to its end. Its output goes through files, not pipes: programs it starts
        (and the console hosts Wine starts for them) inherit its streams and may outlive it."""
        with tempfile.TemporaryFile() as out, tempfile.TemporaryFile() as err:
            result = subprocess.run(["wine", str(exe), *map(str, args)], env=self.env(), stdin=subprocess.DEVNULL,
                                    stdout=out, stderr=err, timeout=timeout)
            out.seek(0)
            err.seek(0)
            result.stdout, result.stderr = out.read(), err.read()
        return result

    def roaming(self):
        users = self.path / "drive_c" / "users"
        for user in sorted(users.iterdir()):
            roaming = user / "AppData" / "Roaming"
            if roaming.is_dir() and user.name != "Public":
                return roaming
        raise FileNotFoundError("no roaming folder in the prefix")

    def run_log_path(self):
        return self.roaming() / "downloader" / "downloader.log"

    def reset_run_log(self):
        log = self.run_log_path()
        if log.exists():
            log.unlink()

    def run_log(self):
        log = self.run_log_path()
        return log.read_bytes().decode("utf-8", errors="replace") if log.exists() else ""

    def wait_log(self, pattern, timeout=20.0):
        regex = re.compile(pattern)
        end = time.time() + timeout
        while time.time() < end:
            text = self.run_log()
            if regex.search(text):
                return text
            time.sleep(0.1)
        raise TimeoutError(f"{pattern!r} not in run log:\n{self.run_log()}")

    def run_until_closed(self, exe, *args, env=None, while_shown=None):
        """Starts exe, waits for its window, runs while_shown(), closes the window with Escape as
        a user would and waits for the program to end. Returns the run log of the start."""
        process = subprocess.Popen(["wine", str(exe), *map(str, args)], env=env or self.env(),
                                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        try:
            window = self.display.wait_window(re.escape(Path(exe).name))  # xdotool takes a pattern
            text = self.wait_log(r"create main")
            if while_shown:
                while_shown()
            self.display.xdotool("windowfocus", "--sync", window, check=False)
            self.display.xdotool("key", "Escape", check=False)
            process.wait(timeout=20)
        finally:
            if process.poll() is None:
                process.kill()
        return text


LINE = re.compile(r"^(\d\d)-(\d\d)\t(\d\d):(\d\d):(\d\d)\.(\d{3})\t(\d{4,})\t([^\t]+)\t\((\d+)\):(.*)$")


def log_entries(text):
    """(tag, message) of every well-formed line; the run's first line spans three lines."""
    return [(m.group(8), m.group(10)) for m in map(LINE.match, text.split("\r\n")) if m]


class Servers:
    """The local test servers of tests/servers: their addresses and what the recorder received."""

    def __init__(self, env, workdir, process=None):
        self.env, self.workdir, self._process = env, Path(workdir), process

    @classmethod
    def start(cls, build, workdir):
        """Starts the servers on the ports the build's e2e variant was built with; stop() ends them."""
        root = Path(__file__).resolve().parents[2]
        recorder_port, files_port = (build / "bin" / "e2e" / "ports.txt").read_text().split()
        process = subprocess.Popen(
            ["/usr/bin/python3", str(root / "tests" / "servers" / "testservers.py"), "--certs", str(build / "testca"),
             "--workdir", str(workdir), "--recorder-port", recorder_port, "--files-port", files_port,
             "--package", str(build / "standins" / "Korvel.exe"), "serve"],
            stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True)
        return cls(json.loads(process.stdout.readline()), workdir, process)

    def stop(self):
        if self._process:
            self._process.stdin.close()
            self._process.wait(timeout=10)

    def package_mode(self, mode):
        """How the file server sends the installer package from now on: ok, 404, stall, slow."""
        (self.workdir / "package_mode").write_text(mode)

    def recorded(self, path=None):
        log = self.workdir / "recorded.jsonl"
        records = [json.loads(line) for line in log.read_text().splitlines()] if log.exists() else []
        return [r for r in records if path is None or r["path"] == path]
