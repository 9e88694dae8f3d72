#!/usr/bin/env bash
# The town's shopkeeper end to end on the headless game: a new game, the
# opening talked through, the hero walks up to her counter west of the
# square and talks to her; "Buy" opens shop 0's goods, the drum is turned
# to three Herbs and the purchase confirmed (300 -> 264 EN); Back leaves the
# list and she sees him off. A second talk, "Sell", sells one Herb back
# (+6 EN). Two runs of the same input give the same report. Then the items
# screen: the Herb offered to a healthy hero is refused and kept.
set -euo pipefail
source "$(dirname "$0")/lib.sh"
mh_init "$@"

values=hensu.kEnergyPool,flg.kItemsOwned+0,hensu.kShopRequest,hensu.kEventKind

{
  mh_new_game_input
  mh_opening_input
  # Up to the main road, west along it, and up to her counter.
  printf '600 key down up\n616 key up up\n630 key down left\n674 key up left\n690 key down up\n700 key up up\n'
  # Her greeting, "Buy", her answer; the shop opens.
  printf '710 key down a\n712 key up a\n740 key down a\n742 key up a\n770 key down a\n772 key up a\n'
  printf '800 key down a\n802 key up a\n830 key down a\n832 key up a\n870 key down a\n872 key up a\n'
  # The Herb row: the drum, two steps down to 3, on to the question, Purchase, the result.
  mh_keys 910 a down down
  mh_keys 980 a right a a
  # Back leaves the list; her farewell.
  mh_keys 1060 escape
  printf '1100 key down a\n1102 key up a\n1130 key down a\n1132 key up a\n'
  # Talk again: "Sell" (one down), her answer, the sale list.
  printf '1160 key down a\n1162 key up a\n1190 key down a\n1192 key up a\n1220 key down a\n1222 key up a\n'
  printf '1250 key down down\n1252 key up down\n1270 key down a\n1272 key up a\n'
  printf '1300 key down a\n1302 key up a\n1330 key down a\n1332 key up a\n'
  # The Herb row: the drum on 1, the question, Sell, the result; Back and her farewell.
  mh_keys 1350 a a right a a
  mh_keys 1450 escape
  printf '1490 key down a\n1492 key up a\n1520 key down a\n1522 key up a\n'
  # Menu, Items, the Herb, the hero: a healthy party cannot use it.
  mh_keys 1580 menu
  mh_keys 1620 a
  mh_keys 1680 a
  mh_keys 1710 a
} >"$work/in.txt"

mh_run bought 1040 "$work/in.txt" --dump-values "$values"
mh_expect bought hensu.kEnergyPool 264,0
mh_expect bought flg.kItemsOwned+0 3
mh_expect bought hensu.kShopRequest 1
mh_run end 1560 "$work/in.txt" --dump-values "$values"
mh_play again 1560 "$work/in.txt" --dump-values "$values"
cmp -s "$work/end" "$work/again" || { echo "FAIL: two runs of the same input differ"; diff "$work/end" "$work/again"; exit 1; }
mh_expect end hensu.kEnergyPool 270,0
mh_expect end flg.kItemsOwned+0 2
mh_expect end hensu.kShopRequest 0
mh_expect end menu_depth 0
mh_expect end mnuFlg 0
mh_expect end gamPha 13
mh_run herb 1740 "$work/in.txt" --dump-values "$values"
mh_expect herb flg.kItemsOwned+0 2
mh_expect herb menu_depth 1
mh_done
