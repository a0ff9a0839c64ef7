#!/bin/bash
# Installs what is missing, builds, and runs every test: the native unit tests
# (under AddressSanitizer and UndefinedBehaviorSanitizer), then the Wine tests
# under Xvfb. Ends with one summary line.
set -uo pipefail
cd "$(dirname "$0")/.."
root=$PWD

bash scripts/setup.sh || exit 1
bash scripts/build.sh all || exit 1

source scripts/wine-env.sh
trap stop_all EXIT

summary() {  # ctest's "N% tests passed, F tests failed out of T" -> "passed failed"
    sed -n 's/.* tests passed, \([0-9]*\) tests\{0,1\} failed out of \([0-9]*\).*/\1 \2/p' "$1" | tail -1
}

echo "== Native unit tests"
(cd build/native && ctest --output-on-failure -j"$(nproc)") 2>&1 | tee build/native-ctest.log

echo "== Wine tests"
wine_prefix "$root/build/wineprefix"
start_xvfb || exit 1
(cd build/win32 && ctest --output-on-failure --timeout 900) 2>&1 | tee build/wine-ctest.log

passed=0 failed=0
for log in build/native-ctest.log build/wine-ctest.log; do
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
