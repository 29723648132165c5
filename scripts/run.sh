#!/usr/bin/env bash
# The main job, under Wine on an Xvfb display of its own: builds everything, then installs the
# emulator through the installer's window as a user would (scripts/run-installer.py): the
# install folder chosen on the start page, the install button clicked, the package downloaded
# over HTTPS from a local server, the installer stand-in run silently, the game's shortcut, the
# emulator and game stand-ins started, the analytics received by the local recorder. Prints a
# short report with the screenshots of every page it passed and the run log's place.
# With --visible the window shows on the current $DISPLAY instead; with --game the command line
# asks for a game, which the window downloads, installs into the emulator and starts.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
bash scripts/bootstrap.sh
cmake --preset win32 >/dev/null
cmake --build --preset win32 -j "$(nproc)"
scripts/wine-prefix.sh build/win32 win64

exe=build/win32/bin/downloader.exe
echo "downloader.exe: $(stat -c %s "$exe") bytes"
work=$(mktemp -d /tmp/korvel-run-XXXXXX)
# The run itself uses the same objects built with every host on localhost (the e2e variant): the
# release build would send its events to the production analytics hosts.
exec /usr/bin/python3 scripts/run-installer.py build/win32 "$work" "$@"
