#!/usr/bin/env bash
# Builds the core, the batch tool and the core tests for 64-bit Windows with
# MinGW-w64, runs the tests under Wine, and checks that the Windows batch tool
# gives byte for byte the Linux one's answers. Writes build-windows/tarvexv-cli.exe.
# Needs the Linux tree (build/) for the comparison: tools/build.sh build first.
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
wine=$(command -v wine64 || echo /usr/lib/wine/wine64)
export WINEPREFIX="$PWD/$dir/wine" WINEDEBUG=-all
echo "core tests under Wine"
(cd "$dir" && "$wine" tests/tarvexv_core_tests.exe --gtest_brief=1)

# The same answers on both systems: the sample and a generated plant of 2,000
# elements, through each text-writing command, and a file of a Cyrillic name.
linux="$PWD/build/tarvexv-cli"
windows="$PWD/$dir/tarvexv-cli.exe"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
build/tarvexv-genplant --elements 2000 --seed 7 "$work/plant.bin" >/dev/null
cp samples/sample-plant.bin "$work/образец.bin"
cd "$work"
status=0
for file in образец.bin plant.bin; do
  for args in "info $file" "dump $file" "dxf $file -" "table $file --kind=stresses" \
              "table $file --kind=displacements --precision maximum" "table $file --kind=stresses --language ru"; do
    # shellcheck disable=SC2086
    "$linux" $args >linux.out 2>&1 || echo "exit $?" >>linux.out
    # shellcheck disable=SC2086
    "$wine" "$windows" $args >windows.out 2>&1 || echo "exit $?" >>windows.out
    if ! cmp -s linux.out windows.out; then
      echo "windows: tarvexv-cli $args differs from Linux:"
      diff <(head -c 3000 linux.out) <(head -c 3000 windows.out) | head -20 || true
      status=1
    fi
  done
done
if [ $status -eq 0 ]; then
  echo "windows: info, dump, dxf and table give the same bytes as on Linux"
fi
exit $status
