#!/usr/bin/env bash
# gaugebench ends within a second of SIGINT or SIGTERM in every state: headless, in a window,
# and while VELDRA's modal message box (no click sound in the simulator folder) is open. With a
# DISPLAY that names no server it says so in one line and runs headless.
# Usage: stop_run.sh GAUGEBENCH PROBE_MODULE VELDRA_MODULE
set -euo pipefail
bench=$1 probe=$2 veldra=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/empty-sim"
failures=0

# Starts the command in the background, sends SIGNAL after a second and checks that it has ended
# within one more second.
ends_on_signal() {
    local name=$1 signal=$2
    shift 2
    "$@" >"$work/out.txt" 2>"$work/err.txt" &
    local pid=$!
    sleep 1.5
    if ! kill -0 "$pid" 2>/dev/null; then
        echo "FAILED: $name: ended before the signal: $(cat "$work/err.txt")" >&2
        failures=$((failures + 1))
        return
    fi
    kill "-$signal" "$pid"
    for _ in $(seq 20); do
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.05
    done
    if kill -0 "$pid" 2>/dev/null; then
        echo "FAILED: $name: still running a second after SIG$signal" >&2
        kill -KILL "$pid"
        failures=$((failures + 1))
    fi
    wait "$pid" || true
}

export SDL_AUDIODRIVER=dummy
# Headless runs go as fast as they can. A tick that changes nothing costs about a microsecond, so
# a day of ticks alone would end within the second before the signal; with a PNG of every
# simulated second it takes far longer than the test.
ends_on_signal "headless" INT \
    "$bench" --gauge "$veldra" --headless --seconds 86400 --sim-folder "$work" \
    --frames "$work/frames-int"
ends_on_signal "headless" TERM \
    "$bench" --gauge "$veldra" --headless --seconds 86400 --sim-folder "$work" \
    --frames "$work/frames-term"

if command -v xvfb-run >/dev/null; then
    # Inside one virtual X server: a plain window, then VELDRA's message box.
    ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" \
    SDL_VIDEODRIVER=x11 xvfb-run -a -s "-screen 0 640x480x24" \
        bash -c "$(declare -f ends_on_signal); work='$work'; failures=0
            ends_on_signal window TERM '$bench' --gauge '$probe' --sim-folder '$work'
            ends_on_signal 'message box' INT '$bench' --gauge '$veldra' --sim-folder '$work/empty-sim'
            exit \$failures" || failures=$((failures + 1))
fi

# A display that names no X server: one line, then a headless run to its end.
# The X and D-Bus client libraries keep allocations past exit that LeakSanitizer would report.
ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" DISPLAY=:987 SDL_VIDEODRIVER='' "$bench" --gauge "$probe" --seconds 0.5 --sim-folder "$work" \
    --png "$work/stale.png" >/dev/null 2>"$work/stale.txt" || true
if [[ $(wc -l <"$work/stale.txt") -ne 1 ]] || ! grep -q "running headless" "$work/stale.txt" ||
   [[ ! -s "$work/stale.png" ]]; then
    echo "FAILED: stale DISPLAY: $(cat "$work/stale.txt")" >&2
    failures=$((failures + 1))
fi

if [[ $failures -ne 0 ]]; then
    echo "$failures failed"
    exit 1
fi
echo "all passed"
