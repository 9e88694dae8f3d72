#!/usr/bin/env bash
# The whole-game replay's fourth leg played alone: the stand-in's records
# (tests/e2e/road/standin4.sh: step 121 under way, the hero and his
# companion at level 30) and then the leg itself (tests/e2e/road/leg4.sh),
# each run going on from the save the run before it left. References in
# tests/e2e/road_leg4/.
set -euo pipefail
source "$(dirname "$0")/lib.sh"
mh_init "$@"
road_dir="$(cd "$(dirname "$0")" && pwd)/road"
source "$road_dir/lib_road.sh"
source "$road_dir/standin4.sh"
road_standin p4_00_standin
source "$road_dir/leg4.sh"
# The leg's last run once more on the same records: byte for byte.
road_again
mh_done
