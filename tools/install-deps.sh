#!/usr/bin/env bash
# Installs the Debian packages the build, the game and the tests need; skips what is there.
set -euo pipefail
packages=(cmake make g++ pkg-config libgtest-dev libbenchmark-dev libsdl2-dev libsdl2-mixer-dev
          libsdl2-ttf-dev libfluidsynth-dev libasound2-dev libx11-dev fonts-dejavu-core timgm6mb-soundfont libpng-dev libjpeg-dev
          xvfb x11-utils xdotool clang-format)
if [ "${1:-}" = "--fuzz" ]; then
  packages+=(clang libclang-rt-14-dev)
fi
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
