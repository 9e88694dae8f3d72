#!/usr/bin/env bash
# The Umbra Domain's chapter on the headless game with a player's keys, in
# runs that each start a new game with the story set where the one before
# left it (--story) and the party carried to where that run begins
# (--warp):
# - the news: with the mist-clearing lamp made ("The Domain's Entrance"
#   under way), Base Island's receptionist passes on that the mist has
#   parted, and the domain's entrance opens on the destination screen;
# - the landing: the first arrival on the entrance's landing ends "The
#   Domain's Entrance" and begins "The Depths of the Domain";
# - the depths: the glyph from the gate sets the party down in the upper
#   hall, whose first words end it and begin "Lucia in Danger";
# - the corridor (Lucia freed): from the Corridor of Confusion's head the
#   party takes each room's pad between two crystals, four rooms down to
#   the corridor's end, and down its stairs to the deepest place, whose
#   first words end the corridor and begin "To the Core";
# - the escape: thrown out onto the entrance's landing (where the rift at
#   the core's foot leads once Varga is beaten), the landing's words end
#   "The Crumbling Domain" and begin "A Brief Peace";
# - the rest: the butler at home gives the night's rest that ends it and
#   begins "A New Light";
# - the light: the receptionist's words end it and begin "The Aether
#   Domain".
# The three guardians' battles (Hunter Lysa at the gate, the giants who
# hold Lucia, Varga at the core), fought at the level the chapter brings
# the party to, which a new game does not have, are the story test's
# (tests/app/umbra_story_test.cpp) and the balance table's
# (docs/balance.md). The corridor is played twice, byte for byte.
set -euo pipefail
source "$(dirname "$0")/lib.sh"
mh_init "$@"

mh_steps="121 122 123 124 125 126 127 128 129 130"
steps="$(mh_step_values)"
values="$steps,hensu.kVisitedBits,hensu.kFieldMap,chr.0"

# The news at the guild's counter.
mh_talk_input 6 >"$work/news.in"
mh_run news 1100 "$work/news.in" --story 121 --warp 1,39,40 --dump-values "$values"
mh_expect news map 1
mh_expect news hensu.kVisitedBits 1,32,0  # destination 22, the domain's entrance, is open
mh_expect_steps news 1 0 0 0 0 0 0 0 0 0

# The landing's first words.
{
  mh_new_game_input
  mh_opening_input
  mh_reads 720 5
} >"$work/landing.in"
mh_run landing 1100 "$work/landing.in" --story 121 --warp 22,24,52 --dump-values "$values"
mh_expect landing map 22
mh_expect_steps landing 2 1 0 0 0 0 0 0 0 0

# The depths' first words.
{
  mh_new_game_input
  mh_opening_input
  mh_reads 720 5
} >"$work/depths.in"
mh_run depths 1100 "$work/depths.in" --story 122 --warp 23,36,4 --dump-values "$values"
mh_expect depths map 23
mh_expect_steps depths 2 2 1 0 0 0 0 0 0 0

# The corridor: right to the first room's marked pad and down onto it; in
# the second room left and down; in the third straight down; in the fourth
# right and down; then down the end's stairs, and the deepest place's words.
{
  mh_new_game_input
  mh_opening_input
  cat <<'IN'
700 key down right
734 key up right
760 key down down
778 key up down
880 key down left
910 key up left
940 key down down
958 key up down
1060 key down down
1078 key up down
1160 key down right
1194 key up right
1220 key down down
1238 key up down
1340 key down down
1400 key up down
IN
  mh_reads 1560 4
} >"$work/corridor.in"
mh_run corridor 1900 "$work/corridor.in" --story 124 --warp 23,35,18 --dump-values "$values"
mh_expect corridor map 24
mh_expect_steps corridor 2 2 2 2 1 0 0 0 0 0
mh_run corridor 1900 "$work/corridor.in" --story 124 --warp 23,35,18 --dump-values "$values"

# The escape: thrown out of the crumbling domain onto the landing (where
# the rift at the core's foot leads), the landing's words.
{
  mh_new_game_input
  mh_opening_input
  mh_reads 720 5
} >"$work/escape.in"
mh_run escape 1100 "$work/escape.in" --story 127 --warp 22,24,50 --dump-values "$values"
mh_expect escape map 22
mh_expect_steps escape 2 2 2 2 2 2 2 1 0 0

# The night's rest at home.
mh_talk_input 6 >"$work/rest.in"
mh_run rest 1100 "$work/rest.in" --story 128 --warp 1,10,19 --dump-values "$values"
mh_expect_steps rest 2 2 2 2 2 2 2 2 1 0

# The light in the sky, at the guild's counter.
mh_talk_input 6 >"$work/light.in"
mh_run light 1100 "$work/light.in" --story 129 --warp 1,39,40 --dump-values "$values"
mh_expect_steps light 2 2 2 2 2 2 2 2 2 1

mh_done
