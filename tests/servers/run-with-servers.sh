#!/usr/bin/env bash
# Runs a Win32 test program under Wine with the local test servers up (see testservers.py).
# Usage: run-with-servers.sh BUILD_DIR PROGRAM [ARGS...]
set -euo pipefail
build=$(cd "$1" && pwd); shift
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
"$root/scripts/wine-prefix.sh" "$build" >&2
export WINEPREFIX="$build/wineprefix"
exec /usr/bin/python3 "$here/testservers.py" --certs "$build/testca" run -- "$root/scripts/wine-run.sh" "$@"
