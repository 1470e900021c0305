# Shared by the shell tests that run the game: check (reports one
# expectation and remembers a failure in fail) and need_display (skips the
# test, status 77, without a display or one of the tools it names).
fail=0
check() { # description, condition
  if eval "$2"; then echo "ok: $1"; else echo "FAILED: $1"; fail=1; fi
}
need_display() { # tools...
  [ -n "${DISPLAY:-}" ] || { echo "no DISPLAY: run through 'make test', which starts Xvfb"; exit 77; }
  local tool
  for tool in "$@"; do
    command -v "$tool" >/dev/null || { echo "missing $tool: run scripts/install-deps.sh"; exit 77; }
  done
}
