#!/usr/bin/env bash
# Showcase level 7 is won only with the player's actions: left alone it is
# not won, and its replay (switch the interchange, release the egg) wins it.
set -u
tool=$1
showcase=$2
replay=$3
fail=0
[ -f "$showcase" ] || { echo "FAILED: $showcase has not been built"; exit 1; }

out=$("$tool" play "$showcase" --level 7 --expect won 2>&1); status=$?
if [ $status -eq 1 ] && [[ "$out" != won* ]]; then echo "ok: level 7 is not won without inputs"
else echo "FAILED: level 7 without inputs (status $status)"; echo "$out"; fail=1; fi

out=$("$tool" play "$showcase" --level 7 --inputs "$replay" --expect won 2>&1); status=$?
if [ $status -eq 0 ] && [[ "$out" == won* ]]; then echo "ok: level 7 is won with its replay"
else echo "FAILED: level 7 with its replay (status $status)"; echo "$out"; fail=1; fi

exit $fail
