#!/usr/bin/env bash
# insnav as VELDRA's navigation source in another process: it flies a keyed leg over the fixed
# blocks "TORV_VELDRA" and "insxferx" while the bench runs VELDRA.gau headless on POS: two runs
# a few seconds apart show different positions.
# Usage: insnav_with_bench.sh BIN_DIR GAUGES_DIR [RUNNER]; RUNNER is wine for Windows programs.
# The gauge opens the fixed names, so natively the test takes a /dev/shm of its own.
set -euo pipefail
bin=$1 gauges=$2 runner=${3:-}

source "$(dirname "$0")/../../../cmake/testing/process_test.sh"
take_private_shm "$@"
work=$(mktemp -d)
pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill -9 "$pid" 2>/dev/null || true; done
    rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAILED: $*" >&2; exit 1; }

# A holder keeps the blocks while the leg is keyed and insnav starts.
exec_run "$bin/insprobe$exe" hold 120 >/dev/null 2>&1 &
pids+=($!)
for _ in $(seq 1 100); do
    run "$bin/insprobe$exe" set WptIndex 9 >/dev/null
    [[ "$(run "$bin/insprobe$exe" get WptIndex | tr -d '\r')" == 9 ]] && break
    sleep 0.2
done

# Leg 1 -> 2 east along N49 26.0 in AUTO; the data selector on POS.
run "$bin/insprobe$exe" set 'WptLat[1]' 49.43333333333333 'WptNorth[1]' 1 'WptLon[1]' 11 \
    'WptEast[1]' 1 'WptLat[2]' 49.43333333333333 'WptNorth[2]' 1 'WptLon[2]' 13 'WptEast[2]' 1 \
    FromWpt 1 ToWpt 2 ModeSelector 1 DataSelector 3 >/dev/null
exec_run "$bin/insnav$exe" --aircraft "N49 26.0 E011 05.0" --heading 090 --tas 450 --wind 270/35 \
    --time-scale 30 --seconds 60 >"$work/insnav.txt" 2>&1 &
pids+=($!)
sleep 2

# Two short bench runs three real seconds apart, each showing VELDRA as insnav has left it.
cd "$work"
mkdir sim
for frame in first second; do
    run "$bin/gaugebench$exe" --headless --gauge "$gauges/VELDRA.gau" --sim-folder "$work/sim" \
        --seconds 2 --png "$work/$frame.png" >/dev/null 2>"$work/bench.txt" ||
        fail "gaugebench: $(cat "$work/bench.txt")"
    [[ $frame == first ]] && sleep 3
done
cmp -s "$work/first.png" "$work/second.png" && fail "VELDRA's POS display did not move"
status=$(run "$bin/insprobe$exe" get StatusCode DistanceToGo | tr -d '\r' | tr '\n' ' ')
echo "insnav published StatusCode DistanceToGo: $status"
[[ "$status" == "1 "* ]] || fail "insnav is not navigating: $status; $(tail -n 3 "$work/insnav.txt")"
echo "1 passed, 0 failed"
