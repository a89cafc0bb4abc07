# Shared by tools/flightgear-demo.sh and the real-FlightGear test: FlightGear started on a machine
# without a GPU, in the air near Keflavik (BIKF: Debian's scenery covers Iceland and Hawaii) with
# the ufo and its default autopilot, speaking our protocols. Sourced, not run.
#
# What it needs (found by trying it): an X display (Xvfb here), dbus-run-session and an
# XDG_RUNTIME_DIR of its own (else it aborts on D-Bus), shader quality 0 (Mesa's software
# renderer crashes building shaders otherwise), a throttle and a top speed for the ufo, and
# nothing drawn that need not be. The first position comes 15-20 s after the start (minutes on
# the very first run, while it builds its navigation cache in FG_HOME).

FGFS=${FGFS:-/usr/games/fgfs}
FG_DATA=${FG_DATA:-/usr/share/games/flightgear}

# A FlightGear root of links to Debian's data with our two protocol files in its Protocol
# folder, so that nothing under /usr needs changing. Usage: make_fg_root DIR PROTOCOL_DIR
make_fg_root() {
    local root=$1 protocols=$2
    mkdir -p "$root/Protocol"
    for entry in "$FG_DATA"/*; do
        [[ "$(basename "$entry")" == Protocol ]] || ln -sfn "$entry" "$root/"
    done
    for entry in "$FG_DATA"/Protocol/*; do ln -sfn "$entry" "$root/Protocol/"; done
    cp "$protocols"/veldra-ins.xml "$protocols"/veldra-ins-in.xml "$root/Protocol/"
}

# Starts FlightGear in the background: the wrapper's pid in FG_PID, FlightGear's own in
# WORK/fgfs.pid once it runs. Usage: start_fg WORK PORT [ARGS...]
# (PORT: insnav's; FlightGear takes the coupling on PORT + 1).
start_fg() {
    local work=$1 port=$2
    shift 2
    mkdir -p "$work/xdg" "$work/home"
    chmod 700 "$work/xdg"
    local display=()
    [[ -z "${DISPLAY:-}" ]] && display=(xvfb-run -a -s "-screen 0 640x480x24")
    # FlightGear's own pid goes to a file: the wrappers above it do not pass a signal on.
    XDG_RUNTIME_DIR="$work/xdg" FG_HOME="${FG_HOME:-$work/home}" "${display[@]}" \
        dbus-run-session -- sh -c 'echo $$ >"$0"; exec "$@"' "$work/fgfs.pid" \
        "$FGFS" --fg-root="$work/root" --aircraft=ufo --airport=BIKF \
        --altitude=3000 --heading=30 --vc=150 --disable-sound --disable-terrasync \
        --disable-real-weather-fetch --disable-ai-traffic --geometry=320x240 \
        --prop:/sim/rendering/shaders/quality-level=0 \
        --prop:/controls/engines/engine/throttle=0.5 --prop:/engines/engine/speed-max-mps=200 \
        --generic=socket,out,10,127.0.0.1,"$port",udp,veldra-ins \
        --generic=socket,in,10,127.0.0.1,$((port + 1)),udp,veldra-ins-in \
        "$@" >"$work/fgfs.log" 2>&1 &
    FG_PID=$!
}

# Ends FlightGear and its wrappers. Usage: stop_fg WORK
stop_fg() {
    local work=$1
    [[ -s "$work/fgfs.pid" ]] && kill "$(cat "$work/fgfs.pid")" 2>/dev/null
    [[ -n "${FG_PID:-}" ]] && kill "$FG_PID" 2>/dev/null
    return 0
}
