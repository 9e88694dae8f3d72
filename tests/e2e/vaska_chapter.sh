#!/usr/bin/env bash
# Vaska Island's chapter on the headless game with a player's keys, in
# runs that each start a new game with the story set where the one before
# left it (--story) and the party carried beside the one it speaks to
# (--warp), facing them:
# - the landing on the west jetty ends "To Vaska Island" and begins "The
#   Sealed Shrine";
# - the shrine maiden in the entrance hall ends it and begins "The Key to
#   the Seal"; the village's elder ends that and begins "The Key in the
#   Western Cave"; the altar at the back of the cave gives the key, ends it
#   and begins "The Depths of the Shrine"; the key opens the shrine's stone
#   door, ends it and begins "The Chamber of the Seal";
# - Morgan before the seal ends that, begins "Varga's Shadow" and starts
#   the battle (fought at the level the chapter brings the party to, which
#   a new game does not have: the battle and the ice hall's slides are the
#   story and table tests' and the balance table's);
# - after the victory, the maiden ends "The Broken Seal" and begins Sheri's
#   resolve; Sheri ends it and begins "Report to the Guild"; Base Island's
#   receptionist takes the report and begins "To Tiol Island".
# The landing is played twice, byte for byte.
set -euo pipefail
source "$(dirname "$0")/lib.sh"
mh_init "$@"

mh_steps="86 87 88 89 90 91 92 93 94 95 96 97"
steps="$(mh_step_values)"
values="$steps,hensu.kFieldMap,chr.0"

{
  mh_new_game_input
  mh_opening_input
  mh_reads 760 4
} >"$work/landing.in"
mh_run landing 1100 "$work/landing.in" --story 87 --warp 14,2,40 --dump-values "$values"
mh_expect landing map 14
mh_expect_steps landing 2 2 1 0 0 0 0 0 0 0 0 0
mh_run landing 1100 "$work/landing.in" --story 87 --warp 14,2,40 --dump-values "$values"

mh_talk_input 6 >"$work/maiden.in"
mh_run maiden 1100 "$work/maiden.in" --story 88 --warp 15,22,38 --dump-values "$values"
mh_expect_steps maiden 2 2 2 1 0 0 0 0 0 0 0 0

mh_talk_input 6 >"$work/elder.in"
mh_run elder 1100 "$work/elder.in" --story 89 --warp 14,35,39 --dump-values "$values"
mh_expect_steps elder 2 2 2 2 1 0 0 0 0 0 0 0

mh_talk_input 5 >"$work/altar.in"
mh_run altar 1100 "$work/altar.in" --story 90 --warp 16,20,5 --dump-values "$values"
mh_expect_steps altar 2 2 2 2 2 1 0 0 0 0 0 0

mh_talk_input 4 >"$work/door.in"
mh_run door 1100 "$work/door.in" --story 91 --warp 15,24,35 --dump-values "$values"
mh_expect_steps door 2 2 2 2 2 2 1 0 0 0 0 0

mh_talk_input 8 >"$work/morgan.in"
mh_run morgan 1250 "$work/morgan.in" --story 92 --warp 15,24,10 --dump-values "$values"
mh_expect morgan gamPha 34
mh_expect_steps morgan 2 2 2 2 2 2 2 1 0 0 0 0

mh_talk_input 10 >"$work/broken.in"
mh_run broken 1300 "$work/broken.in" --story 94 --warp 15,22,38 --dump-values "$values"
mh_expect_steps broken 2 2 2 2 2 2 2 2 2 1 0 0

mh_talk_input 8 >"$work/sheri.in"
mh_run sheri 1200 "$work/sheri.in" --story 95 --warp 15,27,39 --dump-values "$values"
mh_expect_steps sheri 2 2 2 2 2 2 2 2 2 2 1 0

mh_talk_input 17 >"$work/report.in"
mh_run report 1500 "$work/report.in" --story 96 --warp 1,39,40 --dump-values "$values"
mh_expect_steps report 2 2 2 2 2 2 2 2 2 2 2 1
mh_done
