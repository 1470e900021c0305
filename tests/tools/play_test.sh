#!/usr/bin/env bash
# coopla-tool play: levels of the showcase group and of a group with broken
# levels run to their end headless, replays steer them, and the same inputs
# always give the same final line.
set -u
tool=$1
showcase=$2

. "$(dirname "$0")/check_lib.sh"
final_line='^(won|failed|timeout|quit|running) ticks=[0-9]+ time=[0-9]+:[0-9][0-9] remaining=[0-9]+ chickens=([0-9]+,){12}[0-9]+ ducks=([0-9]+,){12}[0-9]+$'

[ -f "$showcase" ] || { echo "FAILED: $showcase has not been built"; exit 1; }

run "$tool" play --help
check "play has its help" '[ $status -eq 0 ] && [[ "$out" == *"--inputs FILE"* && "$out" == *"--expect OUTCOME"* ]]'
run "$tool" play "$showcase"
check "play wants a level (status $status)" '[ $status -eq 2 ]'
run "$tool" play "$showcase" --level 0
check "levels count from 1 (status $status)" '[ $status -eq 2 ]'
run "$tool" play "$showcase" --level 99
check "a level the group lacks is a failure (status $status)" '[ $status -eq 1 ] && [[ "$out" == *"no level 99"* ]]'
run "$tool" play "$showcase" --level 1 --expect victory
check "an unknown outcome is a usage error (status $status)" '[ $status -eq 2 ]'

# Stopped early.
run "$tool" play "$showcase" --level 1 --max-ticks 100 --expect running
check "--max-ticks stops the level (status $status)" '[ $status -eq 0 ] && [[ "$out" =~ ^running\ ticks=100\  ]]'
check "the final line has its fields" '[[ "$out" =~ $final_line ]]'
run "$tool" play "$showcase" --level 1 --max-ticks 100 --expect won
check "--expect fails on another outcome (status $status)" '[ $status -eq 1 ] && [[ "$out" == *"expected won"* ]]'

# Every showcase level runs to its end, the same way twice.
for n in 1 2 3 4 5 6 7; do
  run "$tool" play "$showcase" --level $n --seed 42
  first=$out; first_status=$status
  check "showcase level $n ends (status $status)" '[ $status -eq 0 ] && [[ "$out" =~ $final_line ]] && [[ "$out" != running* ]]'
  run "$tool" play "$showcase" --level $n --seed 42
  check "showcase level $n plays the same twice" '[ "$out" = "$first" ] && [ $status -eq $first_status ]'
done

# A replay: speed up, click, release, quit.
cat > "$work/quit.txt" <<'TEXT'
# speed up, then give up
seed 42
0 speed 180
10 click 5 5
10 release
50 quit
TEXT
run "$tool" play "$showcase" --level 1 --inputs "$work/quit.txt" --expect quit
check "a replay quits the level (status $status)" '[ $status -eq 0 ] && [[ "$out" =~ ^quit\ ticks=109\  ]]'
replayed=$out
run "$tool" play "$showcase" --level 1 --inputs "$work/quit.txt" --seed 42
check "the replay's seed is the seed" '[ "$out" = "$replayed" ]'
printf '5 jump\n' > "$work/bad.txt"
run "$tool" play "$showcase" --level 1 --inputs "$work/bad.txt"
check "a bad replay is refused with its line (status $status)" '[ $status -eq 1 ] && [[ "$out" == *"line 1: unknown action"* ]]'
run "$tool" play "$showcase" --level 1 --inputs "$work/missing.txt"
check "a missing replay is a failure (status $status)" '[ $status -eq 1 ]'

# Incomplete levels run without crashing.
cat > "$work/broken.txt" <<'TEXT'
group
  name = "Broken"
legend
  T = tap:chickens
  E = exit
  X = dead-end
end
level
  name = "Gap"
  chickens = 3
  time-limit = 5
  map
    T-.E
  end
level
  name = "No way out"
  chickens = 3
  time-limit = 5
  map
    T--X
  end
level
  name = "Into the wall"
  rules = unchecked
  chickens = 3
  time-limit = 5
  map
    -T-
  end
level
  name = "Empty"
  time-limit = 5
  map
    ...
  end
TEXT
run "$tool" build "$work/broken.txt"
check "the broken group is built (status $status)" '[ $status -eq 0 ] && [ -f "$work/broken.pmg" ]'
for n in 1 2 3 4; do
  run "$tool" play "$work/broken.pmg" --level $n
  check "incomplete level $n plays to its end (status $status)" '[ $status -eq 0 ] && [[ "$out" =~ $final_line ]]'
done

exit $fail
