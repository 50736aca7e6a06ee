#!/usr/bin/env bash
# Builds the core, the batch tool and the core tests for 64-bit Windows with
# MinGW-w64, and runs the tests under Wine. Writes build-windows/tarvexv-cli.exe.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/setup.sh --windows
export CCACHE_BASEDIR="${CCACHE_BASEDIR:-$PWD}"
dir=build-windows
if [ ! -f "$dir/build.ninja" ]; then
  cmake -S . -B "$dir" -G Ninja -DCMAKE_TOOLCHAIN_FILE=cmake/MinGW64.cmake -DCMAKE_BUILD_TYPE=Release \
    -DTARVEXV_VIEWER=OFF -DTARVEXV_BENCH=OFF >/dev/null
fi
cmake --build "$dir" --target tarvexv-cli tarvexv_core_tests -- -j"$(nproc)"
# Wine keeps its own Windows (registry, user folders) in a prefix of the build tree.
export WINEPREFIX="$PWD/$dir/wine"
export WINEDEBUG=-all
if [ "${1:-}" != "--build-only" ]; then
  (cd "$dir" && wine64 tests/tarvexv_core_tests.exe --gtest_brief=1)
fi
