#!/usr/bin/env bash
# Fails when a C or C++ source of the repository is not formatted as .clang-format says; lists
# the files. Run clang-format -i on them to mend.
set -uo pipefail
cd "$(dirname "$0")/.."
mapfile -d '' files < <(git ls-files -z '*.cpp' '*.h' '*.c')
# One call for the whole tree; each place it would change is reported as "FILE:LINE:COLUMN: error".
if ! report=$(clang-format --dry-run --Werror "${files[@]}" 2>&1); then
    mapfile -t unformatted < <(grep -oE '^[^:]+:[0-9]+:[0-9]+: error' <<<"$report" | cut -d: -f1 |
        sort -u)
    if [[ ${#unformatted[@]} -eq 0 ]]; then
        echo "check-format: clang-format failed:" >&2
        echo "$report" >&2
        exit 1
    fi
    echo "check-format: not formatted as .clang-format says (clang-format -i to mend):" >&2
    printf '  %s\n' "${unformatted[@]}" >&2
    exit 1
fi
echo "check-format: ${#files[@]} files formatted"
