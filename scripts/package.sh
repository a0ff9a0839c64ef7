#!/bin/bash
# Builds tarvolin.exe in the release trees and packs each with README.md and
# LICENSE into dist/tarvolin-<version>-<arch>.zip, the version that of
# project() in CMakeLists.txt. Each zip is then listed back and must hold those
# three files and nothing else, and its exe must carry that version.
# Usage: scripts/package.sh [win64|win32]...   (both when none is named)
# TARVOLIN_JOBS sets the build's parallel jobs (default: every core).
set -euo pipefail
cd "$(dirname "$0")/.."
[ $# -gt 0 ] || set -- win64 win32
jobs=${TARVOLIN_JOBS:-$(nproc)}
version=$(sed -n 's/^project(tarvolin VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
[ -n "$version" ] || { echo "Failed: no version in project() of CMakeLists.txt." >&2; exit 1; }

mkdir -p build dist
for arch in "$@"; do
    case $arch in
        win64) toolchain=cmake/mingw-x86_64.cmake ;;
        win32) toolchain=cmake/mingw-i686.cmake ;;
        *) echo "Usage: scripts/package.sh [win64|win32]..." >&2; exit 2 ;;
    esac
    tree=build/$arch
    if ! cmake -S . -B "$tree" -DCMAKE_TOOLCHAIN_FILE=$toolchain -DCMAKE_BUILD_TYPE=Release >"$tree.configure.log" 2>&1; then
        cat "$tree.configure.log" >&2
        echo "Failed: configuring $tree (above). What to do: run bash scripts/setup.sh." >&2
        exit 1
    fi
    cmake --build "$tree" -j"$jobs" --target tarvolin

    # The exe's own version resource holds the version as a string in UTF-16
    # (the end-to-end tests read the whole resource through GetFileVersionInfoW).
    wide_version=$(printf '%s\0' "$version" | iconv -f UTF-8 -t UTF-16LE | od -An -tx1 | tr -d ' \n')
    if ! od -An -tx1 -v "$tree/tarvolin.exe" | tr -d ' \n' | grep -q "$wide_version"; then
        echo "Failed: $tree/tarvolin.exe does not carry the version $version." >&2
        exit 1
    fi

    zip_file=dist/tarvolin-$version-$arch.zip
    staging=$(mktemp -d)
    cp "$tree/tarvolin.exe" README.md LICENSE "$staging/"
    rm -f "$zip_file"
    (cd "$staging" && zip -q -X "$OLDPWD/$zip_file" tarvolin.exe README.md LICENSE)
    rm -rf "$staging"

    listed=$(unzip -Z1 "$zip_file" | sort | tr '\n' ' ')
    if [ "$listed" != "LICENSE README.md tarvolin.exe " ]; then
        echo "Failed: $zip_file holds $listed instead of tarvolin.exe, README.md and LICENSE." >&2
        exit 1
    fi
    echo "$zip_file: $(unzip -Z1 "$zip_file" | tr '\n' ' ')($(stat -c %s "$zip_file") bytes)"
done
