#!/usr/bin/env bash
# Sets up what is missing, checks the source tree's structure (layer order,
# circles, every source listed; the check's own test first), builds, checks
# the layout and names of the folders that follow the convention
# (doc/naming.md), and runs every test: the fuzzers, the core tests under
# AddressSanitizer and UndefinedBehaviorSanitizer, and the normal build (core
# and viewer, the viewer tests in a virtual X server, and the build installed
# into a moved prefix and packed as a Debian package), then both test
# binaries again in shuffled order.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/setup.sh
python3 tests/tools/check_includes_test.py
python3 tools/check-includes.py
bash tools/build.sh build -DCMAKE_BUILD_TYPE=RelWithDebInfo
bash tools/check-style.sh build
bash tools/build-san.sh

echo "fuzzing the load for ${TARVEXV_FUZZ_SECONDS:-60} s"
if ! bash tools/fuzz.sh "${TARVEXV_FUZZ_SECONDS:-60}" > build-san/fuzz.log 2>&1; then
  tail -n 60 build-san/fuzz.log
  echo "the load fuzzer found a problem (input in build-san/findings/)"
  exit 1
fi
grep -E "^stat::number_of_executed_units" build-san/fuzz.log || true

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
ctest --test-dir build-san --output-on-failure -j2
xvfb-run -a -s "-screen 0 1280x1024x24" ctest --test-dir build --output-on-failure -j2

# Tests must not depend on their order: both binaries again, shuffled under fixed seeds.
for seed in 1 2 3; do
  echo "shuffled, seed $seed"
  build/tests/tarvexv_core_tests --gtest_shuffle --gtest_random_seed=$seed --gtest_brief=1
  xvfb-run -a -s "-screen 0 1280x1024x24" build/tests/tarvexv_viewer_tests --gtest_shuffle --gtest_random_seed=$seed --gtest_brief=1
done

# The core and the batch tool built for Windows, their tests under Wine, and
# the batch tool's answers compared byte for byte with the Linux one's.
bash tools/windows.sh
