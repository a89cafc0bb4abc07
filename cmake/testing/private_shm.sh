#!/usr/bin/env bash
# Runs a command natively in a /dev/shm of its own where the system lets it (take_private_shm of
# process_test.sh), for a test program on the fixed block names: it neither sees nor disturbs any
# other process that has them open. Usage: private_shm.sh COMMAND [ARGUMENTS...]
set -euo pipefail
runner=""
source "$(dirname "$0")/process_test.sh"
take_private_shm "$@"
exec "$@"
