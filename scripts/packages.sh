#!/usr/bin/env bash
# Installs the Debian packages the program, its tests and its benchmark need
# (only those that are missing), as root or through sudo.
set -euo pipefail
packages=(build-essential cmake g++ qt6-base-dev qt6-svg-dev libqt6svg6 qt6-qpa-plugins
          libgl-dev libxcb1-dev fonts-dejavu-core libbenchmark-dev dict-freedict-eng-spa xvfb xauth)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  SUDO=""; [ "$(id -u)" -eq 0 ] || SUDO="sudo"
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq "${missing[@]}"
fi
