#!/usr/bin/env bash
# A named block lives while some process holds it: insprobe processes write, read, hold and are
# killed. Block names of this run's own, so it runs beside any other test.
# Usage: block_lifetime.sh BIN_DIR [RUNNER]; RUNNER is the emulator for Windows programs (wine).
set -euo pipefail
bin=$1 runner=${2:-}
exe=""
[[ -n "$runner" ]] && exe=".exe"
tag="lifetime-$$-$RANDOM"
probe() { (exec_probe "$@"); }
exec_probe() { # replaces the shell, so that a background holder's pid is insprobe's own
    if [[ -n "$runner" ]]; then
        exec "$runner" "$bin/insprobe$exe" --ins-block "$tag-ins" --transfer-block "$tag-xfer" "$@"
    fi
    exec "$bin/insprobe" --ins-block "$tag-ins" --transfer-block "$tag-xfer" "$@"
}
read_fields() { probe get "$@" | tr -d '\r' | tr '\n' ' '; }

holder=""
cleanup() {
    [[ -n "$holder" ]] && kill -9 "$holder" 2>/dev/null || true
    rm -f "/dev/shm/$tag-ins" "/dev/shm/$tag-xfer"
}
trap cleanup EXIT
failures=0
expect() { # what, seen, wanted
    if [[ "$2" == "$3" ]]; then
        echo "ok: $1"
    else
        echo "FAILED: $1: saw '$2', wanted '$3'" >&2
        failures=$((failures + 1))
    fi
}

# Nobody holds the block between two runs: the second finds zeros.
probe set DistanceToGo 15 WptIndex 4
expect "a value is gone once its writer has exited" "$(read_fields DistanceToGo WptIndex)" "0 0 "

# A holder keeps it: one process changes the record, the next sees the change. Waits until the
# holder has the block (its start under wine takes a while).
exec_probe hold 120 >/dev/null 2>&1 &
holder=$!
for _ in $(seq 1 100); do
    probe set DistanceToGo 15
    [[ "$(read_fields DistanceToGo)" == "15 " ]] && break
    sleep 0.2
done
expect "the holder keeps what another process wrote" "$(read_fields DistanceToGo)" "15 "
probe set WptIndex 4 'WptLat[3]' 45.25
expect "a third process changes the same record" "$(read_fields DistanceToGo WptIndex 'WptLat[3]')" \
    "15 4 45.25 "

# SIGKILL gives the holder no chance to let go; its hold ends with it all the same.
kill -9 "$holder"
wait "$holder" 2>/dev/null || true
holder=""
if [[ -n "$runner" ]]; then
    sleep 1 # the wine server closes a killed process's handles when it notices the death
fi
expect "a killed holder's hold ends" "$(read_fields DistanceToGo WptIndex)" "0 0 "

[[ $failures -eq 0 ]] || exit 1
echo "4 passed, 0 failed"
