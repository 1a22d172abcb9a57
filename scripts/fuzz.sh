#!/usr/bin/env bash
# Builds the fuzzers in the sanitized clang build (preset `asan`, in build/asan,
# where ./test has built them already) and runs each for a while on a working
# copy of its seed corpus: per mode the pixel target, which redraws on a real
# surface, and the recording target (_ops), which only records the drawing and
# so tries far more inputs. Exits non-zero when a fuzzer finds anything.
#   scripts/fuzz.sh [SECONDS]   seconds per fuzzer, 60 unless given
# Findings (the inputs that broke something) and logs are left in build/asan/findings.
# A finding, once fixed, is committed to fuzz/corpus/MODE/, whose every file the
# normal build replays as a test (label fuzz).
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
build=build/asan
jobs=$(nproc)
[ "$jobs" -gt 2 ] && jobs=2

cmake --preset asan >/dev/null
cmake --build --preset fuzz -j"$jobs"

export QT_QPA_PLATFORM=offscreen
export LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp"
export UBSAN_OPTIONS="print_stacktrace=1"

# One fuzzer: a working copy of its seeds, the run, and a line of its outcome;
# non-zero when it found anything.
fuzz_one() {
    local target=$1
    local mode=${target%_ops}
    local fuzzer="$build/fuzz/fuzz_$target"
    # The working corpus grows from run to run; the committed seeds are only read.
    local corpus="$build/corpus/$target"
    local findings="$build/findings/$target"
    local log="$build/findings/$target.log"
    mkdir -p "$corpus" "$findings"
    cp fuzz/corpus/"$mode"/* "$corpus"/
    local before
    before=$(find "$findings" -type f | wc -l)

    local rc=0
    "$fuzzer" "$corpus" -max_total_time="$seconds" -max_len=64 -timeout=10 -rss_limit_mb=4096 \
        -dict=fuzz/operands.dict -artifact_prefix="$findings/" -print_final_stats=1 \
        >"$log" 2>&1 || rc=$?

    local runs found
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
    found=$(($(find "$findings" -type f | wc -l) - before))
    [ $rc -ne 0 ] && [ $found -eq 0 ] && found=1
    printf 'fuzz_%s: %s executions in %s s, %d finding(s)\n' "$target" "${runs:-?}" "$seconds" "$found"
    if [ $found -ne 0 ]; then
        grep -E '^\*\*\* broken|^    text[12] =|ERROR|SUMMARY|runtime error' "$log" | head -20 | sed 's/^/    /'
        echo "    log: $log; inputs: $findings/"
        return 1
    fi
}

# As many fuzzers at a time as there are cores (at most two), each for its full time.
targets=(multiplication division addition subtraction
    multiplication_ops division_ops addition_ops subtraction_ops)
status=0
for ((i = 0; i < ${#targets[@]}; i += jobs)); do
    pids=()
    for ((k = i; k < i + jobs && k < ${#targets[@]}; ++k)); do
        fuzz_one "${targets[k]}" &
        pids+=($!)
    done
    for pid in "${pids[@]}"; do
        wait "$pid" || status=1
    done
done
exit $status
