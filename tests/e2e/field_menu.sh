#!/usr/bin/env bash
# The field's main menu end to end on the headless game: New Game, the
# opening scene talked through with the decide key, then the menu opens from
# the field by the Menu key, the pad's Y button and a tap on the HUD's menu
# button; it closes with the Back key (or the same key again), and the hero
# walks again afterwards.
set -euo pipefail
bin="$1"
assets="$2"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# Title: New Game; then the opening scene's pages and its choice.
{
  cat <<'IN'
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
IN
  for f in $(seq 250 20 540); do
    echo "$f key down a"
    echo "$((f + 2)) key up a"
  done
} >"$work/base.txt"

# run NAME FRAMES EVENTS...: the base input plus the events, dumped to NAME.
run() {
  local name="$1" frames="$2"
  shift 2
  { cat "$work/base.txt"; printf '%s\n' "$@"; } >"$work/$name.in"
  rm -rf "$work/data"
  "$bin" --headless --unpaced --assets "$assets" --frames "$frames" --seed 7 --lang en --data "$work/data" \
    --input "$work/$name.in" --dump "$work/$name" 2>/dev/null
}
expect() {
  local got
  got=$(awk -v k="$2" '$1 == k { print $2 }' "$work/$1")
  [ "$got" = "$3" ] || { echo "FAIL: $1: $2 should be $3, is ${got:-missing}"; cat "$work/$1"; exit 1; }
}

# The scene is over: the hero is free in the town with the menu closed.
run free 600
expect free gamPha 13
expect free mnuFlg 0

# Each way in opens the grid (0x20) over the field.
run key 640 "600 key down menu" "602 key up menu"
run pad 640 "600 pad down YButton" "602 pad up YButton"
run tap 640 "600 touch down 0 910 410" "602 touch up 0 910 410"
for n in key pad tap; do
  expect "$n" gamPha 13
  expect "$n" mnuFlg 32
done

# The Back key closes it after its slide; the menu key again does too; the
# hero then walks left out of the corner.
run back 700 "600 key down menu" "602 key up menu" "640 key down escape" "642 key up escape"
run again 700 "600 key down menu" "602 key up menu" "640 key down menu" "642 key up menu"
run walk 730 "600 touch down 0 910 410" "602 touch up 0 910 410" "640 key down escape" "642 key up escape" \
  "680 key down left" "710 key up left"
for n in back again walk; do
  expect "$n" gamPha 13
  expect "$n" mnuFlg 0
done
expect back player_cell 31,27
expect walk player_cell 28,27
echo "ok"
