#!/usr/bin/env bash
# Runs one libFuzzer target for a bounded number of inputs over a fresh copy of its seeds.
# Usage: run-fuzz-target.sh PROGRAM CORPUS_FOLDER SEED_FOLDER RUNS [DICTIONARY]
# CORPUS_FOLDER is emptied first, so every run starts from the committed seeds and takes the same
# time; a finding is written to CORPUS_FOLDER.findings.
set -euo pipefail
program=$1 corpus=$2 seeds=$3 runs=$4 dictionary=${5:-}

rm -rf "$corpus" "$corpus.findings"
mkdir -p "$corpus" "$corpus.findings"
cp "$seeds"/* "$corpus"/
options=(-runs="$runs" -seed=1 -timeout=10 -rss_limit_mb=2048 -print_final_stats=1
         -artifact_prefix="$corpus.findings/")
[[ -n "$dictionary" ]] && options+=(-dict="$dictionary")
exec "$program" "${options[@]}" "$corpus"
