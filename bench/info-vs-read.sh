#!/usr/bin/env bash
# The load as a user waits for it: `tarvexv-cli info` on a generated plant as a
# whole process, against two plain reads of the same file in the same run,
# runs alternating:
#   cat   the file streamed through a small buffer (holds nothing);
#   dd    the whole file read into one buffer of its size, as a program that
#         keeps the file in memory reads it.
# Prints the median wall time and peak memory of each, and the ratios of info
# to each read.
# Usage: bench/info-vs-read.sh [runs] [elements...]   (default: 11 runs, 20000 100000)
set -euo pipefail
cd "$(dirname "$0")/.."

runs=${1:-11}
shift || true
sizes=("$@")
[ ${#sizes[@]} -gt 0 ] || sizes=(20000 100000)

cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DTARVEXV_VIEWER=OFF -DTARVEXV_BENCH=ON >/dev/null
cmake --build build-bench --target tarvexv-cli tarvexv-genplant >/dev/null

work=$(mktemp -d "${TMPDIR:-/tmp}/tarvexv-info.XXXXXX")
trap 'rm -rf "$work"' EXIT

median() { sort -n | awk '{a[NR]=$1} END {print (NR % 2) ? a[(NR + 1) / 2] : (a[NR / 2] + a[NR / 2 + 1]) / 2}'; }
# Runs a command; appends "seconds KiB" to the file $1. The wall time is the
# shell's (to the millisecond), the peak resident size that of /usr/bin/time.
timed() {
  local log=$1; shift
  local seconds
  seconds=$( { TIMEFORMAT=%3R; time /usr/bin/time -f %M -o "$work/mem" "$@" >/dev/null 2>"$work/err"; } 2>&1 ) \
    || { echo "info-vs-read: failed: $*" >&2; cat "$work/err" >&2; exit 1; }
  echo "$seconds $(cat "$work/mem")" >>"$log"
}

printf '%9s %9s | %9s %9s | %9s | %9s %9s | %9s %9s\n' elements "file MiB" "info s" "info MiB" \
  "cat s" "dd s" "dd MiB" "info/cat" "info/dd"
for n in "${sizes[@]}"; do
  plant=$work/plant-$n.bin
  # The plants of tools/bench.sh.
  build-bench/tarvexv-genplant --elements "$n" --branches $((n / 100)) --load-cases 3 --results all \
    --forms 3 --stress-tables 2 "$plant" >/dev/null
  bytes=$(stat -c %s "$plant")
  build-bench/tarvexv-cli info "$plant" >/dev/null  # the file into the page cache
  : >"$work/info"; : >"$work/cat"; : >"$work/dd"
  for ((r = 0; r < runs; ++r)); do
    timed "$work/info" build-bench/tarvexv-cli info "$plant"
    timed "$work/cat" cat "$plant"
    timed "$work/dd" dd if="$plant" of=/dev/null bs="$bytes" count=1 iflag=fullblock status=none
  done
  is=$(awk '{print $1}' "$work/info" | median); im=$(awk '{print $2}' "$work/info" | median)
  cs=$(awk '{print $1}' "$work/cat" | median)
  ds=$(awk '{print $1}' "$work/dd" | median); dm=$(awk '{print $2}' "$work/dd" | median)
  awk -v n="$n" -v b="$bytes" -v is="$is" -v im="$im" -v cs="$cs" -v ds="$ds" -v dm="$dm" 'BEGIN {
    printf "%9d %9.1f | %9.3f %9.1f | %9.3f | %9.3f %9.1f | %9.2f %9.2f\n",
      n, b / 1048576, is, im / 1024, cs, ds, dm / 1024, is / cs, is / ds }'
  rm -f "$plant"
done
