#!/usr/bin/env bash
# Captures what the game plays through SDL's disk audio driver, in a window on
# a virtual display, and prints the levels of each capture:
#   music   the main menu, music alone
#   effects Blitz and Versus with the built-in player, music muted
#   mix     the same with music: the master mix
#   lost    Classic left alone until a goat is lost, music muted
#   scripts/measure-sound.sh build/velmora /tmp/levels [DISPLAY_NUMBER]
set -euo pipefail
bin=$(realpath "${1:?usage: measure-sound.sh VELMORA_BINARY OUTDIR [DISPLAY]}")
out=${2:?usage: measure-sound.sh VELMORA_BINARY OUTDIR [DISPLAY]}
display=${3:-96}
here=$(dirname "$(realpath "$0")")
mkdir -p "$out"
# Settings.ini with MusicMute (the 14th number) set and everything else as new.
muted="0 0 0 0 0 0 0 0 0 0 0 0 0 1 0 0 0 0 0 0 0"
capture() {  # name frames settings args...
  local name=$1 frames=$2 settings=$3
  shift 3
  local data="$out/$name.data"
  rm -rf "$data" && mkdir -p "$data"
  [ -n "$settings" ] && echo "$settings" > "$data/Settings.ini"
  SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$out/$name.raw" \
    xvfb-run -n "$display" -s "-screen 0 1280x720x24" \
    "$bin" --seed 5 --frames "$frames" --data-dir "$data" "$@" >/dev/null 2>&1
  echo "== $name"
  python3 "$here/sound_levels.py" "$out/$name.raw" 1 ${SOUND_LEVELS_ARGS:-}
}
capture music 1500 "" --scene rm_MainMenu_Rev
capture effects-blitz 3600 "$muted" --scene rm_RevolutionMode_v2 --autoplay
capture effects-versus 3600 "$muted" --scene rm_HeadButt --autoplay
capture mix-blitz 3600 "" --scene rm_RevolutionMode_v2 --autoplay
capture mix-versus 3600 "" --scene rm_HeadButt --autoplay
capture lost 900 "$muted" --scene rm_GameSpace
# A pause and a resume in Blitz, music on: its fade and the ducked music.
printf 'at 600 key ESCAPE\nat 840 key ESCAPE\n' >"$out/pause.script"
SOUND_LEVELS_ARGS=--pause capture pause 1200 "" --scene rm_RevolutionMode_v2 --autoplay --script "$out/pause.script"
