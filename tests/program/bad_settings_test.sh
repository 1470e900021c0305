#!/usr/bin/env bash
# The game with settings files it cannot use: malformed text, a file too
# large, a directory, and values that would overflow or cannot be had. A file
# it cannot use starts the game on the built-in settings with one line naming
# the file; an overflowing value starts it on that setting's default; a
# window or depth that cannot be had ends start-up (status 255) with a message
# naming the setting. Never a crash or a hang.
#   bad_settings_test.sh GAME_DIR
set -u
game_dir=$1
[ -n "${DISPLAY:-}" ] || { echo "no DISPLAY: run through 'make test', which starts Xvfb"; exit 77; }
command -v xwininfo >/dev/null || { echo "missing xwininfo (x11-utils)"; exit 77; }

work=$(mktemp -d)
pid=""
cleanup() {
  [ -n "$pid" ] && kill -KILL "$pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 1' INT TERM HUP
cp -r "$game_dir"/. "$work/game"
# The player's own settings would win over the game's: there are none.
export XDG_CONFIG_HOME="$work/config" HOME="$work/home"
mkdir -p "$XDG_CONFIG_HOME" "$HOME"
ini="$work/game/coopla.ini"

fail=0
check() { # description, condition
  if eval "$2"; then echo "ok: $1"; else echo "FAILED: $1"; echo "--- output:"; cat "$work/out.txt"; fail=1; fi
}

# What a started process must not keep: the test's own descriptors above 2
# (a build lock that the test was run under, say).
close_inherited() {
  local fd
  for fd in /proc/$BASHPID/fd/*; do
    fd=${fd##*/}
    [ "$fd" -gt 2 ] && eval "exec $fd>&-"
  done
}
game_windows() { xwininfo -root -tree 2>/dev/null | awk '/"Coopla/ {print $1}' | sort; }

# Starts the game and waits until it has a window of its own (it started) or
# has ended. Sets started (yes/no) and status (of an ended run). A window is
# closed by ending the program: what counts is that it came up. A watchdog
# ends the game a minute on even when the test itself is killed.
start_game() {
  rm -f "$work/out.txt"
  local before
  before=$(game_windows)
  ( close_inherited; exec "$work/game/coopla" ) >"$work/out.txt" 2>&1 &
  pid=$!
  ( close_inherited; sleep 60; kill -KILL "$pid" ) >/dev/null 2>&1 &
  local watchdog=$!
  started=no
  status=""
  for _ in $(seq 300); do
    if ! kill -0 "$pid" 2>/dev/null; then
      wait "$pid"
      status=$?
      break
    fi
    if [ -n "$(comm -13 <(echo "$before") <(game_windows))" ]; then
      started=yes
      kill -KILL "$pid" 2>/dev/null
      wait "$pid" 2>/dev/null
      break
    fi
    sleep 0.1
  done
  if [ "$started" = no ] && [ -z "$status" ]; then
    status=hang
    kill -KILL "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null
  fi
  pid=""
  kill "$watchdog" 2>/dev/null
  wait "$watchdog" 2>/dev/null
}

# Came up, or ran to its end with status 0.
came_up() { [ "$started" = yes ] || [ "$status" = 0 ]; }
warnings() { grep -c 'the settings file .*coopla.ini.* cannot be used' "$work/out.txt"; }

# --- Files that cannot be used: the built-in settings and one line.
printf '\375\200\200\200\200\200' >"$ini"
start_game
check "six malformed UTF-8 bytes: the game comes up (status ${status:-none})" 'came_up'
check "six malformed UTF-8 bytes: one warning naming the file" '[ "$(warnings)" -eq 1 ]'

printf '[DISPLAY]\niswindowed = 1\nwindowedmodesizemultiplier = 3 \375\200\200\200\200\200\n' >"$ini"
start_game
check "malformed bytes inside a value: the game comes up on the built-in settings" 'came_up'
check "malformed bytes inside a value: one warning naming the file" '[ "$(warnings)" -eq 1 ]'

printf '[DISPLAY]\npageflip = 0\n\376\377\n' >"$ini"
start_game
check "FE and FF bytes: the game comes up" 'came_up'
check "FE and FF bytes: one warning naming the file" '[ "$(warnings)" -eq 1 ]'

printf 'settingsname = a\0b\n' >"$ini"
start_game
check "a NUL byte: the game comes up" 'came_up'
check "a NUL byte: one warning naming the file" '[ "$(warnings)" -eq 1 ]'

head -c 2000000 /dev/zero | tr '\0' '#' >"$ini"
start_game
check "a file of two megabytes: the game comes up" 'came_up'
check "a file of two megabytes: one warning naming the file" '[ "$(warnings)" -eq 1 ]'

rm -f "$ini"
mkdir "$ini"
start_game
check "a directory in the settings file's place: the game comes up" 'came_up'
check "a directory in the settings file's place: one warning naming the file" '[ "$(warnings)" -eq 1 ]'
rmdir "$ini"

# --- Values that would overflow: their defaults.
for setting in "[SQUARES]\ncurveinterplinelenghdivisor_orthgonalhalf = 1" \
               "[SQUARES]\ncurveinterplinelenghdivisor_quater = 10" \
               "[DISPLAY]\niswindowed = 1\nwindowedmodesizemultiplier = 3000000"; do
  printf "$setting\n" >"$ini"
  start_game
  check "$(printf "$setting" | tail -1): the game comes up (status ${status:-none})" 'came_up'
  check "$(printf "$setting" | tail -1): no warning" '[ "$(warnings)" -eq 0 ]'
done

# --- What cannot be had: start-up ends and names the setting.
for row in "windowedmodesizemultiplier:[DISPLAY]\niswindowed = 1\nwindowedmodesizemultiplier = 100" \
           "gfxcolourdepthtouse:[DISPLAY]\ngfxcolourdepthtouse = 7" \
           "gfxcolourdepthtouse:[DISPLAY]\ngfxcolourdepthtouse = 256"; do
  setting=${row%%:*}
  printf "${row#*:}\n" >"$ini"
  start_game
  check "$(printf "${row#*:}" | tail -1): start-up ends with status 255 (status ${status:-none}, started $started)" \
    '[ "$status" = 255 ]'
  check "$(printf "${row#*:}" | tail -1): the failure names $setting" \
    'grep -q "Graphics subsystem failure.*\"$setting\"" "$work/out.txt"'
done
exit $fail
