#!/usr/bin/env bash
# Runs clang-tidy (the checks of .clang-tidy, every warning an error) over every C++ source that
# the native build compiles, a job per core; fails listing the files with findings. It takes
# several minutes on two cores, so test.sh leaves it to whoever changes much code at once.
# Usage: cmake/check-tidy.sh [FILE...]   (default: every tracked .cpp the native build compiles)
set -uo pipefail
cd "$(dirname "$0")/.."
database=build/native/compile_commands.json
if [[ ! -f "$database" ]]; then
    cmake --preset native >/dev/null || exit 1
fi
if [[ $# -gt 0 ]]; then
    files=("$@")
else
    # Only what the native build compiles: the Windows back ends need the mingw headers.
    mapfile -t files < <(git ls-files '*.cpp' | while read -r file; do
        grep -q "\"file\": \"$PWD/$file\"" "$database" && echo "$file"
    done)
fi
mapfile -t failed < <(printf '%s\n' "${files[@]}" |
    xargs -P "$(nproc)" -I{} sh -c 'clang-tidy -p build/native --quiet "{}" >/dev/null 2>&1 || echo "{}"')
if [[ ${#failed[@]} -gt 0 ]]; then
    echo "check-tidy: findings in (clang-tidy -p build/native FILE to see them):" >&2
    printf '  %s\n' "${failed[@]}" >&2
    exit 1
fi
echo "check-tidy: ${#files[@]} files without findings"
