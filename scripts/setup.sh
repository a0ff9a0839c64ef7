#!/bin/bash
# Installs what building, running and testing need, on Debian 12 as root.
# Does nothing when everything is already there. `setup.sh native` installs
# only what the native build needs (the compilers, CMake, GoogleTest), so that
# the native tree can build while the rest installs. The 32-bit Wine installs
# only where the kernel runs 32-bit code; elsewhere the scripts run the 64-bit
# build, and the 32-bit one is compiled without being run.
# Usage: scripts/setup.sh [native|all]
set -euo pipefail
cd "$(dirname "$0")/.."

native=(cmake ninja-build g++ clang libclang-rt-14-dev libgtest-dev googletest python3)
packages=("${native[@]}" make g++-mingw-w64-i686 g++-mingw-w64-x86-64 wine wine64 fonts-wine xvfb x11-apps
          imagemagick sox lame ffmpeg fonts-wqy-microhei zip unzip)
[ "${1:-all}" = native ] && packages=("${native[@]}")
[ "${1:-all}" = native ] || ! bash scripts/runs_32bit.sh || packages+=(wine32:i386)

missing=()
for p in "${packages[@]}"; do
    dpkg -s "$p" >/dev/null 2>&1 || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

if [ "$(id -u)" -ne 0 ]; then
    echo "Failed: these packages are missing and installing them needs root: ${missing[*]}" >&2
    echo "What to do: run this script as root, or install them with apt-get." >&2
    exit 1
fi
echo "Installing: ${missing[*]}"
if printf '%s\n' "${missing[@]}" | grep -q ':i386$' && ! dpkg --print-foreign-architectures | grep -qx i386; then
    dpkg --add-architecture i386
fi
if ! apt-get update -qq >/tmp/tarvolin-apt.log 2>&1 ||
   ! DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" >>/tmp/tarvolin-apt.log 2>&1; then
    tail -20 /tmp/tarvolin-apt.log >&2
    echo "Failed: installing ${missing[*]} (apt's last words are above, all of them in /tmp/tarvolin-apt.log)." >&2
    echo "What to do: check that Debian's package archive can be reached, then run again." >&2
    exit 1
fi
