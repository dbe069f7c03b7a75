#!/usr/bin/env bash
# Start-up to the first presented frame, windowed: the game against a bare SDL
# program of ours that opens the same window and presents once. Needs a
# display (run under xvfb-run on a machine without one).
#   bench/startup.sh [BUILD_DIR] [RUNS]
set -euo pipefail
build=${1:-build}
runs=${2:-9}
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cc -O2 -shared -fPIC -o "$work/first_present.so" "$here/first_present.c" -ldl
export FIRST_PRESENT_FILE="$work/stamp"

# Milliseconds from the exec to the first present of one run of "$@".
once() {
  rm -f "$FIRST_PRESENT_FILE"
  local t0
  t0=$(date +%s%N)
  LD_PRELOAD="$work/first_present.so" "$@" >/dev/null 2>&1 || true
  [ -s "$FIRST_PRESENT_FILE" ] || { echo "no frame presented by $1" >&2; exit 1; }
  echo $((($(cat "$FIRST_PRESENT_FILE") - t0) / 1000))
}
median() { sort -n | awk '{v[NR]=$1} END {print v[int((NR+1)/2)]}'; }

game=() bare=()
for ((i = 0; i < runs; i++)); do
  # A fresh data folder each run, as a first start.
  mkdir -p "$work/data$i"
  game+=("$(once "$build/velmora" --data-dir "$work/data$i")")
  bare+=("$(once "$build/bare_window")")
done
g=$(printf '%s\n' "${game[@]}" | median)
b=$(printf '%s\n' "${bare[@]}" | median)
echo "startup game_us ${game[*]}"
echo "startup bare_us ${bare[*]}"
awk -v g="$g" -v b="$b" 'BEGIN { printf "startup median game %.1f ms, bare %.1f ms, ratio %.2f\n", g / 1000, b / 1000, g / b }'
