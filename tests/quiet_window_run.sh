#!/usr/bin/env bash
# A window run of the default panel under a virtual X server on a machine without a sound card
# (ALSA given no device): the clicks are not heard and nothing is said on stderr. Once as a user
# starts it, with no audio driver named, and once with SDL's ALSA driver named, so that a machine
# with a sound server still looks for a device through ALSA.
# Usage: quiet_window_run.sh GAUGEBENCH
set -euo pipefail
bench=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
printf '0.5 press VELDRA 1\n1 quit\n' > "$work/press.scenario"
export ALSA_CONFIG_PATH=/dev/null SDL_VIDEODRIVER=x11
# The X and D-Bus client libraries keep allocations past exit that LeakSanitizer reports.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
failed=0
for driver in unset alsa; do
    if [[ "$driver" == unset ]]; then
        unset SDL_AUDIODRIVER
    else
        export SDL_AUDIODRIVER=$driver
    fi
    if ! xvfb-run -a -s "-screen 0 1024x768x24" "$bench" --scenario "$work/press.scenario" \
        > /dev/null 2> "$work/stderr.txt"; then
        echo "FAILED: the window run (SDL_AUDIODRIVER $driver) ended with an error" >&2
        failed=1
    fi
    if [[ -s "$work/stderr.txt" ]]; then
        echo "FAILED: the window run (SDL_AUDIODRIVER $driver) said on stderr:" >&2
        cat "$work/stderr.txt" >&2
        failed=1
    fi
done
exit $failed
