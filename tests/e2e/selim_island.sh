#!/usr/bin/env bash
# Selim Island's chapter on the headless game with a player's keys, in
# runs that each start a new game with the story set where the one before
# left it (--story) and the party carried to where that run begins
# (--warp):
# - to Selim Island (step 68 under way, Kardo's report made): the party
#   stands beside Base Island's captain on the pier, asks him for a course
#   and takes the first, Selim Island; up onto the pier and along it to its
#   end, aboard, and the ship ties up at Selim's village pier, whose words
#   end the voyage and begin "The Survey Team's Trail";
# - the trail: at the survey camp the researcher left behind ends it and
#   hands over the notes ("The Gate of the Ruins" begins);
# - the gate: below the gate of the ruins the party presses the crest's
#   stones, the slab sinks (step 70 done), and up through the gate into the
#   ruins, whose first words begin "The Ancient Mechanism";
# - the passage (the guardian beaten): the scout at the passage's end ends
#   "The Underground Passage" and begins "The Eastern Settlement", steps
#   aside, and the stairs lead up through the stone door of the island's
#   eastern ridge;
# - the settlement: its chief ends it and begins "Dolf's Favour";
# - Dolf: his words end it and begin "Parts for the Airship".
# The floor plates and the guardian's battle (fought at the level the
# chapter brings the party to, which a new game does not have) and the
# in-between walks are the story test's (tests/app/selim_story_test.cpp)
# and the balance table's (docs/balance.md). The voyage is played twice,
# byte for byte.
set -euo pipefail
source "$(dirname "$0")/lib.sh"
mh_init "$@"

mh_steps="67 68 69 70 71 72 73 74 75 76"
steps="$(mh_step_values)"
values="$steps,flg.kEventDone+20,hensu.kFieldMap,chr.0"

# The voyage: turn to the captain, his question and the first answer, up
# onto the pier and along it to its end; ashore, the landing's words.
mh_captain_course_input >"$work/voyage.in"
mh_run voyage 1600 "$work/voyage.in" --story 68 --warp 1,57,35 --dump-values "$values"
mh_expect voyage map 9
mh_expect voyage flg.kEventDone+20 2
mh_expect_steps voyage 2 2 1 0 0 0 0 0 0 0
mh_run voyage 1600 "$work/voyage.in" --story 68 --warp 1,57,35 --dump-values "$values"

# The trail: the researcher at the survey camp.
mh_talk_input 8 >"$work/trail.in"
mh_run trail 1100 "$work/trail.in" --story 69 --warp 9,36,23 --dump-values "$values"
mh_expect_steps trail 2 2 2 1 0 0 0 0 0 0

# The gate: the crest's stones, then up through the gate into the ruins.
{
  mh_talk_input 5
  cat <<'IN'
960 key down up
990 key up up
IN
  mh_reads 1100 4
} >"$work/gate.in"
mh_run gate 1300 "$work/gate.in" --story 70 --warp 9,28,17 --dump-values "$values"
mh_expect gate map 10
mh_expect_steps gate 2 2 2 2 1 0 0 0 0 0

# The passage: the scout's words, then up the stairs he kept.
{
  mh_talk_input 9
  cat <<'IN'
1100 key down up
1140 key up up
IN
} >"$work/passage.in"
mh_run passage 1300 "$work/passage.in" --story 73 --warp 10,41,4 --dump-values "$values"
mh_expect passage map 9
mh_expect_steps passage 2 2 2 2 2 2 2 1 0 0

# The settlement: its chief.
mh_talk_input 8 >"$work/settlement.in"
mh_run settlement 1100 "$work/settlement.in" --story 74 --warp 9,67,68 --dump-values "$values"
mh_expect_steps settlement 2 2 2 2 2 2 2 2 1 0

# Dolf.
mh_talk_input 8 >"$work/dolf.in"
mh_run dolf 1100 "$work/dolf.in" --story 75 --warp 9,79,68 --dump-values "$values"
mh_expect_steps dolf 2 2 2 2 2 2 2 2 2 1

mh_done
