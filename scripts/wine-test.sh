#!/bin/bash
# Runs one Wine test program, or those of its cases that match a GoogleTest filter,
# as scripts/test.sh runs it: the build this machine runs, its test prefix, an X
# display of our own and one wine server kept up. Build first (bash scripts/build.sh).
# Usage: scripts/wine-test.sh standin|wine|e2e [FILTER]     e.g. scripts/wine-test.sh e2e 'StartupTest.*'
set -euo pipefail
cd "$(dirname "$0")/.."
case ${1:-} in
    standin) program=standin_tests.exe ;;
    wine) program=tarvolin_wine_tests.exe ;;
    e2e) program=tarvolin_e2e_tests.exe ;;
    *) echo "Usage: scripts/wine-test.sh standin|wine|e2e [FILTER]" >&2; exit 2 ;;
esac
source scripts/wine-env.sh
choose_arch
use_arch "$TARVOLIN_ARCH"
[ -f "build/$TARVOLIN_ARCH/$program" ] ||
    fail "build/$TARVOLIN_ARCH/$program is not built" "run bash scripts/build.sh $TARVOLIN_ARCH"
wine_prefix "$PWD/build/wineprefix-$TARVOLIN_ARCH"
trap stop_all EXIT
start_xvfb
keep_wineserver
unmanaged_windows
wine_gtest "$TARVOLIN_ARCH-$1" "$TARVOLIN_ARCH" "$program" "${2:-*}"
