#!/usr/bin/env bash
# Configures (once) and builds one build tree. Usage: tools/build.sh DIR [cmake options...]
set -euo pipefail
cd "$(dirname "$0")/.."
# Objects are cached by paths relative to the checkout, so other checkouts share them.
export CCACHE_BASEDIR="${CCACHE_BASEDIR:-$PWD}"
# Lets ccache cache the objects compiled with precompiled headers.
export CCACHE_SLOPPINESS="${CCACHE_SLOPPINESS:-pch_defines,time_macros}"
dir=$1; shift
if [ ! -f "$dir/build.ninja" ]; then
  cmake -S . -B "$dir" -G Ninja "$@" >/dev/null
fi
cmake --build "$dir" -- -j"$(nproc)"
