#!/bin/bash
# Installs what building, running and testing need, on Debian 12 as root.
# Does nothing when everything is already there.
set -euo pipefail

packages=(cmake g++ make libgtest-dev googletest g++-mingw-w64-i686 wine wine32:i386 wine64 fonts-wine xvfb x11-apps imagemagick)

missing=()
for p in "${packages[@]}"; do
    dpkg -s "$p" >/dev/null 2>&1 || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
    echo "Installing: ${missing[*]}"
    if ! dpkg --print-foreign-architectures | grep -qx i386; then dpkg --add-architecture i386; fi
    apt-get update -qq
    DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi
