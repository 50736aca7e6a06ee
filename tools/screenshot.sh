#!/usr/bin/env bash
# Draws README's picture, the stresses of the sample plant, with the batch
# tool of the build tree: doc/images/sample-stresses.png.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/build.sh build --target=tarvexv-cli --target=tarvexv-render -DCMAKE_BUILD_TYPE=RelWithDebInfo
mkdir -p doc/images
build/tarvexv-cli render samples/sample-plant.bin doc/images/sample-stresses.png \
  --display stresses --view iso --size 1024x640
