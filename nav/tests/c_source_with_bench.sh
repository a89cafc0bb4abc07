#!/usr/bin/env bash
# A navigation source written in C against the shared-records header alone (c_nav_source) holds
# the fixed blocks "TORV_VELDRA" and "insxferx" and publishes a position; the bench then opens
# them as VELDRA does and runs VELDRA.gau headless. The source must find its fields untouched and
# its position copied by VELDRA into waypoint 0.
# Usage: c_source_with_bench.sh SOURCE_PROGRAM BENCH_DIR GAUGES_DIR [RUNNER]; RUNNER is wine for
# Windows programs. VELDRA opens the fixed names, so natively the test takes a /dev/shm of its own.
set -euo pipefail
source_program=$1 bench=$2 gauges=$3 runner=${4:-}

source "$(dirname "$0")/../../cmake/testing/process_test.sh"
take_private_shm "$@"

work=$(mktemp -d)
source_pid=""
cleanup() {
    [[ -n "$source_pid" ]] && kill -9 "$source_pid" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAILED: $*" >&2; exit 1; }

# The source holds on until its input ends, which is when the file "done" appears.
{ until [[ -e "$work/done" ]]; do sleep 0.1; done; } |
    exec_run "$source_program" >"$work/source.txt" 2>"$work/source_errors.txt" &
source_pid=$!
for _ in $(seq 1 600); do
    grep -q holding "$work/source.txt" 2>/dev/null && break
    kill -0 "$source_pid" 2>/dev/null || fail "the source ended: $(cat "$work/source_errors.txt")"
    sleep 0.1
done
grep -q holding "$work/source.txt" || fail "the source never held the blocks"

mkdir "$work/sim"
(cd "$work" && run "$bench/gaugebench$exe" --headless --gauge "$gauges/VELDRA.gau" \
    --sim-folder "$work/sim" --seconds 2 >/dev/null 2>"$work/bench.txt") ||
    fail "gaugebench: $(cat "$work/bench.txt")"

touch "$work/done"
code=0
wait "$source_pid" || code=$?
source_pid=""
cat "$work/source.txt"
[[ $code == 0 ]] || fail "the source saw: $(tr -d '\r' <"$work/source_errors.txt")"
echo "1 passed, 0 failed"
