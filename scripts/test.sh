#!/bin/bash
# Installs what is missing, builds, and runs every test: the native unit tests
# (under AddressSanitizer and UndefinedBehaviorSanitizer), then the Wine tests
# of every Windows build this machine can run, each under Xvfb in a prefix of
# its own width. Where both widths run, the 64-bit program is also tried with
# the 32-bit stand-in player and the other way round. Ends with one summary line.
set -uo pipefail
cd "$(dirname "$0")/.."
root=$PWD

bash scripts/setup.sh || exit 1
bash scripts/build.sh all || exit 1

source scripts/wine-env.sh
trap stop_all EXIT
choose_arch
if [ "$TARVOLIN_ARCH" = win32 ] && [ -z "${TARVOLIN_WINE_ARCH:-}" ]; then
    arches=(win32 win64)
    echo "Wine tests of both builds: $ARCH_REASON."
else
    arches=("$TARVOLIN_ARCH")
    echo "Wine tests of the $TARVOLIN_ARCH build only: $ARCH_REASON."
fi

logs=()
run_ctest() {  # run_ctest NAME DIR CTEST-ARGS...: runs ctest in DIR, its log kept for the summary
    local log=$root/build/$1-ctest.log
    shift
    local dir=$1
    shift
    (cd "$dir" && ctest --output-on-failure "$@") 2>&1 | tee "$log"
    logs+=("$log")
}

echo "== Native unit tests"
run_ctest native build/native -j"$(nproc)"

start_xvfb
for arch in "${arches[@]}"; do
    echo "== Wine tests of the $arch build"
    use_arch "$arch"
    wine_prefix "$root/build/wineprefix-$arch"
    run_ctest "$arch" "build/$arch" -E '^CrossPairing'
    wineserver -k >/dev/null 2>&1
done

if [ ${#arches[@]} -eq 2 ]; then
    # A 64-bit prefix runs programs of both widths, as 64-bit Windows does.
    use_arch win64
    wine_prefix "$root/build/wineprefix-win64"
    for pair in "win64 win32" "win32 win64"; do
        read -r program player <<<"$pair"
        echo "== The $program program with the $player stand-in player"
        export TARVOLIN_CROSS_STANDIN
        TARVOLIN_CROSS_STANDIN=$(winepath -w "$root/build/$player/tools/standin/standin.exe")
        run_ctest "cross-$program" "build/$program" -R '^CrossPairing'
    done
    wineserver -k >/dev/null 2>&1
fi

summary() {  # ctest's "N% tests passed, F tests failed out of T" -> "F T"
    sed -n 's/.* tests passed, \([0-9]*\) tests\{0,1\} failed out of \([0-9]*\).*/\1 \2/p' "$1" | tail -1
}
passed=0 failed=0
for log in "${logs[@]}"; do
    read -r f t <<<"$(summary "$log")"
    if [ -z "${t:-}" ]; then
        echo "No test summary in $log"
        failed=$((failed + 1))
        continue
    fi
    passed=$((passed + t - f))
    failed=$((failed + f))
done
echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
