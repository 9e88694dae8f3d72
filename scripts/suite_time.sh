#!/usr/bin/env bash
# Usage: scripts/suite_time.sh BUILD_DIR [ctest options...]
# Runs a build's whole test suite (ctest's default timeout off) and prints the
# summed time of its tests, the slowest ten, the tests over 10 s, and the
# CPU time the run took. The README's suite figures come from
#   scripts/suite_time.sh build -j8
# run on one machine for two checkouts, one after the other. A test's own
# TIMEOUT property (120 s, 300 s for the label slow) still stops it, so a
# figure with tests stopped there is a lower bound.
set -euo pipefail
build="${1:?usage: scripts/suite_time.sh BUILD_DIR [ctest options...]}"
shift
export SDL_VIDEODRIVER="${SDL_VIDEODRIVER:-offscreen}"
export SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-dummy}"
log="$(mktemp)"
trap 'rm -f "$log"' EXIT
start=$(date +%s)
cpu0=$(awk '{print $14 + $15 + $16 + $17}' /proc/$$/stat)
(cd "$build" && ctest --timeout 0 "$@" >"$log" 2>&1) || echo "(some tests failed: see ctest --rerun-failed in $build)"
end=$(date +%s)
# The children's CPU time, in clock ticks, as this shell saw them end.
ticks=$(getconf CLK_TCK)
cpu1=$(awk '{print $14 + $15 + $16 + $17}' /proc/$$/stat)
grep -E 'Test +#' "$log" | sed -E 's/.*Test +#[0-9]+: ([^ ]+) .* ([0-9.]+) sec$/\2 \1/' | sort -rn >"$log.t"
awk '{ s += $1; if ($1 > 10) n++ } END {
  printf "tests: %d   summed test time: %.0f s   tests over 10 s: %d\n", NR, s, n }' "$log.t"
echo "wall: $((end - start)) s   CPU: $(( (cpu1 - cpu0) / ticks )) s"
echo "slowest:"
head -10 "$log.t"
grep -E 'tests passed|tests failed' "$log" || true
rm -f "$log.t"
