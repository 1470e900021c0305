#!/usr/bin/env bash
# coopla-tool against what it should refuse: cut, garbage, huge and endless
# files, a directory, an unreadable file, outputs in a missing or read-only
# directory, a full disk and a full standard output. Each must end with one
# line on standard error naming the file and the problem, status 1, no
# crash, no hang and no harm to a file that was there before.
#   bad_input_test.sh COOPLA_TOOL SHOWCASE.pmg SHOWCASE.txt
set -u
tool=$1
showcase=$2
showcase_text=$3

. "$(dirname "$0")/check_lib.sh"
chmod 755 "$work"

# fails DESCRIPTION FILE PROBLEM COMMAND...: status 1 and one line on
# standard error that names FILE and holds PROBLEM.
fails() {
  local description=$1 file=$2 problem=$3
  shift 3
  out=$(timeout 60 "$@" 2>&1 >/dev/null); status=$?
  local lines
  lines=$(printf '%s' "$out" | grep -c '')
  check "$description: status 1 (status $status)" '[ $status -eq 1 ]'
  check "$description: one line naming the file and the problem" \
    '[ "$lines" -eq 1 ] && [[ "$out" == *"$file"* ]] && [[ "$out" == *"$problem"* ]]'
}
# unchanged DESCRIPTION FILE COPY: FILE still has the bytes of COPY.
unchanged() {
  local file=$2 copy=$3
  check "$1: the existing file is untouched" 'cmp -s "$file" "$copy"'
}
# no_leftovers DESCRIPTION DIR COUNT: DIR holds COUNT entries, no temporary ones.
no_leftovers() {
  local dir=$2 count=$3
  check "$1: nothing is left behind" '[ "$(ls -A "$dir" | wc -l)" -eq "$count" ]'
}

small_text="$work/small.txt"
printf 'group\n  name = "Small"\nlevel\n  map\n    T-E\n  end\n  legend\n' >"$work/broken.txt"
cat >"$small_text" <<'TEXT'
group
  name = "Small"
level
  legend
    T = tap:chickens
    E = exit:green
    - = pipe:L-R
  end
  map
    T--E
  end
TEXT
"$tool" build "$small_text" -o "$work/existing.pmg" >/dev/null || { echo "FAILED: the small group does not build"; exit 1; }
cp "$work/existing.pmg" "$work/existing.copy"

# --- Files that cannot be read.
head -c 100 "$showcase" >"$work/cut.pmg"
fails "a cut group file" "$work/cut.pmg" "End of file" "$tool" info "$work/cut.pmg"
head -c 3000 "$showcase_text" >"$work/cut.txt"
fails "a cut level text" "$work/cut.txt" "line " "$tool" build "$work/cut.txt" -o "$work/cut-out.pmg"
awk 'BEGIN { for (i = 0; i < 4096; ++i) printf "%c", (i * 7919) % 251 + 1 }' >"$work/garbage.pmg"
fails "a garbage file" "$work/garbage.pmg" "not a valid .PMG file" "$tool" dump "$work/garbage.pmg"
{ printf 'pM\0\7\0\1\0\3\0\0'; cat "$work/garbage.pmg"; } >"$work/garbage-body.pmg"
fails "a group file with a garbage body" "$work/garbage-body.pmg" "" "$tool" check "$work/garbage-body.pmg"
cp "$work/garbage.pmg" "$work/garbage.replay"
fails "a garbage replay" "$work/garbage.replay" "line 1" "$tool" play "$showcase" --level 1 --inputs "$work/garbage.replay"
truncate -s 100M "$work/huge.pmg"
fails "a huge group file" "$work/huge.pmg" "File is too big" "$tool" info "$work/huge.pmg"
truncate -s 100M "$work/huge.txt"
fails "a huge level text" "$work/huge.txt" "File is too big" "$tool" check "$work/huge.txt"
# A memory limit as well, unless the tool runs under AddressSanitizer, which
# needs far more address space than it uses.
limit="ulimit -v 1000000;"
[ -n "${ASAN_OPTIONS:-}" ] && limit=""
fails "an endless input under a memory limit" "/dev/zero" "File is too big" \
  bash -c "$limit"' exec "$0" build /dev/zero -o "$1"' "$tool" "$work/zero.pmg"
mkdir "$work/a-directory.pmg"
fails "a directory as a group file" "$work/a-directory.pmg" "directory" "$tool" info "$work/a-directory.pmg"
fails "a directory as a level text" "$work/a-directory.pmg" "directory" "$tool" build "$work/a-directory.pmg"
fails "a missing file" "$work/missing.pmg" "does not exist" "$tool" info "$work/missing.pmg"

# Permissions do not stop root: those rows run as nobody when we are root.
as_user=()
if [ "$(id -u)" -eq 0 ]; then
  if command -v setpriv >/dev/null && setpriv --reuid=65534 --regid=65534 --clear-groups true 2>/dev/null; then
    as_user=(setpriv --reuid=65534 --regid=65534 --clear-groups)
  else
    as_user=(skip)
  fi
fi
if [ "${as_user[0]:-}" = skip ]; then
  echo "skipped: unreadable file and read-only directory (root, and no way to drop to another user)"
else
  cp "$showcase" "$work/unreadable.pmg"
  chmod 000 "$work/unreadable.pmg"
  fails "an unreadable file" "$work/unreadable.pmg" "Permission" "${as_user[@]}" "$tool" info "$work/unreadable.pmg"
  mkdir "$work/read-only"
  cp "$work/existing.pmg" "$work/read-only/out.pmg"
  chmod 555 "$work/read-only"
  fails "an output in a read-only directory" "$work/read-only/out.pmg" "Permission" \
    "${as_user[@]}" "$tool" build "$small_text" -o "$work/read-only/out.pmg"
  unchanged "an output in a read-only directory" "$work/read-only/out.pmg" "$work/existing.copy"
  no_leftovers "an output in a read-only directory" "$work/read-only" 1
  chmod 755 "$work/read-only"
fi

# --- Outputs that cannot be written.
fails "an output in a missing directory" "$work/missing/out.pmg" "does not exist" \
  "$tool" build "$small_text" -o "$work/missing/out.pmg"
fails "a text dump in a missing directory" "$work/missing/out.txt" "does not exist" \
  "$tool" dump "$showcase" -o "$work/missing/out.txt"
fails "a group onto a full device" "/dev/full" "device full" "$tool" build "$small_text" -o /dev/full
fails "a dump to a full standard output" "standard output" "device full" \
  bash -c 'exec "$0" dump "$1" >/dev/full' "$tool" "$showcase"
fails "information to a full standard output" "standard output" "device full" \
  bash -c 'exec "$0" info "$1" >/dev/full' "$tool" "$showcase"

# What cannot be written is refused by check as by build, before the output
# is touched.
{ printf 'group\n  name = "'; head -c 32768 /dev/zero | tr '\0' n; printf '"\n'; tail -n +3 "$small_text"; } >"$work/long-name.txt"
fails "check on a text too long to write" "$work/long-name.txt" "at most 32767 bytes" "$tool" check "$work/long-name.txt"
fails "build on a text too long to write" "$work/long-name.txt" "at most 32767 bytes" \
  "$tool" build "$work/long-name.txt" -o "$work/existing.pmg"
unchanged "build on a text too long to write" "$work/existing.pmg" "$work/existing.copy"

# A full disk: a small filesystem of our own in a mount namespace of our own.
full_disk_rows() {
  local disk=$1
  "$tool" build "$small_text" -o "$disk/out.pmg" >/dev/null && "$tool" dump "$disk/out.pmg" -o "$disk/out.txt" >/dev/null ||
    { echo "FAILED: cannot write onto the small disk"; return 1; }
  cp "$disk/out.pmg" "$work/disk-out.pmg"
  cp "$disk/out.txt" "$work/disk-out.txt"
  dd if=/dev/zero of="$disk/filler" bs=1k 2>/dev/null
  fails "a group onto a full disk" "$disk/out.pmg" "device full" "$tool" build "$showcase_text" -o "$disk/out.pmg"
  unchanged "a group onto a full disk" "$disk/out.pmg" "$work/disk-out.pmg"
  fails "a text onto a full disk" "$disk/out.txt" "device full" "$tool" dump "$showcase" -o "$disk/out.txt"
  unchanged "a text onto a full disk" "$disk/out.txt" "$work/disk-out.txt"
  no_leftovers "a full disk" "$disk" 3
  exit $fail
}
if unshare --user --map-root-user --mount true 2>/dev/null; then
  mkdir "$work/disk"
  export -f full_disk_rows fails unchanged no_leftovers check
  export tool small_text showcase showcase_text work fail=0
  unshare --user --map-root-user --mount bash -c \
    'mount -t tmpfs -o size=64k tmpfs "$work/disk" && full_disk_rows "$work/disk"'
  [ $? -eq 0 ] || fail=1
else
  echo "skipped: the full disk rows (no mount namespace of our own; /dev/full rows above stand in)"
fi
exit $fail
