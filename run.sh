#!/usr/bin/env bash
# Builds the native gauges and the bench, then flies the demo route on the default panel: in a
# window where a display exists (4 times real time), otherwise headless, the whole route in
# seconds, writing a PNG of the last frame and a GIF of the flight.
set -euo pipefail
cd "$(dirname "$0")"

cmake/install-packages.sh run
# build/native without asking for the tests (the run preset), so that a new machine needs only the
# run's packages; a build/native that ./test.sh configured keeps its tests.
cmake --preset run >/dev/null
# Everything the run needs, built by name: a target that is missing fails the build here.
cmake --build --preset run --target gaugebench ball_gauge skytape_gauge veldra_gauge click_sound

# A crew keys a four-waypoint route and engages AUTO; the bench's aircraft and INS fly it.
scenario=bench/scenarios/veldra-demo.scenario
# The bench stands in build/native, the simulator folder that holds gauges/ and Sound/, so the
# click ".\Sound\TORV_Click1.wav" is found from wherever it starts.
bench=build/native/bin/gaugebench

if [[ -n "${DISPLAY:-}" || -n "${WAYLAND_DISPLAY:-}" ]]; then
    # A leg of about 28 NM at 4 times real time: about a minute a leg; [ and ] change the scale.
    exec "$bench" --zoom 2 --time-scale 4 --scenario "$scenario"
fi
# Headless there is nobody to hear the clicks: the bench opens no audio device.
"$bench" --headless --seconds 1000 --scenario "$scenario" \
    --png build/native/gaugebench.png --gif build/native/gaugebench.gif
echo "No display: flew the route once round (1000 simulated seconds) headless."
echo "Last frame: build/native/gaugebench.png; the flight: build/native/gaugebench.gif"
