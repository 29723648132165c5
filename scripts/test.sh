#!/usr/bin/env bash
# The project's test command. With no argument it runs every stage in order; name stages to run
# only those:
#   host   builds the host preset, runs its unit tests natively (ASan, UBSan)
#   win32  builds the win32 preset, runs its unit tests under Wine
#   e2e    builds the win32 preset, runs the whole-program tests under Wine and Xvfb
#   fuzz   runs the fuzzers over their seed corpora for a fixed number of inputs
# e.g. `bash scripts/test.sh host` or `bash scripts/test.sh win32 e2e`.
#
# The machine is set up (scripts/bootstrap.sh) on the first run and again whenever that script
# changes; on a ready machine the check is skipped. KORVEL_BOOTSTRAP=1 forces it.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"

all=(host win32 e2e fuzz)
stages=("$@")
[ ${#stages[@]} -gt 0 ] || stages=("${all[@]}")
for stage in "${stages[@]}"; do
  case " ${all[*]} " in
    *" $stage "*) ;;
    *) echo "test.sh: unknown stage '$stage' (stages: ${all[*]})" >&2; exit 2 ;;
  esac
done
wants() { case " ${stages[*]} " in *" $1 "*) return 0 ;; esac; return 1; }

# The set-up is remembered per version of the bootstrap script and per dependency cache.
stamp=build/.bootstrap-ready
fingerprint="$(sha256sum scripts/bootstrap.sh | cut -d' ' -f1) ${KORVEL_DEPS_CACHE:-build/third_party}"
if [ "${KORVEL_BOOTSTRAP:-0}" = 1 ] || [ "$(cat "$stamp" 2>/dev/null)" != "$fingerprint" ]; then
  bash scripts/bootstrap.sh
  mkdir -p build && printf '%s\n' "$fingerprint" > "$stamp"
fi

jobs=$(nproc)
status=0

if wants host; then
  cmake --preset host >/dev/null
  cmake --build --preset host -j "$jobs"
fi
if wants win32 || wants e2e; then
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
fi

if wants host; then
  echo "== host unit tests (ASan, UBSan)"
  ctest --preset host || status=1
fi
if wants win32 || wants e2e; then
  WINEPREFIX="$root/build/win32/wineprefix" WINEDEBUG=-all scripts/wine-warm.sh
fi
if wants win32; then
  echo "== win32 unit tests (Wine)"
  ctest --preset win32 || status=1
fi
if wants e2e; then
  echo "== whole-program tests (Wine, Xvfb)"
  /usr/bin/python3 -m pytest -p no:cacheprovider -q tests/e2e || status=1
fi
if wants fuzz; then
  echo "== fuzzers"
  scripts/fuzz.sh || status=1
fi
exit $status
