#!/usr/bin/env bash
# Builds the optimised preset, runs every benchmark, and prints each bounded figure beside its
# bound (benchmarks/bounds.tsv). Arguments go to every benchmark, e.g. --benchmark_filter=500.
source "$(dirname "$0")/scripts/common.sh"

build release build/release benchmarks
results=build/release/benchmark_results
rm -rf "$results" && mkdir -p "$results"
for program in build/release/bin/*_benchmark; do
  name=$(basename "$program")
  echo "== $name"
  QT_QPA_PLATFORM=offscreen "$program" --benchmark_out="$results/$name.json" \
    --benchmark_out_format=json "$@" 2> >(grep -v "propagateSizeHints\|XDG_RUNTIME_DIR" >&2)
done
echo
python3 benchmarks/summary.py benchmarks/bounds.tsv "$results"/*.json
