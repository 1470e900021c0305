#!/usr/bin/env bash
# How long a cold start of the built game takes until its title screen shows
# the boards moving: from the moment the program is started to the first
# frame with a board on its way up (the game prints that moment when
# COOPLA_REPORT_TITLE_START is set). Prints each run and the median.
# Needs a display (DISPLAY, e.g. Xvfb).
#   scripts/measure-title-start.sh [GAME_DIR] [RUNS]
set -u
game_dir=${1:-build/game}
runs=${2:-5}
[ -n "${DISPLAY:-}" ] || { echo "set DISPLAY (e.g. start 'Xvfb :150' and use DISPLAY=:150)"; exit 2; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp -r "$game_dir"/. "$work/game"
export XDG_CONFIG_HOME="$work/config" HOME="$work/home"
mkdir -p "$XDG_CONFIG_HOME" "$HOME"
for run in $(seq "$runs"); do
  # Cold as far as the page cache allows without root: nothing of the game is kept running.
  out=$work/out$run.txt
  start=$(date +%s%3N)
  COOPLA_REPORT_TITLE_START=1 "$work/game/coopla" >"$out" 2>&1 &
  pid=$!
  stamp=""
  for _ in $(seq 100); do
    stamp=$(awk '/Title screen with its boards moving at/ {print $(NF-1)}' "$out" 2>/dev/null)
    [ -n "$stamp" ] && break
    sleep 0.05
  done
  kill -KILL "$pid" 2>/dev/null
  wait "$pid" 2>/dev/null
  if [ -n "$stamp" ]; then
    echo "run $run: $((stamp - start)) ms"
    echo "$((stamp - start))" >>"$work/times"
  else
    echo "run $run: no title screen"
  fi
  sleep 0.5
done
[ -s "$work/times" ] || exit 1
sort -n "$work/times" | awk '{t[NR] = $1} END {
  m = (NR % 2) ? t[(NR + 1) / 2] : (t[NR / 2] + t[NR / 2 + 1]) / 2
  printf "median of %d runs: %d ms (min %d, max %d)\n", NR, m, t[1], t[NR]
}'
