#!/usr/bin/env bash
# The bestiary's habitat page end to end on the headless game: the first
# battle of tests/e2e/battle.sh (New Game, the town crossed into the meadows'
# tall grass, the battle won with the decide key) meets the meadows'
# monsters. Then Menu, four steps right to the bestiary and decide: its
# list (menu depth 1). A tap on "New search" puts the cursor on the first
# monster met and not yet looked at, the Basalt Drake, whose page names its
# general appearance area, "Elna Island (Meadows)"; a tap on "Location(s)"
# opens the world chart with its habitat marked (menu depth 2); Back
# returns to the bestiary's list.
set -euo pipefail
source "$(dirname "$0")/lib.sh"
mh_init "$@"

values=hensu.kStatBestiary,hensu.kBestiaryCursor
tap() { echo "$1 touch down 0 $2 $3"; echo "$(($1 + 2)) touch up 0 $2 $3"; }
{
  mh_first_battle_input
  mh_keys 3240 menu
  mh_keys 3280 right right right right
  mh_keys 3400 a
  tap 3460 95 570    # New search
  tap 3560 435 570   # Location(s)
  mh_keys 3680 escape
} >"$work/in.txt"

mh_run list 3440 "$work/in.txt" --dump-values "$values"
mh_expect list map 4
mh_expect list mnuFlg 48
mh_expect list menu_depth 1
mh_run monster 3540 "$work/in.txt" --dump-values "$values"
mh_expect monster menu_depth 1
mh_run location 3640 "$work/in.txt" --dump-values "$values"
mh_expect location menu_depth 2
mh_expect location mnuFlg 48
mh_run back 3740 "$work/in.txt" --dump-values "$values"
mh_expect back menu_depth 1
mh_done
