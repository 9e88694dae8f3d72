#!/usr/bin/env bash
# The crafting bench of the start town end to end on the headless game: a
# new game, the opening talked through, --warp below the blacksmith (field
# 2, cell 44, 10; he stands at the bench, 44, 9). Up and decide: "Brought
# me some materials? / The bench is yours. Make what you like.", and the
# next decide opens the crafting screen (message game 13 running); Back
# closes it and he says "Come back when you've gathered more.".
#
# Nothing is crafted here: the materials are captured Murokes, which a new
# game has none of; the screen opens with both capsules empty (the
# crafting itself is tests/e2e/craft_capture.sh, on Murokes caught in
# battle).
set -euo pipefail
source "$(dirname "$0")/lib.sh"
mh_init "$@"

values=hensu.kMessageGameState,hensu.kMessageGameKind,hensu.kCarriedMaterials
{
  mh_new_game_input
  mh_opening_input
  mh_keys 700 up
  mh_keys 720 a
  mh_keys 760 a
  mh_keys 800 a
  mh_keys 860 escape
} >"$work/in.txt"

says() { grep -qxF "message $2" "$work/$1" || { echo "FAIL: $1: the page should be \"$2\""; cat "$work/$1"; exit 1; }; }
mh_run talk 790 "$work/in.txt" --warp 2,44,10 --dump-values "$values"
says talk "Brought me some materials? / The bench is yours. Make what you like."
mh_expect talk hensu.kMessageGameState 0
mh_run bench 850 "$work/in.txt" --warp 2,44,10 --dump-values "$values"
mh_expect bench message -
mh_expect bench hensu.kMessageGameState 3
mh_expect bench hensu.kMessageGameKind 13
mh_expect bench hensu.kCarriedMaterials 0,0,0,0,0,0
mh_run back 900 "$work/in.txt" --warp 2,44,10 --dump-values "$values"
says back "Come back when you've gathered more."
mh_expect back hensu.kMessageGameState 0
mh_expect back map 2
mh_done
