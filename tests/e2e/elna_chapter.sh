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
# and along the meadows' east road into the ruins, where the plates of the
# sun, the moon and the stars lower the sanctum's seal, the tablet is
# copied and the scholar reads its riddle; back through the meadows up into
# the cave, past its pot, its belt and its stairs to the door of the paved
# hall, which sinks at the hunter's oath: the master of the cave, Sylvan
# Drake, is beaten; out of the cave, the destination screen to Base Island's
# guild, and the report to its receptionist, who hands over the first request's reward;
# the Menu's Memo lists the chapter. The battles (two on the way, the
# drake) are fought by automatic battle. Each report is the same session
# stopped at one of those places; the last ones are played twice, byte for
# byte.
set -euo pipefail
source "$(dirname "$0")/lib.sh"
mh_init "$@"

steps=flg.kQuestState+0
for q in 39 40 41 42 43 44 45 46 47 48 49 50 51; do steps="$steps,flg.kQuestState+$q"; done
values="$steps,flg.kQuestState+52,hensu.kShopRequest,hensu.kLevel,hensu.kHunterExp,hensu.kHunterRank,hensu.kQuestBoard+2,flg.kItemsOwned+45,flg.kItemsOwned+48,hensu.kPartyOrder,hensu.kAcceptedQuests,flg.kItemsOwned+261,chr.0"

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
  # The first session's way through the town, leaving its treasure box shut
  # (its two decide presses out): the chapter's encounters stay those of a
  # party without the box's weapon.
  sed -n '/^600 key down left$/,/^1072 key up a$/p' "$(dirname "$0")/first_session.sh" |
    grep -v -x -e '640 key down a' -e '642 key up a' -e '700 key down a' -e '702 key up a'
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
5096 key up right
5160 key down a
5162 key up a
5185 key down a
5187 key up a
5230 key down right
5337 key up right
5352 key down up
5385 key up up
5410 key down right
5439 key up right
5454 key down up
5463 key up up
5479 key down up
5481 key up up
5504 key down a
5506 key up a
5554 key down a
5556 key up a
5579 key down a
5581 key up a
5604 key down left
5652 key up left
5667 key down up
5679 key up up
5694 key down up
5696 key up up
5719 key down a
5721 key up a
5769 key down a
5771 key up a
5794 key down a
5796 key up a
5819 key down down
5827 key up down
5844 key down left
5852 key up left
5869 key down left
5871 key up left
5894 key down a
5896 key up a
5949 key down a
5951 key up a
5974 key down a
5976 key up a
6010 key down right
6034 key up right
6049 key down up
6090 key up up
6105 key down up
6107 key up up
6130 key down a
6132 key up a
6180 key down a
6182 key up a
6205 key down a
6207 key up a
6230 key down a
6232 key up a
6255 key down a
6257 key up a
6280 key down down
6346 key up down
6500 key down a
6502 key up a
6520 key down left
6522 key up left
6540 key down up
6542 key up up
6560 key down a
6562 key up a
7000 key down a
7002 key up a
7025 key down a
7027 key up a
7050 key down a
7052 key up a
7095 key down down
7123 key up down
7138 key down left
7140 key up left
7163 key down a
7165 key up a
7213 key down a
7215 key up a
7238 key down a
7240 key up a
7263 key down a
7265 key up a
7288 key down a
7290 key up a
7313 key down a
7315 key up a
7338 key down a
7340 key up a
7363 key down a
7365 key up a
7388 key down a
7390 key up a
7420 key down down
7444 key up down
7459 key down left
7584 key up left
7640 key down left
7685 key up left
7700 key down up
7825 key up up
7850 key down a
7852 key up a
7875 key down a
7877 key up a
7900 key down a
7902 key up a
7925 key down a
7927 key up a
7975 key down a
7977 key up a
8000 key down a
8002 key up a
8025 key down down
8070 key up down
8085 key down space
8087 key up space
8110 key down right
8112 key up right
8175 key down space
8177 key up space
8220 key down down
8280 key up down
8315 key down left
8319 key up left
8340 key down down
8398 key up down
8413 key down left
8434 key up left
8449 key down down
8457 key up down
8474 key down left
8490 key up left
8525 key down left
8529 key up left
8600 key down left
8621 key up left
8830 key down a
8832 key up a
8850 key down left
8852 key up left
8870 key down up
8872 key up up
8890 key down a
8892 key up a
9300 key down a
9302 key up a
9325 key down a
9327 key up a
9350 key down a
9352 key up a
9415 touch down 0 400 320
9417 touch up 0 400 320
9470 key down a
9472 key up a
9495 key down a
9497 key up a
9520 key down a
9522 key up a
9545 key down a
9547 key up a
9570 key down a
9572 key up a
9770 key down left
9772 key up left
9790 key down up
9792 key up up
9810 key down a
9812 key up a
11000 key down a
11002 key up a
11025 key down a
11027 key up a
11050 key down a
11052 key up a
11075 key down a
11077 key up a
11100 key down a
11102 key up a
11125 key down a
11127 key up a
11150 key down right
11166 key up right
11181 key down up
11193 key up up
11250 key down right
11266 key up right
11281 key down up
11331 key up up
11360 key down up
11364 key up up
11385 key down left
11406 key up left
11421 key down up
11438 key up up
11453 key down right
11457 key up right
11478 key down up
11558 key up up
11590 key down right
11594 key up right
11615 key down up
11675 key up up
11740 touch down 0 918 137
11742 touch up 0 918 137
11870 touch down 0 670 362
11872 touch up 0 670 362
12070 touch down 0 455 505
12072 touch up 0 455 505
12090 touch down 0 455 505
12092 touch up 0 455 505
12120 touch down 0 670 362
12122 touch up 0 670 362
12240 touch down 0 287 130
12242 touch up 0 287 130
12260 touch down 0 287 130
12262 touch up 0 287 130
12690 touch down 0 480 240
12692 touch up 0 480 240
12760 key down a
12762 key up a
12785 key down a
12787 key up a
12810 key down a
12812 key up a
12835 key down a
12837 key up a
12860 key down a
12862 key up a
12885 key down a
12887 key up a
12910 key down a
12912 key up a
12935 key down a
12937 key up a
12960 key down a
12962 key up a
12985 key down a
12987 key up a
13010 key down a
13012 key up a
13060 key down a
13062 key up a
13085 key down a
13087 key up a
13110 key down a
13112 key up a
13155 key down menu
13157 key up menu
13220 touch down 0 558 160
13222 touch up 0 558 160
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

# Back through the forest and the meadows, along the east road into the
# ruins: the first arrival.
mh_run ruins 5200 "$work/play.in" --dump-values "$values"
mh_expect ruins map 3
expect_steps ruins 1 2 2 2 2 2 2 2 2 1 0 0 0 0

# The hall of signs: the plates of the sun, the moon and the stars pressed
# in turn, the sanctum's tablet copied, a battle by automatic battle on the
# way back, the scholar's reading of the riddle.
mh_run riddle 7413 "$work/play.in" --dump-values "$values"
mh_expect riddle map 3
expect_steps riddle 1 2 2 2 2 2 2 2 2 2 2 0 0 0

# Back through the meadows up into the cave: Mina remembers the riddle.
mh_run cave 8025 "$work/play.in" --dump-values "$values"
mh_expect cave map 5
expect_steps cave 1 2 2 2 2 2 2 2 2 2 2 1 0 0

# The pot, the belt, the stairs, a battle by automatic battle in the
# chamber; the hunter's oath before the door of the paved hall: the door
# sinks and the master of the cave, Sylvan Drake, charges.
mh_run master 9760 "$work/play.in" --dump-values "$values"
mh_expect master gamPha 34
mh_expect master map 5
expect_steps master 1 2 2 2 2 2 2 2 2 2 2 2 1 0

# Under automatic battle the drake falls: on to the report at the guild.
mh_run victory 11150 "$work/play.in" --dump-values "$values"
mh_expect victory gamPha 13
mh_expect victory map 5
# Both members stand at level 3 (stored 2) after the chapter's battles.
[ "$(mh_field victory hensu.kLevel | cut -d, -f1-2)" = 2,2 ] || { echo "FAIL: victory: levels"; cat "$work/victory"; exit 1; }
expect_steps victory 1 2 2 2 2 2 2 2 2 2 2 2 2 1

# Out of the cave, the HUD's map button, the town's point and "Go to the
# Guild": Base Island's guild, at its counter before the receptionist.
mh_run town 12420 "$work/play.in" --dump-values "$values"
mh_expect town map 1
mh_expect town player_cell 39,40

# The report to the receptionist, tapped across the counter: the first request is done, its
# reward handed over (three Small Traps, three Murok Feeds, the quest's 105
# hunter experience: rank D), the board offers the next request, and the
# story goes on to the strange signs in the forest.
mh_run report 13135 "$work/play.in" --dump-values "$values"
mh_expect report hensu.kAcceptedQuests 0,0,0,0,0,0
mh_expect report hensu.kHunterExp 105
mh_expect report hensu.kHunterRank 1
mh_expect report flg.kItemsOwned+45 3
mh_expect report flg.kItemsOwned+48 3
mh_expect report hensu.kQuestBoard+2 1
mh_expect report flg.kQuestState+52 1
expect_steps report 2 2 2 2 2 2 2 2 2 2 2 2 2 2

# The Memo over the main menu: every step of the chapter; played again, the same.
mh_run memo 13310 "$work/play.in" --dump-values "$values"
mh_expect memo map 1
cp "$work/memo" "$work/memo.first"
mh_play memo 13310 "$work/play.in" --dump-values "$values"
cmp -s "$work/memo.first" "$work/memo" || { echo "FAIL: a second run differs"; diff "$work/memo.first" "$work/memo"; exit 1; }
mh_done
