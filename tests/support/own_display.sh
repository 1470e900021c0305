#!/usr/bin/env bash
# Runs a window test on a virtual X display of its own, so that window tests
# can run beside each other and beside the rest: the keys one types and the
# windows it looks for never meet another's.
#   own_display.sh COMMAND [ARGUMENTS...]
# Display numbers from 100 on: the sanitizer's leak check trips over the
# game's exit now and then on display :0 (never on others), which Xvfb's own
# choice would take first. Two tests that try the same number at once cannot
# both have it: the server that loses exits, and its test tries the next.
set -u
command -v Xvfb >/dev/null || exec "$@"   # no Xvfb: the test decides (it skips without a display)

number_file=$(mktemp)
xvfb_pid=""
cleanup() {
  [ -n "$xvfb_pid" ] && { kill "$xvfb_pid" 2>/dev/null; wait "$xvfb_pid" 2>/dev/null; }
  rm -f "$number_file"
}
trap cleanup EXIT
trap 'exit 143' TERM INT

start=$((100 + $$ % 50))
for number in $(seq "$start" $((start + 60))); do
  [ -e "/tmp/.X${number}-lock" ] && continue
  : >"$number_file"
  Xvfb ":$number" -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$number_file" >/dev/null 2>&1 &
  xvfb_pid=$!
  # Ready when it writes its number; gone when the number was taken.
  for _ in $(seq 100); do
    [ -s "$number_file" ] && break
    kill -0 "$xvfb_pid" 2>/dev/null || break
    sleep 0.1
  done
  if [ -s "$number_file" ] && kill -0 "$xvfb_pid" 2>/dev/null; then
    export DISPLAY=":$number"
    "$@"
    exit
  fi
  wait "$xvfb_pid" 2>/dev/null
  xvfb_pid=""
done
echo "own_display.sh: no display could be started"
exit 1
