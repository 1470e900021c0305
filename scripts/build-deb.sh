#!/usr/bin/env bash
# Builds the Debian package from the last commit, unpacked into a directory of
# its own: what is packaged is what is committed, and the packaging's own
# clean-up never touches the developers' tree. The package, its .changes and
# .buildinfo end up in OUT_DIR; lintian's verdict is printed at the end.
set -euo pipefail
out_dir=${1:-build/deb}
repo=$(cd "$(dirname "$0")/.." && pwd)

rm -rf "$out_dir"
mkdir -p "$out_dir/coopla"
out_dir=$(cd "$out_dir" && pwd)
git -C "$repo" archive --format=tar HEAD | tar -x -C "$out_dir/coopla"

cd "$out_dir/coopla"
dpkg-buildpackage -b -us -uc
cd "$out_dir"
rm -rf coopla
deb=$(ls coopla_*.deb)
echo "Built $out_dir/$deb"
if command -v lintian >/dev/null; then
  echo "lintian $deb:"
  lintian --display-info "$deb" || true
fi
