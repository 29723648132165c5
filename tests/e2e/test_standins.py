"""The stand-ins of the emulator's programs behave as the installer relies on: the package reads
the installer's exact command line, installs the others and records every call."""
import json
import subprocess


def windows_path(prefix, path):
    return subprocess.run(["winepath", "-w", str(path)], env=prefix.env(), capture_output=True, text=True,
                          check=True).stdout.strip()


def run_command_line(prefix, tmp_path, command_line):
    """Runs one exact Windows command line (cmd passes it to CreateProcess unchanged)."""
    script = tmp_path / "run.bat"
    script.write_bytes(b"@echo off\r\n" + command_line.encode("utf-8") + b"\r\n")
    return prefix.run("cmd", "/c", windows_path(prefix, script), timeout=60)


def records(folder):
    path = folder / "standins.jsonl"
    return [json.loads(line) for line in path.read_text(encoding="utf-8").splitlines()] if path.exists() else []


def test_package_reads_the_quoted_folder_with_its_closing_backslash_and_installs(prefix, build_dir, tmp_path):
    package = build_dir / "standins" / "Korvel.exe"
    assert package.stat().st_size > 1024 * 1024  # the libcurl path accepts only packages above 1 MiB
    target = prefix.path / "drive_c" / "Korvel Games" / "Korvel9"
    line = (f'"{windows_path(prefix, package)}" -silence -downloader -openid=166 -language=en '
            f'-path="C:\\Korvel Games\\Korvel9\\" -googleid=G-ABC')
    result = run_command_line(prefix, tmp_path, line)
    assert result.returncode == 0, result

    calls = records(package.parent)
    start = calls[-2]
    assert start["program"] == "installer"
    assert (start["openid"], start["language"], start["googleid"], start["silence"]) == ("166", "en", "G-ABC", "1")
    assert start["path"] == "C:\\Korvel Games\\Korvel9\\"
    assert calls[-1].get("event") == "done"
    for name in ("zqplayer.exe", "zqconsole.exe", "qsarena.exe", "game.ico"):
        assert (target / name).stat().st_size > 0, name

    query = subprocess.run(["wine", "reg", "query", r"HKCU\Software\Olvend\Korvel9", "/v", "InstallDir"],
                           env=prefix.env(), capture_output=True, text=True, timeout=30)
    assert "C:\\Korvel Games\\Korvel9\\" in query.stdout

    # The installed console tool and launcher record their calls in their own folder.
    console = windows_path(prefix, target / "zqconsole.exe")
    run_command_line(prefix, tmp_path, f'"{console}" installapk --index 0 --filename "C:\\a b.apk" --wait --hide')
    launcher = windows_path(prefix, target / "qsarena.exe")
    run_command_line(prefix, tmp_path, f'"{launcher}" from=kvinstall')
    installed = records(target)
    assert [(c["program"], c["args"]) for c in installed] == [
        ("zqconsole.exe", 'installapk --index 0 --filename "C:\\a b.apk" --wait --hide'),
        ("qsarena.exe", "from=kvinstall"),
    ]


def test_emulator_stand_in_shows_the_emulator_main_window_class(prefix, build_dir):
    player = build_dir / "standins" / "zqplayer.exe"
    process = prefix.start(player, "package=com.example.game")
    try:
        prefix.display.wait_window("zqplayer.exe")
        calls = [c for c in records(player.parent) if c["program"] == "zqplayer.exe"]
        assert calls[-1]["args"] == "package=com.example.game"
        found = subprocess.run(["wine", "cmd", "/c", "exit"], env=prefix.env(), timeout=30)
        assert found.returncode == 0
    finally:
        subprocess.run(["wine", "taskkill", "/F", "/IM", "zqplayer.exe"], env=prefix.env(), capture_output=True,
                       timeout=30)
        process.wait(timeout=30)
