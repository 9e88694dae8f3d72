#!/usr/bin/env bash
# The point shop end to end on the headless game, from a records folder
# whose point record holds 500 points (written by mh-make-record, the
# game's own record store): a new game, the opening talked through, Menu,
# the point-shop entry (left, down from the first icon); the first-visit
# notice is confirmed, "Purchase items", the page before shopping, and the
# catalogue's first row (Restore Potion (XXL), 50 points a set of 10) is
# bought twice over (500 -> 400 points, 20 owned). Back leaves the list,
# "Finish shopping" asks to save, "No" cancels: the points and the whole
# flag array are as they were when the list was entered. Back closes the
# shop and the menu. Two runs of the same input give the same report.
set -euo pipefail
source "$(dirname "$0")/lib.sh"
mh_init "$@"

maker="$(dirname "$bin")/tools/mh-make-record"
"$maker" "$work/prep" points 500 >"$work/maker.log" 2>&1 || { cat "$work/maker.log"; exit 1; }
mh_data_from="$work/prep"
mh_data_note="mh-make-record DATA points 500"
values=(--dump-values points,sys.kPointShopSeen,flg.kItemsOwned+10)

{
  mh_new_game_input
  mh_opening_input
  mh_keys 620 menu
  # The grid: left wraps to the row's end, down to the point shop; "a" opens it.
  mh_keys 660 left down a
  # The notice, "Purchase items", the page before shopping (the list from 790).
  printf '740 key down a\n742 key up a\n'
  mh_keys 760 a a
  # The first row's drum, one step down to 20, the question, Purchase, the result.
  mh_keys 800 a down a right a a
  # Back to "Finish shopping", the save question on "No", the cancelled page.
  mh_keys 920 escape a a a
  # Back closes the shop, and again the menu.
  mh_keys 1020 escape escape
} >"$work/in.txt"

mh_run before 790 "$work/in.txt" "${values[@]}"
mh_expect before points 500
mh_expect before sys.kPointShopSeen 1
mh_expect before flg.kItemsOwned+10 0
mh_run bought 930 "$work/in.txt" "${values[@]}"
mh_expect bought points 400
mh_expect bought flg.kItemsOwned+10 20
mh_run declined 1000 "$work/in.txt" "${values[@]}"
mh_expect declined points 500
mh_expect declined flg.kItemsOwned+10 0
[ "$(mh_field before scr_flg)" = "$(mh_field declined scr_flg)" ] ||
  { echo "FAIL: declining the save should give back the whole flag array"; exit 1; }
mh_run left 1080 "$work/in.txt" "${values[@]}"
mh_expect left menu_depth 0
mh_expect left mnuFlg 0
mh_expect left points 500
mh_play again 1080 "$work/in.txt" "${values[@]}"
cmp -s "$work/left" "$work/again" || { echo "FAIL: two runs of the same input differ"; diff "$work/left" "$work/again"; exit 1; }
mh_done
