#!/usr/bin/env bash
# A first session in the window, with --frame-times: the splash and its
# sign-in question declined, the menu, then each mode played by its built-in
# player for 20 s. Prints, per part, the frames and the longest frame's work
# (logic + drawing + preparation, in ms), the longest present (which waits
# for the display where it has vsync), and how many frames' work passed 8 ms.
# Needs a display (run under xvfb-run on a machine without one).
#   bench/session.sh [BUILD_DIR]
set -euo pipefail
build=${1:-build}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# The title sign rests at the bottom middle after about 2 s; "not now" to
# the question that follows; then the menu for a few seconds.
cat >"$work/boot.script" <<'SCRIPT'
at 150 tap 640 400
at 260 tap 700 491
SCRIPT

summary() {
  awk -v part="$1" 'NR > 1 {
      work = ($3 + $4 + $6) / 1000; present = $5 / 1000; n++
      if (work > maxWork) { maxWork = work; at = $1 }
      if (present > maxPresent) maxPresent = present
      if (work > 8) over++
    }
    END { printf "session %-22s frames %5d  longest work %6.2f ms (frame %d)  longest present %6.2f ms  over 8 ms: %d\n",
                 part, n, maxWork, at, maxPresent, over + 0 }' "$2"
}

"$build/velmora" --data-dir "$work/data" --seed 5 --script "$work/boot.script" --frames 600 \
  --frame-times "$work/boot.times" >/dev/null 2>&1
summary "splash-and-menu" "$work/boot.times"
for scene in rm_RevolutionMode_v2 rm_HeadButt rm_GameSpace; do
  "$build/velmora" --data-dir "$work/data" --seed 5 --scene "$scene" --autoplay --frames 1200 \
    --frame-times "$work/$scene.times" >/dev/null 2>&1
  summary "$scene" "$work/$scene.times"
done
