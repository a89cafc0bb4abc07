#!/usr/bin/env bash
# insnav.exe --source fsuipc --couple under wine against our FSUIPC test server: the route of
# three waypoints keyed in AUTO, the server's aircraft steered only by the autopilot heading
# written to it flies leg 1-2 and changes to 2-3 by itself. On the way the simulator pauses for
# three seconds (PAUSED, status 21, then navigation resumes); at the end its window closes
# (SIMULATOR GONE, status 21) and the fields stand where the last served reply left them.
# Usage: fsuipc_coupled_route_test.sh BIN_DIR TESTS_DIR RUNNER
set -euo pipefail
# The server's window needs a display, as FSUIPC's has one; wine draws nothing into it.
if [[ -z "${DISPLAY:-}" ]] && command -v xvfb-run >/dev/null; then
    exec xvfb-run -a "$0" "$@"
fi
bin=$1 tests=$2 runner=$3
# A wine prefix of its own: the shared one's desktop may have been started by a test without a
# display, and then no window can be made in it. Its server ends with the test.
export WINEPREFIX="${HOME:-/tmp}/.cache/veldra-wine-display"

ins="fsuipc_route_ins_$$"
transfer="fsuipc_route_xfer_$$"
blocks=(--ins-block "$ins" --transfer-block "$transfer")
work=$(mktemp -d)
pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    wineserver -k 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAILED: $*" >&2; echo "--- insnav:" >&2; cat "$work/insnav.txt" >&2; exit 1; }
# In a background job: the job becomes the program, so that killing the job's pid ends it.
exec_run() { exec "$runner" "$@"; }

exec_run "$bin/insprobe.exe" "${blocks[@]}" hold 120 >/dev/null 2>&1 &
pids+=($!)
for _ in $(seq 1 100); do
    "$runner" "$bin/insprobe.exe" "${blocks[@]}" set WptIndex 9 >/dev/null
    [[ "$("$runner" "$bin/insprobe.exe" "${blocks[@]}" get WptIndex | tr -d '\r')" == 9 ]] && break
    sleep 0.2
done
# WP1 N64 00.0 W022 36.0, WP2 N64 20.0 W022 00.0, WP3 N64 20.0 W021 00.0; leg 1-2 in AUTO.
"$runner" "$bin/insprobe.exe" "${blocks[@]}" set 'WptLat[1]' 64 'WptNorth[1]' 1 'WptLon[1]' 22.6 \
    'WptEast[1]' 0 'WptLat[2]' 64.33333333333333 'WptNorth[2]' 1 'WptLon[2]' 22 'WptEast[2]' 0 \
    'WptLat[3]' 64.33333333333333 'WptNorth[3]' 1 'WptLon[3]' 21 'WptEast[3]' 0 \
    FromWpt 1 ToWpt 2 ModeSelector 1 >/dev/null

exec_run "$tests/fsuipc_test_server.exe" --start "N64 00.0 W022 36.0" --heading 030 --tas 300 \
    --wind 250/30 --variation -15 --time-scale 16 --seconds 45 --pause-from 8 --pause-for 3 \
    --vanish-at 30 --trace "$work/trace.txt" --ready "$work/ready" >"$work/server.txt" 2>&1 &
pids+=($!)
for _ in $(seq 1 100); do [[ -e "$work/ready" ]] && break; sleep 0.1; done
[[ -e "$work/ready" ]] || fail "the test server did not come up: $(cat "$work/server.txt")"

"$runner" "$bin/insnav.exe" "${blocks[@]}" --source fsuipc --couple --seconds 34 \
    >"$work/insnav.txt" 2>&1 || fail "insnav.exe ended with an error"
out=$(tr -d '\r' <"$work/insnav.txt")
echo "$out"

grep -q 'FSUIPC DATA COUPLED.*LEG 1-2 .*STS 1$' <<<"$out" || fail "never coupled on leg 1-2"
grep -q 'FSUIPC DATA COUPLED.*LEG 2-3 .*STS 1$' <<<"$out" || fail "no leg change to 2-3 in AUTO"
grep -q 'FSUIPC PAUSED.*STS 21$' <<<"$out" || fail "the pause was not reported"
awk '/PAUSED.*LEG 1-2/ { paused = 1 } paused && /DATA COUPLED.*LEG 1-2 .*STS 1$/ { back = 1 }
     END { exit !back }' <<<"$out" || fail "navigation did not resume after the pause"
tail -n 1 <<<"$out" | grep -q 'FSUIPC (no FSUIPC found.*SIMULATOR GONE.*STS 21$' || fail "the closed window was not reported"

# The server saw heading hold engaged and the bug written.
awk '$6 == 1 { held = 1 } END { exit !held }' "$work/trace.txt" || fail "heading hold never engaged"
read -r _ served_lat served_lon <<<"$(grep '^served' "$work/trace.txt" | head -n 1)"
read -r lat north lon east from to xtk <<<"$("$runner" "$bin/insprobe.exe" "${blocks[@]}" get \
    PresentLat PresentNorth PresentLon PresentEast FromWpt ToWpt CrossTrack | tr -d '\r' | tr '\n' ' ')"
[[ "$from $to" == "2 3" ]] || fail "the leg at the end is $from-$to, not 2-3"
[[ "$north" == 1 ]] || lat="-$lat"
[[ "$east" == 1 ]] || lon="-$lon"
# The published position is the last one served (a great circle on the sphere here; the native
# FlightGear test holds the fields to GeographicLib).
awk -v a="$lat" -v b="$lon" -v c="$served_lat" -v d="$served_lon" 'BEGIN {
    r = 3.14159265358979 / 180
    h = sin((c - a) * r / 2) ^ 2 + cos(a * r) * cos(c * r) * sin((d - b) * r / 2) ^ 2
    nm = 2 * 3440.065 * atan2(sqrt(h), sqrt(1 - h))
    printf "published position %.4f NM from the last served\n", nm
    exit !(nm < 0.05) }' || fail "published $lat $lon, served $served_lat $served_lon"
awk -v x="$xtk" 'BEGIN { exit !(x < 0.5) }' || fail "cross track $xtk NM: the coupling did not steer"
echo "1 passed, 0 failed"
