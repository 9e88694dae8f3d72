#!/usr/bin/env bash
# The whole-game replay's stretch through Tiol Island played alone: the
# stand-in's records (tests/e2e/road/standin2b.sh: step 97 under way, the
# hero and his companion at level 20) and then the stretch itself
# (tests/e2e/road/leg2b.sh), each run going on from the save the run
# before it left. References in tests/e2e/road_leg2b/. The last run is
# played twice, byte for byte.
set -euo pipefail
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/road/lib_road.sh"
mh_init "$@"
source "$(dirname "$0")/road/standin2b.sh"
road_standin p2b_00_standin
rm -rf "$work/road.data"
cp -r "$mh_data_from" "$work/road.data"
road_last="$mh_data_note"
source "$(dirname "$0")/road/leg2b.sh"
road_again
mh_done
