#!/usr/bin/env bash
# Runs coopla-tool the way a level designer does: on the showcase group, on a
# group with broken levels and on files that are no level groups at all.
set -u
tool=$1
showcase=$2

. "$(dirname "$0")/check_lib.sh"

[ -f "$showcase" ] || { echo "FAILED: $showcase has not been built"; exit 1; }

run "$tool" --help
check "--help lists the commands" '[ $status -eq 0 ] && [[ "$out" == *info* && "$out" == *dump* && "$out" == *build* && "$out" == *check* ]]'
run "$tool" build --help
check "a command has its own help" '[ $status -eq 0 ] && [[ "$out" == *"--compression 0|1"* ]]'
run "$tool" frobnicate
check "an unknown command is a usage error (status $status)" '[ $status -eq 2 ] && [[ "$out" == *"unknown command"* ]]'
run "$tool" info
check "a missing argument is a usage error (status $status)" '[ $status -eq 2 ]'

# The showcase group.
run "$tool" info "$showcase"
check "info on the showcase succeeds (status $status)" '[ $status -eq 0 ]'
check "info gives version and compression" '[[ "$out" == *"version        7"* && "$out" == *"compression    1 (packed)"* ]]'
check "info gives the group's texts" '[[ "$out" == *"name           \"Showcase\""* && "$out" == *"author         \"The Coopla team\""* ]]'
check "info lists the levels with size and completeness" '[[ "$out" == *"1  20x13    complete      \"Pipe gallery\""* ]] && [[ "$out" != *INCOMPLETE* ]]'
run "$tool" check "$showcase"
check "check passes the showcase (status $status)" '[ $status -eq 0 ] && [[ "$out" == *"all levels are complete"* ]]'

run "$tool" dump "$showcase" -o "$work/showcase.txt"
check "dump writes the text (status $status)" '[ $status -eq 0 ] && [ -s "$work/showcase.txt" ]'
run "$tool" dump "$showcase"
check "dump without -o writes the same text to standard output" '[ "$out" == "$(cat "$work/showcase.txt")" ]'
run "$tool" build "$work/showcase.txt"
check "build writes beside the text by default (status $status)" '[ $status -eq 0 ] && [ -f "$work/showcase.pmg" ]'
check "dump then build gives the same bytes" 'cmp -s "$showcase" "$work/showcase.pmg"'
run "$tool" build "$work/showcase.txt" -o "$work/unpacked.pmg" --compression 0
run "$tool" info "$work/unpacked.pmg"
check "--compression 0 writes an unpacked file" '[[ "$out" == *"compression    0 (none)"* ]]'
run "$tool" dump "$work/unpacked.pmg" -o "$work/unpacked.txt"
run "$tool" build "$work/unpacked.txt" -o "$work/unpacked2.pmg"
check "an unpacked file also survives dump and build" 'cmp -s "$work/unpacked.pmg" "$work/unpacked2.pmg"'

# A group with broken levels.
cat > "$work/broken.txt" <<'TEXT'
group
  name = "Broken"
legend
  T = tap:chickens
  E = exit
  X = dead-end
end
level
  name = "Fine"
  map
    T--E
  end
level
  name = "Gap"
  map
    T-.E
  end
level
  name = "No way out"
  map
    T--X
  end
TEXT
run "$tool" build "$work/broken.txt"
check "build makes an incomplete group, with warnings (status $status)" \
  '[ $status -eq 0 ] && [[ "$out" == *"warning: level 2 \"Gap\": incomplete"* ]]'
run "$tool" check "$work/broken.pmg"
check "check fails on an incomplete group (status $status)" '[ $status -eq 1 ]'
check "check names the level, the square and the rule" \
  '[[ "$out" == *"level 2 \"Gap\": incomplete: Square (1, 0) and its right neighbour"*"[unmatched-opening]"* ]]'
check "check reports every incomplete level" '[[ "$out" == *"level 3 \"No way out\": incomplete: The level has no exit. [no-exit]"* ]] && [[ "$out" == *"2 of 3 levels incomplete"* ]]'
check "check leaves out the complete level" '[[ "$out" != *"\"Fine\""* ]]'
run "$tool" check "$showcase" "$work/broken.pmg"
check "one bad group among good ones fails the check (status $status)" '[ $status -eq 1 ]'
run "$tool" check "$work/broken.txt"
check "check reads level texts too (status $status)" '[ $status -eq 1 ] && [[ "$out" == *"[unmatched-opening]"* ]]'

# Mistakes in a text.
printf 'group\nlevel\n  map\n    T-q\n  end\n' > "$work/mistake.txt"
run "$tool" build "$work/mistake.txt" -o "$work/mistake.pmg"
check "a mistake in a text names its line (status $status)" \
  '[ $status -eq 1 ] && [[ "$out" == *"mistake.txt: line 4, column 5: the symbol '"'"'T'"'"' is in neither"* ]]'
check "a failed build writes nothing" '[ ! -e "$work/mistake.pmg" ]'

# Files that are no level groups.
printf 'this is not a level group' > "$work/garbage.pmg"
: > "$work/empty.pmg"
head -c 100 "$showcase" > "$work/truncated.pmg"
printf 'pM\000\011' > "$work/future.pmg"
printf 'pM\000\007\000\002\000\001\000\001' > "$work/scheme.pmg"
mkdir "$work/directory.pmg"
expect_error() { # file, message
  local file=$1 message=$2
  for command in info check dump; do
    run "$tool" $command "$file"
    check "$command $(basename "$file") fails with the registered message (status $status)" \
      '[ $status -eq 1 ] && [[ "$out" == *"coopla-tool: $file: $message"* ]]'
  done
}
expect_error "$work/garbage.pmg" "File is not a valid .PMG file."
expect_error "$work/empty.pmg" "End of file."
expect_error "$work/truncated.pmg" "End of file."
expect_error "$work/future.pmg" "Attempting to read in future version of PMG file-format."
expect_error "$work/scheme.pmg" "Attempting to read in a PMG file that uses an un-supported compression-scheme."
expect_error "$work/directory.pmg" "It's a directory - you cannot do that with a directory."
expect_error "$work/missing.pmg" "The file or directory specified does not exist (no such entity)."
run "$tool" build "$work/directory.pmg"
check "build on a directory fails with the registered message" '[ $status -eq 1 ] && [[ "$out" == *"It'"'"'s a directory"* ]]'
run "$tool" build "$work/showcase.txt" -o "$work/no/such/dir/out.pmg"
check "build into a missing directory fails with the registered message" '[ $status -eq 1 ] && [[ "$out" == *"does not exist"* ]]'
exit $fail
