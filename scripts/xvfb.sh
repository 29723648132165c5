#!/usr/bin/env bash
# Starts an Xvfb display of our own (white root, no TCP) with a compositor for true alpha,
# and prints "DISPLAY PID" of the server. Stop it with: kill PID
set -euo pipefail
fifo=$(mktemp -u)
mkfifo "$fifo"
Xvfb -displayfd 3 -screen 0 1280x800x24 -wr -nolisten tcp 3>"$fifo" >/dev/null 2>&1 &
pid=$!
read -r num < "$fifo"
rm -f "$fifo"
DISPLAY=":$num" xcompmgr >/dev/null 2>&1 &
echo ":$num $pid"
