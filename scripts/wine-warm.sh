#!/usr/bin/env bash
# Makes sure the wine server and services of $WINEPREFIX run, started by a process whose
# standard streams are /dev/null. Otherwise the first program of a cold prefix hands its own
# output pipes to the services it starts, and whoever reads that program's output (ctest,
# pytest) waits for ever for the pipe to close.
set -euo pipefail
: "${WINEPREFIX:?}"
warm() {
  local pid
  for pid in $(pgrep -f 'winedevice.exe' || true); do
    if { tr "\0" "\n" < "/proc/$pid/environ"; } 2>/dev/null | grep -qx "WINEPREFIX=$WINEPREFIX"; then return 0; fi
  done
  return 1
}
warm && exit 0
exec 9>"$WINEPREFIX/.korvel-warm.lock"
flock 9
warm && exit 0
# The lock descriptor must not live on in the server and services started here.
wineserver -p </dev/null >/dev/null 2>&1 9>&-
DISPLAY=${DISPLAY:-} wine cmd /c exit </dev/null >/dev/null 2>&1 9>&- || true
