#!/usr/bin/env bash
# The whole-game replay's second leg played from its stand-in start
# (tests/e2e/road/standin2.sh: a new game set to the airship's first flight
# at the level the road has by then, 14), then the leg's runs
# (tests/e2e/road/leg2.sh: Norn, Vaska and the growth walks in Vaska's
# shrine, to level 20), and on into Tiol's stretch (tests/e2e/road/leg2b.sh,
# the same runs tests/e2e/road_leg2b.sh plays on its own stand-in) on the
# records the second leg left, to the report of Tiol Island ("To Garm
# Island" begun). Each run goes on from the records the run before left.
# References in tests/e2e/road_leg2/. The last run is played twice, byte
# for byte.
set -euo pipefail
source "$(dirname "$0")/lib.sh"
mh_init "$@"
road_dir="$(cd "$(dirname "$0")" && pwd)/road"
source "$road_dir/lib_road.sh"

road_values="$(road_p2_values)"
road_data="$work/road.data"

source "$road_dir/standin2.sh"
road_standin
road_after80
road_again
mh_done
