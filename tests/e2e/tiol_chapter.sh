#!/usr/bin/env bash
# Tiol Island's chapter on the headless game with a player's keys, in runs
# that each start a new game with the story set where the one before left
# it (--story) and the party carried to where that run begins (--warp):
# - the word from Tiol Island ("To Tiol Island" under way): the party
#   stands below Base Island's receptionist, turns to her and reads her
#   news, which opens the island on the destination screen;
# - the landing: ashore on the east landing's jetty, the first words end
#   "To Tiol Island" and begin "The Withered Forest";
# - the ruins (the Elder Treant beaten): in at the bottom of the entry
#   hall, the dry vein ends "The Water Vein of the Ruins" and begins "The
#   Dammed-Up Water";
# - the western village (the passage's jester beaten): the elder ends "The
#   Western Village", tells his tale ("The Elder's Tale" ends) and begins
#   "The Legend of Three Islands";
# - the stele on the square ends the legend's step and begins "Report to
#   the Guild";
# - the report: the receptionist takes it and begins "To Garm Island".
# The three story battles (fought at the level the chapter brings the
# party to, which a new game does not have) and the in-between walks are
# the story test's (tests/app/tiol_story_test.cpp) and the balance table's
# (docs/balance.md). The landing is played twice, byte for byte.
set -euo pipefail
source "$(dirname "$0")/lib.sh"
mh_init "$@"

mh_steps="97 98 99 100 101 102 103 104 105 106"
steps="$(mh_step_values)"
values="$steps,hensu.kFieldMap,chr.0"

mh_talk_input 6 >"$work/news.in"
mh_run news 1100 "$work/news.in" --story 97 --warp 1,39,40 --dump-values "$values"
mh_expect_steps news 1 0 0 0 0 0 0 0 0 0

{
  mh_new_game_input
  mh_opening_input
  mh_reads 720 5
} >"$work/landing.in"
mh_run landing 1100 "$work/landing.in" --story 97 --warp 17,90,14 --dump-values "$values"
mh_expect landing map 17
mh_expect_steps landing 2 1 0 0 0 0 0 0 0 0
mh_run landing 1100 "$work/landing.in" --story 97 --warp 17,90,14 --dump-values "$values"

{
  mh_new_game_input
  mh_opening_input
  mh_reads 720 5
} >"$work/ruins.in"
mh_run ruins 1100 "$work/ruins.in" --story 99 --warp 18,30,46 --dump-values "$values"
mh_expect ruins map 18
mh_expect_steps ruins 2 2 2 1 0 0 0 0 0 0

mh_talk_input 9 >"$work/elder.in"
mh_run elder 1300 "$work/elder.in" --story 102 --warp 17,18,37 --dump-values "$values"
mh_expect_steps elder 2 2 2 2 2 2 2 1 0 0

mh_talk_input 7 >"$work/stele.in"
mh_run stele 1100 "$work/stele.in" --story 104 --warp 17,24,40 --dump-values "$values"
mh_expect_steps stele 2 2 2 2 2 2 2 2 1 0

mh_talk_input 15 >"$work/report.in"
mh_run report 1500 "$work/report.in" --story 105 --warp 1,39,40 --dump-values "$values"
mh_expect_steps report 2 2 2 2 2 2 2 2 2 1

mh_done
