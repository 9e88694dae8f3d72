#!/usr/bin/env bash
# The Wayfarer's Feather end to end on the headless game: a new game given
# one feather (--give 67,1), the opening talked through in the start town
# (field 2), Menu, a tap on the Items icon; decide takes the cursor onto the
# feather's row and decide again uses it: the town list opens over the world
# chart (the town-list bit 0x100000 of the menu flags) with the places the
# party knows, here the base town, Base Island. Decide on it asks "Do you
# want to warp to Base Island?", "Warp" (highlighted) carries the party to
# Base Island's guild counter (field 1, cell 39, 40), every menu closed and
# the feather used up.
set -euo pipefail
source "$(dirname "$0")/lib.sh"
mh_init "$@"

values=flg.kItemsOwned+67
tap() { echo "$1 touch down 0 $2 $3"; echo "$(($1 + 2)) touch up 0 $2 $3"; }
{
  mh_new_game_input
  mh_opening_input
  mh_keys 620 menu
  tap 660 80 163
  # Onto the feather's row, use it; decide on the town, then "Warp".
  mh_keys 720 a
  mh_keys 780 a
  mh_keys 840 a
  mh_keys 900 a
} >"$work/in.txt"

mh_run list 830 "$work/in.txt" --give 67,1 --dump-values "$values"
mh_expect list map 2
mh_expect list mnuFlg 1048624
mh_expect list flg.kItemsOwned+67 1
mh_run asked 880 "$work/in.txt" --give 67,1 --dump-values "$values"
mh_expect asked map 2
mh_expect asked flg.kItemsOwned+67 1
mh_run arrived 1000 "$work/in.txt" --give 67,1 --dump-values "$values"
mh_expect arrived map 1
mh_expect arrived player_cell 39,40
mh_expect arrived mnuFlg 0
mh_expect arrived flg.kItemsOwned+67 0
mh_done
