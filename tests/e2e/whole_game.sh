#!/usr/bin/env bash
# The whole game in one replay on the headless game: New Game to the staff
# roll with a player's keys and taps, the battles by automatic battle and
# the party's growth from play alone (no set-up options). It is one chain of
# runs: each starts at the title, taps Continue and goes on from the
# records the run before it left, and ends on the field with the continue
# save written (tests/e2e/road/lib_road.sh). Its legs, in order:
# road/leg1.sh (New Game, Elna Island, Kardo, Selim and the airship),
# then road/leg2.sh and road/leg3.sh. A leg joins the chain once the
# leg before it ends where it begins (step 80 for the second, step 113 for
# the third); until then it is played alone from a stand-in's records
# (road_leg2.sh, road_leg3.sh). Every run keeps its
# report in tests/e2e/whole_game/ (p1_..., p2_..., p3_...); the last run of
# each leg is played twice, byte for byte.
set -euo pipefail
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/road/lib_road.sh"
mh_init "$@"

# Leg 1 ends today on Norn Island's harbour square, the airship's first
# flight landed (step 80 begun), where the second leg starts; the second
# leg is not joined yet: its stand-in sets the party at level 14, the
# first leg brings it there at level 10.
for leg in leg1; do
  source "$(dirname "$0")/road/$leg.sh"
done
mh_done
