#!/usr/bin/env bash
# Prints the start-up figures (never pass/fail): the time from starting the program to the end
# of its main window's first paint, for the installer (its e2e variant: every host local) and
# for tools/bench/plain_window.exe, a minimal program of ours that shows one plain window of the
# same size, both under the same Wine on the same display in the same run: the median of RUNS
# starts of each, the quartiles and extremes, the ratio of the medians; then the peak working
# set of a whole run of each: the installer's through its window from the start page to the
# emulator started (scripts/run-installer.py, the run of scripts/run.sh), the plain window's
# shown and closed with Escape.
#
# How the paint is observed, the same way in both programs: given the variable
# KORVEL_STARTUP_MARKS, a program appends to that file the system time at which the first paint
# of its main window ended (after EndPaint, or after UpdateLayeredWindow for a layered window),
# and its process creation time from GetProcessTimes (utility/system/StartupMarks.h). Wine
# reads the system time from the Linux real-time clock, which the script reads just before it
# runs `wine`. Three figures come out:
#   from the wine command:  what a user waits for, Wine's own loader included;
#   from process creation:  from the Windows process's creation to the paint;
#   processor time:         the time the main thread (the Wine process's first thread) has run
#                           on a processor when the mark is seen (/proc/PID/task/PID/schedstat),
#                           which other work on the machine changes far less than wall time.
# The machine is shared, so the starts alternate between the two programs (load falls on both
# alike), a warm-up start of each comes first and is not counted, and the figures are medians.
# Wine starts its desktop process with the first window of a session and ends it a second after
# the last; a hidden plain window is kept open throughout, as the shell is always up on Windows.
# Between timed starts the program is ended with SIGKILL (its shutdown is not timed).
#
# With --compare EXE, a second installer (another tree's build, say the one before a change)
# takes its turn in every round as well, so a before-and-after comes from one run.
#
# Usage: scripts/bench-startup.sh [RUNS] [--compare OTHER_DOWNLOADER_EXE]     (default 21 runs)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
runs=21
compare=
while [ $# -gt 0 ]; do
  case $1 in
    --compare) compare=$(realpath "$2"); shift 2 ;;
    *) runs=$1; shift ;;
  esac
done
export KORVEL_DEPS_CACHE=${KORVEL_DEPS_CACHE:-$root/build/third_party}
cmake --preset win32 >/dev/null
cmake --build --preset win32 >/dev/null
# A 64-bit Windows, as the whole-program runs use (our 32-bit programs run there through WoW64).
scripts/wine-prefix.sh build/win32 win64 >/dev/null

installer=$root/build/win32/bin/e2e/downloader.exe
plain=$root/build/win32/tools/bench/plain_window.exe
work=$(mktemp -d /tmp/korvel-bench-startup-XXXXXX)
cp -a build/win32/wineprefix64 "$work/prefix"
export WINEPREFIX=$work/prefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree=;mshtml="
read -r DISPLAY xvfb_pid < <(scripts/xvfb.sh)
export DISPLAY
marks=$work/marks.txt
export KORVEL_STARTUP_MARKS="Z:${marks//\//\\}"
cleanup() {
  wineserver -k 2>/dev/null || true
  wineserver -w 2>/dev/null || true
  kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
scripts/wine-warm.sh

# Microseconds since the epoch from $EPOCHREALTIME or a FILETIME tick count.
epoch_us() { local t=${1/./}; echo $((10#$t)); }
filetime_us() { echo $(( $1 / 10 - 11644473600000000 )); }

# Starts a program (its Wine process in $pid) and waits for its paint mark; sets $figures to
# "launch_us process_us cpu_us", or to nothing if no paint came within 30 s.
pid=
figures=
start_and_time() {
  local exe=$1
  rm -f "$marks"
  local t0=$EPOCHREALTIME
  wine "$exe" </dev/null >/dev/null 2>&1 &
  pid=$!
  figures=
  local deadline=$((SECONDS + 30))
  until grep -q '^painted ' "$marks" 2>/dev/null; do
    if [ $SECONDS -ge $deadline ] || ! kill -0 "$pid" 2>/dev/null; then return 0; fi
    sleep 0.01
  done
  # The main thread's time on a processor so far (Linux counts it in nanoseconds); it has little
  # more to do once the window has painted.
  local cpu
  read -r cpu _ <"/proc/$pid/task/$pid/schedstat" || cpu=0
  local created painted
  created=$(filetime_us "$(sed -n 's/^created //p' "$marks")")
  painted=$(filetime_us "$(sed -n 's/^painted //p' "$marks")")
  figures="$((painted - $(epoch_us "$t0"))) $((painted - created)) $((cpu / 1000))"
}

end_program() {
  kill -KILL "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  # The wine server drops the ended process (and the installer's single-instance mutex) a moment
  # after its socket closes.
  sleep 0.3
}

# The desktop keeper (see the head of this file).
KORVEL_STARTUP_MARKS= wine "$plain" --hidden </dev/null >/dev/null 2>&1 &

names=(installer plain)
exes=("$installer" "$plain")
if [ -n "$compare" ]; then
  names+=(compared)
  exes+=("$compare")
fi
for exe in "${exes[@]}"; do start_and_time "$exe"; end_program; done

failed=0
for n in "${names[@]}"; do : >"$work/$n.txt"; done
for i in $(seq "$runs"); do
  # Each round starts with another program, so none always follows the same one.
  count=${#names[@]}
  for k in $(seq 0 $((count - 1))); do
    j=$(( (i + k) % count ))
    start_and_time "${exes[$j]}"
    end_program
    if [ -n "$figures" ]; then echo "$figures" >>"$work/${names[$j]}.txt"; else failed=$((failed + 1)); fi
  done
done

# A run of a program that is shown and closed with Escape, ended by itself: its peak working set.
peak_of_escaped() {
  start_and_time "$1"
  sleep 1
  xdotool key Escape 2>/dev/null || true
  local deadline=$((SECONDS + 20))
  while kill -0 "$pid" 2>/dev/null && [ $SECONDS -lt $deadline ]; do sleep 0.1; done
  if kill -0 "$pid" 2>/dev/null; then
    end_program
    echo "unknown (Escape did not end it)"
    return
  fi
  wait "$pid" 2>/dev/null || true
  local peak
  peak=$(sed -n 's/^peak_working_set //p' "$marks" | tail -n 1)
  if [ -n "$peak" ]; then echo "$((peak / 1024)) KiB"; else echo "unknown"; fi
}
plain_peak=$(peak_of_escaped "$plain")
shown_peak=$(peak_of_escaped "$installer")
wineserver -k 2>/dev/null || true

# The installer's whole run through its window, in a prefix, display and servers of its own.
run_marks=$work/run-marks.txt
KORVEL_STARTUP_MARKS="Z:${run_marks//\//\\}" /usr/bin/python3 scripts/run-installer.py build/win32 "$work/run" \
  >"$work/run.txt" 2>&1 || true
run_peak=$(sed -n 's/^peak_working_set //p' "$run_marks" 2>/dev/null | tail -n 1)
run_result=$(sed -n 's/^result: //p' "$work/run.txt")
if [ -n "$run_peak" ]; then installer_peak="$((run_peak / 1024)) KiB (${run_result:-the run did not finish})"; else installer_peak=unknown; fi

echo "start-up to the first paint, $runs starts each under $(wine --version), load $(cut -d' ' -f1-3 /proc/loadavg)"
[ "$failed" -eq 0 ] || echo "($failed starts painted nothing within 30 s and are left out)"
/usr/bin/python3 - "$work" "${names[@]}" <<'EOF'
import statistics, sys

def load(path):
    rows = [tuple(int(v) / 1000 for v in line.split()) for line in open(path) if line.strip()]
    return [[r[i] for r in rows] for i in range(3)]

def quartiles(values):
    q = statistics.quantiles(values, n=4) if len(values) > 1 else [values[0]] * 3
    return q[0], q[2]

labels = {"installer": "installer", "plain": "plain window", "compared": "compared installer"}
figures = {name: load(f"{sys.argv[1]}/{name}.txt") for name in sys.argv[2:]}
print(f"{'':28}{'median':>9}{'q1..q3':>17}{'min..max':>17}")
for label, index in (("from the wine command", 0), ("from process creation", 1),
                     ("processor time of the main thread", 2)):
    print(label)
    for name, series in ((name, figures[name][index]) for name in figures):
        if not series:
            print(f"  {labels[name]:26}no figures")
            continue
        q1, q3 = quartiles(series)
        print(f"  {labels[name]:26}{statistics.median(series):7.1f}ms{q1:8.1f}..{q3:5.1f}ms"
              f"{min(series):8.1f}..{max(series):5.1f}ms")
    plain = figures["plain"][index]
    for name in (name for name in figures if name != "plain"):
        if figures[name][index] and plain:
            ratio = statistics.median(figures[name][index]) / statistics.median(plain)
            print(f"  {'ratio ' + name + '/plain':26}{ratio:7.2f}x")
EOF
echo "peak working set of a whole run: installer through its window $installer_peak; installer shown and"
echo "  closed with Escape $shown_peak; plain window shown and closed with Escape $plain_peak"
