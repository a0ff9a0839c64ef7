#!/bin/bash
# Installs what is missing, builds, and runs every test: the native unit tests
# (under AddressSanitizer and UndefinedBehaviorSanitizer), the fuzz targets, then
# the Wine tests of every Windows build this machine can run, each under Xvfb in a
# prefix of its own width with one wine server kept up for the whole suite. Each
# Wine test program runs once for all its cases, and each case is named with its
# result. Where both widths run, the 64-bit program is also tried with the 32-bit
# stand-in player and the other way round.
# Each tree is built just before the tests that need it, so that a failing test is
# known early; a width this machine cannot run is still built, at the lowest
# priority while the Wine tests run. Each phase's time is printed when it ends and
# again, all together, before the summary line.
set -uo pipefail
cd "$(dirname "$0")/.."
root=$PWD

times=()
phase() {  # phase NAME COMMAND...: runs COMMAND and notes how long it took
    local phase_name=$1 phase_start=$SECONDS phase_rc
    shift
    "$@"
    phase_rc=$?
    local took=$((SECONDS - phase_start))
    times+=("$(printf 'time: %-28s %d:%02d' "$phase_name" $((took / 60)) $((took % 60)))")
    echo "${times[-1]}"
    return $phase_rc
}

# What the native tree needs first; the rest installs while it builds.
mkdir -p build
phase "install for native" bash scripts/setup.sh native || exit 1
bash scripts/setup.sh >build/setup.log 2>&1 &
setup_pid=$!
phase "build native" bash scripts/build.sh native || exit 1
finish_setup() {
    wait "$setup_pid" && return 0
    cat build/setup.log
    return 1
}
phase "install the rest" finish_setup || exit 1

source scripts/wine-env.sh
trap stop_all EXIT
choose_arch
if [ "$TARVOLIN_ARCH" = win32 ] && [ -z "${TARVOLIN_WINE_ARCH:-}" ]; then
    arches=(win32 win64) compiled_only=()
    echo "Wine tests of both builds: $ARCH_REASON."
else
    arches=("$TARVOLIN_ARCH")
    compiled_only=(win32)
    [ "$TARVOLIN_ARCH" = win32 ] && compiled_only=(win64)
    echo "Wine tests of the $TARVOLIN_ARCH build only: $ARCH_REASON; the ${compiled_only[0]} build is compiled, not run."
fi


passed=0 failed=0
tally() {  # tally LOG: adds the "N passed, N failed" that ends LOG to the totals
    local line
    line=$(grep -E '[0-9]+ passed, [0-9]+ failed$' "$1" | tail -1)
    if [[ ! $line =~ ([0-9]+)\ passed,\ ([0-9]+)\ failed$ ]]; then
        echo "No test summary in $1"
        failed=$((failed + 1))
        return
    fi
    passed=$((passed + BASH_REMATCH[1]))
    failed=$((failed + BASH_REMATCH[2]))
}

echo "== Native unit tests, in $(nproc) shards at once"
log=$root/build/native-tests.log
native_tests() {  # each shard one process; a shard that ends before its summary counts as one failure more
    local shards=$(nproc) shard ended=0
    for ((shard = 0; shard < shards; shard++)); do
        GTEST_TOTAL_SHARDS=$shards GTEST_SHARD_INDEX=$shard build/native/tarvolin_tests >"build/native-$shard.log" 2>&1 &
    done
    wait
    for ((shard = 0; shard < shards; shard++)); do
        grep -q '^\[==========\] .* ran\.' "build/native-$shard.log" && ended=$((ended + 1))
    done
    cat build/native-[0-9]*.log >"$log"
    # What each failed case printed, and the end of a shard that stopped inside a case.
    awk '/^\[ RUN/ { block = "" } { block = block $0 "\n" } /^\[  FAILED  \].*ms\)$/ { printf "%s", block }' "$log"
    for ((shard = 0; shard < shards; shard++)); do
        grep -q '^\[==========\] .* ran\.' "build/native-$shard.log" || tail -40 "build/native-$shard.log"
    done
    echo "native: $(grep -c '^\[       OK \]' "$log") passed, $(($(grep -c '^\[  FAILED  \].*ms)$' "$log") + shards - ended)) failed" |
        tee -a "$log"
}
phase "native tests" native_tests
tally "$log"

run_fuzz() {  # run_fuzz NAME: the target about 24 s on a copy of its seed corpus; a crash's input is kept
    local name=$1 work=$root/build/fuzz-work/$1 crashes=$root/build/fuzz-crashes log=$root/build/fuzz-$1.log
    rm -rf "$work"
    mkdir -p "$work" "$crashes"
    cp -r "fuzz/corpus/$name/." "$work/"
    if "build/native/fuzz/fuzz_$name" -max_total_time=24 -print_final_stats=1 -artifact_prefix="$crashes/$name-" \
        "$work" >"$log" 2>&1; then
        echo "fuzz_$name: $(sed -n 's/^stat::number_of_executed_units: *//p' "$log") executions, no crash"
        echo "fuzz_$name: 1 passed, 0 failed"
    else
        tail -40 "$log"
        echo "fuzz_$name FAILED; the input that crashed it: $(sed -n 's/.*Test unit written to //p' "$log")"
        echo "fuzz_$name: 0 passed, 1 failed"
    fi >"$log.result"
}

# Before the Wine tests, not beside them: with two fuzzers on the cores, the
# end-to-end test that stops a search with Esc failed in two runs of three.
names=()
for source in fuzz/*_fuzz.cpp; do names+=("$(basename "$source" _fuzz.cpp)"); done
echo "== Fuzz targets (${names[*]}), $(nproc) at a time"
run_fuzzers() {
    for ((i = 0; i < ${#names[@]}; i += $(nproc))); do
        for name in "${names[@]:i:$(nproc)}"; do run_fuzz "$name" & done
        wait
    done
}
phase fuzz run_fuzzers
for name in "${names[@]}"; do
    head -n -1 "build/fuzz-$name.log.result"
    tally "build/fuzz-$name.log.result"
done

for arch in "${arches[@]}"; do
    phase "build $arch" bash scripts/build.sh "$arch" || exit 1
done
# The width that does not run here is compiled beside the Wine tests, at the lowest
# priority so that they keep the processors they ask for.
for arch in "${compiled_only[@]}"; do
    NICE=19 bash scripts/build.sh "$arch" >"build/$arch.log" 2>&1 &
    compile_pid=$! compile_start=$SECONDS
done

start_xvfb
for arch in "${arches[@]}"; do
    echo "== Wine tests of the $arch build"
    use_arch "$arch"
    phase "$arch prefix" wine_prefix "$root/build/wineprefix-$arch"
    keep_wineserver
    unmanaged_windows
    phase "$arch stand-in tests" wine_gtest "$arch-standin" "$arch" standin_tests.exe '*'
    tally "build/$arch-standin.log"
    phase "$arch Wine tests" wine_gtest "$arch-wine" "$arch" tarvolin_wine_tests.exe '*'
    tally "build/$arch-wine.log"
    phase "$arch end-to-end tests" wine_gtest "$arch-e2e" "$arch" tarvolin_e2e_tests.exe '-CrossPairing*'
    tally "build/$arch-e2e.log"
    stop_wineserver
done

if [ ${#arches[@]} -eq 2 ]; then
    # A 64-bit prefix runs programs of both widths, as 64-bit Windows does.
    use_arch win64
    wine_prefix "$root/build/wineprefix-win64"
    keep_wineserver
    for pair in "win64 win32" "win32 win64"; do
        read -r program player <<<"$pair"
        echo "== The $program program with the $player stand-in player"
        export TARVOLIN_CROSS_STANDIN
        TARVOLIN_CROSS_STANDIN=$(winepath -w "$root/build/$player/tools/standin/standin.exe")
        phase "$program with the $player player" wine_gtest "cross-$program" "$program" tarvolin_e2e_tests.exe 'CrossPairing*'
        tally "build/cross-$program.log"
    done
    stop_wineserver
fi

for arch in "${compiled_only[@]}"; do
    if wait "$compile_pid"; then
        echo "build/$arch compiled (not run here): 1 passed, 0 failed" >"build/$arch-compiled.log"
    else
        tail -40 "build/$arch.log"
        echo "build/$arch did not compile (above; all of it in build/$arch.log): 0 passed, 1 failed" >"build/$arch-compiled.log"
    fi
    took=$((SECONDS - compile_start))
    times+=("$(printf 'time: %-28s %d:%02d (beside the Wine tests)' "build $arch" $((took / 60)) $((took % 60)))")
    cat "build/$arch-compiled.log"
    tally "build/$arch-compiled.log"
done

printf '%s\n' "${times[@]}"
echo "time: all                          $((SECONDS / 60)):$(printf %02d $((SECONDS % 60)))"
echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
