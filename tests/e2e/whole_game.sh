#!/usr/bin/env bash
# The whole game in one replay on the headless game: New Game to the staff
# roll with a player's keys and taps, the battles by automatic battle and
# the party's growth from play alone (no set-up options). It is one chain of
# runs: each starts at the title, taps Continue and goes on from the
# records the run before it left, and ends on the field with the continue
# save written (tests/e2e/road/lib_road.sh). Its parts, in order:
# road/part1.sh (New Game, Elna Island, Kardo, Selim and the airship),
# then road/part2.sh and road/part3.sh. A part joins the chain once the
# part before it ends where it begins (step 80 for the second, step 113 for
# the third); until then it is played alone from a stand-in's records
# (road_part2.sh, road_part3.sh). Every run keeps its
# report in tests/e2e/whole_game/ (p1_..., p2_..., p3_...); the last run of
# each part is played twice, byte for byte.
set -euo pipefail
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/road/lib_road.sh"
mh_init "$@"

# Part 1 ends today below Kardo Island's shrine, on the way to the old mine (step 62 begun), short of the second
# part's start.
for part in part1; do
  source "$(dirname "$0")/road/$part.sh"
done
mh_done
