#!/usr/bin/env bash
# The main job, under Wine on an Xvfb display of its own:
# 1. builds everything and shows the installer's window (a fresh copy of the test prefix), takes
#    a screenshot, closes it as a user would and prints the run log;
# 2. runs a complete install end to end without the window (the headless road): the package
#    downloaded over HTTPS from a local server, the installer stand-in run silently, the game's
#    shortcut, the emulator and game stand-ins started, the analytics received by the local
#    recorder.
# With --visible, step 1 runs on the current $DISPLAY instead.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
bash scripts/bootstrap.sh
cmake --preset win32 >/dev/null
cmake --build --preset win32 -j "$(nproc)"
scripts/wine-prefix.sh build/win32

work=$(mktemp -d /tmp/korvel-run-XXXXXX)
cp -a build/win32/wineprefix "$work/prefix"
rm -f "$work"/prefix/drive_c/users/*/AppData/Roaming/downloader/downloader.log
export WINEPREFIX="$work/prefix" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree=;mshtml="
xvfb_pid=
if [ "${1:-}" != --visible ]; then
  read -r DISPLAY xvfb_pid < <(scripts/xvfb.sh)
  export DISPLAY
fi
cleanup() { wineserver -k 2>/dev/null || true; [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true; }
trap cleanup EXIT

exe=build/win32/bin/downloader.exe
echo "downloader.exe: $(stat -c %s "$exe") bytes"
# The run itself uses the same objects built with every host on localhost (the e2e variant): the
# release build would send its start events to the production analytics hosts.
wine build/win32/bin/e2e/downloader.exe &
pid=$!
window=
for _ in $(seq 1 200); do
  window=$(xdotool search --onlyvisible --class downloader.exe 2>/dev/null | head -n 1 || true)
  [ -n "$window" ] && break
  sleep 0.1
done
[ -n "$window" ] || { echo "no window appeared" >&2; exit 1; }
sleep 0.5
eval "$(xdotool getwindowgeometry --shell "$window")"
import -window root -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" "$work/window.png"
echo "screenshot: $work/window.png"
# Close it as a user would.
xdotool windowfocus --sync "$window" 2>/dev/null || true
xdotool key Escape
wait "$pid"
echo "exit code: $?"
log=$(ls "$WINEPREFIX"/drive_c/users/*/AppData/Roaming/downloader/downloader.log | head -n 1)
cp "$log" "$work/downloader.log"
echo "run log: $work/downloader.log"
cat "$work/downloader.log"

echo
echo "== a complete install, end to end (headless road against local servers and stand-ins)"
wineserver -k 2>/dev/null || true
unset WINEPREFIX
/usr/bin/python3 -m pytest -p no:cacheprovider -q -rA tests/e2e/test_road.py \
  -k test_the_whole_road_with_a_campaign_file_name
