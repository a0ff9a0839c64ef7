#!/bin/bash
# Builds the native core with its unit tests and its fuzz targets in one tree
# (build/native: clang, AddressSanitizer and UndefinedBehaviorSanitizer, libFuzzer's
# coverage instrumentation), and the Windows programs with their Wine tests and test
# peers, 32-bit (build/win32) and 64-bit (build/win64). Each product source is
# compiled once per tree. NICE=19 builds at the lowest priority; JOBS=N runs N compilers.
# Usage: scripts/build.sh [native|win32|win64|all]...
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=${JOBS:-$(nproc)}
[ $# -gt 0 ] || set -- all

build() {  # build DIR CMAKE-ARGS...
    local dir=$1
    shift
    if ! nice -n "${NICE:-0}" cmake -S . -B "$dir" -G Ninja "$@" >"$dir.configure.log" 2>&1; then
        cat "$dir.configure.log" >&2
        echo "Failed: configuring $dir (above)." >&2
        echo "What to do: run bash scripts/setup.sh to install what is missing, or remove $dir and build again." >&2
        exit 1
    fi
    if ! nice -n "${NICE:-0}" cmake --build "$dir" -j"$jobs"; then
        echo "Failed: building $dir (the compiler's words are above)." >&2
        exit 1
    fi
}

mkdir -p build
for what in "$@"; do
    case $what in
        native | all) build build/native -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=Debug -DTARVOLIN_SANITIZE=ON ;;&
        win32 | all) build build/win32 -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-i686.cmake -DCMAKE_BUILD_TYPE=Release ;;&
        win64 | all) build build/win64 -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-x86_64.cmake -DCMAKE_BUILD_TYPE=Release ;;&
        native | win32 | win64 | all) ;;
        *) echo "Usage: scripts/build.sh [native|win32|win64|all]..." >&2; exit 2 ;;
    esac
done
