#!/usr/bin/env bash
# The main job: builds the release downloader.exe and runs it under Wine on an Xvfb display
# in a fresh copy of the test prefix, then prints where its run log and a screenshot are.
# With --visible, runs on the current $DISPLAY instead.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
bash scripts/bootstrap.sh
cmake --preset win32 >/dev/null
cmake --build --preset win32 -j "$(nproc)" --target downloader downloader_e2e add-root-cert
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
