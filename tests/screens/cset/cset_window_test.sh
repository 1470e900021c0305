#!/usr/bin/env bash
# The construction set in the real window, driven as a player would: from the
# title screen (key C) a level is built from nothing with the pointer and the
# keypad (a chickens tap, pipes laid from the keypad, a nest, an incubator and
# an exit from the command pipes' menu), the Test button plays it, Shift+F12
# saves it; after an undo and a redo Ctrl+Q asks about the unsaved change (Esc
# stays, Yes saves and leaves). coopla-tool must find the saved level complete
# and win it. Screenshots of the editor with a menu open, a tooltip and the debug
# overlay are kept in OUT_DIR.
#   cset_window_test.sh GAME_DIR OUT_DIR
set -u
game_dir=$1
out_dir=$2
[ -n "${DISPLAY:-}" ] || { echo "no DISPLAY: run through 'make test', which starts Xvfb"; exit 77; }
for tool in xwininfo xdotool import convert; do
  command -v "$tool" >/dev/null || { echo "missing $tool (x11-utils, xdotool, imagemagick)"; exit 77; }
done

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
# A window of the internal size, so that window and game pixels agree, and
# the system's pointer, which the library then follows exactly (its own
# pointer moves by scaled steps and warps the system's one to the middle).
printf '[DISPLAY]\niswindowed = 1\nwindowedmodesizemultiplier = 1\nattempttousehardwarecursor = 1\n' \
  >"$work/game/coopla.ini"

fail=0
check() { # description, condition
  if eval "$2"; then echo "ok: $1"; else echo "FAILED: $1"; fail=1; fi
}

(cd "$work/game" && exec ./coopla) >"$work/out.txt" 2>&1 &
pid=$!
wid=""
for _ in $(seq 200); do
  kill -0 "$pid" 2>/dev/null || break
  wid=$(xwininfo -root -tree 2>/dev/null | awk '/"Coopla/ {print $1; exit}')
  [ -n "$wid" ] && break
  sleep 0.1
done
check "the window opens" '[ -n "$wid" ]'
[ -n "$wid" ] || { cat "$work/out.txt"; exit 1; }
read -r wx wy < <(xwininfo -id "$wid" | awk '/Absolute upper-left X/ {x=$4} /Absolute upper-left Y/ {y=$4} END {print x, y}')
sleep 2

# Pointer and keys as a player uses them; the game reads them once a frame,
# so every press is held for a few frames.
at() {
  xdotool mousemove --window "$wid" "$1" "$2"
  sleep 0.15
}
click() { # x, y, [button]
  at "$1" "$2"
  xdotool mousedown "${3:-1}"; sleep 0.12; xdotool mouseup "${3:-1}"; sleep 0.25
}
press() {
  xdotool keydown "$1"; sleep 0.12; xdotool keyup "$1"; sleep 0.15
}
keyctrl() { xdotool keydown ctrl; press "$1"; xdotool keyup ctrl; sleep 0.3; }
square() { click $(($1 * 32 + 16)) $(($2 * 32 + 16)) "${3:-1}"; }
shot() {
  timeout 10 import -window root -crop "640x480+$wx+$wy" +repage "$out_dir/$1.png" 2>/dev/null
}
title() { timeout 5 xwininfo -id "$wid" 2>/dev/null | sed -n 's/.*"\(.*\)".*/\1/p' | head -1; }
# The command pipes' menu stands above its button at (88, 420): item cells of
# 40 pixels from (91, 97).
command_item() { # column, row
  click 108 440 3
  sleep 0.4
  click $((91 + $1 * 40 + 20)) $((97 + $2 * 40 + 20))
}

at 320 200
press c
sleep 1.5
at 320 240
check "the construction set is entered (title: $(title))" '[ "$(title)" = "Coopla constructionset - untitled" ]'
shot cset-start

row=6
click 108 440                    # command pipes: the chickens tap is their first object
square 0 $row
press KP_Right; press KP_Right   # pipes in (1, 6) and (2, 6)
command_item 0 2                 # the green nest
square 3 $row
press KP_Right
command_item 0 6                 # the green incubator
square 5 $row
for _ in $(seq 13); do press KP_Right; done
click 108 440 3                  # the menu once more, for its picture with
sleep 0.6                        # the exit's help text
at $((91 + 6 * 40 + 20)) $((97 + 40 + 20))
sleep 2.8
shot cset-menu
click $((91 + 6 * 40 + 20)) $((97 + 40 + 20))   # the exit
square 19 $row
check "the title marks the change (title: $(title))" '[ "$(title)" = "Coopla constructionset - untitled*" ]'

# The block menu's keys: three pipes dragged out with the right button,
# copied, pasted two rows lower, and the paste undone.
pixel_grey() { # x, y: a pipe's grey rather than the wood's brown
  local r b
  read -r r b < <(timeout 5 import -window root -crop "1x1+$((wx + $1))+$((wy + $2))" +repage \
    -format '%[fx:int(255*r)] %[fx:int(255*b)]' info: 2>/dev/null)
  [ -n "${r:-}" ] && [ $((r - b)) -lt 40 ] && [ $((b - r)) -lt 40 ]
}
at $((6 * 32 + 16)) $((row * 32 + 16)); xdotool mousedown 3; sleep 0.15
at $((8 * 32 + 16)) $((row * 32 + 16)); xdotool mouseup 3; sleep 0.2
keyctrl c
square 6 $((row + 3)) 3
at 300 380
keyctrl v
check "Ctrl+C and Ctrl+V paste the pipes" 'pixel_grey $((7 * 32 + 16)) $(((row + 3) * 32 + 16))'
keyctrl z
check "Ctrl+Z takes the paste back" '! pixel_grey $((7 * 32 + 16)) $(((row + 3) * 32 + 16))'

# A tooltip: the pointer rests on the Test button.
at 612 448
sleep 2.8
shot cset-tooltip
# The debug overlay while Tab is held.
at 300 300
xdotool keydown Tab; sleep 0.6
shot cset-debug
xdotool keyup Tab; sleep 0.2

# Test play: the game screen, then quit the level and come back.
at 300 300
press Return
sleep 2
shot cset-test-play
check "Test plays the level in the game screen (title: $(title))" '[ "$(title)" = "Coopla - untitled" ]'
press Escape; sleep 0.8
press Return; sleep 0.8         # yes, quit
press Return; sleep 1           # the result box
at 320 240
check "the construction set is back after the test (title: $(title))" \
  '[ "$(title)" = "Coopla constructionset - untitled*" ]'

xdotool keydown shift; press F12; xdotool keyup shift
sleep 0.5
check "Shift+F12 saved the group" 'grep -q "Saved the group to untitled.pmg" "$work/out.txt"'
check "the title shows it saved (title: $(title))" '[ "$(title)" = "Coopla constructionset - untitled" ]'
# Leaving with unsaved changes asks first: Esc cancels, Enter (Yes) saves
# and leaves. Undo and redo give back the saved level, marked changed.
keyctrl z
check "undo marks the change (title: $(title))" '[ "$(title)" = "Coopla constructionset - untitled*" ]'
keyctrl y
keyctrl q
shot cset-leave-question
press Escape; sleep 0.5
check "Esc on the question stays in the construction set (title: $(title))" \
  '[ "$(title)" = "Coopla constructionset - untitled*" ]'
saved_at=$(date -r "$work/game/untitled.pmg" +%s%N)
sleep 0.1
keyctrl q
press Return; sleep 1
check "Yes on the question saves again" '[ "$(date -r "$work/game/untitled.pmg" +%s%N)" != "$saved_at" ]'
check "Ctrl+Q leaves for the title screen (title: $(title))" '[[ "$(title)" != "Coopla constructionset"* ]]'
# Esc on the title screen ends the program; a hang is a failure, and the
# program is killed on the way out in any case.
press Escape
status=hang
for _ in $(seq 100); do
  if ! kill -0 "$pid" 2>/dev/null; then wait "$pid"; status=$?; pid=""; break; fi
  sleep 0.1
done
check "the game ends with status 0 (status $status)" '[ "$status" = 0 ]'

saved="$work/game/untitled.pmg"
check "the level file exists" '[ -f "$saved" ]'
checked=$("$work/game/coopla-tool" check "$saved" 2>&1)
check "coopla-tool finds the level complete ($checked)" 'grep -q "complete" <<<"$checked" && ! grep -q "incomplete" <<<"$checked"'
played=$("$work/game/coopla-tool" play "$saved" --level 1 --seed 1 2>&1)
check "coopla-tool play wins it ($played)" 'grep -q "^won" <<<"$played"'
echo "--- program output:"; cat "$work/out.txt"
echo "screenshots in $out_dir"
exit $fail
