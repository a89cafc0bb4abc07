#!/usr/bin/env bash
# Builds every target (native, native-asan, windows, fuzz) and runs all their tests, a workflow
# preset each (configure, build, test; CMakePresets.json); the fuzz preset's tests are short
# bounded runs of each fuzz target. Also checks the formatting and that the run's configuration
# needs no package that only tests use.
set -uo pipefail
cd "$(dirname "$0")"

cmake/install-packages.sh build || { echo "test.sh: installing packages failed" >&2; exit 1; }

# Tests two at a time unless told otherwise (ctest reads CTEST_PARALLEL_LEVEL).
export CTEST_PARALLEL_LEVEL="${CTEST_PARALLEL_LEVEL:-2}"
log=$(mktemp)
trap 'rm -f "$log"' EXIT

failed=()
echo "=== formatting"
cmake/check-format.sh || failed+=("formatting")
echo "=== the run's configuration without the test-only packages"
cmake/check-run-packages.sh || failed+=("run configuration (needs a test-only package)")
for preset in native native-asan windows fuzz; do
    if [[ "$preset" == windows ]]; then
        # Make the wine prefix once, before tests start wine two at a time.
        cmake/wine-run.sh wineboot --init >/dev/null 2>&1 || true
    fi
    echo "=== $preset: configure, build and test"
    if ! cmake --workflow --preset "$preset" 2>&1 | tee "$log"; then
        # The workflow stops at the step that failed: the last one it started.
        step=$(grep -oE 'step [0-9]+ of [0-9]+: [a-z]+ preset' "$log" | tail -n 1 | cut -d' ' -f5)
        failed+=("$preset (${step:-workflow})")
    fi
done

if [[ ${#failed[@]} -gt 0 ]]; then
    echo "test.sh: FAILED: ${failed[*]}" >&2
    exit 1
fi
echo "test.sh: all presets built and passed"
