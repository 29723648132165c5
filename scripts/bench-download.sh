#!/usr/bin/env bash
# Prints the package download's figures: the same large file from the local HTTPS file server
# through the WinINet path and the libcurl path (under Wine) and with the native curl command,
# each one's throughput, its ratio to native curl, and the Windows process's peak working set.
# The libcurl path is capped at 20 MiB/s by design. Figures, not pass/fail.
# Usage: scripts/bench-download.sh [MiB]          (default 600; at least 512 is meant)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
mib=${1:-600}
size=$((mib * 1048576))
export KORVEL_DEPS_CACHE=${KORVEL_DEPS_CACHE:-$root/build/third_party}
cmake --preset win32 >/dev/null && cmake --build --preset win32 --target download_bench >/dev/null
scripts/wine-prefix.sh build/win32 >/dev/null
export WINEPREFIX=$root/build/win32/wineprefix WINEDEBUG=-all

work=$(mktemp -d)
coproc SERVERS { exec /usr/bin/python3 tests/servers/testservers.py --certs build/win32/testca --workdir "$work" serve; }
read -r env_line <&"${SERVERS[0]}"
host=$(/usr/bin/python3 -c 'import json,sys; print(json.loads(sys.argv[1])["KORVEL_TEST_HTTPS"])' "$env_line")
url="https://$host/files/bench.bin?size=$size"
cleanup() { exec {SERVERS[1]}>&- 2>/dev/null || true; wait "$SERVERS_PID" 2>/dev/null || true; rm -rf "$work"; }
trap cleanup EXIT

echo "file: $mib MiB from $url"
native=$(curl -s --cacert build/win32/testca/ca.pem -o "$work/native.bin" -w '%{speed_download}' "$url")
rm -f "$work/native.bin"
native_mib=$(awk -v b="$native" 'BEGIN { printf "%.1f", b / 1048576 }')
echo "native   ok     curl command: $native_mib MiB/s (ratio 1.00)"

for mode in wininet curl; do
  line=$(scripts/wine-run.sh build/win32/tools/bench/download_bench.exe "$mode" "$url" "$(winepath -w "$work/$mode.bin" 2>/dev/null)" || true)
  rm -f "$work/$mode.bin"
  speed=$(sed -n 's/.*: \([0-9.]*\) MiB\/s.*/\1/p' <<<"$line")
  ratio=$(awk -v s="${speed:-0}" -v n="$native_mib" 'BEGIN { printf "%.2f", s / n }')
  echo "$line (ratio $ratio)"
done
