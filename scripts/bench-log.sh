#!/usr/bin/env bash
# Prints the run log's figures: the cost of one writeLog call and the line rate the writer
# sustains before dropping, under Wine (the product) and natively (the host build).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
cmake --preset win32 >/dev/null && cmake --build --preset win32 --target log_bench >/dev/null
cmake --preset host >/dev/null && cmake --build --preset host --target log_bench >/dev/null
work=$(mktemp -d)
echo "== Windows build under Wine"
scripts/wine-run.sh build/win32/tools/bench/log_bench.exe "$(winepath -w "$work" 2>/dev/null)"
echo "== host build (native, sanitizers on: slower than a release build)"
build/host/tools/bench/log_bench "$work"
rm -rf "$work"
