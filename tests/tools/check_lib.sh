# Shared by the tool's shell tests: a scratch directory removed at the end,
# run (sets out and status) and check (reports one expectation).
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail=0
check() { # description, condition
  if eval "$2"; then echo "ok: $1"; else echo "FAILED: $1"; echo "--- output:"; echo "$out"; fail=1; fi
}
run() { # command...: sets out (stdout and stderr) and status
  out=$("$@" 2>&1); status=$?
}
