#!/usr/bin/env bash
# The whole-game replay's third part played alone: the stand-in's records
# (tests/e2e/road/standin3.sh: step 113 under way, the hero and his
# companion at level 25) and then the part itself (tests/e2e/road/part3.sh),
# from "The Small Islands" on, each run going on from the save the run
# before it left. References in tests/e2e/road_part3/.
set -euo pipefail
source "$(dirname "$0")/lib.sh"
mh_init "$@"
road_dir="$(cd "$(dirname "$0")" && pwd)/road"
source "$road_dir/standin3.sh"
road_standin p3_00_standin
source "$road_dir/part3.sh"
mh_done
