"""Whole-program tests: the real downloader.exe in a Wine prefix under Xvfb.

Each test session works in its own copy of the build tree's prefix, so the unit tests' prefix
stays untouched, and ends its own wine server and display when it is done."""
import os
import shutil
import subprocess
import tempfile
from pathlib import Path

import pytest

from winehelpers import Display, WinePrefix

ROOT = Path(__file__).resolve().parents[2]


@pytest.fixture(scope="session")
def build_dir():
    path = Path(os.environ.get("KORVEL_BUILD", ROOT / "build" / "win32"))
    if not (path / "bin" / "downloader.exe").exists():
        pytest.fail(f"no downloader.exe under {path}: build the win32 preset first")
    return path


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
