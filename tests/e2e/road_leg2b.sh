#!/usr/bin/env bash
# The whole-game replay's stretch through Tiol and Garm Islands played
# alone: the stand-in's records (tests/e2e/road/standin2b.sh: step 97
# under way, the hero and his companion at level 20), the stretch through
# Tiol (tests/e2e/road/leg2b.sh) to "To Garm Island" begun, and on through
# Garm (tests/e2e/road/leg2c.sh: the chief, growth walks on the island's
# west slope to level 25, the keeper of the flame, the sailor and the old
# woman) to Base Island's guild with "The Small Islands" (step 113) under
# way, where the third leg (tests/e2e/road_leg3.sh, on its own stand-in)
# begins. Each run goes on from the save the run before it left.
# References in tests/e2e/road_leg2b/. The last run is played twice, byte
# for byte.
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
source "$(dirname "$0")/road/leg2c.sh"
road_again
mh_done
