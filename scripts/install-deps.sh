#!/usr/bin/env bash
# Installs what building and testing Quillory needs on Debian 12, and only what is missing.
# Every later dependency of the project is added to PACKAGES here and nowhere else.
set -euo pipefail

PACKAGES=(
  cmake ninja-build g++ clang pkg-config
  libgtest-dev libgmock-dev libbenchmark-dev
  libsdl2-dev libsdl2-image-dev libvorbis-dev
  libsdl2-ttf-dev fonts-dejavu-core xvfb xauth libpng-dev
  g++-aarch64-linux-gnu qemu-user
  libsqlite3-dev nlohmann-json3-dev libcurl4-openssl-dev tzdata
  libssl-dev openssl python3
  fonts-arphic-ukai
)

missing=()
for pkg in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$pkg")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  echo "install-deps: everything is installed"
  exit 0
fi

echo "install-deps: installing ${missing[*]}"
sudo=""
if [ "$(id -u)" -ne 0 ]; then
  command -v sudo >/dev/null || { echo "install-deps: need root or sudo to install ${missing[*]}" >&2; exit 1; }
  sudo="sudo"
fi
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
