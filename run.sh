#!/usr/bin/env bash
# Builds the native gauges and the bench, then shows the default panel: in a window where a
# display exists, otherwise headless for a few simulated seconds, writing a PNG.
set -euo pipefail
cd "$(dirname "$0")"

cmake/install-packages.sh run
cmake --preset native >/dev/null
# Everything the run needs, built by name: a target that is missing fails the build here.
cmake --build --preset native --target gaugebench ball_gauge skytape_gauge veldra_gauge click_sound

# A navigation source and a crew: two waypoints and a leg keyed in, GS, TIME and ALERT alive.
scenario=bench/scenarios/veldra-demo.scenario
# The bench stands in build/native, the simulator folder that holds gauges/ and Sound/, so the
# click ".\Sound\TORV_Click1.wav" is found from wherever it starts.
bench=build/native/bin/gaugebench

if [[ -n "${DISPLAY:-}" || -n "${WAYLAND_DISPLAY:-}" ]]; then
    exec "$bench" --zoom 2 --scenario "$scenario"
fi
# Headless there is nobody to hear the clicks: no audio device is opened.
SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-dummy}" "$bench" --headless --seconds 21 --scenario "$scenario" \
    --png build/native/gaugebench.png --frames build/native/frames
echo "No display: ran 21 simulated seconds headless."
echo "Last frame: build/native/gaugebench.png; one frame a second in build/native/frames/"
