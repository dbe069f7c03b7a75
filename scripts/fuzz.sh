#!/usr/bin/env bash
# Builds the libFuzzer targets of fuzz/ (clang, with ASan and UBSan) in
# build-fuzz/ and runs them all at once for SECONDS each (default 300),
# starting from the seeds in fuzz/corpus/NAME/. What they find that is new
# goes to build-fuzz/corpus/NAME/; an input that fails is written to
# build-fuzz/crashes/ and fails this script: keep it in fuzz/corpus/NAME/ as
# a regression case once the fault is fixed. Prints the executions per target.
#   scripts/fuzz.sh [SECONDS]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-300}
jobs=${VELMORA_JOBS:-$(nproc)}
build=build-fuzz

CXX=clang++ cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVELMORA_FUZZ=ON \
  -DVELMORA_TESTS=OFF -DVELMORA_BENCH=OFF >/dev/null
targets=()
for f in fuzz/*.cpp; do targets+=("$(basename "$f" .cpp)"); done
cmake --build "$build" -j"$jobs" --target "${targets[@]/#/fuzz_}"

export ASAN_OPTIONS=halt_on_error=1:detect_leaks=1
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
mkdir -p "$build/crashes"
pids=()
for t in "${targets[@]}"; do
  mkdir -p "$build/corpus/$t"
  "$build/fuzz_$t" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
    -artifact_prefix="$build/crashes/$t-" "$build/corpus/$t" "fuzz/corpus/$t" >"$build/fuzz_$t.log" 2>&1 &
  pids+=($!)
done
fail=0
for i in "${!pids[@]}"; do
  t=${targets[$i]}
  if wait "${pids[$i]}"; then
    runs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$build/fuzz_$t.log" | grep -o '[0-9]*$' || echo '?')
    echo "fuzz: $t: $runs executions in ${seconds}s, no failure"
  else
    echo "fuzz: $t FAILED; its input is in $build/crashes/:" >&2
    grep -E "fuzz check failed|ERROR|runtime error|SUMMARY" "$build/fuzz_$t.log" | head -n 5 >&2
    fail=1
  fi
done
exit $fail
