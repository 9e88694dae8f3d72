#!/usr/bin/env bash
# The whole-game replay's third leg played from a stand-in, and the fourth
# on from it to the end of the game: the stand-in's records
# (tests/e2e/road/standin3.sh: step 113 under way, the hero and his
# companion at level 25), the third leg (tests/e2e/road/leg3.sh) from "The
# Small Islands" to the lamp lit and back to Base Island's guild, then the
# fourth (tests/e2e/road/leg4.sh, the same runs tests/e2e/road_leg4.sh
# plays on its own stand-in) on the records the third left: the domains,
# the last battle, the staff roll, the clear save and the title. Each run
# goes on from the save the run before it left. References in
# tests/e2e/road_leg3/.
set -euo pipefail
source "$(dirname "$0")/lib.sh"
mh_init "$@"
road_dir="$(cd "$(dirname "$0")" && pwd)/road"
source "$road_dir/lib_road.sh"
source "$road_dir/standin3.sh"
road_standin p3_00_standin
source "$road_dir/leg3.sh"
# The third leg's last run once more on the same records: byte for byte.
p3_again
source "$road_dir/leg4.sh"
# The fourth leg's last run once more on the same records: byte for byte.
road_again
mh_done
