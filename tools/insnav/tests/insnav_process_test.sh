#!/usr/bin/env bash
# insnav in a process of its own: keys a leg with insprobe into blocks named for this run,
# lets insnav fly for two seconds at 60 times real time, and checks what it published.
# Usage: insnav_process_test.sh BIN_DIR [RUNNER]; RUNNER is wine for Windows programs.
set -euo pipefail
bin=$1 runner=${2:-}
exe=""
[[ -n "$runner" ]] && exe=".exe"
run() { if [[ -n "$runner" ]]; then "$runner" "$@"; else "$@"; fi; }

ins="insnav_test_ins_$$"
transfer="insnav_test_xfer_$$"
blocks=(--ins-block "$ins" --transfer-block "$transfer")
holder=""
cleanup() {
    [[ -n "$holder" ]] && kill "$holder" 2>/dev/null || true
    rm -f "/dev/shm/$ins" "/dev/shm/$transfer"
}
trap cleanup EXIT
fail() { echo "FAILED: $*" >&2; exit 1; }

# Blocks live while some process holds them: a third process holds them meanwhile.
run "$bin/insprobe$exe" "${blocks[@]}" hold 60 >/dev/null 2>&1 &
holder=$!
if [[ -n "$runner" ]]; then sleep 2; else sleep 1; fi

# Leg 1 -> 2, N49 26.0 E011 05.0 to N49 26.0 E012 00.0, in AUTO.
run "$bin/insprobe$exe" "${blocks[@]}" set 'WptLat[1]' 49.43333333333333 'WptNorth[1]' 1 \
    'WptLon[1]' 11.083333333333334 'WptEast[1]' 1 'WptLat[2]' 49.43333333333333 'WptNorth[2]' 1 \
    'WptLon[2]' 12 'WptEast[2]' 1 FromWpt 1 ToWpt 2 ModeSelector 1 >/dev/null

out=$(run "$bin/insnav$exe" "${blocks[@]}" --aircraft "N49 26.0 E011 05.0" --heading 090 \
    --tas 450 --wind 270/35 --time-scale 60 --seconds 2 | tr -d '\r')
echo "$out"
[[ $(grep -c 'STS 1$' <<<"$out") -ge 2 ]] || fail "expected status lines reading STS 1"

values=$(run "$bin/insprobe$exe" "${blocks[@]}" get StatusCode PresentLon DistanceToGo \
    DesiredTrack TkeReference | tr -d '\r' | tr '\n' ' ')
read -r status lon dis dtk tke <<<"$values"
echo "published: StatusCode $status PresentLon $lon DistanceToGo $dis DesiredTrack $dtk TkeReference $tke"
[[ "$status" == 1 ]] || fail "StatusCode $status"
# Two minutes at 485 kt ground speed: about 16 NM flown of the 36 NM leg.
awk -v lon="$lon" -v dis="$dis" 'BEGIN { exit !(lon > 11.25 && lon < 11.65 && dis > 14 && dis < 26) }' \
    || fail "position or distance not moved as flown"
[[ "$dtk" == 90 && "$tke" == 90 ]] || fail "desired track $dtk, TKE reference $tke"

# A stop signal ends a run that has no bound (natively; wine passes no POSIX signal through).
if [[ -z "$runner" ]]; then
    "$bin/insnav" "${blocks[@]}" >/dev/null &
    pid=$!
    sleep 1
    kill -INT "$pid"
    wait "$pid" || fail "insnav did not end cleanly on SIGINT"
fi
echo "1 passed, 0 failed"
