#!/usr/bin/env bash
# Runs a Windows program under Wine in the prefix of its build tree (made once, reused).
# Used as CMAKE_CROSSCOMPILING_EMULATOR, so ctest runs the win32 tests as usual.
set -euo pipefail
exe=$1; shift
here=$(cd "$(dirname "$0")" && pwd)
if [ -z "${WINEPREFIX:-}" ]; then
  dir=$(cd "$(dirname "$exe")" && pwd)
  while [ "$dir" != / ] && [ ! -f "$dir/CMakeCache.txt" ]; do dir=$(dirname "$dir"); done
  [ -f "$dir/CMakeCache.txt" ] || { echo "wine-run: no build tree above $exe" >&2; exit 2; }
  export WINEPREFIX="$dir/wineprefix"
  "$here/wine-prefix.sh" "$dir" >&2
fi
export WINEDEBUG=${WINEDEBUG:--all}
export WINEDLLOVERRIDES=${WINEDLLOVERRIDES:-"mscoree=;mshtml="}
"$here/wine-warm.sh"
# The program's output goes through a file: programs it starts (and the console hosts Wine
# starts for them) inherit its streams and may outlive it, which would keep a pipe open.
out=$(mktemp)
trap 'rm -f "$out"' EXIT
status=0
wine "$exe" "$@" </dev/null >"$out" 2>&1 || status=$?
cat "$out"
exit "$status"
