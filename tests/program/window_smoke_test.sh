#!/usr/bin/env bash
# Starts the built program in a doubled window and looks at the window while
# the start-up progress is shown: it must be 1280x960, titled as the program
# titles it, show more than one colour, and close again with status 0.
# The program is frozen (SIGSTOP) for the moment of the screenshot, so the
# short start-up is caught without a waiting hook inside the program.
set -u
game_dir=$1
title="Coopla 0.3.0.0 - initialising..."
. "$(dirname "$0")/../support/game_test_lib.sh"
need_display xwininfo import convert

work=$(mktemp -d)
pid=""
cleanup() {
  [ -n "$pid" ] && kill -CONT "$pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
# The player's own settings file would win over the one of the copy.
export XDG_CONFIG_HOME="$work/config"
cp -r "$game_dir"/. "$work"/
cat > "$work/coopla.ini" <<'INI'
[DISPLAY]
iswindowed = 1
windowedmodesizemultiplier = 2
INI

# One run: waits for the window, freezes the program, captures the window.
# Prints "<width>x<height> <colours>" of the best capture, then the status.
capture_run() {
  "$work/coopla" >"$work/out.txt" 2>&1 &
  pid=$!
  local best="" info id size colours
  while kill -0 "$pid" 2>/dev/null; do
    info=$(timeout 5 xwininfo -name "$title" 2>/dev/null) || continue
    kill -STOP "$pid" 2>/dev/null || break
    id=$(awk '/Window id:/ {print $4}' <<<"$info")
    size=$(awk '/Width:/ {w=$2} /Height:/ {h=$2} END {print w "x" h}' <<<"$info")
    # Frozen while it holds an X server grab, the program would block every
    # other client, the capture too: never wait on it for long.
    if timeout 5 import -window "$id" "$work/shot.png" 2>/dev/null; then
      colours=$(convert "$work/shot.png" -format '%k' info: 2>/dev/null)
      best="$size ${colours:-0}"
    fi
    kill -CONT "$pid" 2>/dev/null
    # A capture before the first text is drawn shows one colour: try again.
    [ "${colours:-0}" -gt 1 ] && break
  done
  # The title screen waits for the player: Escape, held a few frames, leaves.
  for _ in 1 2 3; do
    kill -0 "$pid" 2>/dev/null || break
    xdotool keydown Escape; sleep 0.3; xdotool keyup Escape; sleep 1
  done
  wait "$pid"
  local status=$?
  pid=""
  echo "${best:-none 0} $status"
}

# The start-up is short; a run that ends before the window is seen is repeated.
result="none 0 0"
for attempt in 1 2 3 4 5; do
  result=$(capture_run)
  read -r size colours status <<<"$result"
  [ "$size" != none ] && [ "$colours" -gt 1 ] && break
done
read -r size colours status <<<"$result"
check "the window was seen (attempts: $attempt)" '[ "$size" != none ]'
check "the window is 1280x960 (got $size)" '[ "$size" = 1280x960 ]'
check "the window shows text, not one flat colour ($colours colours)" '[ "$colours" -gt 1 ]'
check "the program closes with status 0 (status $status)" '[ "$status" -eq 0 ]'
check "no window is left behind" '! timeout 5 xwininfo -name "$title" >/dev/null 2>&1'
echo "--- program output:"; cat "$work/out.txt"
exit $fail
