#!/usr/bin/env bash
# Builds the release tree (build-release/) and writes the Debian package
# dist/tarvexv_VERSION_amd64.deb with CPack. Usage: tools/package.sh
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/setup.sh
bash tools/build.sh build-release -DCMAKE_BUILD_TYPE=Release -DTARVEXV_BENCH=OFF -DTARVEXV_TESTS=OFF
rm -rf build-release/package
cpack --config build-release/CPackConfig.cmake -G DEB -B "$PWD/build-release/package"
mkdir -p dist
cp build-release/package/tarvexv_*.deb dist/
ls -l dist/tarvexv_*.deb
