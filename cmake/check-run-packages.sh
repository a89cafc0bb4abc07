#!/usr/bin/env bash
# Fails when the run's configuration (the run preset, what ./run.sh builds on a new machine)
# needs a package that only the tests or the other presets need. It configures the run preset in
# a scratch folder and looks for the files of those packages (cmake/install-packages.sh
# --test-only) among everything the configuration found or read: the cache (found programs,
# libraries and package folders) and the files that build.ninja re-runs CMake for (every CMake
# script read, package configurations included). On a machine without those packages any of
# them would be a failed configure, or a build that differs from this one.
# Usage: cmake/check-run-packages.sh [PRESET]   (default: run)
set -uo pipefail
cd "$(dirname "$0")/.." || exit 1
preset=${1:-run}
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

if ! cmake --preset "$preset" -B "$scratch/build" >"$scratch/configure.log" 2>&1; then
    cat "$scratch/configure.log" >&2
    echo "check-run-packages: the $preset preset does not configure" >&2
    exit 1
fi

# Every file (not folder: folders are shared) of the test-only packages that are installed.
mapfile -t packages < <(cmake/install-packages.sh --test-only)
dpkg-query -L "${packages[@]}" 2>/dev/null | grep '^/' | sort -u |
    while read -r path; do [[ -d "$path" ]] || echo "$path"; done >"$scratch/only-theirs"

# Absolute paths named by the configuration, with any symbolic links resolved as well.
grep -ohE '/[^][ ;:"$|<>(){}'"'"']+' "$scratch/build/CMakeCache.txt" "$scratch/build/build.ninja" |
    sort -u >"$scratch/paths"
{ cat "$scratch/paths"; xargs -r realpath -qe <"$scratch/paths" 2>/dev/null; } | sort -u \
    >"$scratch/named"

mapfile -t leaked < <(comm -12 "$scratch/named" "$scratch/only-theirs")
if [[ ${#leaked[@]} -gt 0 ]]; then
    echo "check-run-packages: the $preset preset uses files of packages that only tests need:" >&2
    for path in "${leaked[@]}"; do
        echo "  $path ($(dpkg-query -S "$path" 2>/dev/null | cut -d: -f1 | head -n 1))" >&2
    done
    echo "Put what uses them behind BUILD_TESTING, or move the package to the run's list in" \
         "cmake/install-packages.sh." >&2
    exit 1
fi
echo "check-run-packages: the $preset preset needs none of the ${#packages[@]} test-only packages"
