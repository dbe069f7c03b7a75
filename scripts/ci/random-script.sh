#!/usr/bin/env bash
# Writes a --script of random play: taps anywhere on the screen, presses held
# for a while with up to three fingers, drags released elsewhere, and keys,
# over FRAMES frames. The same SEED gives the same script.
#   scripts/ci/random-script.sh SEED FRAMES > session.txt
set -euo pipefail
seed=${1:?usage: random-script.sh SEED FRAMES}
frames=${2:?usage: random-script.sh SEED FRAMES}
awk -v seed="$seed" -v frames="$frames" 'BEGIN {
  srand(seed)
  split("SPACE ESCAPE ENTER BACK P LEFT RIGHT UP DOWN TAB A F1 F11", keys, " ")
  nkeys = 13
  f = 1
  while (f <= frames) {
    x = int(rand() * 1280); y = int(rand() * 720)
    r = rand()
    if (r < 0.70) {
      printf "at %d tap %d %d\n", f, x, y
    } else if (r < 0.90) {
      finger = int(rand() * 3)
      hold = 1 + int(rand() * 90)
      printf "at %d press %d %d %d\n", f, x, y, finger
      printf "at %d release %d %d %d\n", f + hold, int(rand() * 1280), int(rand() * 720), finger
    } else {
      printf "at %d key %s\n", f, keys[1 + int(rand() * nkeys)]
    }
    f += 1 + int(rand() * 40)
  }
}'
