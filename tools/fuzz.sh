#!/usr/bin/env bash
# Builds the fuzzers in the sanitizer tree (tools/build-san.sh) and runs each
# from seeds made by the programs' own writers, sharing SECONDS (default 120)
# between them by the weights below. A finding fails the run;
# its input is left in build-san/findings/<target>/ to be kept under the
# target's regressions folder once fixed.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-120}

# target  weight  regressions folder  longest input
targets=(
  "fuzz_load      8 tests/fuzz/regressions           65536"
  "fuzz_settings  1 tests/fuzz/regressions/settings  65536"
  "fuzz_state     1 tests/fuzz/regressions/state     16384"
  "fuzz_saved     1 tests/fuzz/regressions/saved     16384"
)

bash tools/build-san.sh fuzz_load fuzz_settings fuzz_state fuzz_saved tarvexv-fuzzseeds
seeds=build-san/seeds
mkdir -p "$seeds"
build-san/tests/fuzz/tarvexv-fuzzseeds "$seeds"
export ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1

total=0
for t in "${targets[@]}"; do
  read -r _ weight _ _ <<<"$t"
  total=$((total + weight))
done
for t in "${targets[@]}"; do
  read -r target weight regressions maxlen <<<"$t"
  share=$((seconds * weight / total))
  [ "$share" -ge 1 ] || share=1
  name=${target#fuzz_}
  corpus=build-san/corpus/$name findings=build-san/findings/$name
  mkdir -p "$corpus" "$findings"
  echo "== $target: $share s"
  "build-san/tests/fuzz/$target" -max_total_time="$share" -timeout=10 -rss_limit_mb=4096 \
    -max_len="$maxlen" -print_final_stats=1 -artifact_prefix="$findings/" \
    "$corpus" "$seeds/$name" "$regressions"
done
