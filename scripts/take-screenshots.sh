#!/usr/bin/env bash
# Takes the screenshots the AppStream metadata shows (dist/*.metainfo.xml)
# from the built game: docs/screenshot-title.png, the title screen in a
# 640x480 window on a display of its own, and docs/screenshot-level.png, a
# level of a standard group as the game draws it (coopla-tool render).
#   scripts/take-screenshots.sh [BUILD_DIR] [DISPLAY_NUMBER]
set -euo pipefail
build_dir=${1:-build}
display_number=${2:-180}
repo=$(cd "$(dirname "$0")/.." && pwd)
game_dir="$build_dir/game"

work=$(mktemp -d)
xvfb_pid="" game_pid=""
cleanup() {
  [ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

"$game_dir/coopla-tool" render "$game_dir/levels/logic_gp.pmg" --level 8 -o "$repo/docs/screenshot-level.png"

Xvfb ":$display_number" -screen 0 800x600x24 -nolisten tcp >/dev/null 2>&1 &
xvfb_pid=$!
for _ in $(seq 50); do [ -e "/tmp/.X11-unix/X$display_number" ] && break; sleep 0.1; done
export DISPLAY=":$display_number" XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data"
mkdir -p "$XDG_CONFIG_HOME/coopla"
printf '[DISPLAY]\niswindowed = 1\nwindowedmodesizemultiplier = 1\n' >"$XDG_CONFIG_HOME/coopla/coopla.ini"
"$game_dir/coopla" >/dev/null 2>&1 &
game_pid=$!
window=""
for _ in $(seq 100); do
  window=$(xdotool search --name '^Coopla$' 2>/dev/null | head -1) && [ -n "$window" ] && break
  sleep 0.1
done
[ -n "$window" ] || { echo "the title screen did not come up"; exit 1; }
xdotool mousemove 40 450 # on the grass: no button under the pointer, no tooltip
sleep 3 # the boards slide in
import -window "$window" "$work/title.png"
convert "$work/title.png" -strip "$repo/docs/screenshot-title.png"
# Held for a few frames: the game reads the keyboard once a frame.
xdotool windowfocus "$window"; xdotool keydown Escape; sleep 0.2; xdotool keyup Escape
for _ in $(seq 100); do kill -0 "$game_pid" 2>/dev/null || break; sleep 0.1; done
wait "$game_pid" || echo "the game left with status $?"
game_pid=""
echo "wrote docs/screenshot-title.png and docs/screenshot-level.png"
