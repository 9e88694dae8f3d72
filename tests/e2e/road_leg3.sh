#!/usr/bin/env bash
# The whole-game replay's third leg played alone: the stand-in's records
# (tests/e2e/road/standin3.sh: step 113 under way, the hero and his
# companion at level 25) and then the leg itself (tests/e2e/road/leg3.sh),
# from "The Small Islands" on, each run going on from the save the run
# before it left. References in tests/e2e/road_leg3/.
set -euo pipefail
source "$(dirname "$0")/lib.sh"
mh_init "$@"
road_dir="$(cd "$(dirname "$0")" && pwd)/road"
source "$road_dir/standin3.sh"
road_standin p3_00_standin
source "$road_dir/leg3.sh"
# The leg's last run once more on the same records: byte for byte.
cp "$work/$mh_data_note" "$work/$mh_data_note.first"
mh_data_from="$work/p3_before_last" mh_play "$mh_data_note" "$p3_last_frames" "$work/$mh_data_note.in" --dump-values "$p3_values"
cmp -s "$work/$mh_data_note.first" "$work/$mh_data_note" || {
  echo "FAIL: a second $mh_data_note run differs"
  diff "$work/$mh_data_note.first" "$work/$mh_data_note"
  exit 1
}
mh_done
