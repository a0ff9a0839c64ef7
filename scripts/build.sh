#!/bin/bash
# Builds the native core with its unit tests and the Windows program with its
# Wine tests and test peers. Usage: scripts/build.sh [native|win32|all]
set -euo pipefail
cd "$(dirname "$0")/.."
what=${1:-all}
jobs=$(nproc)

if [ "$what" = native ] || [ "$what" = all ]; then
    cmake -S . -B build/native -DCMAKE_BUILD_TYPE=Debug -DTARVOLIN_SANITIZE=ON >/dev/null
    cmake --build build/native -j"$jobs"
fi
if [ "$what" = win32 ] || [ "$what" = all ]; then
    cmake -S . -B build/win32 -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-i686.cmake -DCMAKE_BUILD_TYPE=Release >/dev/null
    cmake --build build/win32 -j"$jobs"
fi
