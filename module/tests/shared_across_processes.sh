#!/usr/bin/env bash
# One process (the bench running VELDRA) inserts a waypoint; other processes see it through the
# named shared block "TORV_VELDRA" while a holder keeps the block, and find it fresh once the
# holder is gone. Usage: shared_across_processes.sh BIN_DIR GAUGES_DIR SCENARIO [RUNNER]; RUNNER
# is the emulator for Windows programs (wine), empty natively. The module opens the fixed names,
# so natively the test runs in a /dev/shm of its own where it can make one.
set -euo pipefail
bin=$1 gauges=$2 scenario=$3 runner=${4:-}

source "$(dirname "$0")/../../cmake/testing/process_test.sh"
take_private_shm "$@"
waypoint() { run "$bin/insprobe$exe" get 'WptLat[3]' 'WptNorth[3]' WptIndex | tr -d '\r' | tr '\n' ' '; }

work=$(mktemp -d)
holder=""
cleanup() {
    [[ -n "$holder" ]] && kill -9 "$holder" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

# A third process holds the blocks, so that they outlive the bench. Ready once a value written
# by another process stays.
exec_run "$bin/insprobe$exe" hold 120 >/dev/null 2>&1 &
holder=$!
for _ in $(seq 1 100); do
    run "$bin/insprobe$exe" set WptIndex 9
    [[ "$(run "$bin/insprobe$exe" get WptIndex | tr -d '\r')" == 9 ]] && break
    sleep 0.2
done

cd "$work"
run "$bin/gaugebench$exe" --headless --gauge "$gauges/VELDRA.gau" --scenario "$scenario" \
    --seconds 2 >/dev/null

seen=$(waypoint)
echo "seen by another process: WptLat[3] WptNorth[3] WptIndex = $seen"
[[ "$seen" == "45.204999999999998 1 3 " || "$seen" == "45.205000000000005 1 3 " ]] || {
    echo "FAILED: expected waypoint 3 at 45.205 north" >&2
    exit 1
}

kill -9 "$holder"
wait "$holder" 2>/dev/null || true
holder=""
[[ -n "$runner" ]] && sleep 1
seen=$(waypoint)
echo "once nobody holds the block: $seen"
[[ "$seen" == "0 0 0 " ]] || {
    echo "FAILED: expected a fresh block once its last holder was killed" >&2
    exit 1
}
echo "2 passed, 0 failed"
