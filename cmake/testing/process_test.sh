# Sourced by the shell tests that run the project's programs as processes, natively or under an
# emulator. Set `runner` (wine for Windows programs, empty natively) before sourcing.
#   take_private_shm "$@"   natively, runs the whole script again in a /dev/shm of its own where
#                           the system lets it, for tests on the fixed block names
#   exe                     ".exe" under the emulator, else empty
#   exec_run PROGRAM ARGS   becomes the program (through the emulator), so a job's pid is its
#   run PROGRAM ARGS        runs the program and waits for it

take_private_shm() {
    if [[ -z "$runner" && -z "${VELDRA_PRIVATE_SHM:-}" ]] && unshare --mount true 2>/dev/null; then
        exec unshare --mount env VELDRA_PRIVATE_SHM=1 \
            sh -c 'mount -t tmpfs -o mode=1777 none /dev/shm && exec "$0" "$@"' "$0" "$@"
    fi
}

exe=""
[[ -n "$runner" ]] && exe=".exe"
exec_run() { if [[ -n "$runner" ]]; then exec "$runner" "$@"; fi; exec "$@"; }
run() { (exec_run "$@"); }
