#!/usr/bin/env bash
# Installs the Debian packages Coopla needs to build, test and run, when any
# is missing.
set -euo pipefail

packages=(
  build-essential cmake pkg-config
  liballegro4-dev            # the game library
  libgtest-dev libbenchmark-dev
  libpng-dev                 # pictures for docs and level images
  libfreetype-dev fonts-dejavu-core # the game's fonts are rasterised from DejaVu
  xvfb xauth x11-utils imagemagick  # tests that need a display
  clang                      # fuzz targets
  freepats                   # patch set for the software MIDI synthesizer (patches.dat)
  sox                        # measuring the generated sounds
  xdotool                    # driving the installed game in its test
  desktop-file-utils appstream mandoc # validating what 'make install' puts down
  debhelper devscripts lintian fakeroot # 'make deb' and checking the package
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
