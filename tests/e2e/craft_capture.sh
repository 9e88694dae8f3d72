#!/usr/bin/env bash
# Crafting with Murokes the party caught itself, end to end on the headless
# game, in two runs:
# - the catch: a new game given two Ultimate Capture Gems (--give 60,2: the
#   data set's shops do not sell them), the first battle's walk into the
#   meadows' tall grass (mh_grass_walk_input), the tutorial chart read; on
#   each of the party's turns a tap on the cockpit's Items button, a tap on
#   the gem's row and the decide key on the monster the cursor offers: the
#   Basalt Drake is caught, then the Green Drake, and with no monster left
#   the battle ends; back on the meadows both are carried. The HUD's save
#   button, slot 1 and "Yes" write the game.
# - the bench: the title's Load row, slot 1 and "Yes" on those records,
#   then --warp below the blacksmith (field 2, cell 44, 10). Up and the
#   decide key through his words open the crafting screen; the left
#   capsule's list, a tap on the Basalt Drake's row and a second tap take
#   it; right to the other capsule, its list, "New search" puts the cursor
#   on the Green Drake and a tap takes it: the result window offers a
#   Restore Potion (S). The Craft button, right to "Craft" and decide:
#   "Restore Potion (S) crafted!", one owned; a tap dismisses it and the
#   two Murokes are used up; Back closes the screen and the blacksmith says
#   "Come back when you've gathered more."; the Menu key and decide open
#   the items screen, where the potion stands in the stock.
set -euo pipefail
source "$(dirname "$0")/lib.sh"
mh_init "$@"

values=hensu.kCarriedMaterials,hensu.kMessageGameState,flg.kItemsOwned+6,flg.kItemsOwned+60
tap() { echo "$1 touch down 0 $2 $3"; echo "$(($1 + 2)) touch up 0 $2 $3"; }
says() { grep -qxF "message $2" "$work/$1" || { echo "FAIL: $1: the page should be \"$2\""; cat "$work/$1"; exit 1; }; }

# The catch.
{
  mh_new_game_input
  mh_opening_input
  mh_grass_walk_input
  mh_keys 2200 a  # the tutorial chart
  # Items, the gem's row, the monster the cursor offers: each turn.
  for f in $(seq 2270 90 3000); do
    tap "$f" 908 300
    tap "$((f + 30))" 276 303
    mh_keys "$((f + 60))" a
  done
  # The HUD's save button, slot 1, "Yes".
  tap 3260 910 45
  tap 3300 480 455
  tap 3330 670 363
} >"$work/catch.in"
catch=(--give 60,2 --dump-values "$values")

mh_run first 2400 "$work/catch.in" "${catch[@]}"
mh_expect first gamPha 34
mh_expect first flg.kItemsOwned+60 1
mh_expect first hensu.kCarriedMaterials 1543,0,0,0,0,0  # the Basalt Drake (7) at level 3
mh_run second 2800 "$work/catch.in" "${catch[@]}"
mh_expect second flg.kItemsOwned+60 0
mh_expect second hensu.kCarriedMaterials 1030,1543,0,0,0,0  # the Green Drake (6) at level 2 first
mh_run saved 3400 "$work/catch.in" "${catch[@]}"
mh_expect saved gamPha 13
mh_expect saved map 4
mh_expect saved hensu.kCarriedMaterials 1030,1543,0,0,0,0
[ -f "$work/data/savedata2" ] || { echo "FAIL: saved: slot 1's record was not written"; exit 1; }
rm -rf "$work/caught"
cp -r "$work/data" "$work/caught"

# The bench, on the saved game.
mh_data_from="$work/caught"
mh_data_note="the catch's run (saved.in)"
{
  tap 75 480 320   # the title's rows
  tap 82 795 434   # Load
  tap 110 480 455  # slot 1
  tap 140 670 363  # "Yes"
  mh_keys 400 up
  mh_keys 420 a
  mh_keys 460 a
  mh_keys 500 a
  # The left capsule: its list, the Basalt Drake's row tapped twice.
  mh_keys 600 a
  tap 660 686 280
  tap 700 686 280
  # The right capsule: its list, "New search", a tap on the row it finds.
  mh_keys 740 right
  mh_keys 760 a
  tap 800 90 586
  tap 840 686 155
  # Craft, "Craft", the result dismissed, Back; the farewell read.
  tap 900 479 527
  mh_keys 940 right a
  tap 1100 480 320
  mh_keys 1160 escape
  mh_keys 1240 a
  # The stock: Menu, the items screen.
  mh_keys 1320 menu
  mh_keys 1400 a
} >"$work/bench.in"
bench=(--warp 2,44,10 --dump-values "$values")

mh_run loaded 390 "$work/bench.in" "${bench[@]}"
mh_expect loaded map 2
mh_expect loaded player_cell 44,10
mh_expect loaded hensu.kCarriedMaterials 1030,1543,0,0,0,0
mh_expect loaded flg.kItemsOwned+6 0
mh_run crafted 1000 "$work/bench.in" "${bench[@]}"
mh_expect crafted hensu.kMessageGameState 3
mh_expect crafted flg.kItemsOwned+6 1
mh_run back 1230 "$work/bench.in" "${bench[@]}"
says back "Come back when you've gathered more."
mh_expect back hensu.kMessageGameState 0
mh_expect back hensu.kCarriedMaterials 0,0,0,0,0,0
mh_run stock 1460 "$work/bench.in" "${bench[@]}"
mh_expect stock mnuFlg 48
mh_expect stock menu_depth 1
mh_expect stock flg.kItemsOwned+6 1
mh_done
