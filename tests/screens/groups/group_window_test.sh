#!/usr/bin/env bash
# Plays the standard group "Easy" in the real program, as a player does:
# title screen, Play, Easy; a wrong password gives the "No such level with
# password" box, the password "flick" starts level 4, which is won with the
# input of its proof (assets/levels/proofs/easy_gp-04.replay: one click on
# the interchange at square (3, 6) at once); then the "Play Level" dialog of
# the next level stands, and Esc goes back to the title screen without
# leaving the program. Then "coopla easy_gp.pmg flick" must start at the same
# level, and ctrl+K in the game, with the program's directory read-only,
# writes the level image into the player's data directory. Last, a file of
# one's own that is no group: the selector starts in the player's data
# directory, the loader's "ERROR!" box stays until answered.
#
# Usage: group_window_test.sh GAME_DIR [SHOTS_DIR]
# With SHOTS_DIR the password dialog, the "No such level with password" box,
# the "Play Level" dialog and the level image's box are kept there as
# group-password.png, group-no-such-level.png, group-play-level.png and
# group-level-image.png (docs/ holds them).
set -u
game_dir=$(cd "$1" && pwd)
shots=${2:-}
. "$(dirname "$0")/../../support/game_test_lib.sh"
need_display xdotool import convert compare

work=$(mktemp -d)
pid=""
# The program may hang in the library's shutdown after a signal: it gets
# five seconds, then it is killed for good.
stop_game() {
  [ -n "$pid" ] || return 0
  kill "$pid" 2>/dev/null
  for _ in $(seq 1 25); do kill -0 "$pid" 2>/dev/null || break; sleep 0.2; done
  kill -9 "$pid" 2>/dev/null
  wait "$pid" 2>/dev/null
  pid=""
}
cleanup() { stop_game; rm -rf "$work"; }
trap cleanup EXIT
mkdir -p "$work/config/coopla" "$work/data" "$work/shots"
[ -n "$shots" ] || shots=$work/shots
cat > "$work/config/coopla/coopla.ini" <<'INI'
[DISPLAY]
iswindowed = 1
windowedmodesizemultiplier = 2
[AUDIO]
enablesoundeffects = 0
enablemusic = 0
INI
export XDG_CONFIG_HOME=$work/config XDG_DATA_HOME=$work/data

# The program's directory read-only. Permissions do not stop root: a
# read-only bind mount in a mount namespace of its own does.
run_game=("$game_dir/coopla")
read_only=""
if [ "$(id -u)" -ne 0 ]; then
  cp -a "$game_dir/coopla" "$game_dir/datfiles" "$game_dir/levels" "$work/" 2>/dev/null &&
    mkdir -p "$work/game" && mv "$work/coopla" "$work/datfiles" "$work/levels" "$work/game/" &&
    chmod -R a-w "$work/game" && game_dir=$work/game && run_game=("$game_dir/coopla") && read_only=1
elif unshare --mount true 2>/dev/null; then
  run_game=(unshare --mount --propagation private sh -c \
    'mount --bind "$1" "$1" && mount -o remount,bind,ro "$1" && shift && exec "$@"' sh "$game_dir" "$game_dir/coopla")
  read_only=1
fi
[ -n "$read_only" ] || { echo "cannot make the program's directory read-only here"; exit 77; }

id=""
start_game() { # arguments of the program
  (cd / && exec "${run_game[@]}" "$@") >"$work/out.txt" 2>&1 &
  pid=$!
  id=""
  for _ in $(seq 1 100); do
    id=$(xdotool search --name "^Coopla" 2>/dev/null | head -1)
    [ -n "$id" ] && break
    sleep 0.2
  done
  check "the game window opened" '[ -n "$id" ]'
  [ -n "$id" ] || { cat "$work/out.txt"; exit 1; }
}

# Window pixels; the front end's pictures are twice the internal ones, the
# library's dialogs are drawn at the window's own size, centred.
press_at() {
  xdotool mousemove --window "$id" "$1" "$2"; sleep 0.1
  xdotool mousemove --window "$id" "$(($1 + 1))" "$(($2 + 1))"; sleep 0.1
  xdotool mousedown 1; sleep 0.15; xdotool mouseup 1
}
key() { xdotool keydown "$1"; sleep 0.1; xdotool keyup "$1"; }
pixel() { timeout 10 import -window "$id" -crop "1x1+$1+$2" +repage -format '%[fx:int(255*r)],%[fx:int(255*g)],%[fx:int(255*b)]' info: 2>/dev/null; }
dialog_shown() { [ "$(pixel 360 320)" = "199,158,101" ]; }   # the dialogs' background
red_box_shown() { [ "$(pixel 640 400)" = "182,48,40" ]; }    # the error instance's box
# Waits up to $1 seconds for the condition $2; with a third argument, does
# that again every two seconds meanwhile (a press the game did not see).
wait_for() {
  local end=$((SECONDS + $1)) next=$((SECONDS + 2))
  until eval "$2"; do
    [ $SECONDS -ge $end ] && return 1
    if [ -n "${3:-}" ] && [ $SECONDS -ge $next ]; then eval "$3"; next=$((SECONDS + 2)); fi
    sleep 0.2
  done
}
# The pointer out of the way first: moved twice, so that the program sees it.
shot() { xdotool mousemove --window "$id" 3 3; sleep 0.1; xdotool mousemove --window "$id" 2 2; sleep 0.3; timeout 10 import -window "$id" "${2:-$shots}/$1"; }
# The dialog without its buttons, whose focus frame may differ.
dialog_of() { convert "${3:-$shots}/$1" -crop 584x270+348+310 +repage "$work/$2"; }
# Two dialogs are the same when no more than a few pixels differ (the odd
# pixel of the frame's edge); another level's texts differ in hundreds.
same_picture() {
  local differing
  differing=$(compare -metric AE "$work/$1" "$work/$2" null: 2>&1)
  [[ "$differing" =~ ^[0-9]+$ ]] && [ "$differing" -le 16 ]
}
# Enter on the dialog standing now, again until another dialog stands (the
# library's dialog may miss a press that comes with the first frames); the
# new dialog is shot into $1 (in directory $2, else the shots').
enter_to_next_dialog() {
  shot before.png "$work"; dialog_of before.png before-dialog.png "$work"
  key Return
  for _ in 1 2 3 4 5; do
    sleep 1.5
    shot "$1" "${2:-$shots}"
    dialog_of "$1" after-dialog.png "${2:-$shots}"
    same_picture before-dialog.png after-dialog.png || return 0
    key Return
  done
}
level_image_written() { [ -f "$work/data/coopla/cplvimxx.pcx" ]; }
replay_of_level() { ls "$work/data/coopla/replays/"*"-level$1-"*.replay 2>/dev/null | head -1; }

# --- From the title screen.
start_game
sleep 4                                       # the boards rise
press_at 672 270                              # Play
sleep 3
press_at 592 266                              # Easy
wait_for 15 dialog_shown 'key F1'
check "Easy asks for a password" dialog_shown
shot group-password.png
xdotool type --delay 100 nosuch
sleep 0.3
wait_for 10 red_box_shown 'key Return'
check "a wrong password gives a red box" red_box_shown
shot group-no-such-level.png
wait_for 10 '! red_box_shown' 'key Return'
check "the password dialog comes back" dialog_shown
for _ in 1 2 3 4 5 6 7 8; do key BackSpace; sleep 0.1; done
xdotool type --delay 100 flick
sleep 0.3
enter_to_next_dialog group-play-level.png
dialog_of group-play-level.png level4.png
key Return
wait_for 10 '! dialog_shown' 'key Return'
check "the level started" '! dialog_shown'
sleep 2.5                                     # the game settles; the first chicken needs 13 s
press_at 224 416                              # the proof's one click: square (3, 6)
# Won after some 1700 ticks at speed 60; the close-down blackens the play
# area's corner, then the result box is answered with Enter until the next
# level's dialog stands.
wait_for 90 '[ "$(pixel 6 6)" = 0,0,0 ]'
sleep 2
wait_for 20 'dialog_shown' 'key Return'
check "after the level a level dialog stands" dialog_shown
won=$(replay_of_level 04)
check "level 4 was won (its replay kept: $won)" '[ -n "$won" ]'
shot group-next-level.png "$work"
dialog_of group-next-level.png level5.png "$work"
check "the dialog is that of another level" '! same_picture level4.png level5.png'
check "the window title names the group" '[ "$(xdotool getwindowname "$id")" = "Coopla - Easy" ]'
key Escape
sleep 3
check "Esc goes back to the title screen and the program runs on" 'kill -0 "$pid" 2>/dev/null'
check "the window title no longer names the group" '[ "$(xdotool getwindowname "$id")" != "Coopla - Easy" ]'
key Escape                                    # and Esc on the title screen leaves
for _ in $(seq 1 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.2; done
check "the program left on Esc" '! kill -0 "$pid" 2>/dev/null'
stop_game
# Under the sanitizers a normal exit reports leaks and undefined behaviour.
check "no sanitizer report" '! grep -E "Sanitizer|runtime error" "$work/out.txt"'


# --- From the command line, with a password.
start_game "$game_dir/levels/easy_gp.pmg" flick
wait_for 15 dialog_shown
check "the command line's group asks for a password" dialog_shown
sleep 0.5
shot group-command-line-password.png "$work"
enter_to_next_dialog group-command-line-level.png "$work"
dialog_of group-command-line-level.png command-line.png "$work"
check "coopla easy_gp.pmg flick starts at level 4" 'same_picture level4.png command-line.png'
key Return
wait_for 10 '! dialog_shown' 'key Return'
sleep 1
xdotool keydown ctrl keydown k; sleep 0.15; xdotool keyup k keyup ctrl
wait_for 10 level_image_written 'xdotool keydown ctrl keydown k; sleep 0.15; xdotool keyup k keyup ctrl'
sleep 1
shot group-level-image.png
check "ctrl+K wrote the level image into the data directory" level_image_written
check "and nothing into the program's directory" '[ ! -e "$game_dir/cplvimxx.pcx" ]'
check "the level image is a PCX picture" '[ "$(identify -format %m "$work/data/coopla/cplvimxx.pcx" 2>/dev/null)" = PCX ]'
stop_game

# --- One's own group: the file selector starts in the player's data
# directory; a file that is no group gives the loader's "ERROR!" box, which
# stays until answered, and play goes back to the title screen.
mkdir -p "$work/data/coopla"
echo "not a group of levels" > "$work/data/coopla/bad.pmg"
selector_shown() { [ "$(pixel 432 350)" = "199,158,101" ]; }
start_game
sleep 4
press_at 672 270                              # Play
sleep 3
press_at 672 546                              # Load your own
wait_for 15 selector_shown 'key l'
check "Load your own shows the file selector" selector_shown
xdotool type --delay 100 bad.pmg
sleep 0.3
wait_for 10 red_box_shown 'key Return'
sleep 1.5
check "a file that is no group gives a red box that stays" red_box_shown
shot group-load-error.png "$work"
wait_for 10 '! red_box_shown' 'key Return'
sleep 1
check "then the title screen, without the selector" '! selector_shown && ! red_box_shown && kill -0 "$pid" 2>/dev/null'
stop_game
grep -v '^ALSA' "$work/out.txt"
exit $fail
