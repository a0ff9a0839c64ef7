#!/bin/bash
# Builds the native core with its unit tests and the Windows programs with their
# Wine tests and test peers, 32-bit (build/win32) and 64-bit (build/win64),
# and the fuzz targets with clang (build/fuzz).
# Usage: scripts/build.sh [native|win32|win64|fuzz|all]...
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=$(nproc)
[ $# -gt 0 ] || set -- all

build() {  # build DIR CMAKE-ARGS...
    local dir=$1
    shift
    if ! cmake -S . -B "$dir" "$@" >"$dir.configure.log" 2>&1; then
        cat "$dir.configure.log" >&2
        echo "Failed: configuring $dir (above)." >&2
        echo "What to do: run bash scripts/setup.sh to install what is missing, or remove $dir and build again." >&2
        exit 1
    fi
    if ! cmake --build "$dir" -j"$jobs"; then
        echo "Failed: building $dir (the compiler's words are above)." >&2
        exit 1
    fi
}

mkdir -p build
for what in "$@"; do
    case $what in
        native | all) build build/native -DCMAKE_BUILD_TYPE=Debug -DTARVOLIN_SANITIZE=ON ;;&
        win32 | all) build build/win32 -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-i686.cmake -DCMAKE_BUILD_TYPE=Release ;;&
        win64 | all) build build/win64 -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-x86_64.cmake -DCMAKE_BUILD_TYPE=Release ;;&
        fuzz | all) build build/fuzz -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTARVOLIN_FUZZ=ON ;;&
        native | win32 | win64 | fuzz | all) ;;
        *) echo "Usage: scripts/build.sh [native|win32|win64|fuzz|all]..." >&2; exit 2 ;;
    esac
done
