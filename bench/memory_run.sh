#!/bin/sh
# Peak memory of a long headless run against a short one: the game must not
# grow with the number of frames. Usage: bench/memory_run.sh BUILD_DIR
set -e
exe="${1:-build}/murok-hunters"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
for n in 1000 20000; do
  /usr/bin/time -f "$n frames: peak RSS %M KB" "$exe" --headless --unpaced --frames "$n" --data "$tmp/d$n" 2>&1 | tail -1
done
