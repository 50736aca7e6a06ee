#!/usr/bin/env bash
# Configures (once) and builds one build tree: every target, or only those
# named by --target=NAME. Usage: tools/build.sh DIR [--target=NAME...] [cmake options...]
set -euo pipefail
cd "$(dirname "$0")/.."
# Objects are cached by paths relative to the checkout, so other checkouts share them.
export CCACHE_BASEDIR="${CCACHE_BASEDIR:-$PWD}"
# Lets ccache cache the objects compiled with precompiled headers.
export CCACHE_SLOPPINESS="${CCACHE_SLOPPINESS:-pch_defines,time_macros}"
dir=$1; shift
targets=()
options=()
for arg in "$@"; do
  case "$arg" in
    --target=*) targets+=(--target "${arg#--target=}") ;;
    *) options+=("$arg") ;;
  esac
done
if [ ! -f "$dir/build.ninja" ]; then
  cmake -S . -B "$dir" -G Ninja "${options[@]}" >/dev/null
fi
cmake --build "$dir" "${targets[@]}" -- -j"$(nproc)"
