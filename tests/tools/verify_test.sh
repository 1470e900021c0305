#!/usr/bin/env bash
# coopla-tool verify: the proofs of the showcase group win their levels, and
# each kind of failure is named with its group and level.
set -u
tool=$1
showcase=$2
replay7=$3
. "$(dirname "$0")/check_lib.sh"
[ -f "$showcase" ] || { echo "FAILED: $showcase has not been built"; exit 1; }

mkdir -p "$work/levels/proofs"
cp "$showcase" "$work/levels/"
for n in 1 2 3 4 5 6; do printf 'seed 0\n' > "$work/levels/proofs/showcase-0$n.replay"; done
cp "$replay7" "$work/levels/proofs/showcase-07.replay"

run "$tool" verify --help
check "verify has its help" '[ $status -eq 0 ] && [[ "$out" == *"--proofs DIR"* && "$out" == *"--watchable"* ]]'
run "$tool" verify
check "verify wants a directory (status $status)" '[ $status -eq 2 ]'
run "$tool" verify "$work/nowhere"
check "a missing directory is a failure (status $status)" '[ $status -eq 1 ]'

# Levels 1 to 6 are won by watching, level 7 only by its replay.
run "$tool" verify "$work/levels" --watchable showcase:1-6
check "every proof wins (status $status)" '[ $status -eq 0 ] && [[ "$out" == *"7 levels in 1 groups: 7 proofs won, 1 runs without input not won, 0 problems"* ]]'
check "one line per level" '[ $(grep -c "^showcase " <<<"$out") -eq 7 ]'
check "level 7's line" '[[ "$out" =~ showcase\ +7\ +Level\ crossing\ +won\ +[0-9]+\ +0:[0-9][0-9]\ +2\ +-?[0-9]+\ +timeout ]]'
run "$tool" verify "$showcase" --proofs "$work/levels/proofs" --watchable showcase:1-6
check "a group file and a proofs directory named (status $status)" '[ $status -eq 0 ]'

# Levels that are won with no input are failures unless named.
run "$tool" verify "$work/levels" --watchable showcase:1-5
check "a level won without input is named (status $status)" '[ $status -eq 1 ] && [[ "$out" == *"showcase level 6 \"Sorting office\": won with no input"* ]]'
run "$tool" verify "$work/levels" --watchable showcase:one
check "a wrong list is a usage error (status $status)" '[ $status -eq 2 ]'

# A proof that does not win, a missing proof, a proof of no level.
printf 'seed 0\n' > "$work/levels/proofs/showcase-07.replay"
run "$tool" verify "$work/levels" --watchable showcase:1-6
check "a losing proof is named (status $status)" '[ $status -eq 1 ] && [[ "$out" == *"showcase level 7 \"Level crossing\": proof showcase-07.replay ended timeout"* ]]'
cp "$replay7" "$work/levels/proofs/showcase-07.replay"
rm "$work/levels/proofs/showcase-03.replay"
run "$tool" verify "$work/levels" --watchable showcase:1-6
check "a level without a proof is named (status $status)" '[ $status -eq 1 ] && [[ "$out" == *"showcase level 3 \"Switchyard\": no proof"* ]]'
printf 'seed 0\n' > "$work/levels/proofs/showcase-03.replay"
printf 'seed 0\n' > "$work/levels/proofs/showcase-09-seed4.replay"
run "$tool" verify "$work/levels" --watchable showcase:1-6
check "a proof of a level the group lacks is named (status $status)" '[ $status -eq 1 ] && [[ "$out" == *"showcase-09-seed4.replay is the proof of level 9"* ]]'
rm "$work/levels/proofs/showcase-09-seed4.replay"

# Several seeds: each proof is played, the no-input run with each seed.
for s in 1 2 3; do sed "s/^seed 0/seed $s/" "$replay7" > "$work/levels/proofs/showcase-07-seed$s.replay"; done
rm "$work/levels/proofs/showcase-07.replay"
run "$tool" verify "$work/levels" --watchable showcase:1-6
check "three seeds, three proofs (status $status)" '[ $status -eq 0 ] && [[ "$out" == *"won x3"* && "$out" == *"9 proofs won, 3 runs without input"* ]]'
printf 'seed 2\n0 jump\n' > "$work/levels/proofs/showcase-07-seed2.replay"
run "$tool" verify "$work/levels" --watchable showcase:1-6
check "an unreadable proof is named (status $status)" '[ $status -eq 1 ] && [[ "$out" == *"showcase-07-seed2.replay: line 2"* ]]'

exit $fail
