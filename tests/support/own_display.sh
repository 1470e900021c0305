#!/usr/bin/env bash
# Runs a window test on a virtual X display of its own, so that window tests
# can run beside each other and beside the rest: the keys one types and the
# windows it looks for never meet another's. Xvfb picks a free display number
# itself (-displayfd), so two starting at once cannot take the same one.
#   own_display.sh COMMAND [ARGUMENTS...]
set -u
command -v Xvfb >/dev/null || exec "$@"   # no Xvfb: the test decides (it skips without a display)

number_file=$(mktemp)
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$number_file" >/dev/null 2>&1 &
xvfb_pid=$!
cleanup() {
  kill "$xvfb_pid" 2>/dev/null
  wait "$xvfb_pid" 2>/dev/null
  rm -f "$number_file"
}
trap cleanup EXIT
trap 'exit 143' TERM INT
for _ in $(seq 100); do
  [ -s "$number_file" ] && break
  kill -0 "$xvfb_pid" 2>/dev/null || break
  sleep 0.1
done
number=$(head -n 1 "$number_file" | tr -dc 0-9)
[ -n "$number" ] || { echo "own_display.sh: Xvfb did not start"; exit 1; }
export DISPLAY=":$number"
"$@"
