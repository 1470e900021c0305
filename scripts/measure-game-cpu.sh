#!/usr/bin/env bash
# The game's share of one CPU core and its frame rate while a showcase level
# plays in a doubled window: once at the level's own speed, once at 180.
# CPU time is read from /proc/<pid>/stat (user + system) over the measured
# stretch; frames are what the game drew from the level's start until it was
# quit after the measurement.
#
# Usage: scripts/measure-game-cpu.sh [GAME_DIR] [LEVEL] [SECONDS]
#   GAME_DIR  the built game (default build/game)
#   LEVEL     the showcase level (default 4, "Hatchery": its creatures fill the pipes)
#   SECONDS   how long to measure (default 10)
# It starts its own Xvfb on display $MEASURE_DISPLAY (default :171); the
# window is $MEASURE_SCALE times the internal picture (default 1, the
# game's default; at 2 the stretched copy of every frame to the window
# costs more than the game itself).
set -u
root=$(cd "$(dirname "$0")/.." && pwd)
game_dir=${1:-$root/build/game}
level=${2:-4}
seconds=${3:-10}
display=${MEASURE_DISPLAY:-:171}
scale=${MEASURE_SCALE:-1}
for tool in Xvfb xdotool; do
  command -v "$tool" >/dev/null || { echo "missing $tool (xvfb, xdotool)"; exit 1; }
done

work=$(mktemp -d)
Xvfb "$display" -screen 0 1400x1050x24 >/dev/null 2>&1 &
xvfb=$!
pid=""
cleanup() {
  [ -n "$pid" ] && kill "$pid" 2>/dev/null
  kill "$xvfb" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
export DISPLAY=$display
mkdir -p "$work/config/coopla" "$work/data"
cat > "$work/config/coopla/coopla.ini" <<INI
[DISPLAY]
iswindowed = 1
windowedmodesizemultiplier = $scale
INI
export XDG_CONFIG_HOME=$work/config XDG_DATA_HOME=$work/data
sleep 1

clock_ticks=$(getconf CLK_TCK)
press() { xdotool keydown "$1"; sleep 0.1; xdotool keyup "$1"; }
cpu_ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }

# One run: at the level's speed, or with the maximum-speed button pressed.
run() { # label, fast (0 or 1)
  "$game_dir/coopla" --play "$game_dir/levels/showcase.pmg" "$level" >"$work/out.txt" 2>&1 &
  pid=$!
  local id="" 
  for _ in $(seq 1 100); do
    id=$(xdotool search --name "^Coopla - " 2>/dev/null | head -1)
    [ -n "$id" ] && break
    sleep 0.1
  done
  [ -n "$id" ] || { echo "$1: no window"; cat "$work/out.txt"; return 1; }
  # Keys are held long enough for the game's input pass to see them.
  xdotool mousemove --window "$id" $((300 * scale)) $((470 * scale))
  sleep 1
  [ "$2" = 1 ] && press x # the maximum speed
  sleep 0.5
  local t0 c0 t1 c1
  t0=$(date +%s.%N); c0=$(cpu_ticks "$pid")
  sleep "$seconds"
  t1=$(date +%s.%N); c1=$(cpu_ticks "$pid")
  # Then quit: Esc, Enter for "Yes", Enter for the result box. The pointer
  # rests on the panel, where Enter clicks no square.
  press Escape
  while kill -0 "$pid" 2>/dev/null; do
    sleep 0.5
    press Return
  done
  wait "$pid"
  pid=""
  local frames
  frames=$(sed -n 's/^frames=\([0-9]*\) seconds=\([0-9.]*\)/\1 \2/p' "$work/out.txt")
  awk -v label="$1" -v c="$((c1 - c0))" -v hz="$clock_ticks" -v t0="$t0" -v t1="$t1" -v f="$frames" \
    -v outcome="$(grep -E '^(won|failed|timeout|quit) ' "$work/out.txt")" 'BEGIN {
      split(f, fs, " ")
      fps = (fs[2] > 0) ? fs[1] / fs[2] : 0
      printf "%s: CPU %.1f %% of one core over %.1f s; %d frames in %.1f s = %.1f fps; %s\n",
             label, 100 * c / hz / (t1 - t0), t1 - t0, fs[1], fs[2], fps, outcome
    }'
}

echo "showcase level $level in a window of ${scale}x, $seconds s measured from the second second on"
run "level speed" 0
run "speed 180" 1
