#!/usr/bin/env bash
# The airship's chapter of Selim Island on the headless game with a
# player's keys, in runs that each start a new game with the story set
# where the one before left it (--story) and the party carried to where
# that run begins (--warp):
# - the door: below the timber door beside the eastern ridge's stone door
#   (step 76 "Parts for the Airship" under way), up into it, and the party
#   stands in the old passage's entry hall;
# - a part: below the gearwheel by the west sump, the decide key takes it
#   (the step goes on: the other two parts lie further in);
# - the airship: with the parts gathered ("Delivering the Parts" under
#   way) Dolf takes them (the step ends, "The Airship Is Ready" begins and
#   the airship stands on the square); down a cell, five left and up to it,
#   the finished airship ends that step and begins "A Journey Through the
#   Sky"; the decide key again boards it and it flies the party to Norn
#   Island's landing, the journey done on the way and the town's first
#   step ("The Town of Norn Island") begun on landing.
# The walk through the passage to the other two parts (its monsters meet
# the party everywhere) is the story test's
# (tests/app/selim_airship_story_test.cpp). The flight is played twice,
# byte for byte.
set -euo pipefail
source "$(dirname "$0")/lib.sh"
mh_init "$@"

mh_steps="76 77 78 79 80"
steps="$(mh_step_values)"
# The parts taken (flags 190..192) and the airship built (193).
values="$steps,flg.kAirshipParts+0,flg.kAirshipParts+1,flg.kAirshipParts+2,flg.kAirshipParts+3,hensu.kFieldMap,chr.0"

# mh_taps F KEY N: N taps of KEY, 20 frames apart, from frame F.
mh_taps() {
  local f="$1" key="$2" n="$3" k
  for ((k = 0; k < n; ++k)); do
    echo "$((f + 20 * k)) key down $key"
    echo "$((f + 20 * k + 2)) key up $key"
  done
}

# The door: up into it.
{
  mh_new_game_input
  mh_opening_input
  cat <<'IN'
700 key down up
712 key up up
IN
} >"$work/door.in"
mh_run door 1000 "$work/door.in" --story 76 --warp 9,77,38 --dump-values "$values"
mh_expect door map 11
mh_expect door chr.0 19,41
mh_expect_steps door 1 0 0 0 0

# A part: the gearwheel by the sump.
{
  mh_new_game_input
  mh_opening_input
  mh_taps 700 up 1
  mh_reads 740 4
} >"$work/first_airship_part.in"
mh_run first_airship_part 1000 "$work/first_airship_part.in" --story 76 --warp 11,3,31 --dump-values "$values"
mh_expect first_airship_part flg.kAirshipParts+0 1
mh_expect first_airship_part flg.kAirshipParts+1 0
mh_expect_steps first_airship_part 1 0 0 0 0

# The airship: Dolf (five presses read his two pages out), then one cell
# down and five left to below the airship, up to face it, and the decide
# key through its words (finished), then aboard, the flight and the
# landing's words at Norn.
{
  mh_new_game_input
  mh_opening_input
  mh_taps 700 up 1
  mh_reads 720 5
  cat <<'IN'
1000 key down down
1006 key up down
1040 key down left
1060 key up left
IN
  mh_taps 1090 up 1
  mh_reads 1120 16
} >"$work/flight.in"
mh_run flight 2100 "$work/flight.in" --story 77 --warp 9,79,68 --dump-values "$values"
mh_expect flight map 12
mh_expect flight flg.kAirshipParts+3 1
mh_expect_steps flight 2 2 2 2 1
mh_run flight 2100 "$work/flight.in" --story 77 --warp 9,79,68 --dump-values "$values"

mh_done
