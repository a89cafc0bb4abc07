#!/usr/bin/env bash
# Against real FlightGear (Debian's flightgear, about 1.4 GB; minutes on a machine without a GPU,
# so not part of ./test.sh): in the air near Keflavik, insnav --source flightgear --couple flies
# a keyed route of three waypoints in AUTO, steering FlightGear's autopilot, changes to the
# second leg by itself, and the published position stays within 0.05 NM of FlightGear's own
# (its lines also written to a file by a second output channel).
# Usage: tools/flightgear/flightgear_real_test.sh [BUILD_DIR]   (default build/native)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=${1:-$here/../../build/native}
source "$here/flightgear-common.sh"
[[ -x "$FGFS" ]] || { echo "SKIPPED: no FlightGear ($FGFS); apt-get install flightgear" >&2; exit 77; }

work=$(mktemp -d)
port=$((20000 + ($$ % 20000) * 2))
blocks=(--ins-block "fg_real_ins_$$" --transfer-block "fg_real_xfer_$$")
pids=()
cleanup() {
    stop_fg "$work"
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    [[ -n "${KEEP:-}" ]] || rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAILED: $*" >&2; tail -n 20 "$work/insnav.txt" >&2; exit 1; }

make_fg_root "$work/root" "$here/../../package/flightgear"
start_fg "$work" "$port" --generic=file,out,10,"$work/fg-lines.txt",veldra-ins
"$build/bin/insprobe" "${blocks[@]}" hold 3600 >/dev/null 2>&1 &
pids+=($!)
# The holder has the blocks once what is written stays (a block nobody holds starts cleared).
for _ in $(seq 1 100); do
    "$build/bin/insprobe" "${blocks[@]}" set WptIndex 9 >/dev/null
    [[ "$("$build/bin/insprobe" "${blocks[@]}" get WptIndex)" == 9 ]] && break
    sleep 0.2
done
# From near BIKF: 8 NM on 030, then 8 NM east.
"$build/bin/insprobe" "${blocks[@]}" set 'WptLat[1]' 63.98333 'WptNorth[1]' 1 'WptLon[1]' 22.61667 \
    'WptEast[1]' 0 'WptLat[2]' 64.09889 'WptNorth[2]' 1 'WptLon[2]' 22.47667 'WptEast[2]' 0 \
    'WptLat[3]' 64.09889 'WptNorth[3]' 1 'WptLon[3]' 22.17 'WptEast[3]' 0 \
    FromWpt 1 ToWpt 2 ModeSelector 1 >/dev/null
"$build/bin/insnav" "${blocks[@]}" --source flightgear --couple --port "$port" --seconds "${SECONDS_LIMIT:-900}" \
    >"$work/insnav.txt" 2>&1 &
insnav=$!
pids+=($insnav)
for _ in $(seq 1 "${SECONDS_LIMIT:-900}"); do
    grep -q 'DATA COUPLED.*LEG 2-3 .*XTK 0\.[0-4].*STS 1$' "$work/insnav.txt" && break
    kill -0 "$FG_PID" 2>/dev/null || fail "FlightGear ended: $(tail -n 5 "$work/fgfs.log")"
    sleep 1
done
grep -q 'DATA COUPLED.*LEG 1-2 .*STS 1$' "$work/insnav.txt" || fail "never coupled on leg 1-2"
grep -q 'DATA COUPLED.*LEG 2-3 .*STS 1$' "$work/insnav.txt" || fail "no leg change to 2-3 in AUTO"
# Stop FlightGear: the fields stand at its last line, which its file channel holds too.
stop_fg "$work"
sleep 3
read -r lat north lon east <<<"$("$build/bin/insprobe" "${blocks[@]}" get PresentLat PresentNorth \
    PresentLon PresentEast | tr '\n' ' ')"
[[ "$north" == 1 ]] || lat="-$lat"
[[ "$east" == 1 ]] || lon="-$lon"
IFS=, read -r _ _ fg_lat fg_lon _ <<<"$(grep '^VELDRA1,' "$work/fg-lines.txt" | tail -n 1)"
awk -v a="$lat" -v b="$lon" -v c="$fg_lat" -v d="$fg_lon" 'BEGIN {
    r = 3.14159265358979 / 180
    h = sin((c - a) * r / 2) ^ 2 + cos(a * r) * cos(c * r) * sin((d - b) * r / 2) ^ 2
    nm = 2 * 3440.065 * atan2(sqrt(h), sqrt(1 - h))
    printf "published position %.4f NM from FlightGear'"'"'s last\n", nm
    exit !(nm < 0.05) }' || fail "published $lat $lon, FlightGear $fg_lat $fg_lon"
grep -E 'LEG (1-2|2-3)' "$work/insnav.txt" | awk 'NR % 20 == 1'
echo "1 passed, 0 failed"
