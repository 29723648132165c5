#!/usr/bin/env bash
# Prints the skin's figures (never pass/fail): unpacking the skin archive in the program versus
# `7zz x` of the same archive into a RAM folder, building and laying out the largest layout,
# decoding every image, and the size of the release executable.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
cmake --preset win32 >/dev/null
cmake --build --preset win32 --target downloader skin_bench >/dev/null
archive=build/win32/skin.7z

echo "== in the program (Windows build under Wine)"
scripts/wine-run.sh build/win32/tools/skin_bench.exe "Z:$root/$archive"

echo "== 7zz x of the same archive into a RAM folder (/dev/shm), 10 runs"
ram=$(mktemp -d /dev/shm/skin-bench.XXXXXX)
start=$(date +%s%N)
for _ in $(seq 10); do
  rm -rf "${ram:?}"/*
  7zz x -y -bd -bso0 -bsp0 -o"$ram" "$archive"
done
end=$(date +%s%N)
echo "7zz x: $(( (end - start) / 10000000 )).$(( (end - start) / 100000 % 100 )) ms per run (process start included)"
rm -rf "$ram"

echo "== release executable"
echo "downloader.exe: $(stat -c %s build/win32/bin/downloader.exe) bytes (skin archive $(stat -c %s "$archive") bytes of it)"
