#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the editor need.
# Idempotent: asks apt only for what is missing, so a warm machine pays nothing.
set -euo pipefail

packages=(
  g++ cmake ninja-build pkg-config
  qt6-base-dev qt6-svg-dev libgl-dev
  libgsf-1-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  fonts-stix fonts-ipafont-mincho fonts-ipafont-gothic
  libxml2-utils emf2svg poppler-utils
  python3-numpy
  xvfb xauth
  desktop-file-utils shared-mime-info libglib2.0-bin dpkg-dev
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q '^install ok installed$'; then
    missing+=("$p")
  fi
done

[ ${#missing[@]} -eq 0 ] && exit 0

if [ "$(id -u)" -ne 0 ]; then
  echo "Missing packages: ${missing[*]}" >&2
  echo "Run as root (or install them with sudo apt-get install)." >&2
  exit 1
fi

echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
apt-get update -qq
apt-get install -y -qq --no-install-recommends "${missing[@]}"
