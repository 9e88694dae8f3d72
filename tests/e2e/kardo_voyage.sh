#!/usr/bin/env bash
# The ship's first crossing, to Kardo Island, by the captain's course on
# the headless game: a new game with Elna Island's chapter done (--story
# 52: step 51's report made) carried beside Base Island's captain on the
# pier (--warp 1,57,35; he stands at 58, 35). Right turns to him; his
# words and the first answer, "Sail for Kardo Island": "Right, weigh
# anchor! / Step aboard at the end of the pier." set the course (flag 250
# = 1, kEventDone+20) and begin "The Route to Kardo Island" (step 56). Up
# onto the pier and along it to its end, aboard: the ship ties up at the
# port of Kardo Island (field 6, cell 20, 88), "The ship drops anchor at
# the port of Kardo Island.", and its pages end step 56 and begin step 57.
# The same voyage's input as Selim Island's (mh_captain_course_input).
set -euo pipefail
source "$(dirname "$0")/lib.sh"
mh_init "$@"
mh_steps="51 56 57"
values="$(mh_step_values),flg.kEventDone+20,hensu.kVisitedBits"
mh_captain_course_input >"$work/voyage.in"

says() { grep -qxF "message $2" "$work/$1" || { echo "FAIL: $1: the page should be \"$2\""; cat "$work/$1"; exit 1; }; }
mh_run course 900 "$work/voyage.in" --story 52 --warp 1,57,35 --dump-values "$values"
mh_expect course map 1
says course "Right, weigh anchor! / Step aboard at the end of the pier."
mh_expect course flg.kEventDone+20 1
mh_expect_steps course 2 1 0
mh_run landed 1100 "$work/voyage.in" --story 52 --warp 1,57,35 --dump-values "$values"
mh_expect landed map 6
mh_expect landed player_cell 20,88
says landed "The ship drops anchor at the port of Kardo Island."
mh_run ashore 1600 "$work/voyage.in" --story 52 --warp 1,57,35 --dump-values "$values"
mh_expect ashore map 6
mh_expect ashore message -
mh_expect_steps ashore 2 2 1
mh_done
