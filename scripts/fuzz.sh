#!/usr/bin/env bash
# Builds the fuzzers with clang (preset `fuzz`, in build/fuzz) and runs each for a
# while on a working copy of its seed corpus: per mode the pixel target, which
# redraws on a real surface, and the recording target (_ops), which only records
# the drawing and so tries far more inputs. Exits non-zero when a fuzzer finds
# anything.
#   scripts/fuzz.sh [SECONDS]   seconds per fuzzer, 60 unless given
# Findings (the inputs that broke something) and logs are left in build/fuzz/findings.
# A finding, once fixed, is committed to fuzz/corpus/MODE/, whose every file the
# normal build replays as a test (label fuzz).
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
build=build/fuzz
jobs=$(nproc)
[ "$jobs" -gt 2 ] && jobs=2

cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j"$jobs"

export QT_QPA_PLATFORM=offscreen
export LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp"
export UBSAN_OPTIONS="print_stacktrace=1"

status=0
for target in multiplication division addition subtraction \
    multiplication_ops division_ops addition_ops subtraction_ops; do
    mode=${target%_ops}
    fuzzer="$build/fuzz/fuzz_$target"
    # The working corpus grows from run to run; the committed seeds are only read.
    corpus="$build/corpus/$target"
    findings="$build/findings/$target"
    log="$build/findings/$target.log"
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
    printf 'fuzz_%s: %s executions in %s s, %d finding(s)\n' "$target" "${runs:-?}" "$seconds" "$found"
    if [ $found -ne 0 ]; then
        status=1
        grep -E '^\*\*\* broken|^    text[12] =|ERROR|SUMMARY|runtime error' "$log" | head -20 | sed 's/^/    /'
        echo "    log: $log; inputs: $findings/"
    fi
done
exit $status
