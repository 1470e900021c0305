#!/usr/bin/env bash
# The front end in the real window, driven by keys as a player would: the
# title screen with its boards up, the about box, the group boards, the
# credits, and (from "coopla --finished GROUP") the group-finished screen.
# Each is captured at 640x480 into OUT_DIR and checked to show a picture of
# its own; both runs must end with status 0. Every X client call has a time
# limit and every wait a bound, so a busy or broken display fails the test
# instead of hanging it.
#   front_screenshots_test.sh GAME_DIR OUT_DIR
set -u
game_dir=$1
out_dir=$2
. "$(dirname "$0")/../../support/game_test_lib.sh"
need_display xwininfo xdotool import convert

work=$(mktemp -d)
pid=""
cleanup() {
  [ -n "$pid" ] && kill -KILL "$pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
cp -r "$game_dir"/. "$work/game"
export XDG_CONFIG_HOME="$work/config" HOME="$work/home"
mkdir -p "$XDG_CONFIG_HOME" "$HOME" "$out_dir"
# No capture of an earlier run stands in for a missing one.
rm -f "$out_dir"/{title,about,groups,credits,finished}.png
# A window of the internal size: the captures are the game's own pixels.
printf '[DISPLAY]\niswindowed = 1\nwindowedmodesizemultiplier = 1\n' >"$work/game/coopla.ini"

# Starts the game with arguments and waits for its window; sets wid.
start_game() {
  (cd "$work/game" && exec ./coopla "$@") >"$work/out.txt" 2>&1 &
  pid=$!
  wid=""
  local until=$((SECONDS + 30))
  while [ "$SECONDS" -lt "$until" ]; do
    kill -0 "$pid" 2>/dev/null || break
    # The start-up window is titled "... initialising..."; the screens' own title follows.
    wid=$(timeout 5 xwininfo -root -tree 2>/dev/null | awk '/"Coopla/ && !/initialising/ {print $1; exit}')
    [ -n "$wid" ] && return
    sleep 0.1
  done
  kill -0 "$pid" 2>/dev/null && return
  wait "$pid"
  echo "coopla $* ended with status $? before its window showed:"
  grep -v '^ALSA' "$work/out.txt"
  pid=""
}

# The pointer rests on the sky, away from every board. The library reads the
# pointer by its motion and keeps the X pointer at the window's middle, so
# the pointer is put there and then moved towards the top-left corner.
rest_pointer() {
  [ -n "$wid" ] || return
  timeout 5 xdotool mousemove --window "$wid" 320 240
  sleep 0.2
  timeout 5 xdotool mousemove --window "$wid" 40 40
  sleep 0.3
}

# A key held as long as a finger holds it: the game reads the keyboard once a
# frame, and a frame may come late on a busy machine.
press() {
  timeout 5 xdotool keydown "$1"
  sleep 0.25
  timeout 5 xdotool keyup "$1"
}

shot() { # name: the window's picture now
  local geometry
  [ -n "$wid" ] || return
  geometry=$(timeout 5 xwininfo -id "$wid" 2>/dev/null | awk '/Absolute upper-left X/ {x=$4} /Absolute upper-left Y/ {y=$4}
    /Width:/ {w=$2} /Height:/ {h=$2} END {print w "x" h "+" x "+" y}')
  timeout 20 import -window root -crop "$geometry" +repage "$out_dir/$1.png" 2>/dev/null
}

end_game() { # Esc until the program ends, 30 s at most; sets status
  status=hang
  [ -n "$pid" ] || return
  for i in $(seq 300); do
    if ! kill -0 "$pid" 2>/dev/null; then
      wait "$pid"
      status=$?
      pid=""
      return
    fi
    # Esc again now and then, in case a press went by between two frames.
    [ $((i % 30)) -eq 1 ] && press Escape
    sleep 0.1
  done
  kill -KILL "$pid" 2>/dev/null
  wait "$pid" 2>/dev/null
  pid=""
}

colours() { timeout 20 convert "$out_dir/$1.png" -format '%k' info: 2>/dev/null || echo 0; }
size() { timeout 20 convert "$out_dir/$1.png" -format '%wx%h' info: 2>/dev/null || echo none; }

start_game
check "the game's window came up" '[ -n "$wid" ]'
sleep 2.5
rest_pointer
shot title
press a
sleep 1
shot about
press Return
sleep 0.5
press p
sleep 3
shot groups
press b
sleep 2.5
press k
sleep 3
shot credits
press space
sleep 1
end_game
check "Esc on the title screen leaves with status 0 (status $status)" '[ "$status" = 0 ]'
grep -q "Bye bye" "$work/out.txt"
check "the game says goodbye" '[ $? -eq 0 ]'

start_game --finished levels/easy_gp.pmg
sleep 3
rest_pointer
shot finished
end_game
check "the group-finished screen closes with status 0 (status $status)" '[ "$status" = 0 ]'

for name in title about groups credits finished; do
  check "$name: 640x480 ($(size $name))" '[ "$(size $name)" = 640x480 ]'
  check "$name: a picture, not a flat fill ($(colours $name) colours)" '[ "$(colours $name)" -gt 30 ]'
done
sums=$(for name in title about groups credits finished; do md5sum <"$out_dir/$name.png"; done | sort -u | wc -l)
check "five different pictures ($sums)" '[ "$sums" -eq 5 ]'
[ $fail -eq 0 ] || { echo "--- program output:"; cat "$work/out.txt"; }
exit $fail
