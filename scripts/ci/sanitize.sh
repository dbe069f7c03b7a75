#!/usr/bin/env bash
# The game and every test built with AddressSanitizer and
# UndefinedBehaviorSanitizer (clang) in build-sanitize/, every test run under
# them, then a soak: each mode played by its built-in player for FRAMES
# frames, and sessions of random touches and keys from the start-up and on
# every screen. Any report stops its program with a failing exit code, and
# any failing exit code fails this script.
#   scripts/ci/sanitize.sh [FRAMES]    (default 100000)
set -euo pipefail
cd "$(dirname "$0")/../.."
frames=${1:-100000}
jobs=${VELMORA_JOBS:-$(nproc)}  # builds and test runs at once

scripts/setup.sh
build=build-sanitize
CXX=clang++ cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVELMORA_SANITIZE=ON \
  -DVELMORA_BENCH=OFF >/dev/null
cmake --build "$build" -j"$jobs"

export ASAN_OPTIONS=halt_on_error=1:abort_on_error=0:detect_leaks=1:exitcode=86
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
export LSAN_OPTIONS=suppressions=$PWD/scripts/ci/lsan.supp:print_suppressions=0
ctest --test-dir "$build" --output-on-failure -j"$jobs"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
names=()
pids=()
run() {  # NAME ARGS...: one headless run in its own data folder, in the background
  local name=$1
  shift
  mkdir -p "$work/$name"
  "$build/velmora" --headless --data-dir "$work/$name" "$@" >"$work/$name.log" 2>&1 &
  names+=("$name")
  pids+=($!)
}

for scene in rm_RevolutionMode_v2 rm_HeadButt rm_GameSpace; do
  run "autoplay-$scene" --seed 1 --autoplay --frames "$frames" --scene "$scene"
done
# One long session from the start-up wherever the touches lead, and one on each screen.
scripts/ci/random-script.sh 1 "$frames" >"$work/session.txt"
run "random-session" --seed 1 --frames "$frames" --script "$work/session.txt"
# The same with online services that never answer: the queue and the screens' last-fetched path.
run "random-session-services" --seed 1 --frames "$frames" --script "$work/session.txt" \
  --services http://127.0.0.1:9
screen_frames=$((frames / 5))
seed=2
for scene in rm_MainMenu_Rev rm_Options rm_Customize rm_Scores rm_Loc rm_ThankYou rm_MainMenu \
  rm_RevolutionMode_v2 rm_HeadButt rm_GameSpace; do
  scripts/ci/random-script.sh "$seed" "$screen_frames" >"$work/$scene.txt"
  run "random-$scene" --seed "$seed" --frames "$screen_frames" --scene "$scene" --script "$work/$scene.txt"
  seed=$((seed + 1))
done

fail=0
total=0
for i in "${!pids[@]}"; do
  if wait "${pids[$i]}"; then
    case ${names[$i]} in
      random-rm_*) total=$((total + screen_frames)) ;;
      *) total=$((total + frames)) ;;
    esac
  else
    echo "sanitize: ${names[$i]} failed:" >&2
    tail -n 40 "$work/${names[$i]}.log" >&2
    fail=1
  fi
done
if grep -l -E "runtime error|AddressSanitizer|LeakSanitizer" "$work"/*.log >/dev/null 2>&1; then
  echo "sanitize: a report was printed:" >&2
  grep -l -E "runtime error|AddressSanitizer|LeakSanitizer" "$work"/*.log >&2
  fail=1
fi
((fail == 0)) && echo "sanitize: ${#pids[@]} soak runs, $total frames, no report"
exit $fail
