#!/usr/bin/env bash
# Installs the build into a staging directory (DESTDIR), checks what lands
# where, runs the validators a distribution runs (desktop-file-validate,
# appstreamcli, mandoc), and starts the installed game from its installed
# path with the installed data directory read-only: it must reach its first
# screen, leave on Escape with status 0 and write nothing into its data.
set -u
build_dir=$1 game_dir=$2 data_dir=$3 share_dir=$4 man_dir=$5

. "$(dirname "$0")/../support/game_test_lib.sh"
need_display desktop-file-validate appstreamcli mandoc xdotool xwininfo

work=$(mktemp -d)
pid=""
cleanup() {
  [ -n "$pid" ] && kill "$pid" 2>/dev/null
  chmod -R u+w "$work" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
dest="$work/stage"
out=$(DESTDIR="$dest" cmake --install "$build_dir" 2>&1); status=$?
check "cmake --install into DESTDIR works (status $status)" '[ $status -eq 0 ]'
[ $status -eq 0 ] || { echo "$out"; exit 1; }
missing=$(while read -r f; do [ -e "$dest$f" ] || echo "$f"; done <"$build_dir/install_manifest.txt")
check "everything installed went below DESTDIR $missing" '[ -s "$build_dir/install_manifest.txt" ] && [ -z "$missing" ]'

game="$dest$game_dir/coopla"
data="$dest$data_dir"
desktop="$dest$share_dir/applications/org.coopla.Coopla.desktop"
metainfo="$dest$share_dir/metainfo/org.coopla.Coopla.metainfo.xml"
check "the game is installed and executable" '[ -x "$game" ]'
check "coopla-tool is installed beside it" '[ -x "$dest$game_dir/coopla-tool" ]'
check "the global datafile is in the data directory" '[ -s "$data/datfiles/cpglobal.dat" ]'
check "every datafile of the build is installed" \
  '[ "$(cd "$build_dir/game/datfiles" && ls *.dat)" = "$(cd "$data/datfiles" && ls *.dat)" ]'
check "the standard groups are installed" '[ -s "$data/levels/easy_gp.pmg" ]'
check "the showcase group stays in the build" '[ ! -e "$data/levels/showcase.pmg" ]'
if [ -f "$build_dir/game/patches.dat" ]; then
  check "the synthesizer's patches are installed" 'cmp -s "$build_dir/game/patches.dat" "$data/patches.dat"'
fi
check "nothing else is installed beside the game" '[ "$(ls "$dest$game_dir" | tr "\n" " ")" = "coopla coopla-tool " ]'
for size in 16 32 48 64 128 256; do
  icon="$dest$share_dir/icons/hicolor/${size}x${size}/apps/coopla.png"
  check "the ${size}px icon is a ${size}x${size} PNG" \
    '[ "$(od -An -tx1 -N8 "$icon" | tr -d " \n")" = 89504e470d0a1a0a ] &&
     [ "$(od -An -tu1 -j16 -N8 "$icon" | awk "{print \$4 + 256*\$3, \$8 + 256*\$7}")" = "$size $size" ]'
done

out=$(desktop-file-validate "$desktop" 2>&1); status=$?
check "desktop-file-validate passes the desktop entry (status $status) $out" '[ $status -eq 0 ] && [ -z "$out" ]'
exec_line=$(sed -n 's/^Exec=//p' "$desktop")
check "the desktop entry starts the installed game ($exec_line)" '[ "$exec_line" = "$game_dir/coopla" ]'
out=$(appstreamcli validate --no-net "$metainfo" 2>&1); status=$?
check "appstreamcli validates the metadata (status $status)" '[ $status -eq 0 ]'
[ $status -eq 0 ] || echo "$out"
for page in "$dest$man_dir/man6/coopla.6" "$dest$man_dir/man6/coopla-tool.6"; do
  out=$(mandoc -Tlint -W warning "$page" 2>&1); status=$?
  check "mandoc finds nothing to say about $(basename "$page") (status $status) $out" '[ $status -eq 0 ] && [ -z "$out" ]'
  check "$(basename "$page") names the installed data directory" 'grep -qF "$data_dir" "$page"'
done

# The staged game knows the staged data directory, seen from where it lies.
out=$("$game" --help 2>&1); status=$?
check "the installed game answers --help (status $status)" '[ $status -eq 0 ]'
check "--help names the staged data directory" '[[ "$out" == *"$data"* ]]'

# A start under the test's display, as the player's own settings say: in a
# doubled window, so the window's size shows that these settings were read.
export HOME="$work/home" XDG_CONFIG_HOME="$work/home/config" XDG_DATA_HOME="$work/home/data"
mkdir -p "$XDG_CONFIG_HOME/coopla"
printf '[DISPLAY]\niswindowed = 1\nwindowedmodesizemultiplier = 2\n' >"$XDG_CONFIG_HOME/coopla/coopla.ini"

listing() { find "$data" -printf '%p %s %m %T@\n' | sort; }
listing >"$work/before.txt"
chmod -R a-w "$data"
# Permissions do not stop root: a read-only bind mount in a mount namespace
# of its own does.
run_game=("$game")
if [ "$(id -u)" -eq 0 ] && unshare --mount true 2>/dev/null; then
  run_game=(unshare --mount --propagation private sh -c \
    'mount --bind "$1" "$1" && mount -o remount,bind,ro "$1" && shift && exec "$@"' sh "$data" "$game")
  echo "the data directory is mounted read-only for the run"
fi

(cd / && exec "${run_game[@]}") >"$work/out.txt" 2>&1 &
pid=$!
window="" cwd=""
for _ in $(seq 300); do
  kill -0 "$pid" 2>/dev/null || break
  window=$(xdotool search --name '^Coopla' 2>/dev/null | head -1)
  if [ -n "$window" ]; then
    game_pid=$(pgrep -n -f "^$game\$" || true)
    [ -n "$game_pid" ] && cwd=$(readlink "/proc/$game_pid/cwd" 2>/dev/null)
    break
  fi
  sleep 0.1
done
size=""
if [ -n "$window" ]; then
  sleep 2 # the first screen draws
  size=$(xwininfo -id "$window" 2>/dev/null | awk '/Width:/ {w=$2} /Height:/ {h=$2} END {print w "x" h}')
  if command -v import >/dev/null; then
    import -window root "$work/shot.png" 2>/dev/null
    [ -n "${COOPLA_SHOT_DIR:-}" ] && cp "$work/shot.png" "$COOPLA_SHOT_DIR/installed-game.png"
  fi
fi
# Leave the first screen (the title screen quits on Escape, without asking);
# a start-up that ends by itself has already left.
for _ in 1 2 3; do
  kill -0 "$pid" 2>/dev/null || break
  # Held for a few frames: the game reads the keyboard once a frame.
  [ -n "$window" ] && { xdotool windowfocus "$window" 2>/dev/null; xdotool keydown Escape; sleep 0.2; xdotool keyup Escape; }
  for _ in $(seq 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
done
if kill -0 "$pid" 2>/dev/null; then
  echo "FAILED: the game did not leave on Escape"
  fail=1
  kill "$pid"
fi
wait "$pid"; status=$?
pid=""
check "the installed game opened its window" '[ -n "$window" ]'
check "it ran in a 1280x960 window, as the player's coopla.ini says (got $size)" '[ "$size" = 1280x960 ]'
if [ -n "$cwd" ]; then
  check "it ran in the installed data directory ($cwd)" '[ "$cwd" = "$data" ]'
fi
check "it left with status 0 (status $status)" '[ $status -eq 0 ]'
check "it said goodbye" 'grep -q "Bye bye" "$work/out.txt"'
chmod -R u+w "$data"
listing >"$work/after.txt"
check "nothing in the data directory changed" 'diff "$work/before.txt" "$work/after.txt"'
echo "--- game output:"; cat "$work/out.txt"
exit $fail
