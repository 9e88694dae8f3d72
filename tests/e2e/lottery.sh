#!/usr/bin/env bash
# The Creation Lottery end to end on the headless game: a new game given a
# Creation Ticket (--give 536,1; the ticket is a key item, counted at
# flg.kKeyItemsOwned+71), the opening talked through, Menu, the point-shop
# entry (left, down from the first icon), the first-visit notice, "Try a
# Creation Pot!", the save screen's first slot, "Save" and its result; the
# weapon pot's page. Right twice turns to the third pot, the Creation
# Lottery (the ticket counter shows 1); decide on "Try once, using 1
# Creation Ticket!" asks "Try, using Creation Ticket(s)?", decide on "Try"
# draws: the ticket is spent and the prize, a rare Torrent Claw+8 (weapon
# 240), lies in the first place of the weapon stock (the stock word is
# record << 8 | weapon - 100: record 5). --seed seeds the pot's own random
# lane as well, so the draw is the same every run.
set -euo pipefail
source "$(dirname "$0")/lib.sh"
mh_init "$@"

values=flg.kKeyItemsOwned+71,hensu.kWeaponStock+0,hensu.kWeaponStock+1
{
  mh_new_game_input
  mh_opening_input
  mh_keys 620 menu
  mh_keys 660 left down a
  # The notice, then "Try a Creation Pot!"; the save screen: slot, Save, result.
  mh_keys 740 a down a
  mh_keys 820 a a a
  # Two pages right: the Creation Lottery.
  mh_keys 920 right
  mh_keys 960 right
  # One draw, and "Try" on the question.
  mh_keys 1000 a
  mh_keys 1040 a
} >"$work/in.txt"

mh_run page 990 "$work/in.txt" --give 536,1 --dump-values "$values"
mh_expect page mnuFlg 48
mh_expect page flg.kKeyItemsOwned+71 1
mh_expect page hensu.kWeaponStock+0 -1
mh_run asked 1030 "$work/in.txt" --give 536,1 --dump-values "$values"
mh_expect asked flg.kKeyItemsOwned+71 1
mh_expect asked hensu.kWeaponStock+0 -1
mh_run prize 1200 "$work/in.txt" --give 536,1 --dump-values "$values"
mh_expect prize flg.kKeyItemsOwned+71 0
mh_expect prize hensu.kWeaponStock+0 1420
mh_expect prize hensu.kWeaponStock+1 -1
mh_done
