#!/usr/bin/env bash
# The game and a real velmora-services on SQLite, end to end, all headless
# and deterministic (a headless game waits for each answer it asked for):
#   1. a fresh player accepts the sign-in prompt, plays a Blitz run to its end
#      and posts it; the board holds that score under that player's name;
#   2. the same with the server down from the sign-in to the run's end: the
#      player is made and the run posted at the next start, once;
#   3. a Classic best goes to the Classic board;
#   4. the leaderboards screen over the options screen shows the top 10 and
#      the player's rank among its neighbours (SHOTS=DIR keeps the pictures).
# usage: game-with-services.sh BUILD_DIR
set -euo pipefail
build=$(cd "${1:?usage: game-with-services.sh BUILD_DIR}" && pwd)
game="$build/velmora"
server="$build/velmora-services"
work=$(mktemp -d)
pid=
cleanup() {
  [ -n "$pid" ] && kill "$pid" 2>/dev/null && wait "$pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAIL: $*" >&2; [ -f "$work/server.log" ] && tail -20 "$work/server.log" >&2; exit 1; }

port=$(python3 -c 'import socket; s=socket.socket(); s.bind(("127.0.0.1",0)); print(s.getsockname()[1])')
url="http://127.0.0.1:$port"

start_server() {
  "$server" --listen "127.0.0.1:$port" --db "sqlite:$work/services.sqlite" >>"$work/server.log" 2>&1 &
  pid=$!
  for _ in $(seq 100); do
    curl -sf "$url/v1/health" >/dev/null && return 0
    sleep 0.1
  done
  fail "velmora-services did not start"
}
stop_server() {
  kill "$pid"
  wait "$pid" 2>/dev/null || true
  pid=
}

# Random key taps from a fixed seed: they end a run in its first minute.
keys() { # SEED FRAMES KEYS -> script on stdout
  python3 - "$@" <<'PY'
import random, sys
r = random.Random(int(sys.argv[1]))
f, end, keys = 20, int(sys.argv[2]), sys.argv[3].split(",")
while f < end:
    k = r.choice(keys)
    print(f"at {f} key {k}\nat {f + 1 + r.randrange(6)} keyup {k}")
    f += 3 + r.randrange(9)
PY
}
field() { grep "^$2=" "$1" | cut -d= -f2; }
player_name() { grep '^name ' "$1/OnlineServices.txt" | cut -d' ' -f2-; }
# The board's entries as "name score" lines.
board() { # BOARD [QUERY]
  curl -sf "$url/v1/leaderboards/$1?limit=100${2:+&$2}" |
    python3 -c 'import json,sys; [print(e["name"], e["score"]) for e in json.load(sys.stdin)["entries"]]'
}

# Whether the board has the line "NAME SCORE" (grep reads all of it: no broken pipe).
on_board() { grep -qx "$2" <<<"$(board "$1")"; }

# The splash is tapped, then the sign-in prompt's confirm.
printf 'at 300 tap 640 400\nat 430 tap 854 268\n' >"$work/signin.script"
sign_in() { # DIR
  mkdir -p "$1"
  "$game" --headless --seed 1 --frames 520 --data-dir "$1" --services "$url" --script "$work/signin.script" \
    --dump-state "$1/signin.state" 2>>"$1/stderr"
  [ "$(field "$1/signin.state" GoogleSignInPass)" = 0 ] || fail "the prompt was not accepted in $1"
}
blitz() { # DIR KEYSEED [more options]
  local dir=$1 seed=$2
  shift 2
  keys "$seed" 4000 Q,O,A,L >"$dir/blitz.script"
  # The intro is behind the player (the fourth setting), so the run is a whole one.
  sed -i '4s/.*/1/' "$dir/Settings.ini"
  "$game" --headless --seed 3 --os android --scene rm_RevolutionMode_v2 --frames 4000 --data-dir "$dir" \
    --services "$url" --script "$dir/blitz.script" --dump-state "$dir/blitz.state" "$@" 2>>"$dir/stderr"
  [ "$(field "$dir/blitz.state" Pause)" = 1 ] || fail "the Blitz run in $dir did not end: $(grep -E "^(Scene|Frame|Pause|Stage)=" "$dir/blitz.state" | tr "\n" " ")"
  field "$dir/blitz.state" HighScoreBlitz1
}

start_server

# 1. Sign in, a Blitz run, its score on the board under the player's name.
a="$work/a"
sign_in "$a"
grep -q '^token ' "$a/OnlineServices.txt" || fail "no player was made at the sign-in"
name_a=$(player_name "$a")
score_a=$(blitz "$a" 3)
[ "$score_a" -gt 0 ] || fail "the Blitz run scored nothing"
on_board blitz "$name_a $score_a" || fail "the Blitz board lacks '$name_a $score_a': $(board blitz)"
! grep -q '^item' "$a/OnlineServices.txt" || fail "something is still queued in $a"
echo "ok 1: Blitz $score_a posted by $name_a"

# 2. The server is down from the sign-in to the run's end: both wait in the
#    queue, and go out in order at the next start, the run once.
b="$work/b"
stop_server
sign_in "$b"
score_b=$(blitz "$b" 8)
[ "$score_b" -gt 0 ] || fail "the second Blitz run scored nothing"
grep -q '^item player' "$b/OnlineServices.txt" || fail "the sign-in is not queued"
grep -q "^item run blitz $score_b " "$b/OnlineServices.txt" || fail "the run is not queued"
start_server
runs_before=$(grep -c 'POST /v1/runs' "$work/server.log" || true)
"$game" --headless --frames 5 --data-dir "$b" --services "$url" 2>>"$b/stderr"
name_b=$(player_name "$b")
[ -n "$name_b" ] || fail "no player was made when the server came back"
on_board blitz "$name_b $score_b" || fail "the Blitz board lacks '$name_b $score_b': $(board blitz)"
! grep -q '^item' "$b/OnlineServices.txt" || fail "something is still queued in $b"
"$game" --headless --frames 5 --data-dir "$b" --services "$url" 2>>"$b/stderr"
runs_after=$(grep -c 'POST /v1/runs' "$work/server.log")
[ $((runs_after - runs_before)) = 1 ] || fail "the queued run went out $((runs_after - runs_before)) times"
echo "ok 2: Blitz $score_b posted by $name_b at the next start, once"

# 3. A Classic best.
keys 5 6000 Q,O,A,L,SPACE >"$a/classic.script"
"$game" --headless --seed 5 --scene rm_GameSpace --frames 6000 --data-dir "$a" --services "$url" \
  --script "$a/classic.script" --dump-state "$a/classic.state" 2>>"$a/stderr"
score_c=$(field "$a/classic.state" HighScoreClassic1)
[ "$score_c" -gt 0 ] || fail "the Classic run scored nothing"
on_board classic "$name_a $score_c" || fail "the Classic board lacks '$name_a $score_c': $(board classic)"
echo "ok 3: Classic $score_c posted by $name_a"

# 4. Eleven more players, then the boards screen of the first one.
for i in 4 5 6 7 9 11 13 22 23 24 25; do
  d="$work/p$i"
  sign_in "$d"
  [ "$(blitz "$d" "$i")" -gt 0 ] || fail "the Blitz run of key seed $i scored nothing"
done
[ "$(board blitz | wc -l)" = 13 ] || fail "the other players' runs are not all on the board: $(board blitz)"
rank_a=$(curl -sf -H "Authorization: Bearer $(grep '^token ' "$a/OnlineServices.txt" | cut -d' ' -f2)" \
  "$url/v1/leaderboards/blitz?around=me&limit=5" | python3 -c 'import json,sys; print(json.load(sys.stdin)["me"]["rank"])')
# The options screen's leaderboard button opens the screen over it (its
# parts are in the entity dump while it is up), and Escape closes it.
printf 'at 60 tap 930 250\nat 160 key ESCAPE\n' >"$work/boards.script"
"$game" --headless --frames 120 --scene rm_Options --data-dir "$a" --services "$url" --script "$work/boards.script" \
  --screenshot "$work/boards.png" --dump-entities "$a/open.entities" 2>>"$a/stderr"
grep -q '^ServicesBoards ' "$a/open.entities" || fail "the boards screen did not open"
grep -q '^ServicesButton_rename ' "$a/open.entities" || fail "the boards screen offers no name change"
"$game" --headless --frames 200 --scene rm_Options --data-dir "$a" --services "$url" --script "$work/boards.script" \
  --screenshot "$work/closed.png" --dump-entities "$a/closed.entities" --dump-state "$a/closed.state" 2>>"$a/stderr"
! grep -q '^Services' "$a/closed.entities" || fail "Escape did not close the boards screen"
[ "$(field "$a/closed.state" Scene)" = rm_Options ] || fail "Escape went past the boards screen to the game"
# The scores screen's achievements button opens the achievements screen.
printf 'at 60 tap 170 525\n' >"$work/achievements.script"
"$game" --headless --frames 120 --scene rm_Scores --data-dir "$a" --services "$url" \
  --script "$work/achievements.script" --screenshot "$work/achievements.png" --dump-entities "$a/ach.entities" \
  2>>"$a/stderr"
grep -q '^ServicesAchievements ' "$a/ach.entities" || fail "the achievements screen did not open"
if [ -n "${SHOTS:-}" ]; then mkdir -p "$SHOTS" && cp "$work"/*.png "$SHOTS/"; fi
echo "ok 4: the boards screen, $name_a ranked $rank_a among $(board blitz | wc -l)"
