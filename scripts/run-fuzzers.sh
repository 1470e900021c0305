#!/usr/bin/env bash
# Runs every fuzz target of a fuzz build for the given seconds each, one after
# the other, at the lowest priority. Each keeps a growing corpus in
# BUILD/fuzz/corpus/TARGET, starting from the seeds in tests/fuzz/seeds (and
# the level texts and replays of assets/levels); what crashes lands in
# BUILD/fuzz/findings/TARGET. Prints one line of figures per target and exits
# 1 when a target found something.
#   scripts/run-fuzzers.sh BUILD SECONDS [TARGET...]
set -u
build=${1:?build directory}
seconds=${2:?seconds per target}
shift 2
root=$(cd "$(dirname "$0")/.." && pwd)
fuzz="$build/fuzz"
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(pmg_reader_fuzz pmg_roundtrip_fuzz settings_reader_fuzz level_text_fuzz replay_reader_fuzz)

seeds_of() {
  case $1 in
    pmg_*) echo "$fuzz/seeds/pmg" ;;
    settings_reader_fuzz) echo "$root/tests/fuzz/seeds/settings" ;;
    level_text_fuzz) echo "$root/tests/fuzz/seeds/level_text" ;;
    replay_reader_fuzz) echo "$root/tests/fuzz/seeds/replay" ;;
  esac
}
# Larger PMG inputs only slow the search down: the seeds of single levels fit.
max_len_of() {
  case $1 in
    pmg_*) echo 4096 ;;
    *) echo 8192 ;;
  esac
}
dictionary_of() {
  case $1 in
    pmg_*) echo "$root/tests/fuzz/dictionaries/pmg.dict" ;;
    settings_reader_fuzz) echo "$root/tests/fuzz/dictionaries/settings.dict" ;;
    level_text_fuzz) echo "$root/tests/fuzz/dictionaries/level_text.dict" ;;
    replay_reader_fuzz) echo "$root/tests/fuzz/dictionaries/replay.dict" ;;
  esac
}

found=0
printf '%-22s %10s %8s %6s %6s %s\n' target executions exec/s cov ft findings
for target in "${targets[@]}"; do
  corpus="$fuzz/corpus/$target"
  findings="$fuzz/findings/$target"
  mkdir -p "$corpus" "$findings"
  # The first run starts from the shipped level texts and replays as well.
  if [ -z "$(ls -A "$corpus")" ]; then
    case $target in
      level_text_fuzz) cp "$root"/assets/levels/showcase.txt "$corpus"/ ;;
      replay_reader_fuzz) cp "$root"/assets/levels/*.replay "$corpus"/ ;;
    esac
  fi
  log="$fuzz/$target.log"
  # Standard output is closed: the settings reader's warnings would flood it.
  nice -n 19 "$fuzz/$target" -max_total_time="$seconds" -print_final_stats=1 -close_fd_mask=1 \
    -timeout=10 -rss_limit_mb=2048 -max_len="$(max_len_of "$target")" -dict="$(dictionary_of "$target")" \
    -artifact_prefix="$findings/" "$corpus" "$(seeds_of "$target")" >"$log" 2>&1
  status=$?
  runs=$(awk '/stat::number_of_executed_units/ {print $2}' "$log")
  speed=$(awk '/stat::average_exec_per_sec/ {print $2}' "$log")
  last=$(grep -E '^#[0-9]+' "$log" | tail -1)
  cov=$(sed -n 's/.* cov: \([0-9]*\).*/\1/p' <<<"$last")
  ft=$(sed -n 's/.* ft: \([0-9]*\).*/\1/p' <<<"$last")
  count=$(find "$findings" -type f | wc -l)
  printf '%-22s %10s %8s %6s %6s %s\n' "$target" "${runs:-?}" "${speed:-?}" "${cov:-?}" "${ft:-?}" "$count"
  if [ $status -ne 0 ] || [ "$count" -gt 0 ]; then
    found=1
    echo "  $target: status $status, see $log and $findings"
  fi
done
exit $found
