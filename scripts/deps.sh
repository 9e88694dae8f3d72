#!/usr/bin/env bash
# Installs the Debian packages the build, the game and the tests need, when missing.
# Shared by run.sh and test.sh; safe to run again.
set -euo pipefail

PACKAGES=(
  build-essential cmake pkg-config git
  libsdl2-dev libsdl2-mixer-dev
  libepoxy-dev libgl1-mesa-dri libegl1 libegl-mesa0 libgl1-mesa-dev
  libfreetype-dev libfontconfig-dev fonts-ipafont-gothic
  libpng-dev libcairo2-dev nettle-dev
  libvorbis-dev sox
  libtinygltf-dev nlohmann-json3-dev libstb-dev
  libglm-dev
  googletest libgtest-dev libgmock-dev libbenchmark-dev libimgui-dev
  clang libclang-rt-14-dev llvm
  xvfb xauth
)

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "Installing: ${missing[*]}"
SUDO=""
if [ "$(id -u)" -ne 0 ]; then
  SUDO="sudo"
fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -q
$SUDO apt-get install -y -q --no-install-recommends "${missing[@]}"
