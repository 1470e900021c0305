#!/usr/bin/env bash
# Runs 'coopla-tool render' on the showcase group: every level becomes a PNG
# of 32 pixels per square that shows more than a few colours, and mistakes on
# the command line or in the output path are reported.
set -u
tool=$1
showcase=$2

. "$(dirname "$0")/check_lib.sh"
# "<width> <height> <colour type>" from a PNG's header.
png_header() {
  [ "$(od -An -tx1 -N8 "$1" | tr -d ' \n')" = "89504e470d0a1a0a" ] || { echo "not a PNG"; return; }
  local w h
  w=$(od -An -tu1 -j16 -N4 "$1" | awk '{print $1*16777216 + $2*65536 + $3*256 + $4}')
  h=$(od -An -tu1 -j20 -N4 "$1" | awk '{print $1*16777216 + $2*65536 + $3*256 + $4}')
  echo "$w $h $(od -An -tu1 -j25 -N1 "$1" | tr -d ' ')"
}
colours() { convert "$1" -format '%k' info: 2>/dev/null || echo 0; }
have_convert=0
command -v convert >/dev/null && have_convert=1

[ -f "$showcase" ] || { echo "FAILED: $showcase has not been built"; exit 1; }
[ -f "$(dirname "$tool")/datfiles/cptiles.dat" ] || { echo "FAILED: the datafiles beside $tool have not been built"; exit 1; }

# Every level, at the size 'info' gives for it.
run "$tool" info "$showcase"
sizes=$(awk '$1 ~ /^[0-9]+$/ && $2 ~ /^[0-9]+x[0-9]+$/ {print $1, $2}' <<<"$out")
check "info lists the showcase's levels" '[ -n "$sizes" ]'
while read -r number size; do
  png="$work/level-$number.png"
  run "$tool" render "$showcase" --level "$number" -o "$png"
  check "level $number renders (status $status)" '[ $status -eq 0 ] && [ -s "$png" ]'
  width=$(( ${size%x*} * 32 )); height=$(( ${size#*x} * 32 ))
  header=$(png_header "$png")
  check "level $number is ${width}x${height} in palette colours ($header)" '[ "$header" = "$width $height 3" ]'
  if [ $have_convert -eq 1 ]; then
    count=$(colours "$png")
    check "level $number is not blank ($count colours)" '[ "$count" -gt 16 ]'
  fi
done <<<"$sizes"
[ $have_convert -eq 1 ] || echo "skipped: the colour count needs ImageMagick's convert"

cp "$showcase" "$work/group.pmg"
run "$tool" render "$work/group.pmg"
check "without -o level 1 goes beside the group (status $status)" '[ $status -eq 0 ] && [ -s "$work/group-1.png" ]'
check "render says what it wrote" '[[ "$out" == *"group-1.png: level 1, "* ]]'

run "$tool" render "$showcase" --level 0 -o "$work/x.png"
check "level 0 is a usage error (status $status)" '[ $status -eq 2 ] && [[ "$out" == *"--level"* ]]'
run "$tool" render "$showcase" --level two -o "$work/x.png"
check "a level that is no number is a usage error (status $status)" '[ $status -eq 2 ]'
run "$tool" render "$showcase" --level 999 -o "$work/x.png"
check "a level past the group's end fails (status $status)" '[ $status -eq 1 ] && [[ "$out" == *"there is no level 999"* ]] && [ ! -e "$work/x.png" ]'
run "$tool" render "$work/missing.pmg"
check "a missing group fails with the registered message (status $status)" '[ $status -eq 1 ] && [[ "$out" == *"missing.pmg: "* ]]'
run "$tool" render "$showcase" -o "$work/no/such/dir/x.png"
check "an output that cannot be written fails (status $status)" '[ $status -eq 1 ] && [[ "$out" == *"x.png: "* ]]'
# An empty datfiles directory keeps the tool from looking further (an
# installed copy of the game).
mkdir -p "$work/alone/datfiles"
cp "$tool" "$work/alone/"
run "$work/alone/$(basename "$tool")" render "$showcase" -o "$work/x.png"
check "without datafiles beside the tool render names the missing one (status $status)" \
  '[ $status -eq 1 ] && [[ "$out" == *"alone/datfiles/cpglobal.dat: "* ]] && [ ! -e "$work/x.png" ]'

exit $fail
