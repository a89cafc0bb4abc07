#!/usr/bin/env bash
# insnav.exe --source fsuipc --couple under wine against our FSUIPC test server, with the route
# keyed on VELDRA.gau's CDU in the Windows bench: three waypoints, the leg 1-2 with TK CHG and
# AUTO on the mode selector, all by presses. The server's aircraft, steered only by the autopilot
# heading written to it, flies leg 1-2 and changes to 2-3 by itself. On the way the simulator
# pauses for three seconds (PAUSED, status 21, then navigation resumes); at the end its window
# closes (SIMULATOR GONE, status 21) and the fields stand where the last served reply left them.
# The bench, insnav.exe and insprobe.exe share VELDRA's own block names, in a wine prefix that
# the test has to itself (CMake names it in WINEPREFIX).
# Usage: fsuipc_coupled_route_test.sh BIN_DIR TESTS_DIR RUNNER [ROUTE_ORACLE]
set -euo pipefail
# The server's window needs a display, as FSUIPC's has one; wine draws nothing into it.
if [[ -z "${DISPLAY:-}" ]] && command -v xvfb-run >/dev/null; then
    exec xvfb-run -a "$0" "$@"
fi
bin=$1 tests=$2 runner=$3 oracle=${4:-}
here=$(cd "$(dirname "$0")" && pwd)
# A wine prefix of its own: the shared one's desktop may have been started by a test without a
# display, and then no window can be made in it; and VELDRA's fixed block names must meet no
# other test's. Its server ends with the test.
export WINEPREFIX="${WINEPREFIX:-${HOME:-/tmp}/.cache/veldra-wine-display}"

work=$(mktemp -d)
pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    wineserver -k 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAILED: $*" >&2; echo "--- insnav:" >&2; cat "$work/insnav.txt" >&2 2>/dev/null; exit 1; }
# In a background job: the job becomes the program, so that killing the job's pid ends it.
exec_run() { exec "$runner" "$@"; }

probe() { "$runner" "$bin/insprobe.exe" "$@" | tr -d '\r'; }

# A block lives on Windows while some process holds it: the holder keeps the keyed route from the
# bench's exit to insnav.exe's start, until the test ends.
# A new wine prefix is made by the first program that runs in it: make it now, before the holder
# starts, so that the holder and the probes below do not race its making.
probe list >/dev/null 2>&1 || true
exec_run "$bin/insprobe.exe" hold >/dev/null 2>&1 &
pids+=($!)
for _ in $(seq 1 100); do
    probe set WptIndex 9 >/dev/null
    [[ "$(probe get WptIndex)" == 9 ]] && break
    sleep 0.2
done
[[ "$(probe get WptIndex)" == 9 ]] || fail "insprobe.exe hold did not keep the blocks"

# The crew keys WP1 N64 00.0 W022 36.0, WP2 N64 20.0 W022 00.0, WP3 N64 20.0 W021 00.0, the leg
# 1-2 and AUTO on the bench's CDU; the headless bench runs through the presses and ends.
SDL_AUDIODRIVER=dummy "$runner" "$bin/gaugebench.exe" --headless --seconds 20 \
    --scenario "$here/fsuipc_route_keys.scenario" >"$work/bench.txt" 2>&1 ||
    fail "the bench did not run the keying: $(cat "$work/bench.txt")"
keyed=$(probe get 'WptLat[1]' 'WptLon[1]' 'WptLat[2]' 'WptLon[2]' 'WptLat[3]' 'WptLon[3]' \
    'WptNorth[1]' 'WptEast[1]' 'WptNorth[2]' 'WptEast[2]' 'WptNorth[3]' 'WptEast[3]' \
    FromWpt ToWpt ModeSelector | tr '\n' ' ')
awk -v got="$keyed" 'BEGIN {
    n = split(got, v, " ")
    split("64 22.6 64.333333 22 64.333333 21 1 0 1 0 1 0 1 2 1", want, " ")
    for (i = 1; i <= 15; i++) if (n < 15 || (v[i] - want[i]) ^ 2 > 1e-10) exit 1 }' ||
    fail "the presses keyed $keyed (waypoints 1-3, hemispheres, leg, mode), not the route in AUTO"

exec_run "$tests/fsuipc_test_server.exe" --start "N64 00.0 W022 36.0" --heading 030 --tas 300 \
    --wind 250/30 --variation -15 --time-scale 16 --seconds 45 --pause-from 8 --pause-for 3 \
    --vanish-at 30 --trace "$work/trace.txt" --ready "$work/ready" >"$work/server.txt" 2>&1 &
pids+=($!)
for _ in $(seq 1 100); do [[ -e "$work/ready" ]] && break; sleep 0.1; done
[[ -e "$work/ready" ]] || fail "the test server did not come up: $(cat "$work/server.txt")"

"$runner" "$bin/insnav.exe" --source fsuipc --couple --seconds 34 \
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
read -r lat north lon east dis dtk xtk side from to <<<"$(probe get PresentLat PresentNorth \
    PresentLon PresentEast DistanceToGo DesiredTrack CrossTrack XtkSide FromWpt ToWpt | tr '\n' ' ')"
[[ "$from $to" == "2 3" ]] || fail "the leg at the end is $from-$to, not 2-3"
[[ "$north" == 1 ]] || lat="-$lat"
[[ "$east" == 1 ]] || lon="-$lon"
# The published fields against GeographicLib's WGS84 geodesics where the native build's oracle is
# at hand (the Windows build has no GeographicLib); else the position on the sphere.
if [[ -n "$oracle" && -x "$oracle" ]]; then
    "$oracle" "$served_lat" "$served_lon" 64.33333333333333 -22 64.33333333333333 -21 \
        "$lat" "$lon" "$dis" "$dtk" "$xtk" "$side" ||
        fail "published fields disagree with GeographicLib"
else
    echo "no native route_oracle at '$oracle': the position checked on the sphere only"
    awk -v a="$lat" -v b="$lon" -v c="$served_lat" -v d="$served_lon" 'BEGIN {
        r = 3.14159265358979 / 180
        h = sin((c - a) * r / 2) ^ 2 + cos(a * r) * cos(c * r) * sin((d - b) * r / 2) ^ 2
        nm = 2 * 3440.065 * atan2(sqrt(h), sqrt(1 - h))
        printf "published position %.4f NM from the last served\n", nm
        exit !(nm < 0.05) }' || fail "published $lat $lon, served $served_lat $served_lon"
fi
awk -v x="$xtk" 'BEGIN { exit !(x < 0.5) }' || fail "cross track $xtk NM: the coupling did not steer"
echo "1 passed, 0 failed"
