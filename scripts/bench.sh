#!/bin/bash
# Runs one Windows benchmark the way BENCHMARKS.md quotes them: the build this
# machine runs, that build's test prefix, an X display of our own, and the wine
# server started first, then it and the benchmark pinned to CPU 0. The output,
# with the machine's load before and after, goes to build/bench-NAME.txt and is
# printed. An argument spelled %wineserver% is given the wine server's process ID.
# Usage: scripts/bench.sh NAME [ARGS...]      e.g. scripts/bench.sh startup_list_win32 7
set -euo pipefail
cd "$(dirname "$0")/.."
[ $# -ge 1 ] || { echo "Usage: scripts/bench.sh NAME [ARGS...]" >&2; exit 2; }
name=$1
shift
source scripts/wine-env.sh
choose_arch
use_arch "$TARVOLIN_ARCH"
exe=build/$TARVOLIN_ARCH/$name.exe
[ -f "$exe" ] || fail "$exe is not built" "run bash scripts/build.sh $TARVOLIN_ARCH"
wine_prefix "$PWD/build/wineprefix-$TARVOLIN_ARCH"
start_xvfb
trap stop_all EXIT
"$WINESERVER" -k >/dev/null 2>&1 || true
taskset -c 0 "$WINESERVER" -p 60
sleep 1
ws=
for p in $(pgrep -f wineserver); do
    tr '\0' '\n' 2>/dev/null </proc/"$p"/environ | grep -qx "WINEPREFIX=$WINEPREFIX" && ws=$p
done
[ -n "$ws" ] || fail "the wine server of $WINEPREFIX did not start" "run wineserver -k and try again"
taskset -p -c 0 "$ws" >/dev/null
args=()
for a in "$@"; do [ "$a" = %wineserver% ] && args+=("$ws") || args+=("$a"); done
out=build/bench-$name.txt
{
    echo "== $name ${args[*]:-}: $TARVOLIN_ARCH build ($(git rev-parse --short HEAD)$(git diff --quiet || echo ', with changes')), pinned to CPU 0"
    echo "load before: $(cut -d' ' -f1-3 /proc/loadavg)"
} >"$out"
# Into a file, not a pipe: a pipe from a Wine program may stay open after it ends.
(cd "build/$TARVOLIN_ARCH" && taskset -c 0 "$WINELOADER" "./$name.exe" "${args[@]}" >>"../../$out" 2>/dev/null) || rc=$?
echo "load after: $(cut -d' ' -f1-3 /proc/loadavg)" >>"$out"
cat "$out"
exit "${rc:-0}"
