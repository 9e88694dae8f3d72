#!/usr/bin/env bash
# The whole-game replay's second leg played alone, from its stand-in start
# (tests/e2e/road/standin2.sh: a new game set to the airship's first flight
# at the level the road has by then), then the leg's runs
# (tests/e2e/road/leg2.sh), each going on from the records the run before
# left. The last run is played twice, byte for byte.
set -euo pipefail
source "$(dirname "$0")/lib.sh"
mh_init "$@"

road_values=""
for q in $(seq 80 97); do road_values="$road_values${road_values:+,}flg.kQuestState+$q"; done
road_values="$road_values,flg.kAirshipParts+3,hensu.kLevel,hensu.kPartyOrder,hensu.kContinueX,hensu.kContinueY"
road_data="$work/road.data"

source "$(dirname "$0")/road/standin2.sh"
source "$(dirname "$0")/road/leg2.sh"
road_standin
road_leg2

road_p2_again
mh_done
