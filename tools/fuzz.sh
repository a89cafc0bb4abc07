#!/usr/bin/env bash
# Runs every fuzz target of the fuzz preset for SECONDS each, two at a time, and prints one table:
# executions, coverage (libFuzzer's final cov and ft) and findings per target.
# Usage: tools/fuzz.sh SECONDS [TARGET...]   (FUZZ_JOBS=N runs N at a time; TMPDIR defaults to /dev/shm)
# The corpus grows in build/fuzz-corpus/<target> (outside the source tree, kept between runs);
# findings are written to build/fuzz-corpus/<target>.findings, logs beside them.
set -uo pipefail
cd "$(dirname "$0")/.."

if [[ $# -lt 1 || ! "$1" =~ ^[0-9]+$ ]]; then
    echo "usage: tools/fuzz.sh SECONDS [TARGET...]" >&2
    exit 2
fi
seconds=$1
shift
wanted=("$@")

list=build/fuzz/fuzz/targets.txt
if [[ ! -f "$list" ]]; then
    cmake --preset fuzz >/dev/null && cmake --build --preset fuzz || exit 1
fi
jobs=${FUZZ_JOBS:-2}
# The WAV reader's target writes every input to a file and reads it back seven times: on a
# memory-backed folder it runs about six times faster than on a disk's /tmp.
if [[ -z "${TMPDIR:-}" && -d /dev/shm && -w /dev/shm ]]; then
    export TMPDIR=/dev/shm
fi
root=build/fuzz-corpus
mkdir -p "$root"

selected() {
    [[ ${#wanted[@]} -eq 0 ]] && return 0
    local name
    for name in "${wanted[@]}"; do [[ "$name" == "$1" ]] && return 0; done
    return 1
}

run_target() {
    local name=$1 program=$2 seeds=$3 dictionary=$4
    local corpus=$root/$name
    mkdir -p "$corpus" "$corpus.findings"
    local options=(-max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1
                   -artifact_prefix="$corpus.findings/" -close_fd_mask=1)
    [[ -n "$dictionary" ]] && options+=(-dict="$dictionary")
    # A finding stops libFuzzer; go on from the corpus until the time is used up.
    local end=$((SECONDS + seconds))
    : >"$corpus.log"
    while ((SECONDS < end)); do
        options[0]=-max_total_time=$((end - SECONDS))
        "$program" "${options[@]}" "$corpus" "$seeds" >>"$corpus.log" 2>&1 && break
    done
}

names=()
while IFS='|' read -r name program seeds dictionary; do
    [[ -z "$name" ]] && continue
    selected "$name" || continue
    names+=("$name")
    while (($(jobs -rp | wc -l) >= jobs)); do wait -n; done
    echo "fuzz.sh: $name for $seconds s" >&2
    run_target "$name" "$program" "$seeds" "$dictionary" &
done <"$list"
wait

printf '%-22s %14s %8s %8s %9s %8s %14s\n' target executions exec/s cov ft findings rounds
for name in "${names[@]}"; do
    log=$root/$name.log
    executions=$(awk '/stat::number_of_executed_units/ {sum += $NF} END {print sum + 0}' "$log")
    # The unit's target reports its click and tick rounds when it exits.
    rounds=$(awk '/click and tick rounds/ {sum += $(NF - 4); seen = 1} END {print seen ? sum : "-"}' \
             "$log")
    done_line=$(grep -E '^#[0-9]+[[:space:]]+DONE' "$log" | tail -1)
    [[ -z "$done_line" ]] && done_line=$(grep -E '^#[0-9]+' "$log" | grep -E 'cov: ' | tail -1)
    cov=$(sed -nE 's/.* cov: ([0-9]+).*/\1/p' <<<"$done_line")
    ft=$(sed -nE 's/.* ft: ([0-9]+).*/\1/p' <<<"$done_line")
    rate=$((executions / (seconds > 0 ? seconds : 1)))
    findings=$(find "$root/$name.findings" -type f | wc -l)
    printf '%-22s %14s %8s %8s %9s %8s %14s\n' "$name" "$executions" "$rate" "${cov:--}" \
        "${ft:--}" "$findings" "$rounds"
done
