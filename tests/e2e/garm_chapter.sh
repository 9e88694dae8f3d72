#!/usr/bin/env bash
# Garm Island's chapter on the headless game with a player's keys, in runs
# that each start a new game with the story set where the one before left
# it (--story) and the party carried to where that run begins (--warp):
# - the news (step 106 under way, Tiol Island's report made): at Base
#   Island's guild the receptionist passes on the village chief's plea and
#   puts Garm Island on the destination screen;
# - the landing: ashore on the island's jetty, whose words end "To Garm
#   Island" and begin "The Foot of the Volcano";
# - the chief by the well ends it and begins "The Lava Cave";
# - the cave: its first words end that and begin "The Keeper of the Flame";
#   over the lava lake on the iron belts: up the middle lane to the middle
#   islet, onto the switch (the boulders roll off the chamber's door), east
#   along the belt to the east islet and up its lane to the north shore,
#   through the door to the flame's altar, where the keeper wakes and its
#   battle begins;
# - the calm (the keeper beaten): the chief's thanks end "The Volcano
#   Calms" and begin "The Black Mist";
# - the cape: the sailor ends it and begins "A Way Through the Mist";
# - the tale: the old woman ends it and begins "The Small Islands".
# The keeper's battle (fought at the level the chapter brings the party to,
# which a new game does not have) is the story test's
# (tests/app/garm_story_test.cpp) and the balance table's
# (docs/balance.md). The landing is played twice, byte for byte.
set -euo pipefail
source "$(dirname "$0")/lib.sh"
mh_init "$@"

mh_steps="106 107 108 109 110 111 112 113"
steps="$(mh_step_values)"
values="$steps,hensu.kVisitedBits,hensu.kFieldMap,chr.0"

# talk_in DIRECTION N: turn that way, then N presses of the decide key.
talk_in() {
  mh_new_game_input
  mh_opening_input
  echo "700 key down $1"
  echo "702 key up $1"
  mh_reads 720 "$2"
}

# The news at the guild.
talk_in up 6 >"$work/news.in"
mh_run news 1100 "$work/news.in" --story 106 --warp 1,39,40 --dump-values "$values"
mh_expect news hensu.kVisitedBits 1,8,0
mh_expect_steps news 1 0 0 0 0 0 0 0

# The landing.
{
  mh_new_game_input
  mh_opening_input
  mh_reads 720 4
} >"$work/landing.in"
mh_run landing 1000 "$work/landing.in" --story 106 --warp 20,36,53 --dump-values "$values"
mh_expect landing map 20
mh_expect_steps landing 2 1 0 0 0 0 0 0
mh_run landing 1000 "$work/landing.in" --story 106 --warp 20,36,53 --dump-values "$values"

# The chief by the well.
talk_in up 9 >"$work/chief.in"
mh_run chief 1200 "$work/chief.in" --story 107 --warp 20,37,42 --dump-values "$values"
mh_expect_steps chief 2 2 1 0 0 0 0 0

# The cave: its first words; north through the entrance hall onto the
# lava lake's south shore, up the middle lane's belt to the middle islet,
# the stone plate pressed and its words read; east along the belt to the
# east islet and up its lane to the north shore; west along the shore and
# up through the open door to the flame's altar, where the keeper wakes:
# the run ends in its battle.
{
  mh_new_game_input
  mh_opening_input
  mh_reads 720 3
  cat <<'IN'
900 key down up
960 key up up
980 key down right
985 key up right
1000 key down up
1060 key up up
1080 key down left
1091 key up left
1100 key down up
1104 key up up
1200 key down up
1207 key up up
1230 key down left
1240 key up left
1260 key down a
1262 key up a
1300 key down a
1302 key up a
1340 key down a
1342 key up a
1400 key down right
1450 key up right
1500 key down up
1520 key up up
1650 key down left
1704 key up left
1720 key down up
1760 key up up
1780 key down a
1782 key up a
1820 key down a
1822 key up a
1860 key down a
1862 key up a
1900 key down a
1902 key up a
IN
} >"$work/cave.in"
mh_run cave 1990 "$work/cave.in" --story 108 --warp 21,24,41 --dump-values "$values"
mh_expect cave map 21
mh_expect cave gamPha 34
mh_expect cave chr.0 24,5
mh_expect_steps cave 2 2 2 1 0 0 0 0

# The calm: the chief's thanks.
talk_in up 9 >"$work/calm.in"
mh_run calm 1200 "$work/calm.in" --story 110 --warp 20,37,42 --dump-values "$values"
mh_expect_steps calm 2 2 2 2 2 1 0 0

# The cape: the sailor.
talk_in up 9 >"$work/cape.in"
mh_run cape 1200 "$work/cape.in" --story 111 --warp 20,13,6 --dump-values "$values"
mh_expect_steps cape 2 2 2 2 2 2 1 0

# The tale: the old woman by the square.
talk_in up 9 >"$work/tale.in"
mh_run tale 1200 "$work/tale.in" --story 112 --warp 20,31,42 --dump-values "$values"
mh_expect_steps tale 2 2 2 2 2 2 2 1

mh_done
