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
    subprocess.run([str(ROOT / "scripts" / "wine-prefix.sh"), str(build_dir)], check=True)
    servers = Servers.start(build_dir, tmp_path_factory.mktemp("servers"))
    yield servers
    servers.stop()


@pytest.fixture(scope="session")
def display():
    d = Display.start(ROOT / "scripts" / "xvfb.sh")
    yield d
    d.stop()


# Drive Z: (the Linux root) as a network drive: the disk survey then proposes a folder inside the
# prefix (drive C:) instead of the machine's root folder.
LOCAL_DRIVES_ONLY = [r"[HKEY_LOCAL_MACHINE\Software\Wine\Drives]", '"z:"="network"']


def copied_prefix(build_dir, display, arch, name, reg_lines=()):
    """A copy of the build tree's prefix of arch, its server warm, with extra registry lines."""
    subprocess.run([str(ROOT / "scripts" / "wine-prefix.sh"), str(build_dir), arch], check=True)
    work = Path(tempfile.mkdtemp(prefix=f"korvel-{name}-"))
    source = build_dir / ("wineprefix64" if arch == "win64" else "wineprefix")
    shutil.copytree(source, work / "prefix", symlinks=True)
    prefix = WinePrefix(work / "prefix", display)
    if reg_lines:
        prefix.apply_reg(*reg_lines)
        subprocess.run(["wineserver", "-w"], env=prefix.env(), check=False, timeout=60)
    prefix.start_server()
    return prefix, work


@pytest.fixture(scope="session")
def session_prefix(build_dir, display):
    """A 64-bit Windows: the default variant warns on a 32-bit one before anything else."""
    prefix, work = copied_prefix(build_dir, display, "win64", "e2e", LOCAL_DRIVES_ONLY)
    yield prefix
    prefix.stop_server()
    shutil.rmtree(work, ignore_errors=True)


@pytest.fixture(scope="session")
def session_prefix32(build_dir, display):
    """A 32-bit Windows, for what runs without the main window."""
    prefix, work = copied_prefix(build_dir, display, "win32", "e2e32")
    yield prefix
    prefix.stop_server()
    shutil.rmtree(work, ignore_errors=True)


@pytest.fixture
def prefix(session_prefix):
    """The session's prefix with an empty run log for this test."""
    session_prefix.reset_run_log()
    yield session_prefix
    session_prefix.end_programs()
