#!/usr/bin/env bash
# Installs what building, running and testing Kestrova needs on a Debian
# machine, skipping what is already there.
set -euo pipefail
pkgs=(cmake g++ ninja-build qt6-base-dev libgl1-mesa-dev libgtest-dev libgmock-dev
      libbenchmark-dev libmuparser-dev fonts-liberation2 python3-iapws python3-periodictable python3-numpy
      python3-pint xvfb hershey-fonts-data clang libclang-rt-14-dev poppler-utils)
missing=()
for p in "${pkgs[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  SUDO=""
  [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq "${missing[@]}"
fi
