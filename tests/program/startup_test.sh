#!/usr/bin/env bash
# Starts the built program the way a player does, from a copy of build/game,
# and checks what it prints and how it exits.
set -u
game_dir=$1
. "$(dirname "$0")/../support/game_test_lib.sh"
need_display

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# The player's own settings file would win over the one of the copy.
export XDG_CONFIG_HOME="$work/config"
# A deep install directory: every path on the way is far longer than any
# fixed-size buffer.
deep="$work/$(printf 'a%.0s' {1..120})/$(printf 'b%.0s' {1..120})/$(printf 'c%.0s' {1..120})/game"
mkdir -p "$deep"
cp -r "$game_dir"/. "$deep"/
rm -f "$deep/coopla.ini"

# The title screen waits for the player: Escape, held a few frames as a
# player holds it, leaves.
(cd / && timeout 30 "$deep/coopla" > "$work/out.txt" 2>&1; echo $? > "$work/status") &
for _ in $(seq 60); do
  sleep 0.5
  xdotool search --name Coopla >/dev/null 2>&1 && break
done
sleep 2
for _ in 1 2 3; do
  xdotool keydown Escape; sleep 0.3; xdotool keyup Escape; sleep 1
  [ -e "$work/status" ] && break
done
wait
out=$(cat "$work/out.txt"); status=$(cat "$work/status")
check "runs on the defaults and exits 0 (status $status)" '[ $status -eq 0 ]'
check "says goodbye" '[[ "$out" == *"You'"'"'ve just left Coopla"$'"'"'\n'"'"'"Bye bye..."* ]]'

# A missing group file is reported in a message box that waits for the
# player: gui.real_message_boxes (tests/screens/gui) answers it.

mv "$deep/datfiles/cpglobal.dat" "$deep/datfiles/cpglobal.moved"
out=$(timeout 30 "$deep/coopla" 2>&1); status=$?
check "a missing global datafile ends start-up with status 255 (status $status)" '[ $status -eq 255 ]'
check "names the datafile" '[[ "$out" == *"Coopla: Error!: Unable to load the datafile \"datfiles/cpglobal.dat\"."* ]]'
check "reports the failing link" '[[ "$out" == *"COOPLA: Error setting up Coopla in general: "* ]]'
check "does not say goodbye" '[[ "$out" != *"Bye bye"* ]]'
echo "--- last output:"; echo "$out"
exit $fail
