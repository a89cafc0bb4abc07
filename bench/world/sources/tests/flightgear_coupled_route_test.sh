#!/usr/bin/env bash
# insnav --source flightgear --couple against our FlightGear stand-in: a three-waypoint route
# keyed in AUTO, the sender's aircraft steered only by the coupled heading flies leg 1-2 and
# changes to leg 2-3 by itself. On the way the sender falls silent for three seconds (insnav
# shows NO DATA and status 21, then resumes) and sends a NaN line among the good ones (counted
# as BAD). At the end it stops: the fields stand at its last line, which GeographicLib checks.
# Usage: flightgear_coupled_route_test.sh BIN_DIR TESTS_DIR
set -euo pipefail
bin=$1 tests=$2

ins="fg_route_ins_$$"
transfer="fg_route_xfer_$$"
blocks=(--ins-block "$ins" --transfer-block "$transfer")
port=$((20000 + ($$ % 20000) * 2))
work=$(mktemp -d)
pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    rm -rf "$work" "/dev/shm/$ins" "/dev/shm/$transfer"
}
trap cleanup EXIT
fail() { echo "FAILED: $*" >&2; echo "--- insnav:" >&2; cat "$work/insnav.txt" >&2; exit 1; }

"$bin/insprobe" "${blocks[@]}" hold 90 >/dev/null 2>&1 &
pids+=($!)
sleep 0.5

# WP1 N64 00.0 W022 36.0, WP2 N64 20.0 W022 00.0, WP3 N64 20.0 W021 00.0; leg 1-2 in AUTO.
wp=(64.0 -22.6 64.33333333333333 -22.0 64.33333333333333 -21.0)
"$bin/insprobe" "${blocks[@]}" set 'WptLat[1]' 64 'WptNorth[1]' 1 'WptLon[1]' 22.6 \
    'WptEast[1]' 0 'WptLat[2]' 64.33333333333333 'WptNorth[2]' 1 'WptLon[2]' 22 'WptEast[2]' 0 \
    'WptLat[3]' 64.33333333333333 'WptNorth[3]' 1 'WptLon[3]' 21 'WptEast[3]' 0 \
    FromWpt 1 ToWpt 2 ModeSelector 1 >/dev/null

"$bin/insnav" "${blocks[@]}" --source flightgear --couple --port "$port" --seconds 36 \
    >"$work/insnav.txt" 2>&1 &
insnav=$!
pids+=($insnav)
sleep 0.5
"$tests/flightgear_sender" --port "$port" --start "N64 00.0 W022 36.0" --heading 030 \
    --tas 300 --wind 250/30 --variation -15 --rate 20 --time-scale 16 --seconds 30 \
    --silent-from 8 --silent-for 3 --garbage-every 25 --trace "$work/trace.txt"
wait "$insnav" || fail "insnav ended with an error"
out=$(cat "$work/insnav.txt")
echo "$out"

grep -q 'DATA COUPLED.*LEG 1-2 .*STS 1$' <<<"$out" || fail "never coupled on leg 1-2"
grep -q 'DATA COUPLED.*LEG 2-3 .*STS 1$' <<<"$out" || fail "no leg change to 2-3 in AUTO"
grep -q 'NO DATA.*STS 21$' <<<"$out" || fail "the silence was not reported"
# After the silence in the middle, navigation came back by itself on leg 1-2.
awk '/NO DATA.*LEG 1-2/ { silent = 1 } silent && /DATA COUPLED.*LEG 1-2 .*STS 1$/ { back = 1 }
     END { exit !back }' <<<"$out" || fail "navigation did not resume after the silence"
grep -q ' BAD ' <<<"$out" || fail "the NaN lines were not counted"
tail -n 1 <<<"$out" | grep -q 'NO DATA.*STS 21$' || fail "the end of data was not reported"

read -r _ truth_lat truth_lon _ <<<"$(tail -n 1 "$work/trace.txt")"
read -r lat north lon east dis dtk xtk side from to <<<"$("$bin/insprobe" "${blocks[@]}" get \
    PresentLat PresentNorth PresentLon PresentEast DistanceToGo DesiredTrack CrossTrack XtkSide \
    FromWpt ToWpt | tr '\n' ' ')"
[[ "$from $to" == "2 3" ]] || fail "the leg at the end is $from-$to, not 2-3"
[[ "$north" == 1 ]] || lat="-$lat"
[[ "$east" == 1 ]] || lon="-$lon"
"$tests/route_oracle" "$truth_lat" "$truth_lon" "${wp[2]}" "${wp[3]}" "${wp[4]}" "${wp[5]}" \
    "$lat" "$lon" "$dis" "$dtk" "$xtk" "$side" || fail "published fields disagree with GeographicLib"
# Steered by the coupling alone, the aircraft is on the leg, not beside it.
awk -v x="$xtk" 'BEGIN { exit !(x < 0.5) }' || fail "cross track $xtk NM: the coupling did not steer"
echo "1 passed, 0 failed"
