#!/usr/bin/env bash
# Builds and runs the benchmarks (not part of ./test.sh), then prints each action's median
# beside its target. The generated dictionaries are kept in build/bench-data between runs.
# Options: REPETITIONS=5 (runs of each benchmark), and any Google Benchmark flag, e.g.
# ./bench.sh --benchmark_filter=AllWords
set -euo pipefail
cd "$(dirname "$0")"
source scripts/prepare.sh
install_missing $PACKAGES_BUILD $PACKAGES_BENCH
build_songe
data=build/bench-data
mkdir -p "$data"
bench=build/bench/songe_bench
for words in 1000 100000 1000000; do
  "$bench" --songe_data="$data" --songe_make=$words --benchmark_filter=NONE >/dev/null 2>&1
done
"$bench" --songe_data="$data" --benchmark_repetitions="${REPETITIONS:-5}" --benchmark_report_aggregates_only=true \
  --benchmark_out="$data/results.json" --benchmark_out_format=json "$@"
# Peak memory after the list of all words, one process per size.
for words in 100000 1000000; do
  "$bench" --songe_data="$data" --songe_peak=$words 2>/dev/null | tail -1
done >"$data/peak.txt"
python3 bench/summary.py "$data/results.json" "$data/peak.txt"
