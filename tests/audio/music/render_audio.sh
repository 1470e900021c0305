#!/usr/bin/env bash
# Renders the game's tunes and sound effects into WAV files with the game's
# own audio code, for listening and for sox statistics. ALSA's null device
# behind its file plugin stands in for a sound card, so this works on a
# machine without one; the library then picks its software synthesizer
# (patches.dat of the game directory, named through $ALLEGRO) for the MIDI. Needs an X display
# (the library's system driver) and sox.
#
#   tests/audio/render_audio.sh BUILD_DIR OUT_DIR [SECONDS]
#
# The null device takes data faster than real time, so the renders are
# stretched; they show what sounds, not exactly when.
set -eu
build=$1
out=$2
seconds=${3:-8}
render="$build/tests/coopla_audio_render"
game=$(cd "$build/game" && pwd)
[ -x "$render" ] || { echo "build the coopla_audio_render target first"; exit 1; }
mkdir -p "$out"
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
raw="$home/out.raw"
cat > "$home/.asoundrc" <<ALSA
pcm.!default {
  type file
  slave.pcm "null"
  file "$raw"
  format "raw"
}
ALSA
to_wav() { # name
  sox -t raw -r 44100 -e unsigned -b 16 -c 2 "$raw" "$out/$1.wav"
  printf '%-8s ' "$1"
  sox "$out/$1.wav" -n stat 2>&1 | awk -F: '/Length/{l=$2}/Maximum amplitude/{m=$2}/RMS +amplitude/{r=$2}END{printf "length %s s, peak %s, RMS %s\n", l+0, m+0, r+0}'
  rm -f "$raw"
}
for n in 0 1 2 3 4 5; do
  ALLEGRO=$game HOME=$home "$render" "$game" tune "$n" "$seconds" > "$home/log" 2>/dev/null || { cat "$home/log"; exit 1; }
  [ "$n" = 0 ] && head -2 "$home/log"
  to_wav "tune$n"
done
ALLEGRO=$game HOME=$home "$render" "$game" sfx > /dev/null 2>&1
to_wav sfx
