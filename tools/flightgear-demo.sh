#!/usr/bin/env bash
# The INS flying FlightGear's aircraft: FlightGear in the air near Keflavik with our protocols,
# insnav coupled to it, and the bench's window showing the CDU and the heading tape on the same
# named blocks. The route (three waypoints from the start, AUTO) is keyed for you; press keys on
# the CDU as you like. Ctrl-C ends it all.
# Usage: tools/flightgear-demo.sh [BUILD_DIR]   (default build/native; FlightGear from Debian:
#        cmake/install-packages.sh flightgear). Build first: cmake --build --preset native
#        --target gaugebench veldra_gauge ball_gauge skytape_gauge click_sound insnav insprobe
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=${1:-$here/../build/native}
source "$here/flightgear/flightgear-common.sh"
[[ -x "$FGFS" ]] || { echo "flightgear-demo: install FlightGear first (apt-get install flightgear)" >&2; exit 1; }

work=$(mktemp -d)
pids=()
cleanup() {
    stop_fg "$work"
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    rm -rf "$work"
}
trap cleanup EXIT INT TERM

make_fg_root "$work/root" "$here/../package/flightgear"
start_fg "$work" 5510
"$build/bin/insprobe" hold 3600 >/dev/null 2>&1 &
pids+=($!)
# The holder has the blocks once what is written stays (a block nobody holds starts cleared).
for _ in $(seq 1 100); do
    "$build/bin/insprobe" set WptIndex 9 >/dev/null
    [[ "$("$build/bin/insprobe" get WptIndex)" == 9 ]] && break
    sleep 0.2
done
# BIKF, 10 NM on 030, then 10 NM east: N63 59.0 W022 37.0, N64 07.7 W022 26.5, N64 07.7 W022 03.5
"$build/bin/insprobe" set 'WptLat[1]' 63.98333 'WptNorth[1]' 1 'WptLon[1]' 22.61667 'WptEast[1]' 0 \
    'WptLat[2]' 64.12833 'WptNorth[2]' 1 'WptLon[2]' 22.44167 'WptEast[2]' 0 \
    'WptLat[3]' 64.12833 'WptNorth[3]' 1 'WptLon[3]' 22.05833 'WptEast[3]' 0 \
    FromWpt 1 ToWpt 2 ModeSelector 1 DataSelector 3 >/dev/null
echo "flightgear-demo: FlightGear is starting (its first position comes after 15-20 s)"
"$build/bin/insnav" --source flightgear --couple &
pids+=($!)
"$build/bin/gaugebench" &
pids+=($!)
wait "$!"
