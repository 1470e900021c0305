#!/usr/bin/env bash
# Runs every test through CTest with a virtual X display of our own.
#   scripts/run-tests.sh [BUILD_DIR] [--sanitize]
# --sanitize: the build is instrumented (make test-sanitize); every finding
# fails its test, leaks included, except the system libraries' own that
# tests/sanitize/ suppresses.
set -u
build_dir=${1:-build}
reports=""
jobs=4
if [ "${2:-}" = --sanitize ]; then
  jobs=2
  suppressions=$(cd "$(dirname "$0")/../tests/sanitize" && pwd)
  # Every report lands in a file, so that a finding in a program whose status
  # a test does not look at still fails the run. An impossible allocation
  # fails as it does without the sanitizer (new(nothrow) gives null), since the
  # program handles that.
  reports="$(cd "$build_dir" && pwd)/sanitizer-reports"
  rm -rf "$reports"
  mkdir -p "$reports"
  common="log_path=$reports/report"
  export ASAN_OPTIONS="$common:detect_leaks=1:detect_stack_use_after_return=1:check_initialization_order=1:strict_init_order=1:allocator_may_return_null=1:suppressions=$suppressions/asan.supp"
  export LSAN_OPTIONS="suppressions=$suppressions/lsan.supp:print_suppressions=0"
  export UBSAN_OPTIONS="$common:print_stacktrace=1:halt_on_error=1:suppressions=$suppressions/ubsan.supp"
fi

display_number=99
while [ -e "/tmp/.X${display_number}-lock" ] || [ -e "/tmp/.X11-unix/X${display_number}" ]; do
  display_number=$((display_number + 1))
done
Xvfb ":${display_number}" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb_pid=$!
trap 'kill $xvfb_pid 2>/dev/null; wait $xvfb_pid 2>/dev/null' EXIT
for _ in $(seq 50); do
  [ -e "/tmp/.X11-unix/X${display_number}" ] && break
  sleep 0.1
done
export DISPLAY=":${display_number}"

# Four at once on two cores: the window tests, each on a display of its own,
# spend most of their time waiting for the game. The instrumented game is
# slower by far, and two at once keep its window tests in time.
(cd "$build_dir" && ctest --output-on-failure -j"$jobs")
status=$?
if [ -n "$reports" ] && [ -n "$(ls -A "$reports")" ]; then
  echo "Sanitizer reports:"
  for report in "$reports"/*; do echo "--- $report"; cat "$report"; done
  status=1
fi
exit $status
