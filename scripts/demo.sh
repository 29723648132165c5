#!/usr/bin/env bash
# Every page of the installer in all 19 languages on one contact sheet per page (ImageMagick
# montage), for a reviewer to see every language at a glance: scripts/demo.sh [OUT_DIR [REGION...]]
# (default OUT_DIR: build/win32/contact-sheets). Builds first; runs on an Xvfb display of its own.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
bash scripts/bootstrap.sh
cmake --preset win32 >/dev/null
cmake --build --preset win32 -j "$(nproc)"
scripts/wine-prefix.sh build/win32 win64
out=${1:-build/win32/contact-sheets}
shift || true
exec /usr/bin/python3 scripts/demo.py build/win32 "$out" "$@"
