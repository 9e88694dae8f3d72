#!/bin/sh
# Peak memory of a long headless run against a short one: the game must not
# grow with the number of frames, nor with the number of battles.
# Usage: bench/memory_run.sh BUILD_DIR
#   1. the plain headless run (the title, nothing pressed), 1,000 frames
#      against 20,000;
#   2. the long session (bench/long_session_bench.cpp): the meadows'
#      battles one after another, walk, fight, retry, rest; the peak RSS
#      after the 30th battle against the peak after the 300th
#      (MH_SESSION_BATTLES=N for another count).
set -e
build="${1:-build}"
exe="$build/murok-hunters"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
for n in 1000 20000; do
  /usr/bin/time -f "$n frames: peak RSS %M KB" "$exe" --headless --unpaced --frames "$n" --data "$tmp/d$n" 2>&1 | tail -1
done
"$build/bench/mh_bench" --benchmark_filter=BM_LongSession --benchmark_format=json 2>/dev/null |
  sed -n 's/^ *"\(battles\|won\|lost\|peak_MB_at_30\|peak_MB_at_end\|end_over_30\|textures_30\|textures_end\|models_30\|models_end\)": \([^,]*\),\{0,1\}$/\1 \2/p' |
  awk '{ printf "long session: %s %g\n", $1, $2 }'
