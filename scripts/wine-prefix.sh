#!/usr/bin/env bash
# Makes the Wine prefix of a build tree once: a 32-bit Windows with fonts for every script
# of the UI, no window manager waits, and the test CA in its Root store.
# Usage: wine-prefix.sh BUILD_DIR       (idempotent; concurrent callers wait for each other)
set -euo pipefail
build=$(cd "$1" && pwd)
here=$(cd "$(dirname "$0")" && pwd)
prefix="$build/wineprefix"
export WINEPREFIX="$prefix" WINEARCH=win32 WINEDEBUG=-all WINEDLLOVERRIDES="mscoree=;mshtml="

exec 9>"$build/wineprefix.lock"
flock 9

if [ ! -f "$prefix/.korvel-ready" ]; then
  rm -rf "$prefix"
  # No display needed to create the prefix.
  DISPLAY= wineboot -i >/dev/null 2>&1 || true
  wineserver -w
  /usr/bin/python3 "$here/wine-registry.py" > "$build/wine-setup.reg"
  DISPLAY= wine regedit /S "$build/wine-setup.reg" >/dev/null 2>&1
  wineserver -w
  touch "$prefix/.korvel-ready"
fi

# The UI's font with Thai letters merged in (a step of its own, so older prefixes get it too).
/usr/bin/python3 "$here/wine-ui-font.py" "$prefix"

# The test CA: made by the test set-up, trusted only inside this prefix.
ca="$build/testca"
if [ ! -f "$ca/ca.der" ]; then
  "$here/make-test-ca.sh" "$ca" >/dev/null
fi
tool="$build/tools/add-root-cert.exe"
if [ ! -f "$prefix/.korvel-ca" ] && [ -f "$tool" ]; then
  DISPLAY= wine "$tool" "$(winepath -w "$ca/ca.der" 2>/dev/null)" >/dev/null
  wineserver -w
  touch "$prefix/.korvel-ca"
fi
