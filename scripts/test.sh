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

fuzz_passed=0 fuzz_failed=0
run_fuzz() {  # run_fuzz NAME: the target about 30 s on a copy of its seed corpus; a crash's input is kept
    local name=$1 work=$root/build/fuzz-work/$1 crashes=$root/build/fuzz-crashes log=$root/build/fuzz-$1.log
    rm -rf "$work"
    mkdir -p "$work" "$crashes"
    cp -r "fuzz/corpus/$name/." "$work/"
    if "build/fuzz/fuzz/fuzz_$name" -max_total_time=30 -print_final_stats=1 -artifact_prefix="$crashes/$name-" \
        "$work" >"$log" 2>&1; then
        echo "fuzz_$name: $(sed -n 's/^stat::number_of_executed_units: *//p' "$log") executions, no crash"
        fuzz_passed=$((fuzz_passed + 1))
    else
        tail -40 "$log"
        echo "fuzz_$name FAILED; the input that crashed it: $(sed -n 's/.*Test unit written to //p' "$log")"
        fuzz_failed=$((fuzz_failed + 1))
    fi
}

echo "== Fuzz targets"
for source in fuzz/*_fuzz.cpp; do
    name=$(basename "$source" _fuzz.cpp)
    run_fuzz "$name"
done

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
passed=$fuzz_passed failed=$fuzz_failed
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
