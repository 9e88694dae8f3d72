#!/usr/bin/env bash
# The floors of the cave's hall that move the hero, end to end on the
# headless game: New Game, the opening scene talked through, then --warp
# into the hall (field 5). The conveyor corridor runs along row 28 (cells
# 20..31, pushing right) and the ice patch covers cells 42..51 of rows
# 29..31, a crate standing past its east edge on row 30.
#
# The same short press of the right key (8 frames) on the plain floor of
# row 27 walks the hero under two cells; on row 28 it puts him on the belt,
# which carries him with no key held to the first cell past its end
# (32, 28). On row 30 a press of 12 frames walks him onto the ice, and he
# slides on with no key held; pushing on carries him across the ice until
# the crate stops him on its last cell (51, 30).
set -euo pipefail
source "$(dirname "$0")/lib.sh"
mh_init "$@"

# The warp follows once the field has been free for 30 frames (frame 479).
mh_warp_base_input

# run NAME FRAMES WARP EVENTS...: the base input plus the events, dumped to NAME.
run() {
  local name="$1" frames="$2" warp="$3"
  shift 3
  mh_base_and "$work/$name.in" "$@"
  mh_run "$name" "$frames" "$work/$name.in" --warp "$warp"
}

press=("560 key down right" "568 key up right")
# On foot: he stops where the key was let go, short of the next cell.
run foot 640 5,18,27 "${press[@]}"
mh_expect foot map 5
mh_expect foot player_x 1185
mh_expect foot player_cell 19,27
# On the belt: moving with no key held, then set down past its end.
run belt_ride 575 5,18,28 "${press[@]}"
mh_expect belt_ride player_x 1380
mh_expect belt_ride player_cell 23,28
run belt_end 640 5,18,28 "${press[@]}"
mh_expect belt_end player_x 1920
mh_expect belt_end player_cell 32,28

# The ice: the key let go on the ice's first cell; the slide goes on.
ice=("560 key down right" "572 key up right")
run ice_step 575 5,40,30 "${ice[@]}"
mh_expect ice_step player_cell 42,30
run ice_slide 630 5,40,30 "${ice[@]}"
mh_expect ice_slide player_x 2730
mh_expect ice_slide player_cell 45,30
# Pushing on: across the ice to the crate, which stops him on the ice's last cell.
run ice_crate 760 5,40,30 "${ice[@]}" "640 key down right" "670 key up right"
mh_expect ice_crate player_x 3060
mh_expect ice_crate player_cell 51,30
mh_done
