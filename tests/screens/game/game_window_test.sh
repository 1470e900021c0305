#!/usr/bin/env bash
# Plays showcase level 7 ("Level crossing") in the real window with the
# pointer, through the debug start "coopla --play": switch the interchange at
# once, let the egg out of the delay about 17 seconds later (some 1000 ticks
# at the level's speed 60; much earlier, the hatched chicken comes too
# soon). The level must end won, its replay must be kept in the player's
# data directory, and coopla-tool play must end that replay the same way on
# the same tick.
#
# Usage: game_window_test.sh GAME_DIR [SHOTS_DIR]
# With SHOTS_DIR the window is captured at the start, in the middle and
# during the close-down into SHOTS_DIR as game-start.png, game-middle.png
# and game-close-down.png.
#
# Every wait has a bound and every X client call a time limit: on a busy
# machine the test may fail, but it never hangs.
set -u
game_dir=$1
shots=${2:-}
. "$(dirname "$0")/../../support/game_test_lib.sh"
need_display xdotool import convert

work=$(mktemp -d)
pid=""
cleanup() {
  if [ -n "$pid" ]; then kill -CONT "$pid" 2>/dev/null; kill "$pid" 2>/dev/null; fi
  rm -rf "$work"
}
trap cleanup EXIT
mkdir -p "$work/config/coopla" "$work/data"
cat > "$work/config/coopla/coopla.ini" <<'INI'
[DISPLAY]
iswindowed = 1
windowedmodesizemultiplier = 2
[AUDIO]
enablesoundeffects = 0
enablemusic = 0
INI
export XDG_CONFIG_HOME=$work/config XDG_DATA_HOME=$work/data

"$game_dir/coopla" --play "$game_dir/levels/showcase.pmg" 7 >"$work/out.txt" 2>&1 &
pid=$!
id=""
for _ in $(seq 1 100); do
  id=$(timeout 5 xdotool search --name "^Coopla - " 2>/dev/null | head -1)
  [ -n "$id" ] && break
  sleep 0.2
done
check "the game window opened" '[ -n "$id" ]'
[ -n "$id" ] || { cat "$work/out.txt"; exit 1; }

# The window is twice the internal picture: square (x, y) is at window pixel
# 2 * (32x + 16, 32y + 16).
square() { echo $((2 * (32 * $1 + 16))) $((2 * (32 * $2 + 16))); }
press_at() { # window x, y: a press long enough for the game to see it
  # The game reads its input once a frame, and a frame comes late on a busy
  # machine; a longer hold is still one press.
  timeout 5 xdotool mousemove --window "$id" "$1" "$2"
  sleep 0.1
  timeout 5 xdotool mousedown 1
  sleep 0.2
  timeout 5 xdotool mouseup 1
}
shot() { # name: the window, with the game held still for the moment
  kill -STOP "$pid" 2>/dev/null
  timeout 10 import -window "$id" "$shots/$1"
  kill -CONT "$pid" 2>/dev/null
}
# The play area's top-left corner turns black when the close-down begins.
corner_black() {
  local c
  c=$(timeout 5 import -window "$id" -crop 1x1+6+6 +repage -format '%[fx:int(255*(r+g+b))]' info: 2>/dev/null)
  [ "${c:-1}" = 0 ]
}

sleep 1
[ -n "$shots" ] && shot game-start.png
press_at $(square 8 1)                     # switch the interchange before the chicken gets there
started=$(date +%s.%N)
since() { awk -v s="$started" -v n="$(date +%s.%N)" 'BEGIN { print n - s }'; }
later_than() { awk -v t="$(since)" -v w="$1" 'BEGIN { exit !(t >= w) }'; }
# The delay, a few times in case a press is lost; an empty delay ignores it.
for at in 16.0 16.8 17.6; do
  while ! later_than "$at"; do sleep 0.05; done
  press_at $(square 4 1)
done
middle_taken=""
while kill -0 "$pid" 2>/dev/null && ! later_than 60; do
  if [ -n "$shots" ] && [ -z "$middle_taken" ] && later_than 25; then
    shot game-middle.png
    middle_taken=1
  fi
  if corner_black; then
    [ -n "$shots" ] && shot game-close-down.png
    break
  fi
  sleep 0.05
done
sleep 2
# The result box: Enter presses its button; then the program leaves. Enter
# again until it has, for 30 seconds at most.
timeout 5 xdotool mousemove --window "$id" 320 400
status=hang
for _ in $(seq 30); do
  if ! kill -0 "$pid" 2>/dev/null; then
    wait "$pid"
    status=$?
    pid=""
    break
  fi
  timeout 5 xdotool keydown Return; sleep 0.2; timeout 5 xdotool keyup Return
  sleep 1
done
if [ -n "$pid" ]; then kill -KILL "$pid" 2>/dev/null; wait "$pid" 2>/dev/null; pid=""; fi
out=$(grep -v '^ALSA' "$work/out.txt")
echo "--- program output:"; echo "$out"
check "the program closes with status 0 (status $status)" '[ "$status" = 0 ]'
result=$(grep -E '^(won|failed|timeout|quit) ' <<<"$out")
check "the level was won ($result)" '[[ "$result" == won* ]]'
kept=$(sed -n 's/^replay kept: //p' <<<"$out")
check "the replay was kept in the data directory ($kept)" '[ -f "$kept" ] && [[ "$kept" == "$work/data/coopla/replays/"* ]]'
if [ -f "$kept" ]; then
  echo "--- replay:"; cat "$kept"
  ticks=$(sed -n 's/.* ticks=\([0-9]*\).*/\1/p' <<<"$result")
  remaining=$(sed -n 's/.* remaining=\([0-9]*\).*/\1/p' <<<"$result")
  headless=$(timeout 30 "$game_dir/coopla-tool" play "$game_dir/levels/showcase.pmg" --level 7 --inputs "$kept")
  echo "coopla-tool play: $headless"
  check "coopla-tool play ends the replay won on the same tick" \
    '[[ "$headless" == "won ticks=$ticks "* ]] && [[ "$headless" == *" remaining=$remaining "* ]]'
fi
exit $fail
