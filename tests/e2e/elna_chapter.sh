#!/usr/bin/env bash
# The first chapter of the story on Elna Island, end to end on the headless
# game with a player's keys and taps: New Game and the opening on the guild
# square (the morning of departure); the clerk by the well registers the
# hero and shows the board, where the first request, "Clues Sleeping in the
# Ruins", is taken on; the clerk sends the hero to Galeos, at whose word Mina
# joins the party; the armourer east of the square hands over the new
# hunters' kit (two Leather Armors) and the counter's question is left with
# "Never mind"; out of the east gate into the meadows, where Mina points the
# way south; down the south path into the forest and along its paths to the
# hunters' camp, whose hunter sends the party on to the ruins; back north
# and up the meadows' plateau into the cave, through its pot, its belt and
# its stairs (and a battle fought by automatic battle) to the stone door of
# the sealed hall; the Menu's Memo shows the story so far. Each report is the same session stopped at
# one of those places; the last one is played twice, byte for byte.
set -euo pipefail
source "$(dirname "$0")/lib.sh"
mh_init "$@"

steps=flg.kQuestState+0
for q in 39 40 41 42 43 44 45 46 47 48 49 50 51; do steps="$steps,flg.kQuestState+$q"; done
values="$steps,hensu.kShopRequest,hensu.kPartyOrder,hensu.kAcceptedQuests,flg.kItemsOwned+261,chr.0"

# expect_steps REPORT Q0 S39 S40 ... S51: the first request's and the steps' states.
expect_steps() {
  local r="$1" q
  shift
  mh_expect "$r" flg.kQuestState+0 "$1"
  shift
  for q in 39 40 41 42 43 44 45 46 47 48 49 50 51; do
    mh_expect "$r" "flg.kQuestState+$q" "$1"
    shift
  done
}

{
  mh_new_game_input
  mh_opening_input
  sed -n '/^600 key down left$/,/^1072 key up a$/p' "$(dirname "$0")/first_session.sh"
  cat <<'IN'
1120 touch down 0 685 130
1122 touch up 0 685 130
1140 touch down 0 685 130
1142 touch up 0 685 130
1180 touch down 0 660 370
1182 touch up 0 660 370
1240 key down right
1242 key up right
1260 key down a
1262 key up a
1300 key down a
1302 key up a
1340 key down escape
1342 key up escape
1440 key down a
1442 key up a
1470 key down a
1472 key up a
1500 key down a
1502 key up a
1560 touch down 0 300 590
1562 touch up 0 300 590
1720 key down a
1722 key up a
1750 key down a
1752 key up a
1780 key down a
1782 key up a
1810 key down a
1812 key up a
1840 key down a
1842 key up a
1870 key down a
1872 key up a
1900 key down up
1914 key up up
1930 key down right
2005 key up right
2040 touch down 0 840 360
2042 touch up 0 840 360
2120 touch down 0 720 120
2122 touch up 0 720 120
2240 key down a
2242 key up a
2265 key down a
2267 key up a
2290 key down a
2292 key up a
2315 key down a
2317 key up a
2340 key down a
2342 key up a
2365 key down a
2367 key up a
2390 key down a
2392 key up a
2415 key down a
2417 key up a
2465 key down a
2467 key up a
2490 key down a
2492 key up a
2515 key down down
2517 key up down
2540 key down down
2542 key up down
2565 key down a
2567 key up a
2590 key down a
2592 key up a
2640 key down a
2642 key up a
2680 key down down
2690 key up down
2705 key down right
2805 key up right
2880 key down a
2882 key up a
2905 key down a
2907 key up a
2930 key down a
2932 key up a
2980 key down a
2982 key up a
3005 key down right
3050 key up right
3065 key down down
3205 key up down
3230 key down left
3239 key up left
3255 key down down
3345 key up down
3380 key down down
3408 key up down
3423 key down right
3463 key up right
3490 key down right
3495 key up right
3515 key down down
3552 key up down
3567 key down right
3597 key up right
3625 key down down
3641 key up down
3656 key down right
3676 key up right
3691 key down down
3723 key up down
3738 key down left
3799 key up left
3814 key down down
3840 key up down
3865 key down down
3870 key up down
3900 touch down 0 420 330
3902 touch up 0 420 330
3965 key down a
3967 key up a
3990 key down a
3992 key up a
4015 key down a
4017 key up a
4040 key down a
4042 key up a
4065 key down a
4067 key up a
4090 key down a
4092 key up a
4140 key down up
4174 key up up
4189 key down right
4251 key up right
4266 key down up
4300 key up up
4315 key down left
4336 key up left
4351 key down up
4368 key up up
4395 key down down
4399 key up down
4420 key down left
4450 key up left
4465 key down up
4502 key up up
4517 key down left
4557 key up left
4572 key down up
4612 key up up
4710 key down up
4755 key up up
4770 key down right
4779 key up right
4795 key down up
4856 key up up
4871 key down right
5031 key up right
5060 key down up
5185 key up up
5210 key down down
5255 key up down
5270 key down space
5272 key up space
5295 key down right
5297 key up right
5360 key down space
5362 key up space
5405 key down down
5465 key up down
5500 key down left
5504 key up left
5525 key down down
5583 key up down
5598 key down left
5619 key up left
5650 key down down
5658 key up down
5675 key down left
5691 key up left
5780 key down left
5784 key up left
5900 key down left
5921 key up left
5936 key down left
5938 key up left
6080 key down a
6082 key up a
6100 key down left
6102 key up left
6120 key down up
6122 key up up
6140 key down a
6142 key up a
6420 key down a
6422 key up a
6445 key down a
6447 key up a
6470 key down a
6472 key up a
6600 touch down 0 400 320
6602 touch up 0 400 320
6655 key down a
6657 key up a
6720 key down a
6722 key up a
6765 key down menu
6767 key up menu
6830 touch down 0 558 160
6832 touch up 0 558 160
IN
} >"$work/play.in"

# Registered: the opening is over, the clerk's board is open.
mh_run registered 1120 "$work/play.in" --dump-values "$values"
mh_expect registered hensu.kShopRequest 6
expect_steps registered 0 2 2 1 0 0 0 0 0 0 0 0 0 0

# The first request taken on ("Yes", the result, Back): the clerk's words.
mh_run taken 1420 "$work/play.in" --dump-values "$values"
mh_expect taken hensu.kAcceptedQuests 1,0,0,0,0,0
expect_steps taken 1 2 2 2 1 0 0 0 0 0 0 0 0 0

# Galeos's word: Mina is in the party.
mh_run joined 1900 "$work/play.in" --dump-values "$values"
mh_expect joined hensu.kPartyOrder 0,1,-1,-1,-1,-1
expect_steps joined 1 2 2 2 2 1 0 0 0 0 0 0 0 0

# The armourer's kit, the counter left.
mh_run kit 2690 "$work/play.in" --dump-values "$values"
mh_expect kit map 2
mh_expect kit flg.kItemsOwned+261 2
expect_steps kit 1 2 2 2 2 2 1 0 0 0 0 0 0 0

# Out of the east gate: the meadows.
mh_run meadows 3005 "$work/play.in" --dump-values "$values"
mh_expect meadows map 4
expect_steps meadows 1 2 2 2 2 2 2 1 0 0 0 0 0 0

# The hunters' camp in the forest: on to the ruins.
mh_run camp 4130 "$work/play.in" --dump-values "$values"
mh_expect camp map 31
mh_expect camp player_cell 18,38
expect_steps camp 1 2 2 2 2 2 2 2 1 0 0 0 0 0

# Back through the forest and the meadows, up the plateau into the cave.
mh_run cave 5200 "$work/play.in" --dump-values "$values"
mh_expect cave map 5
mh_expect cave player_cell 28,2

# The pot thrown over the pool, down through the hall (the belt carries the
# party east), the stairs to the chamber, a battle by automatic battle on
# the way; the stone door that seals the hall west of the chamber does not
# move for a party that has not read the ruins' tablet.
mh_run door 6690 "$work/play.in" --dump-values "$values"
mh_expect door map 5
mh_expect door player_cell 18,44
grep -q "^message A great door of stone" "$work/door" || { echo "FAIL: door: the sealed door says nothing"; cat "$work/door"; exit 1; }
expect_steps door 1 2 2 2 2 2 2 2 1 0 0 0 0 0

# The Memo over the main menu, on the story so far; played again, the same.
mh_run memo 6900 "$work/play.in" --dump-values "$values"
mh_expect memo map 5
cp "$work/memo" "$work/memo.first"
mh_play memo 6900 "$work/play.in" --dump-values "$values"
cmp -s "$work/memo.first" "$work/memo" || { echo "FAIL: a second run differs"; diff "$work/memo.first" "$work/memo"; exit 1; }
mh_done
