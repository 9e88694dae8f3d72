#!/usr/bin/env bash
# The field's main menu end to end on the headless game: New Game, the
# opening scene talked through with the decide key, then the menu opens from
# the field by the Menu key, the pad's Y button and a tap on the HUD's menu
# button; it closes with the Back key (or the same key again), and the hero
# walks again afterwards.
set -euo pipefail
source "$(dirname "$0")/lib.sh"
mh_init "$@"

# Title: New Game; then the opening scene's pages and its choice.
{
  mh_new_game_input
  mh_opening_input
} >"$work/base.txt"

# run NAME FRAMES EVENTS...: the base input plus the events, dumped to NAME.
run() {
  local name="$1" frames="$2"
  shift 2
  { cat "$work/base.txt"; printf '%s\n' "$@"; } >"$work/$name.in"
  mh_run "$name" "$frames" "$work/$name.in"
}

# The scene is over: the hero is free in the town with the menu closed.
run free 600
mh_expect free gamPha 13
mh_expect free mnuFlg 0

# Each way in opens the grid (0x20) over the field.
run key 640 "600 key down menu" "602 key up menu"
run pad 640 "600 pad down YButton" "602 pad up YButton"
run tap 640 "600 touch down 0 910 410" "602 touch up 0 910 410"
for n in key pad tap; do
  mh_expect "$n" gamPha 13
  mh_expect "$n" mnuFlg 32
done

# The Back key closes it after its slide; the menu key again does too; the
# hero then walks left out of the corner.
run back 700 "600 key down menu" "602 key up menu" "640 key down escape" "642 key up escape"
run again 700 "600 key down menu" "602 key up menu" "640 key down menu" "642 key up menu"
run walk 730 "600 touch down 0 910 410" "602 touch up 0 910 410" "640 key down escape" "642 key up escape" \
  "680 key down left" "710 key up left"
for n in back again walk; do
  mh_expect "$n" gamPha 13
  mh_expect "$n" mnuFlg 0
done
mh_expect back player_cell 31,27
mh_expect walk player_cell 28,27
mh_done
