#!/usr/bin/env bash
# Installs what the game needs to build and run on Debian 12 (as root or through sudo).
set -euo pipefail
PKGS=(build-essential cmake pkg-config
      libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev libsdl2-mixer-dev
      libcurl4-openssl-dev libssl-dev libpugixml-dev libfontconfig-dev
      libgtest-dev libgmock-dev libbenchmark-dev
      fontconfig fonts-wqy-microhei ca-certificates python3)
missing=()
for p in "${PKGS[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  SUDO=""
  [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  $SUDO apt-get update
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y "${missing[@]}"
fi
