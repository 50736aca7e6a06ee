#!/usr/bin/env bash
# From start to first picture: the viewer on a generated plant against a general
# 3D viewer (F3D) on the same plant's solid triangles as OBJ, side by side in one
# X server, runs alternating. Prints the median wall time and peak memory of
# each, and their ratios.
# Usage: bench/first-picture.sh [runs] [elements...]   (default: 3 runs, 20000 100000)
# Needs the viewer's build tree (build/) and F3D (`bash tools/setup.sh --bench`).
set -euo pipefail
cd "$(dirname "$0")/.."

runs=${1:-3}
shift || true
sizes=("$@")
[ ${#sizes[@]} -gt 0 ] || sizes=(20000 100000)

command -v f3d >/dev/null || { echo "first-picture: f3d is missing: run bash tools/setup.sh --bench" >&2; exit 1; }
command -v Xvfb >/dev/null || { echo "first-picture: Xvfb is missing: run bash tools/setup.sh" >&2; exit 1; }
cmake --build build --target tarvexv-firstpicture tarvexv-objexport tarvexv-genplant >/dev/null

work=$(mktemp -d "${TMPDIR:-/tmp}/tarvexv-first.XXXXXX")
display=:$((90 + RANDOM % 100))
Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null; rm -rf "$work"' EXIT
export DISPLAY=$display
sleep 1
# The viewer keeps its settings and state away from the user's.
export TARVEXV_SETTINGS_FILE=$work/settings.ini TARVEXV_STATE_FILE=$work/state.ssd

median() { sort -n | awk '{a[NR]=$1} END {print (NR % 2) ? a[(NR + 1) / 2] : (a[NR / 2] + a[NR / 2 + 1]) / 2}'; }
# Runs a command under /usr/bin/time; appends "seconds KiB" to the file $1.
timed() {
  local log=$1; shift
  /usr/bin/time -f '%e %M' -o "$work/time" "$@" >"$work/out" 2>"$work/err" \
    || { echo "first-picture: failed: $*" >&2; cat "$work/err" >&2; exit 1; }
  cat "$work/time" >>"$log"
}

printf '%9s %10s | %9s %9s | %9s %9s | %10s %10s\n' elements triangles "ours s" "ours MiB" "f3d s" "f3d MiB" "time ours/f3d" "mem ours/f3d"
for n in "${sizes[@]}"; do
  plant=$work/plant-$n.bin
  build/tarvexv-genplant --elements "$n" "$plant" >/dev/null
  triangles=$(build/bench/tarvexv-objexport "$plant" "$work/plant-$n.obj" | awk '{print $1}')
  : >"$work/ours-$n"; : >"$work/f3d-$n"
  for ((r = 0; r < runs; ++r)); do
    timed "$work/ours-$n" build/bench/tarvexv-firstpicture "$plant" "$work/ours.png"
    size=$(tr ' ' ',' <"$work/out")
    timed "$work/f3d-$n" f3d --output="$work/f3d.png" --resolution="$size" "$work/plant-$n.obj"
  done
  os=$(awk '{print $1}' "$work/ours-$n" | median); om=$(awk '{print $2}' "$work/ours-$n" | median)
  fs=$(awk '{print $1}' "$work/f3d-$n" | median); fm=$(awk '{print $2}' "$work/f3d-$n" | median)
  awk -v n="$n" -v t="$triangles" -v os="$os" -v om="$om" -v fs="$fs" -v fm="$fm" 'BEGIN {
    printf "%9d %10d | %9.2f %9.0f | %9.2f %9.0f | %10.2f %10.2f\n", n, t, os, om / 1024, fs, fm / 1024, os / fs, om / fm }'
  rm -f "$work/plant-$n.obj"
done
