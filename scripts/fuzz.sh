#!/usr/bin/env bash
# Builds the fuzzers with clang and runs each for a while on a working copy of its
# seed corpus. Exits non-zero when a fuzzer finds anything.
#   scripts/fuzz.sh [SECONDS]   seconds per fuzzer, 60 unless given
# Findings (the inputs that broke something) and logs are left in build/fuzz/findings.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
build=build/fuzz
jobs=$(nproc)
[ "$jobs" -gt 2 ] && jobs=2

CXX=clang++ cmake -S . -B "$build" -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DSCHRIFTLICH_WERROR=ON -DSCHRIFTLICH_FUZZ=ON -DSCHRIFTLICH_BENCH=OFF >/dev/null
cmake --build "$build" -j"$jobs" --target fuzz_multiplication fuzz_division

export QT_QPA_PLATFORM=offscreen
export LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp"
export UBSAN_OPTIONS="print_stacktrace=1"

status=0
for mode in multiplication division; do
    fuzzer="$build/fuzz/fuzz_$mode"
    # The working corpus grows from run to run; the committed seeds are only read.
    corpus="$build/corpus/$mode"
    findings="$build/findings/$mode"
    log="$build/findings/$mode.log"
    mkdir -p "$corpus" "$findings"
    cp fuzz/corpus/"$mode"/* "$corpus"/
    before=$(find "$findings" -type f | wc -l)

    rc=0
    "$fuzzer" "$corpus" -max_total_time="$seconds" -max_len=64 -timeout=10 -rss_limit_mb=4096 \
        -dict=fuzz/operands.dict -artifact_prefix="$findings/" -print_final_stats=1 \
        >"$log" 2>&1 || rc=$?

    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
    found=$(($(find "$findings" -type f | wc -l) - before))
    [ $rc -ne 0 ] && [ $found -eq 0 ] && found=1
    printf 'fuzz_%s: %s executions in %s s, %d finding(s)\n' "$mode" "${runs:-?}" "$seconds" "$found"
    if [ $found -ne 0 ]; then
        status=1
        grep -E '^\*\*\* broken|^    text[12] =|ERROR|SUMMARY|runtime error' "$log" | head -20 | sed 's/^/    /'
        echo "    log: $log; inputs: $findings/"
    fi
done
exit $status
