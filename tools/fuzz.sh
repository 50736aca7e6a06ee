#!/usr/bin/env bash
# Builds the load fuzzer with clang (AddressSanitizer, UndefinedBehaviorSanitizer)
# and runs it for SECONDS (default 120) from seeds made by the writer. A finding
# fails the run; its input is left in build-fuzz/findings/ to be kept under
# tests/fuzz/regressions/ once fixed.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-120}
CC=clang CXX=clang++ bash tools/build.sh build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DTARVEXV_VIEWER=OFF -DTARVEXV_BENCH=OFF -DTARVEXV_FUZZ=ON
corpus=build-fuzz/corpus seeds=build-fuzz/seeds findings=build-fuzz/findings
mkdir -p "$corpus" "$seeds" "$findings"
build-fuzz/tests/fuzz/tarvexv-fuzzseeds "$seeds"
export ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
build-fuzz/tests/fuzz/fuzz_load -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 \
  -max_len=65536 -print_final_stats=1 -artifact_prefix="$findings/" "$corpus" "$seeds" tests/fuzz/regressions
