#!/usr/bin/env bash
# Removes what 'make install' put down, as listed in the list it wrote
# (one path a line, DESTDIR included), and the game's own directories when
# they are left empty.
set -euo pipefail
list=$1
[ -f "$list" ] || { echo "Nothing to uninstall: $list does not exist (run 'make install' first)."; exit 1; }

directories=()
while IFS= read -r file || [ -n "$file" ]; do # the last line may lack its newline
  [ -n "$file" ] || continue
  if [ -e "$file" ] || [ -L "$file" ]; then
    rm -f -- "$file"
    echo "removed $file"
  fi
  case "$file" in
    */coopla/*) directories+=("$(dirname "$file")") ;;
  esac
done <"$list"

# Deepest first: datfiles/ and levels/ before the data directory itself.
printf '%s\n' "${directories[@]}" | sort -ru | while IFS= read -r dir; do
  while case "$(basename "$dir")" in coopla | datfiles | levels) true ;; *) false ;; esac &&
    rmdir -- "$dir" 2>/dev/null; do
    echo "removed $dir/"
    dir=$(dirname "$dir")
  done
done
rm -f -- "$list"
