#!/usr/bin/env bash
# Builds the sanitizer tree (build-san/): the core, the batch tool, the core
# tests and the fuzzers, compiled by clang with AddressSanitizer,
# UndefinedBehaviorSanitizer and the fuzzers' coverage. Usage:
# tools/build-san.sh [targets...] (all targets when none are given).
set -euo pipefail
cd "$(dirname "$0")/.."
dir=build-san
if [ ! -f "$dir/build.ninja" ]; then
  CC=clang CXX=clang++ cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_C_FLAGS_RELWITHDEBINFO="-O1 -g" -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g" \
    -DTARVEXV_VIEWER=OFF -DTARVEXV_BENCH=OFF -DTARVEXV_FUZZ=ON >/dev/null
fi
if [ $# -gt 0 ]; then
  targets=(--target "$@")
else
  targets=()
fi
CCACHE_BASEDIR="${CCACHE_BASEDIR:-$PWD}" CCACHE_SLOPPINESS=pch_defines,time_macros \
  cmake --build "$dir" "${targets[@]}" -- -j"$(nproc)"
