#!/usr/bin/env bash
# --help and --version answer on standard output and leave with status 0
# without a display: nothing of the game starts for them.
set -u
. "$(dirname "$0")/../support/game_test_lib.sh"
game=$1
out=$(env -u DISPLAY timeout 10 "$game" --version 2>&1); status=$?
check "--version exits 0 (status $status)" '[ $status -eq 0 ]'
check "--version names the game and its version ($out)" '[[ "$out" =~ ^Coopla\ [0-9]+(\.[0-9]+)+$ ]]'

for question in --help -h; do
  out=$(env -u DISPLAY XDG_CONFIG_HOME=/nonexistent/config timeout 10 "$game" "$question" 2>&1); status=$?
  check "$question exits 0 (status $status)" '[ $status -eq 0 ]'
  check "$question shows the usage" '[[ "$out" == "Usage: coopla [GROUP.pmg [PASSWORD]]"* ]]'
  check "$question names the game's own directory first" \
    '[ "$(grep -A1 "holds a datfiles directory:" <<<"$out" | tail -1 | tr -d " ")" = "$(cd "$(dirname "$game")" && pwd -P)" ]'
  check "$question names the settings file it would read" '[[ "$out" == *"/nonexistent/config/coopla/coopla.ini"* ]]'
  check "$question says nothing of a start-up" '[[ "$out" != *"Bye bye"* ]] && [[ "$out" != *"Error"* ]]'
done

# A password after a group is a password, even one that looks like a question.
out=$(env -u DISPLAY timeout 10 "$game" /nonexistent/group.pmg --help 2>&1); status=$?
check "only a first argument asks a question (status $status)" '[[ "$out" != "Usage: coopla"* ]]'
exit $fail
