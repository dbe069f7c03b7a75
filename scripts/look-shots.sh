#!/usr/bin/env bash
# Takes a headless screenshot of every screen of the game, as a new player
# would reach it, into OUTDIR (one PNG a screen), to look at a change of the
# game's look before and after:
#   scripts/look-shots.sh build/velmora /tmp/shots [LANGUAGE_NUMBER]
set -euo pipefail
bin=$(realpath "${1:?usage: look-shots.sh VELMORA_BINARY OUTDIR [LANGUAGE]}")
out=${2:?usage: look-shots.sh VELMORA_BINARY OUTDIR [LANGUAGE]}
lang=${3:-0}
mkdir -p "$out"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
n=0
# shot NAME FRAME BUCKS SCRIPT_LINES ARGS...: a fresh data folder each time.
shot() {
  local name=$1 frame=$2 bucks=$3 lines=$4
  shift 4
  n=$((n + 1))
  local data="$work/$n"
  mkdir -p "$data"
  echo "$lang 0 0 0 0 0 0 0 0 0 0 0 0 0 ${SIGNED_IN:-1} 1 0 0 0 0 0" >"$data/Settings.ini"
  echo "$bucks ${BEST:-0} 0 0 0 0 0 0" >"$data/Score.ini"
  printf '%b' "$lines" >"$data/input.script"
  "$bin" --headless --seed 1 --data-dir "$data" --script "$data/input.script" \
    --frames "$((frame + 1))" --screenshot "$out/$name.png@$frame" "$@" >/dev/null 2>&1 || echo "failed: $name" >&2
}
SIGNED_IN=0 shot splash 300 0 ""
SIGNED_IN=0 shot signin_prompt 200 0 "at 60 tap 640 450\n" --os android
shot main_menu 60 0 "" --scene rm_MainMenu_Rev
shot mode_picker 90 0 "at 40 tap 220 215\n" --scene rm_MainMenu_Rev
shot shop_entry 60 0 "" --scene rm_Customize
shot shop_runners 100 0 "at 40 tap 220 200\n" --scene rm_Customize
shot shop_confirm 160 5000 "at 40 tap 220 200\nat 100 tap 600 300\n" --scene rm_Customize
shot shop_bought 190 5000 "at 40 tap 220 200\nat 100 tap 600 300\nat 170 tap 450 491\n" --scene rm_Customize
shot shop_not_enough 160 0 "at 40 tap 220 200\nat 100 tap 600 300\n" --scene rm_Customize
shot options 60 0 "" --scene rm_Options
shot scores 60 0 "" --scene rm_Scores
shot thanks 60 0 "" --scene rm_ThankYou
shot languages 60 0 "" --scene rm_Loc
shot legacy_title 60 0 "" --scene rm_MainMenu
shot blitz_tutorial 150 0 "" --scene rm_RevolutionMode_v2
shot blitz_stage3 2400 0 "" --scene rm_RevolutionMode_v2 --autoplay
shot blitz_summary 3000 0 "" --scene rm_RevolutionMode_v2 --autoplay=intro
# The built-in player through the intro, then keys in stage 3 until the goats are gone: a first best.
best=$(for f in $(seq 1100 6 1694); do k=(Q O A L); echo "at $f key ${k[$(((f / 6) % 4))]}"; done)
shot blitz_summary_best 3000 0 "$best\n" --scene rm_RevolutionMode_v2 --autoplay=intro
shot pause 120 0 "at 100 key ESCAPE\n" --scene rm_RevolutionMode_v2
shot classic_gameover 900 0 "" --scene rm_GameSpace
# Keys that keep the goats going for a while: a first best.
keys=$(for f in $(seq 30 11 700); do k=(Q O A L); echo "at $f key ${k[$(((f / 11) % 4))]}"; done)
shot classic_gameover_best 900 0 "$keys\n" --scene rm_GameSpace
shot versus_hit 919 0 "" --scene rm_HeadButt --autoplay=bottom
shot versus_winner 2400 0 "" --scene rm_HeadButt --autoplay=bottom
