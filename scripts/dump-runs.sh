#!/usr/bin/env bash
# Plays long seeded headless runs of every mode with the built-in player and
# writes their final --dump-state and --dump-entities into OUTDIR, one pair a
# run. Two builds play the same game when `diff -r` finds nothing between
# their folders:
#   scripts/dump-runs.sh build/velmora /tmp/before
#   ... change, rebuild ...
#   scripts/dump-runs.sh build/velmora /tmp/after && diff -r /tmp/before /tmp/after
set -euo pipefail
bin=${1:?usage: dump-runs.sh VELMORA_BINARY OUTDIR [FRAMES]}
out=${2:?usage: dump-runs.sh VELMORA_BINARY OUTDIR [FRAMES]}
frames=${3:-20000}
scenes=(rm_RevolutionMode_v2 rm_HeadButt rm_GameSpace rm_MainMenu_Rev rm_Customize)
seeds=(1 7 42)
mkdir -p "$out"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
pids=()
for scene in "${scenes[@]}"; do
  for seed in "${seeds[@]}"; do
    name="$scene-$seed"
    mkdir -p "$work/$name"
    # A fresh data folder each run, so no run sees another's saves.
    "$bin" --headless --seed "$seed" --autoplay --frames "$frames" --scene "$scene" \
      --data-dir "$work/$name" --dump-state "$out/$name.state" \
      --dump-entities "$out/$name.entities" >/dev/null 2>&1 &
    pids+=($!)
  done
done
# The two runs with scenery in the other environments (Sketchy 1, Pixel City
# 2), chosen as a saved setting: language, sound, record, intro, environment.
for env in 1 2; do
  for scene in rm_RevolutionMode_v2 rm_HeadButt; do
    name="$scene-env$env-7"
    mkdir -p "$work/$name"
    echo "0 0 0 0 $env" >"$work/$name/Settings.ini"
    "$bin" --headless --seed 7 --autoplay --frames "$frames" --scene "$scene" \
      --data-dir "$work/$name" --dump-state "$out/$name.state" \
      --dump-entities "$out/$name.entities" >/dev/null 2>&1 &
    pids+=($!)
  done
done
fail=0
for p in "${pids[@]}"; do wait "$p" || fail=1; done
# The whole first session too: start-up, splash and sign-in prompt, no scene jump.
mkdir -p "$work/boot"
"$bin" --headless --seed 3 --autoplay --frames "$frames" --data-dir "$work/boot" \
  --dump-state "$out/boot-3.state" --dump-entities "$out/boot-3.entities" >/dev/null 2>&1 || fail=1
exit $fail
