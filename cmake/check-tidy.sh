#!/usr/bin/env bash
# Runs clang-tidy (the checks of .clang-tidy, every warning an error) over the C++ sources of the
# repository that the native build compiles, through run-clang-tidy (a job per core), which shows
# each finding; fails if any file has one. It takes several minutes on two cores, so test.sh
# leaves it to whoever changes much code at once.
# Usage: cmake/check-tidy.sh [FILE...]   (default: every such source; generated ones are left out)
set -uo pipefail
cd "$(dirname "$0")/.."
if [[ ! -f build/native/compile_commands.json ]]; then
    cmake --preset native >/dev/null || exit 1
fi
# run-clang-tidy picks the files of the compilation database by regular expressions of paths.
# Only the native build's: the Windows back ends need the mingw headers.
if [[ $# -gt 0 ]]; then
    patterns=()
    for file in "$@"; do
        patterns+=("^$(realpath "$file" | sed 's/[][\\.*^$+?(){}|]/\\&/g')\$")
    done
else
    patterns=("^$(sed 's/[][\\.*^$+?(){}|]/\\&/g' <<<"$PWD")/(?!build/).*\\.cpp\$")
fi
if ! run-clang-tidy -p build/native -quiet -j "$(nproc)" "${patterns[@]}"; then
    echo "check-tidy: findings above (clang-tidy -p build/native FILE to see one file's)" >&2
    exit 1
fi
echo "check-tidy: no findings"
