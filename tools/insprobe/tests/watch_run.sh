#!/usr/bin/env bash
# insprobe watch under a pseudo-terminal: it draws both groups of fields, marks a value that
# another process changes, and ends on SIGINT with exit code 0.
# Usage: watch_run.sh INSPROBE
set -euo pipefail
insprobe=$1
work=$(mktemp -d)
blocks=(--ins-block "watch_test_ins_$$" --transfer-block "watch_test_xfer_$$")
cleanup() {
    rm -rf "$work"
    rm -f "/dev/shm/watch_test_ins_$$" "/dev/shm/watch_test_xfer_$$"
}
trap cleanup EXIT
# The shell inside the terminal starts watch, notes its process id and, once it has ended, its
# exit code.
script -q -c "$insprobe ${blocks[*]} watch --rate 10 & echo \$! > $work/pid; wait \$!; echo \$? > $work/code" \
    "$work/screen" > /dev/null &
script_pid=$!
for _ in $(seq 50); do [[ -s "$work/pid" ]] && break; sleep 0.1; done
sleep 0.5
"$insprobe" "${blocks[@]}" set DistanceToGo 12.5 WptIndex 3
sleep 0.5
kill -INT "$(cat "$work/pid")"
wait "$script_pid"
[[ "$(cat "$work/code")" == 0 ]] || { echo "watch ended with $(cat "$work/code")"; exit 1; }
grep -q -- "-- navigation source --" "$work/screen"
grep -q -- "-- crew and unit --" "$work/screen"
grep -q "TkeReference" "$work/screen"
grep -q "WptLat\[9\]" "$work/screen"
grep -q "^\* DistanceToGo *12.5" "$work/screen"
grep -q "^\* WptIndex *3" "$work/screen"
echo "1 passed, 0 failed"
