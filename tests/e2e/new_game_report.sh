#!/usr/bin/env bash
# New Game into the start town end to end on the headless game: the title
# keys start a new game, the map loads and the hero stands in the guild
# bunkhouse while the opening scene talks; the report names the map and the
# hero's cell, and two runs of the same input give the same report.
set -euo pipefail
bin="$1"
assets="$2"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

cat >"$work/in.txt" <<'IN'
75 touch down 0 480 320
76 touch up 0 480 320
82 key down down
83 key up down
88 key down right
89 key up right
94 key down down
95 key up down
100 key down up
101 key up up
106 key down a
107 key up a
115 touch down 0 243 421
116 touch up 0 243 421
250 key down left
280 key up left
IN
run() {
  rm -rf "$work/data"
  "$bin" --headless --unpaced --assets "$assets" --frames 300 --seed 7 --lang en --data "$work/data" \
    --input "$work/in.txt" --dump "$work/$1" 2>/dev/null
}
run a
run b
cmp -s "$work/a" "$work/b" || { echo "FAIL: two runs of the same input differ"; diff "$work/a" "$work/b"; exit 1; }
expect() {
  local got
  got=$(awk -v k="$1" '$1 == k { print $2 }' "$work/a")
  [ "$got" = "$2" ] || { echo "FAIL: $1 should be $2, is ${got:-missing}"; cat "$work/a"; exit 1; }
}
expect gamPha 13
expect map 2
# The opening scene holds the hero: the arrow key does not move him.
expect player_cell 31,27
echo "ok"
