#!/usr/bin/env bash
# Showcase level 7 is won only with the player's actions: left alone it is
# not won, and its replay (switch the interchange, release the egg) wins it.
set -u
tool=$1
showcase=$2
replay=$3
. "$(dirname "$0")/check_lib.sh"
[ -f "$showcase" ] || { echo "FAILED: $showcase has not been built"; exit 1; }

run "$tool" play "$showcase" --level 7 --expect won
check "level 7 is not won without inputs (status $status)" '[ $status -eq 1 ] && [[ "$out" != won* ]]'

run "$tool" play "$showcase" --level 7 --inputs "$replay" --expect won
check "level 7 is won with its replay (status $status)" '[ $status -eq 0 ] && [[ "$out" == won* ]]'

exit $fail
