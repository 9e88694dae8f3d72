#!/usr/bin/env bash
# Start-up time from the process start to the first frame, median of N runs
# (10 unless MH_STARTUP_RUNS says otherwise), in milliseconds:
#   headless  --headless: no window, the headless back-end
#   gl        the SDL back-end on SDL's offscreen video driver (Mesa's
#             software renderer): the first frame drawn and presented by GL
# The clock starts in this shell just before it executes the game (bash's
# EPOCHREALTIME, taken in the subshell that then becomes the game) and stops
# at the line --first-frame-time prints once the first frame is drawn.
# Usage: bench/startup.sh [BUILD_DIR]      (default: build)
set -euo pipefail
build=${1:-build}
exe=$build/murok-hunters
runs=${MH_STARTUP_RUNS:-10}
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT

# One run: prints the milliseconds from the exec to the first frame.
one() {
  local out
  out=$( (t0=$EPOCHREALTIME; echo "start ${t0/./}"; exec "$exe" --data "$data" --frames 1 --first-frame-time "$@") 2>/dev/null)
  awk '/^start /{s=$2} /^first-frame-time /{f=$2} END{if (!f) exit 1; printf "%.1f\n", (f - s) / 1000}' <<<"$out"
}

stats() {
  sort -n | awk '{v[NR]=$1} END{m = NR % 2 ? v[(NR+1)/2] : (v[NR/2] + v[NR/2+1]) / 2;
    printf "min %.1f  median %.1f  max %.1f ms (%d runs)\n", v[1], m, v[NR], NR}'
}

one --headless >/dev/null  # the files the game reads are in the page cache
printf 'headless to the first frame:  '
for _ in $(seq "$runs"); do one --headless; done | stats
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
one >/dev/null
printf 'first GL frame (offscreen):   '
for _ in $(seq "$runs"); do one; done | stats
