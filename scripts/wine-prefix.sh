#!/usr/bin/env bash
# Makes a Wine prefix of a build tree once: fonts for every script of the UI, no window manager
# waits, the test CA in its Root store and a browser stand-in for http and https addresses.
# Usage: wine-prefix.sh BUILD_DIR [win32|win64]   (idempotent; concurrent callers wait for each other)
#   win32 (default): BUILD_DIR/wineprefix, a 32-bit Windows (unit tests, the 32-bit warning)
#   win64: BUILD_DIR/wineprefix64, a 64-bit Windows running our 32-bit programs through WoW64
#          (whole-program runs: the default variant warns on a 32-bit system)
set -euo pipefail
build=$(cd "$1" && pwd)
arch=${2:-win32}
here=$(cd "$(dirname "$0")" && pwd)
case "$arch" in
  win32) prefix="$build/wineprefix" ;;
  win64) prefix="$build/wineprefix64" ;;
  *) echo "wine-prefix.sh: unknown architecture $arch" >&2; exit 2 ;;
esac
export WINEPREFIX="$prefix" WINEARCH=$arch WINEDEBUG=-all WINEDLLOVERRIDES="mscoree=;mshtml="

exec 9>"$prefix.lock"
flock 9

# A .reg file into the prefix; a 64-bit prefix gets it in both registry views (`wine regedit`
# there is the 32-bit one, which writes below Wow6432Node).
apply_reg() {
  DISPLAY= wine regedit /S "$1" >/dev/null 2>&1
  if [ "$arch" = win64 ]; then DISPLAY= /usr/lib/wine/wine64 regedit /S "$1" >/dev/null 2>&1; fi
  wineserver -w
}

if [ ! -f "$prefix/.korvel-ready" ]; then
  rm -rf "$prefix"
  # No display needed to create the prefix.
  DISPLAY= wineboot -i >/dev/null 2>&1 || true
  wineserver -w
  /usr/bin/python3 "$here/wine-registry.py" > "$build/wine-setup.reg"
  apply_reg "$build/wine-setup.reg"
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

# The browser stand-in opens http and https addresses: it records them in
# C:\korvel-browser\standins.jsonl of the prefix (and of every copy of it).
browser="$build/standins/browser.exe"
if [ ! -f "$prefix/.korvel-browser" ] && [ -f "$browser" ]; then
  mkdir -p "$prefix/drive_c/korvel-browser"
  cp "$browser" "$prefix/drive_c/korvel-browser/browser.exe"
  /usr/bin/python3 "$here/wine-browser-reg.py" 'C:\korvel-browser\browser.exe' > "$build/wine-browser.reg"
  apply_reg "$build/wine-browser.reg"
  touch "$prefix/.korvel-browser"
fi
