#!/usr/bin/env bash
# The whole-game replay from its second leg to the staff roll, played
# from the second leg's stand-in start (tests/e2e/road/standin2.sh: a new
# game set to the airship's first flight at the level the road has by
# then, 14) on one party's records: road_after80 (tests/e2e/road/after80.sh)
# plays the second leg (road/leg2.sh: Norn, Vaska and the growth walks in
# Vaska's shrine, to level 20), Tiol's stretch (road/leg2b.sh) to "To Garm
# Island" begun, Garm Island's chapter (road/leg2c.sh: growth walks on the
# west slope to level 25, the keeper of the flame) to Base Island's guild
# at "The Small Islands" and the third leg (road/leg3.sh: the small
# islands, growth walks to level 30, the lamp) back to the guild with "The
# Domain's Entrance" begun (step 121), and the fourth leg (road/leg4.sh:
# the domains, the last battle, the staff roll, the clear save and the
# title). The stretches after leg 2 are the ones road_leg2b.sh,
# road_leg3.sh and road_leg4.sh play on their own stand-ins, with chained
# key copies where this party's battles go otherwise. Each run goes on
# from the records the run before left. References in tests/e2e/road_leg2/.
# The last run is played twice, byte for byte.
set -euo pipefail
source "$(dirname "$0")/lib.sh"
mh_init "$@"
road_dir="$(cd "$(dirname "$0")" && pwd)/road"
source "$road_dir/lib_road.sh"

road_values="$(road_p2_values)"
road_data="$work/road.data"

source "$road_dir/standin2.sh"
source "$road_dir/after80.sh"
road_standin
road_after80
# The last run (the fourth leg's) once more on the same records: byte for
# byte.
road_again
mh_done
