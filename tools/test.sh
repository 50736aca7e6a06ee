#!/usr/bin/env bash
# Sets up what is missing, builds, and runs every test: the normal build (core
# and viewer, the viewer tests in a virtual X server) and the core again under
# AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/setup.sh
bash tools/build.sh build -DCMAKE_BUILD_TYPE=RelWithDebInfo
bash tools/build.sh build-asan -DCMAKE_BUILD_TYPE=Debug -DTARVEXV_VIEWER=OFF -DTARVEXV_SANITIZE=ON -DTARVEXV_BENCH=OFF
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
ctest --test-dir build-asan --output-on-failure
xvfb-run -a -s "-screen 0 1280x1024x24" ctest --test-dir build --output-on-failure
