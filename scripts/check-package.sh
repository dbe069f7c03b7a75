#!/usr/bin/env bash
# Installs the Debian package with apt, runs the installed game headless from
# a fresh data folder, checks that it found its shipped data, and removes the
# package again:  scripts/check-package.sh velmora_VERSION_amd64.deb [BUILT_BINARY]
# With BUILT_BINARY (the game of the build tree) the installed game must draw
# the options screen exactly as that one does; its texts come from data/.
set -euo pipefail
deb=$(realpath "${1:?usage: check-package.sh DEB [BUILT_BINARY]}")
ref=${2:-}
sudo_cmd=()
[ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
export DEBIAN_FRONTEND=noninteractive
work=$(mktemp -d)
cleanup() {
  "${sudo_cmd[@]}" apt-get remove -y -qq velmora >/dev/null 2>&1 || true
  rm -rf "$work"
}
trap cleanup EXIT

"${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "$deb" >"$work/apt.log" 2>&1 ||
  { cat "$work/apt.log" >&2; exit 1; }
game=$(command -v velmora) || { echo "check-package: no velmora on PATH after the install" >&2; exit 1; }
[ "$game" = /usr/bin/velmora ] || { echo "check-package: velmora is $game, not /usr/bin/velmora" >&2; exit 1; }

mkdir -p "$work/home"
HOME="$work/home" velmora --headless --frames 300 --data-dir "$work/fresh" ||
  { echo "check-package: the installed game did not exit 0" >&2; exit 1; }

if [ -n "$ref" ]; then
  shot=(--headless --seed 5 --frames 300 --scene rm_Options)
  HOME="$work/home" velmora "${shot[@]}" --data-dir "$work/a" --screenshot "$work/installed.png"
  "$ref" "${shot[@]}" --data-dir "$work/b" --screenshot "$work/built.png"
  cmp -s "$work/installed.png" "$work/built.png" ||
    { echo "check-package: the installed game draws its options screen differently (data not found?)" >&2; exit 1; }
fi
echo "check-package: $(basename "$deb") installs, runs and removes cleanly"
