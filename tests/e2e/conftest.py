"""Whole-program tests: the real downloader.exe in a Wine prefix under Xvfb.

Each test session works in its own copy of the build tree's prefix, so the unit tests' prefix
stays untouched, and ends its own wine server and display when it is done."""
import json
import os
import shutil
import subprocess
import tempfile
from pathlib import Path

import pytest

from winehelpers import Display, Servers, WinePrefix

ROOT = Path(__file__).resolve().parents[2]


@pytest.fixture(scope="session")
def build_dir():
    path = Path(os.environ.get("KORVEL_BUILD", ROOT / "build" / "win32"))
    if not (path / "bin" / "downloader.exe").exists():
        pytest.fail(f"no downloader.exe under {path}: build the win32 preset first")
    return path


@pytest.fixture(scope="session")
def program(build_dir):
    """The tests' variant of downloader.exe: the same objects with every host on localhost."""
    path = build_dir / "bin" / "e2e" / "downloader.exe"
    if not path.exists():
        pytest.fail(f"no {path}: build the win32 preset first")
    return path


@pytest.fixture(scope="session")
def servers(build_dir, tmp_path_factory):
    """The local file server and analytics recorder on the ports the variant was built with."""
    recorder_port, files_port = (build_dir / "bin" / "e2e" / "ports.txt").read_text().split()
    subprocess.run([str(ROOT / "scripts" / "wine-prefix.sh"), str(build_dir)], check=True)
    workdir = tmp_path_factory.mktemp("servers")
    process = subprocess.Popen(
        ["/usr/bin/python3", str(ROOT / "tests" / "servers" / "testservers.py"), "--certs", str(build_dir / "testca"),
         "--workdir", str(workdir), "--recorder-port", recorder_port, "--files-port", files_port, "serve"],
        stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True)
    env = json.loads(process.stdout.readline())
    yield Servers(env, workdir)
    process.stdin.close()
    process.wait(timeout=10)


@pytest.fixture(scope="session")
def display():
    d = Display.start(ROOT / "scripts" / "xvfb.sh")
    yield d
    d.stop()


@pytest.fixture(scope="session")
def session_prefix(build_dir, display):
    subprocess.run([str(ROOT / "scripts" / "wine-prefix.sh"), str(build_dir)], check=True)
    work = Path(tempfile.mkdtemp(prefix="korvel-e2e-"))
    shutil.copytree(build_dir / "wineprefix", work / "prefix", symlinks=True)
    prefix = WinePrefix(work / "prefix", display)
    prefix.start_server()
    yield prefix
    prefix.stop_server()
    shutil.rmtree(work, ignore_errors=True)


@pytest.fixture
def prefix(session_prefix):
    """The session's prefix with an empty run log for this test."""
    session_prefix.reset_run_log()
    yield session_prefix
    session_prefix.end_programs()
