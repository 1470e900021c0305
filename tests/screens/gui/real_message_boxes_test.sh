#!/usr/bin/env bash
# The real program in a window shows its messages in the toolkit's boxes:
# a group file named on the command line that does not exist gives the
# "Oopsie" box, which Enter closes; leaving the GUI gallery asks with a Yes/No
# box, which Enter answers. Screenshots of both are kept in the second
# argument's directory.
set -u
game_dir=$1
shots=${2:-$(mktemp -d)}
title="Coopla 0.3.0.0 - initialising..."
. "$(dirname "$0")/../../support/game_test_lib.sh"
need_display xwininfo xdotool import convert

work=$(mktemp -d)
pid=""
cleanup() {
  [ -n "$pid" ] && kill "$pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
mkdir -p "$shots"
# Pictures of an earlier run must not stand in for missing ones.
rm -f "$shots"/oopsie.png "$shots"/after-oopsie.png "$shots"/gallery.png "$shots"/confirm-quit.png
cp -r "$game_dir"/. "$work"/
cat > "$work/coopla.ini" <<'INI'
[DISPLAY]
iswindowed = 1
windowedmodesizemultiplier = 1
INI

# Waits for the window and gives its id; empty if the program ended first.
window_id() {
  local info
  for _ in $(seq 100); do
    kill -0 "$pid" 2>/dev/null || return
    info=$(timeout 5 xwininfo -name "$title" 2>/dev/null) && { awk '/Window id:/ {print $4}' <<<"$info"; return; }
    sleep 0.1
  done
}

# The keyboard goes to the window under the pointer (no window manager). A key
# is held for a moment: the program reads the keyboard once per pass.
press() { # window, key
  xdotool mousemove --window "$1" 20 20 >/dev/null 2>&1
  xdotool keydown "$2"; sleep 0.3; xdotool keyup "$2"
}

shot() { # window, file
  timeout 10 import -window "$1" "$shots/$2" 2>/dev/null
}

# The colour of the box's face at the centre of the window, as "r,g,b".
centre_colour() { # file
  convert "$shots/$1" -crop 1x1+320+240 -format '%[fx:int(255*r)],%[fx:int(255*g)],%[fx:int(255*b)]' info: 2>/dev/null
}

# The program's exit status, or 124 when it still runs after that many
# seconds (it is stopped then).
wait_exit() { # seconds
  for _ in $(seq $(($1 * 10))); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
  if kill -0 "$pid" 2>/dev/null; then
    kill "$pid"; wait "$pid" 2>/dev/null; pid=""; return 124
  fi
  wait "$pid"; local status=$?; pid=""; return $status
}

# 1. The missing group file. After the box the program goes on to the title
# screen (or leaves, while there is none).
(cd "$work" && exec ./coopla missing-file.pmg) >"$work/out1.txt" 2>&1 &
pid=$!
id=$(window_id)
check "the window opens" '[ -n "$id" ]'
if [ -n "$id" ]; then
  sleep 2
  shot "$id" oopsie.png
  box=$(centre_colour oopsie.png)
  check "the box is on screen (centre pixel $box)" '[ -n "$box" ] && [ "$box" != "0,0,0" ]'
  check "the program waits for the box" 'kill -0 "$pid" 2>/dev/null'
  press "$id" Return
  sleep 2
  if kill -0 "$pid" 2>/dev/null; then
    shot "$id" after-oopsie.png
    after=$(centre_colour after-oopsie.png)
    check "Enter closed the box (centre pixel $after)" '[ -n "$after" ] && [ "$after" != "$box" ]'
  fi
fi
wait_exit 3; status=$?
check "the program went on without error (status $status)" '[ $status -eq 0 ] || [ $status -eq 124 ]'
check "the message was a box, not printed" '! grep -q "Level group file does not exist!" "$work/out1.txt"'

# 2. Leaving asks first.
start_gallery() {
  (cd "$work" && exec ./coopla --gui-gallery) >"$work/out2.txt" 2>&1 &
  pid=$!
  id=$(window_id)
}
start_gallery
check "the gallery opens" '[ -n "$id" ]'
[ -n "$id" ] || grep -v '^ALSA' "$work/out2.txt"
if [ -n "$id" ]; then
  sleep 2
  shot "$id" gallery.png
  press "$id" Escape
  sleep 1
  shot "$id" confirm-quit.png
  before=$(centre_colour gallery.png)
  after=$(centre_colour confirm-quit.png)
  check "a box stands over the gallery ($before, then $after)" '[ -n "$before" ] && [ -n "$after" ] && [ "$before" != "$after" ]'
  check "the program waits for the answer" 'kill -0 "$pid" 2>/dev/null'
  press "$id" Return
fi
wait_exit 10; status=$?
check "Yes leaves with status 0 (status $status)" '[ $status -eq 0 ]'
check "the question was a box, not printed" '! grep -q "Quit confirmation" "$work/out2.txt"'
echo "screenshots in $shots"
exit $fail
