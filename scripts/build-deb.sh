#!/usr/bin/env bash
# Builds the Debian package from a copy of the working tree (the files git
# tracks or would add), the tree 'make' and 'make install' build, so that the
# packaging's own clean-up never touches the developers' tree. The package,
# its .changes and .buildinfo end up in OUT_DIR; lintian's verdict is printed
# at the end.
set -euo pipefail
out_dir=${1:-build/deb}
repo=$(cd "$(dirname "$0")/.." && pwd)

rm -rf "$out_dir"
mkdir -p "$out_dir/coopla"
out_dir=$(cd "$out_dir" && pwd)
cd "$repo"
git ls-files -z --cached --others --exclude-standard | while IFS= read -r -d '' file; do
  [ -e "$file" ] && printf '%s\0' "$file"
done | xargs -0 cp --parents -t "$out_dir/coopla"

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
