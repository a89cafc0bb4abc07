#!/usr/bin/env bash
# Runs one libFuzzer target for a bounded number of inputs from its committed seeds.
# Usage: run-fuzz-target.sh PROGRAM CORPUS_FOLDER SEED_FOLDER RUNS [DICTIONARY]
# New inputs go to CORPUS_FOLDER; the seeds are only read.
set -euo pipefail
program=$1 corpus=$2 seeds=$3 runs=$4 dictionary=${5:-}

mkdir -p "$corpus" "$corpus.findings"
options=(-runs="$runs" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1
         -artifact_prefix="$corpus.findings/")
[[ -n "$dictionary" ]] && options+=(-dict="$dictionary")
exec "$program" "${options[@]}" "$corpus" "$seeds"
