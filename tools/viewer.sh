#!/usr/bin/env bash
# Sets up what is missing, builds, and opens the viewer on the bundled sample plant.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/setup.sh
bash tools/build.sh build -DCMAKE_BUILD_TYPE=RelWithDebInfo
exec ./build/tarvexv "${@:-samples/sample-plant.bin}"
