#!/usr/bin/env bash
# The construction set in the real window, driven as a level designer would:
# from the title screen (key C) level 1 is built from nothing with the pointer
# and the keypad (a chickens tap, pipes laid from the keypad, a nest, an
# incubator and an exit from the command pipes' menu); a pasted block is
# undone, redone and undone again; the information dialog (Ctrl+P) gets a
# level name, a password and a time limit typed in. A block of level 1 is
# copied from the block menu, the group menu's New Level makes level 2 and
# the block is pasted there; Ctrl+E and the select dialog go back to level 1,
# which the Test button plays. The group menu's Save group asks the file
# selector for the untitled group's file (two.pmg), Ctrl+S saves again and
# leaves the first save as the backup. After one more change Ctrl+Q asks
# about it (Esc stays, Yes saves and leaves). coopla-tool must find two
# levels with what was typed and pasted, and win level 1. Screenshots of the
# editor with a menu open, a tooltip, the debug overlay, the group menu, the
# select dialog and the filled-in information dialog are kept in OUT_DIR.
#   cset_window_test.sh GAME_DIR OUT_DIR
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
# A window of the internal size, so that window and game pixels agree, and
# the system's pointer, which the library then follows exactly (its own
# pointer moves by scaled steps and warps the system's one to the middle).
# Page flipping, the default for such a window, so that the library's
# dialogs are seen to draw on the page that shows. Tooltips after half a
# second, not two.
cat >"$work/game/coopla.ini" <<'INI'
[DISPLAY]
iswindowed = 1
windowedmodesizemultiplier = 1
attempttousehardwarecursor = 1
[GUI]
tooltiptimetodisplay = 30
INI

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

# Pointer and keys as a designer uses them; the game reads them once a
# frame, so every press is held for a few frames.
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
# Text into a dialog's entry, each key held like any other.
type_text() {
  local i c
  for ((i = 0; i < ${#1}; i++)); do
    c=${1:i:1}
    case $c in
      " ") c=space ;;
      .) c=period ;;
      /) c=slash ;;
    esac
    xdotool keydown "$c"; sleep 0.1; xdotool keyup "$c"; sleep 0.03
  done
}
erase() { # count: BackSpace in a dialog's entry
  local i
  for ((i = 0; i < $1; i++)); do xdotool keydown BackSpace; sleep 0.1; xdotool keyup BackSpace; sleep 0.03; done
}
shot() {
  timeout 10 import -window root -crop "640x480+$wx+$wy" +repage "$out_dir/$1.png" 2>/dev/null
}
title() { timeout 5 xwininfo -id "$wid" 2>/dev/null | sed -n 's/.*"\(.*\)".*/\1/p' | head -1; }
pixel() { # x, y: "r,g,b" of the window's pixel
  timeout 5 import -window root -crop "1x1+$((wx + $1))+$((wy + $2))" +repage \
    -format '%[fx:int(255*r)],%[fx:int(255*g)],%[fx:int(255*b)]' info: 2>/dev/null
}
pixel_grey() { # x, y: a pipe's grey rather than the wood's brown
  local r g b
  IFS=, read -r r g b < <(pixel "$1" "$2")
  [ -n "${b:-}" ] && [ $((r - b)) -lt 40 ] && [ $((b - r)) -lt 40 ]
}
# The library's dialogs, the editor's boxes and menus by the colour of their
# back.
dialog_at() { [ "$(pixel "$1" "$2")" = "186,186,186" ]; }
red_box_at() { [ "$(pixel "$1" "$2")" = "219,16,16" ]; }
group_menu_shown() { [ "$(pixel 520 300)" = "174,174,174" ]; }
block_menu_shown() { [ "$(pixel 350 300)" = "211,211,211" ]; }
# Waits up to $1 seconds for the condition $2.
wait_for() {
  local end=$((SECONDS + $1))
  until eval "$2"; do
    [ $SECONDS -ge $end ] && return 1
    sleep 0.2
  done
}
# The command pipes' menu stands above its button at (88, 420): item cells of
# 40 pixels from (91, 97).
command_item() { # column, row
  click 108 440 3
  sleep 0.4
  click $((91 + $1 * 40 + 20)) $((97 + $2 * 40 + 20))
}
# The group menu opens from its button at (528, 419) and stands at (513, 235);
# its commands are buttons of 45 by 28 pixels.
group_menu() {
  click 558 433
  wait_for 5 group_menu_shown
}
new_level_button=(614 252)
save_group_button=(567 342)

at 320 200
press c
sleep 1.5
at 320 240
check "the construction set is entered (title: $(title))" '[ "$(title)" = "Coopla constructionset - untitled" ]'
shot cset-start

# --- Level 1: tap, pipes, nest, pipe, incubator, pipes, exit along row 6.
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
sleep 1.2
shot cset-menu
click $((91 + 6 * 40 + 20)) $((97 + 40 + 20))   # the exit
square 19 $row
check "the title marks the change (title: $(title))" '[ "$(title)" = "Coopla constructionset - untitled*" ]'

# The block menu's keys and undo: three pipes dragged out with the right
# button, copied, pasted three rows lower; undo takes the paste back, redo
# gives it again, and a second undo leaves level 1 as built.
at $((6 * 32 + 16)) $((row * 32 + 16)); xdotool mousedown 3; sleep 0.15
at $((8 * 32 + 16)) $((row * 32 + 16)); xdotool mouseup 3; sleep 0.2
keyctrl c
square 6 $((row + 3)) 3
at 300 380
keyctrl v
pasted_pipe="$((7 * 32 + 16)) $(((row + 3) * 32 + 16))"
check "Ctrl+C and Ctrl+V paste the pipes" "pixel_grey $pasted_pipe"
keyctrl z
check "Ctrl+Z takes the paste back" "! pixel_grey $pasted_pipe"
keyctrl y
check "Ctrl+Y pastes them again" "pixel_grey $pasted_pipe"
keyctrl z
check "and Ctrl+Z takes them back once more" "! pixel_grey $pasted_pipe"

# A tooltip: the pointer rests on the Test button.
at 612 448
sleep 1.2
shot cset-tooltip
# The debug overlay while Tab is held.
at 300 300
xdotool keydown Tab; sleep 0.6
shot cset-debug
xdotool keyup Tab; sleep 0.2

# --- The information dialog: level name, password and time limit typed
# over what stands in the fields (the dialog is centred: its (0, 0) is the
# window's (13, 65)). A click at a field's right end puts the caret after
# its text.
at 300 300
keyctrl p
wait_for 5 'dialog_at 100 90'
check "Ctrl+P opens the information dialog" 'dialog_at 100 90'
click 590 207                                   # Level Name
erase 8                                         # "untitled"
type_text "Straight run"
click 590 220                                   # Level Password
type_text fowl
click 485 276                                   # Time limit (seconds)
erase 3                                         # 180
type_text 240
at 470 392
sleep 0.3
shot cset-info-dialog
click 172 393                                   # OK
# A password for the first level is pointless, and the editor says so.
wait_for 5 'red_box_at 100 250'
check "OK warns about the first level's password" 'red_box_at 100 250'
press Return
wait_for 5 '! red_box_at 100 250'
at 300 100
check "the warning closes (title: $(title))" '! red_box_at 100 250 && ! dialog_at 100 90'

# --- A block of level 1 (pipe, nest, pipe, incubator) copied from the
# block menu (its button at (345, 463), the menu at (345, 291)).
at $((2 * 32 + 16)) $((row * 32 + 16)); xdotool mousedown 3; sleep 0.15
at $((5 * 32 + 16)) $((row * 32 + 16)); xdotool mouseup 3; sleep 0.2
click 379 471
wait_for 5 block_menu_shown
click 378 391                                   # Copy

# --- Level 2 from the group menu's New Level; the picture of the menu with
# a help text.
group_menu
check "the group menu opens" group_menu_shown
at 529 402                                      # Exit, whose help text covers no command
sleep 1.2
shot cset-group-menu
click "${new_level_button[@]}"
sleep 0.5
at 300 100
check "New Level shows an empty level" '! pixel_grey $((10 * 32 + 16)) $((row * 32 + 16))'
# The block pasted at the square (8, 3).
square 8 3 3
at 300 380
keyctrl v
check "the block is pasted into level 2" \
  'pixel_grey $((8 * 32 + 16)) $((3 * 32 + 16)) && pixel_grey $((10 * 32 + 16)) $((3 * 32 + 16))'

# --- Back to level 1 with Ctrl+E: the select dialog's level pictures (30 by
# 23, level 1's top left, the current level chosen); the pointer rests on
# level 1 for its name, then a click chooses it and Enter selects.
first_level_button=(139 246)
at 300 100
keyctrl e
wait_for 5 'dialog_at 20 200'
check "Ctrl+E opens the select dialog" 'dialog_at 20 200'
at "${first_level_button[@]}"
sleep 1.2
shot cset-select-level
click "${first_level_button[@]}"
press Return
wait_for 5 '! dialog_at 20 200'
at 300 100
check "Select shows level 1 again" \
  'pixel_grey $((10 * 32 + 16)) $((row * 32 + 16)) && ! pixel_grey $((10 * 32 + 16)) $((3 * 32 + 16))'

# --- Test play with the Test button: the game screen, then quit the level
# and come back.
click 612 448
sleep 2
shot cset-test-play
check "Test plays the level in the game screen (title: $(title))" '[ "$(title)" = "Coopla - untitled" ]'
press Escape; sleep 0.8
press Return; sleep 0.8         # yes, quit
press Return; sleep 1           # the result box
at 320 240
check "the construction set is back after the test (title: $(title))" \
  '[ "$(title)" = "Coopla constructionset - untitled*" ]'

# --- Save group: the untitled group asks the file selector, which starts in
# the program's directory; the name typed goes after its path.
saved="$work/game/two.pmg"
group_menu
click "${save_group_button[@]}"
wait_for 5 'dialog_at 120 110'
check "Save group asks for a file" 'dialog_at 120 110'
type_text two.pmg
press Return
wait_for 5 '[ -f "$saved" ]'
at 320 240
check "Save group wrote two.pmg" '[ -f "$saved" ]'
sleep 0.3
check "the title shows it saved (title: $(title))" '[ "$(title)" = "Coopla constructionset - untitled" ]'
cp "$saved" "$work/first-save.pmg"
# Ctrl+S saves to the same file and keeps the one before as the backup.
saved_at=$(date -r "$saved" +%s%N)
sleep 0.1
keyctrl s
wait_for 5 '[ -f "$work/game/two.bak" ] && [ "$(date -r "$saved" +%s%N)" != "$saved_at" ]'
check "Ctrl+S saves two.pmg again" '[ "$(date -r "$saved" +%s%N)" != "$saved_at" ]'
check "Ctrl+S leaves the first save as two.bak" 'cmp -s "$work/game/two.bak" "$work/first-save.pmg"'

# Leaving with unsaved changes asks first: Esc cancels, Enter (Yes) saves
# and leaves. Ctrl+W (the view as the start view) is the change.
keyctrl w
check "Ctrl+W marks a change (title: $(title))" '[ "$(title)" = "Coopla constructionset - untitled*" ]'
keyctrl q
shot cset-leave-question
press Escape; sleep 0.5
check "Esc on the question stays in the construction set (title: $(title))" \
  '[ "$(title)" = "Coopla constructionset - untitled*" ]'
saved_at=$(date -r "$saved" +%s%N)
sleep 0.1
keyctrl q
press Return; sleep 1
check "Yes on the question saves again" '[ "$(date -r "$saved" +%s%N)" != "$saved_at" ]'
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

# --- What the files hold.
tool="$work/game/coopla-tool"
info=$("$tool" info "$saved" 2>&1)
check "coopla-tool info finds two levels" 'grep -Eq "^ *levels +2$" <<<"$info"'
check "level 1 is complete and named as typed" 'grep -Eq "^ +1 +20x13 +complete +\"Straight run\"$" <<<"$info"'
dump=$("$tool" dump "$saved" 2>&1)
# The level's keys as the dump writes them: key, then "=" and the value.
level_key() { # level, key
  awk -v n="$1" -v k="$2" '$1 == "level" {l++} l == n && $1 == k && $2 == "=" {sub(/^[^=]*= */, ""); print; exit}' \
    <<<"$dump"
}
check "level 1's password is the one typed, in capitals" '[ "$(level_key 1 password)" = "\"FOWL\"" ]'
check "level 1's time limit is the one typed" '[ "$(level_key 1 time-limit)" = 240 ]'
check "level 2's time limit is the new level's" '[ "$(level_key 2 time-limit)" = 180 ]'
# Every square of a level that is not empty, as "x y what", from its legend
# and map.
squares_of() { # level
  awk -v n="$1" '
    $1 == "level" { l++; next }
    l != n { next }
    $1 == "legend" { inlegend = 1; next }
    $1 == "map" { inmap = 1; y = 0; next }
    $1 == "end" { inlegend = 0; inmap = 0; next }
    inlegend { sym = $1; w = length(sym); $1 = ""; $2 = ""; sub(/^ +/, ""); what[sym] = $0; next }
    inmap {
      if (!w) w = 1
      for (x = 0; x * w < length($1); x++) {
        s = substr($1, x * w + 1, w)
        m = (s in what) ? what[s] : s
        if (m != "empty") print x, y, m
      }
      y++
    }' <<<"$dump"
}
block_moved=$(squares_of 1 | awk '$2 == 6 && $1 >= 2 && $1 <= 5 {$1 += 6; $2 = 3; print}')
check "level 1's block holds pipe, nest, pipe, incubator ($(tr '\n' ';' <<<"$block_moved"))" \
  '[ "$(wc -l <<<"$block_moved")" = 4 ] && grep -q "nest" <<<"$block_moved" && grep -q "incubator" <<<"$block_moved"'
check "level 2 holds just that block at (8, 3) ($(squares_of 2 | tr '\n' ';'))" \
  '[ "$(squares_of 2)" = "$block_moved" ]'
checked=$("$tool" check "$saved" 2>&1)
check "coopla-tool finds level 1 complete and only level 2 incomplete ($checked)" \
  'grep -q "1 of 2 levels incomplete" <<<"$checked" && grep -q "level 2 " <<<"$checked"'
played=$("$tool" play "$saved" --level 1 --seed 1 2>&1)
check "coopla-tool play wins level 1 ($played)" 'grep -q "^won" <<<"$played"'
echo "--- program output:"; grep -v '^ALSA' "$work/out.txt"
echo "screenshots in $out_dir"
exit $fail
