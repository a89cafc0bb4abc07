#!/usr/bin/env bash
# insnav and insprobe as processes with flight plans, on blocks named for this run: a bad plan
# changes nothing and ends with one line and exit 1; waypoints keyed in one unit, saved with
# --save-plan (and insprobe save-plan) and loaded into another unit with --plan, come back the
# same; a loaded plan is flown and refilled in AUTO.
# Usage: insnav_plan_test.sh BIN_DIR [RUNNER]; RUNNER is wine for Windows programs.
set -euo pipefail
bin=$1 runner=${2:-}
exe=""
[[ -n "$runner" ]] && exe=".exe"
run() { if [[ -n "$runner" ]]; then "$runner" "$@"; else "$@"; fi; }

work=$(mktemp -d)
a=(--ins-block "plan_test_a_$$" --transfer-block "plan_test_ax_$$")
b=(--ins-block "plan_test_b_$$" --transfer-block "plan_test_bx_$$")
holders=()
cleanup() {
    for pid in "${holders[@]}"; do kill "$pid" 2>/dev/null || true; done
    rm -rf "$work"
    rm -f /dev/shm/plan_test_{a,ax,b,bx}_$$
}
trap cleanup EXIT
fail() { echo "FAILED: $*" >&2; exit 1; }
probe() { run "$bin/insprobe$exe" "$@" | tr -d '\r'; }

for blocks in a b; do
    declare -n names=$blocks
    run "$bin/insprobe$exe" "${names[@]}" hold 120 >/dev/null 2>&1 &
    holders+=($!)
done
if [[ -n "$runner" ]]; then sleep 2; else sleep 1; fi

slots() { # waypoints 1-9 of a unit, one value a line
    local names=()
    for i in 1 2 3 4 5 6 7 8 9; do names+=("WptLat[$i]" "WptLon[$i]" "WptNorth[$i]" "WptEast[$i]"); done
    probe "$@" get "${names[@]}"
}

# 1. Bad plans: nothing written, one line naming file and line, exit 1.
probe "${a[@]}" set ModeSelector 1 'WptLat[4]' 12.5 >/dev/null
before=$(probe "${a[@]}" list)
cat >"$work/bad.pln" <<'PLAN'
[flightplan]
title=broken
waypoint.0=EDDN, A, N49* 29.87', E11* 4.68', +001046.00,
waypoint.2=ERL, V, N49* 30.50', E11* 20.25', +000000.00,
PLAN
printf 'N49 26.0 E011 05.0 A\nN49 26.0 E011 05.0 B\n' >"$work/same.txt"
printf '<gpx><rte><rtept lat="49" lon="11"/><rtept lat="-49" lon="-169"/></rte></gpx>\n' >"$work/far.gpx"
for plan in bad.pln same.txt far.gpx missing.txt; do
    set +e
    err=$(cd "$work" && run "$bin/insnav$exe" "${a[@]}" --plan "$plan" --seconds 1 2>&1 >/dev/null | tr -d '\r')
    code=$?
    set -e
    echo "$plan: $err"
    [[ $code -ne 0 ]] || fail "$plan: exit code 0"
    [[ $(wc -l <<<"$err") -eq 1 && "$err" == "insnav: $plan"* ]] || fail "$plan: not one line naming the file"
    [[ "$(probe "${a[@]}" list)" == "$before" ]] || fail "$plan: the blocks changed"
done
grep -q "insnav: bad.pln:4: waypoint.1 is missing" <<<"$(cd "$work" && run "$bin/insnav$exe" "${a[@]}" --plan bad.pln 2>&1 | tr -d '\r')" \
    || fail "the gap's line and reason"

# 2. Keyed waypoints (as INSERT stores DD.MMm: S03 57.5 W018 24.3 and the like), saved and loaded.
probe "${a[@]}" set 'WptLat[1]' 49.43333333333333 'WptNorth[1]' 1 'WptLon[1]' 11.083333333333334 'WptEast[1]' 1 \
    'WptLat[2]' 3.9583333333333335 'WptNorth[2]' 0 'WptLon[2]' 18.405 'WptEast[2]' 0 \
    'WptLat[3]' 0.5 'WptNorth[3]' 1 'WptLon[3]' 59.998333333333335 'WptEast[3]' 0 \
    'WptLat[4]' 45.5 'WptNorth[4]' 1 'WptLon[4]' 0.016666666666666666 'WptEast[4]' 0 >/dev/null
(cd "$work" && run "$bin/insnav$exe" "${a[@]}" --save-plan saved.txt) | tr -d '\r'
(cd "$work" && run "$bin/insprobe$exe" "${a[@]}" save-plan probe-saved.txt)
cat "$work/saved.txt"
cmp "$work/saved.txt" "$work/probe-saved.txt" || fail "insnav and insprobe save different plans"
(cd "$work" && run "$bin/insnav$exe" "${b[@]}" --plan saved.txt --seconds 0.2 >/dev/null)
paste <(slots "${a[@]}") <(slots "${b[@]}") | awk '
    { d = $1 - $2; if (d < 0) d = -d; if (d > 1e-9) { print "value " NR ": " $1 " against " $2; bad = 1 } }
    END { exit bad }' || fail "the plan loaded is not the plan saved"
[[ "$(probe "${b[@]}" get FromWpt ToWpt ModeSelector | tr '\n' ' ')" == "1 2 0 " ]] \
    || fail "loading sets the leg 1-2 and leaves the mode selector"

# 3. A nothing-keyed unit saves nothing: one line, exit 1, no file.
probe "${b[@]}" set 'WptLat[1]' 0 'WptLon[1]' 0 'WptNorth[1]' 0 'WptEast[1]' 0 'WptLat[2]' 0 'WptLon[2]' 0 \
    'WptNorth[2]' 0 'WptEast[2]' 0 'WptLat[3]' 0 'WptLon[3]' 0 'WptNorth[3]' 0 'WptEast[3]' 0 \
    'WptLat[4]' 0 'WptLon[4]' 0 'WptNorth[4]' 0 'WptEast[4]' 0 >/dev/null
set +e
err=$(cd "$work" && run "$bin/insnav$exe" "${b[@]}" --save-plan empty.txt 2>&1 >/dev/null | tr -d '\r')
code=$?
set -e
[[ $code -ne 0 && "$err" == "insnav: no waypoint 1-9 holds a position: nothing to save" ]] || fail "empty save: $err"
[[ ! -e "$work/empty.txt" ]] || fail "an empty plan was written"

# 4. A 12-waypoint FS2004 plan flown in AUTO at 300 times real time: the unit refills.
{
    echo "[flightplan]"
    for i in $(seq 0 11); do
        printf "waypoint.%d=P%02d, I, N49* %d.0', E%d* 5.0', +000000.00,\r\n" "$i" "$((i + 1))" $((i * 4 % 60)) $((11 + i / 3))
    done
} >"$work/route.pln"
probe "${b[@]}" set ModeSelector 1 >/dev/null
out=$(cd "$work" && run "$bin/insnav$exe" "${b[@]}" --plan route.pln --tas 480 --wind 000/0 --time-scale 300 --seconds 3 | tr -d '\r')
echo "$out" | tail -3
grep -q "plan route.pln 2/12 LEG 1-2" <<<"$out" || fail "no status of the plan's first leg"
grep -Eq "plan route.pln ([5-9]|1[0-2])/12 LEG" <<<"$out" || fail "the plan was not flown past its ninth slot"
echo "1 passed, 0 failed"
