#!/usr/bin/env bash
# Prints the measurements of every generated sound in a data set folder:
# length (s), peak and RMS level (dBFS), crest factor (peak / RMS) and the
# spectral centroid of the mono mix. Needs sox. Usage: tools/sound_stats.sh build/assets
set -euo pipefail
dir=${1:-build/assets}
printf '%-8s %7s %7s %7s %7s %9s\n' name len_s peak_dB rms_dB crest centroid
for f in "$dir"/bgm_*.ogg "$dir"/jin_*.ogg "$dir"/se_*.wav; do
  [ -e "$f" ] || continue
  name=$(basename "${f%.*}")
  stats=$(sox "$f" -n stats 2>&1)
  len=$(echo "$stats" | awk '/^Length s/ {print $3}')
  pk=$(echo "$stats" | awk '/^Pk lev dB/ {print $4}')
  rms=$(echo "$stats" | awk '/^RMS lev dB/ {print $4}')
  crest=$(echo "$stats" | awk '/^Crest factor/ {print $NF}')
  # spectral centroid of the mono mix from sox's spectrum table
  cen=$(sox "$f" -n remix - stat -freq 2>&1 | awk 'NF==2 && $1+0>0 {w+=$2; s+=$1*$2} END {if (w>0) printf "%.0fHz", s/w; else print "-"}')
  printf '%-8s %7s %7s %7s %7s %9s\n' "$name" "$len" "$pk" "$rms" "$crest" "$cen"
done
