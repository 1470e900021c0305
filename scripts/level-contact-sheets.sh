#!/usr/bin/env bash
# Draws a contact sheet of every standard level group: each level rendered
# by coopla-tool as the game draws it, shrunk, and laid out with its number
# and name, into docs/levels/<group>.png. Needs the built game directory
# (coopla-tool, its datfiles, levels/*.pmg), ImageMagick's montage and the
# DejaVu fonts.
#   scripts/level-contact-sheets.sh [GAME_DIR] [OUT_DIR]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
game=${1:-$root/build/game}
out=${2:-$root/docs/levels}
tool=$game/coopla-tool
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$out"

for group in easy_gp nice_gp ohmy_gp aargh_gp logic_gp; do
  pmg=$game/levels/$group.pmg
  [ -f "$pmg" ] || { echo "$pmg has not been built" >&2; exit 1; }
  # Level lines of "info": number, size, completeness, "name".
  "$tool" info "$pmg" | sed -n 's/^ *\([0-9][0-9]*\)  *[0-9]*x[0-9]*  *[a-z]*  *"\(.*\)"$/\1\t\2/p' >"$work/levels"
  tiles=()
  while IFS=$'\t' read -r n name; do
    "$tool" render "$pmg" --level "$n" -o "$work/$group-$n.png" >/dev/null
    tiles+=(-label "$n  $name" "$work/$group-$n.png")
  done <"$work/levels"
  montage -background '#202020' -fill '#e0e0e0' -font DejaVu-Sans -pointsize 13 "${tiles[@]}" \
    -tile 4x -geometry 200x130+6+6 "$work/$group-sheet.png"
  # A palette picture: the game draws in 256 colours anyway.
  convert "$work/$group-sheet.png" -colors 256 "PNG8:$out/$group.png"
  echo "$out/$group.png: $(wc -l <"$work/levels") levels"
done
