#!/usr/bin/env bash
# The project's test command: sets up the machine (bootstrap), builds both configurations,
# makes the Wine prefix, then runs the host tests (sanitizers), the Win32 unit tests under Wine,
# the whole-program tests under Wine and Xvfb, and the fuzzers for a bounded time.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"

bash scripts/bootstrap.sh

jobs=$(nproc)
cmake --preset host >/dev/null
cmake --build --preset host -j "$jobs"
cmake --preset win32 >/dev/null
cmake --build --preset win32 -j "$jobs"
scripts/wine-prefix.sh build/win32

read -r display xvfb_pid < <(scripts/xvfb.sh)
export DISPLAY=$display
cleanup() {
  WINEPREFIX="$root/build/win32/wineprefix" wineserver -k 2>/dev/null || true
  kill "$xvfb_pid" 2>/dev/null || true
}
trap cleanup EXIT

status=0
echo "== host unit tests (ASan, UBSan)"
ctest --preset host || status=1
echo "== win32 unit tests (Wine)"
WINEPREFIX="$root/build/win32/wineprefix" WINEDEBUG=-all scripts/wine-warm.sh
ctest --preset win32 || status=1
echo "== whole-program tests (Wine, Xvfb)"
/usr/bin/python3 -m pytest -p no:cacheprovider -q tests/e2e || status=1
if [ -x scripts/fuzz.sh ]; then
  echo "== fuzzers"
  scripts/fuzz.sh || status=1
fi
exit $status
