#!/usr/bin/env bash
# Runs every libFuzzer target from its committed seed corpus. A crash, a leak or a sanitizer
# report fails the run. Builds the fuzz preset (build/fuzz).
#
# By default (the test command) each target makes FUZZ_RUNS inputs (default 50000) from a fixed
# random seed and a fresh working corpus, with address randomisation, the entropic scheduler and
# the comparison tables off (each of them changes which inputs libFuzzer makes from run to run):
# the same tree gives the same verdict on every run, so a test run never turns red by chance.
# FUZZ_SECONDS=N explores instead: N seconds per
# target, a new seed each time, new inputs kept in build/fuzz/corpus for the next exploration.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
seconds=${FUZZ_SECONDS:-}
runs=${FUZZ_RUNS:-50000}
build=build/fuzz

cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j 2 >/dev/null

# Coverage and its hooks are keyed by addresses: the same addresses on every run.
norandom=()
if setarch -R true 2>/dev/null; then norandom=(setarch -R); fi

status=0
# The targets as tests/fuzz/CMakeLists.txt lists them.
mapfile -t targets < "$build/fuzz_targets.txt"
for target in "${targets[@]}"; do
  seeds="tests/fuzz/corpus/${target%_fuzz}"
  if [ -n "$seconds" ]; then
    work="$build/corpus/${target%_fuzz}"   # new inputs stay out of the repository
    budget=(-max_total_time="$seconds")
  else
    work="$build/corpus-fixed/${target%_fuzz}"
    rm -rf "$work"
    budget=(-seed=1 -runs="$runs" -entropic=0 -use_cmp=0 -max_total_time=300)
  fi
  mkdir -p "$work" "$build/crashes"
  log="$build/$target.log"
  start=$(date +%s)
  runner=()
  [ -z "$seconds" ] && runner=("${norandom[@]}")
  if "${runner[@]}" "$build/tests/fuzz/$target" "${budget[@]}" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
       -artifact_prefix="$build/crashes/$target-" "$work" "$seeds" >"$log" 2>&1; then
    echo "$target: ok ($(grep -o 'stat::number_of_executed_units: [0-9]*' "$log" | awk '{print $2}') runs in $(( $(date +%s) - start ))s)"
  else
    echo "$target: FAILED (log: $log)"
    grep -E "ERROR|SUMMARY|artifact" "$log" | head -5
    status=1
  fi
done
exit $status
