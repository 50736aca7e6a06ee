#!/usr/bin/env bash
# Sets up what is missing, builds the viewer (and its video module, not the
# tests), and opens it on the bundled sample plant.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/setup.sh
bash tools/build.sh build --target=tarvexv --target=tarvexv-avi -DCMAKE_BUILD_TYPE=RelWithDebInfo
exec ./build/tarvexv "${@:-samples/sample-plant.bin}"
