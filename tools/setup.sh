#!/usr/bin/env bash
# Installs every Debian package the build, the tests, the viewer and the
# Debian package need.
# Idempotent: when everything is present it only checks and returns.
# --bench also installs what the benchmarks compare against (F3D).
# --windows also installs the Windows cross compiler, Wine and the test
# framework's sources.
set -euo pipefail

PACKAGES=(
  build-essential cmake ninja-build ccache pkg-config
  qt6-base-dev qt6-base-dev-tools libqt6opengl6-dev libqt6openglwidgets6 qt6-image-formats-plugins
  qt6-translations-l10n qt6-svg-dev
  libgl-dev libglu1-mesa-dev libgle3-dev mesa-utils libgl1-mesa-dri libegl-dev libegl-mesa0
  nlohmann-json3-dev libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xauth
  libavformat-dev libavcodec-dev libavutil-dev libswscale-dev
  libdxflib-dev libgif-dev python3-ezdxf locales
  ffmpeg imagemagick
  clang libclang-rt-14-dev clang-format clang-tidy
  librsvg2-bin dpkg-dev file
  desktop-file-utils appstream shared-mime-info libglib2.0-bin man-db groff-base lintian
)

if [ "${1:-}" = "--bench" ]; then
  PACKAGES+=(f3d)
fi
# --windows: what the Windows build and its tests under Wine need.
if [ "${1:-}" = "--windows" ]; then
  PACKAGES+=(g++-mingw-w64-x86-64-posix wine64 googletest)
fi

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -gt 0 ]; then
  if [ "$(id -u)" -ne 0 ]; then
    echo "setup: missing packages: ${missing[*]} (run as root to install them)" >&2
    exit 1
  fi
  echo "setup: installing ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi

# The tests check that numbers keep their decimal point under a locale that
# writes a decimal comma; that locale is made when the system lacks it.
if ! locale -a 2>/dev/null | grep -qix 'ru_RU.utf8'; then
  if [ "$(id -u)" -ne 0 ]; then
    echo "setup: the ru_RU.UTF-8 locale is missing (run as root to make it)" >&2
    exit 1
  fi
  localedef -i ru_RU -f UTF-8 ru_RU.UTF-8
fi
