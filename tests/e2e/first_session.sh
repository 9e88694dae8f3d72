#!/usr/bin/env bash
# A new player's first session end to end on the headless game, with the
# keys and taps a player uses: New Game, the opening talked through; one
# step left and up to the treasure box above the start, which opens with
# its message in words (no text codes); round the box and up the road, a
# tap on the guild clerk, her question answered "Show me the board", the
# quest board open; Back, then the Menu key and the farm icon: the plant
# pots; Back twice, down to the main road and along it east through the
# gate into the meadows, where the party arrives on the path and rests (the
# continue save); the session ends. The next session taps Continue on the
# title and is back on the same meadows cell. The box, board and pots
# reports are the same session stopped at those screens.
set -euo pipefail
source "$(dirname "$0")/lib.sh"
mh_init "$@"

values=hensu.kLogicalMap,hensu.kContinueX,hensu.kContinueY,hensu.kShopRequest,chr.0,chr.1

{
  mh_new_game_input
  mh_opening_input
  cat <<'IN'
600 key down left
604 key up left
620 key down up
621 key up up
640 key down a
642 key up a
700 key down a
702 key up a
740 key down right
744 key up right
760 key down up
773 key up up
810 touch down 0 360 200
812 touch up 0 360 200
900 key down a
902 key up a
930 key down a
932 key up a
960 key down a
962 key up a
1070 key down a
1072 key up a
1130 key down escape
1132 key up escape
1200 key down menu
1202 key up menu
1300 touch down 0 720 369
1302 touch up 0 720 369
1400 key down escape
1402 key up escape
1460 key down escape
1462 key up escape
1520 key down down
1529 key up down
1560 key down right
1705 key up right
IN
} >"$work/play.in"

# The box's message, as the page reads.
mh_run box 680 "$work/play.in" --dump-values "$values"
mh_expect box map 2
grep -q '^message Found Hunter Claw+1' "$work/box" || { echo "FAIL: box: no box message"; cat "$work/box"; exit 1; }
if grep -q '^message.*%' "$work/box"; then echo "FAIL: box: a text code shows"; cat "$work/box"; exit 1; fi

# The clerk's board: the shop request of the quest board, no menu of the main menu's.
mh_run board 1120 "$work/play.in" --dump-values "$values"
mh_expect board hensu.kShopRequest 6
mh_expect board mnuFlg 0

# The plant pots over the main menu (its farm flag 0x10 with the menu's 0x20).
mh_run pots 1380 "$work/play.in" --dump-values "$values"
mh_expect pots mnuFlg 48
mh_expect pots hensu.kShopRequest 0

mh_run play 1800 "$work/play.in" --dump-values "$values"
mh_expect play gamPha 13
mh_expect play map 4
mh_expect play player_cell 1,27
mh_expect play mnuFlg 0
mh_expect play hensu.kContinueX 60
mh_expect play hensu.kContinueY 1620
rm -rf "$work/play.data"
cp -r "$work/data" "$work/play.data"

# Continue: the first tap shows the rows, a tap on Continue loads the save.
cat >"$work/back.in" <<'IN'
75 touch down 0 480 320
76 touch up 0 480 320
85 touch down 0 160 430
86 touch up 0 160 430
IN
mh_data_from="$work/play.data" mh_data_note=play mh_run back 300 "$work/back.in" --dump-values "$values"
mh_expect back gamPha 13
mh_expect back map 4
mh_expect back player_cell 1,27
mh_done
