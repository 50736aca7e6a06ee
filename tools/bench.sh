#!/usr/bin/env bash
# Builds the benchmarks in Release (build-bench/), generates plants of 2,000,
# 20,000 and 100,000 elements in a temporary folder, runs the benchmarks and
# measures the peak memory of one load per size in its own process.
# Usage: tools/bench.sh [benchmark flags, e.g. --benchmark_repetitions=3]
set -euo pipefail
cd "$(dirname "$0")/.."

cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DTARVEXV_VIEWER=OFF -DTARVEXV_BENCH=ON >/dev/null
cmake --build build-bench --target tarvexv-bench tarvexv-genplant -- -j"$(nproc)"

plants=$(mktemp -d "${TMPDIR:-/tmp}/tarvexv-bench.XXXXXX")
trap 'rm -rf "$plants"' EXIT

sizes=(2000 20000 100000)
TIMEFORMAT='  generated in %R s'
for n in "${sizes[@]}"; do
  # A branch per hundred elements, three load cases, every result kind.
  time build-bench/tarvexv-genplant --elements "$n" --branches $((n / 100)) --load-cases 3 --results all \
    --forms 3 --stress-tables 2 "$plants/plant-$n.bin"
done
echo

build-bench/bench/tarvexv-bench --plants "$plants" "$@"

echo
printf '%9s %12s %12s %18s\n' "elements" "start KiB" "peak KiB" "bytes per element"
for n in "${sizes[@]}"; do
  line=$(build-bench/bench/tarvexv-bench --loadmem "$plants/plant-$n.bin" "$n")
  start=$(sed -n 's/.*start_kib=\([0-9]*\).*/\1/p' <<<"$line")
  peak=$(sed -n 's/.*peak_kib=\([0-9]*\).*/\1/p' <<<"$line")
  per=$(sed -n 's/.*bytes_per_element=\([0-9]*\).*/\1/p' <<<"$line")
  printf '%9s %12s %12s %18s\n' "$n" "$start" "$peak" "$per"
done
