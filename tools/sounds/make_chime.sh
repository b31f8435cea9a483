#!/usr/bin/env bash
# Synthesises the hourly chime, resources/sounds/CHIME.WAV: two soft bell
# strokes, a fifth apart and falling (G5, then C5 while G5 still rings), each a fundamental with
# two quieter partials above it (a bell's inharmonic 2.76 and its octave)
# that dies away; 22 050 Hz, 16-bit mono, about two seconds.
#
# Needs sox (Debian package sox).  Run from the repository root:
#   bash tools/sounds/make_chime.sh
set -euo pipefail
cd "$(dirname "$0")/../.."
out=resources/sounds/CHIME.WAV
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# stroke FILE FREQUENCY LENGTH: one bell stroke, its attack a quick
# half-sine rise (no click) and its decay logarithmic.
stroke() {
  local file=$1 f=$2 length=$3
  sox -D -n -r 22050 -c 1 -b 16 "$work/fundamental.wav" synth "$length" sine "$f"
  sox -D -n -r 22050 -c 1 -b 16 "$work/octave.wav" synth "$length" sine "$(echo "$f * 2" | bc -l)"
  sox -D -n -r 22050 -c 1 -b 16 "$work/bell.wav" synth "$length" sine "$(echo "$f * 2.76" | bc -l)"
  sox -D -m -v 0.60 "$work/fundamental.wav" -v 0.25 "$work/octave.wav" -v 0.15 "$work/bell.wav" "$work/mixed.wav"
  sox -D "$work/mixed.wav" "$file" fade h 0.015 fade l 0 "$length" "$(echo "$length - 0.015" | bc -l)"
}

stroke "$work/high.wav" 783.99 0.9
stroke "$work/low.wav" 523.25 1.3
# The second stroke comes while the first still rings.
sox -D "$work/low.wav" "$work/low_later.wav" pad 0.7
sox -D -m "$work/high.wav" "$work/low_later.wav" "$work/both.wav"
sox -D "$work/both.wav" -b 16 "$out" gain -n -3 pad 0.02 0.1
echo "wrote $out"
