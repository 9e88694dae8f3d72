#!/usr/bin/env bash
# The cave's first puzzle end to end on the headless game: New Game, the
# opening scene talked through, then --warp into the cave's entrance room
# (field 5, cell 28,5). A pot blocks the door below (28,11) and a pool lies
# right of the door. Solved with keys (walk down, Space lifts the pot, turn
# right, Space throws it over the pool, walk down through the door), with
# the pad's X button, and with taps (tap-to-move to the pot, the HUD's
# action button, two taps that turn the hero right, the button again, a tap
# past the door). The report's saved values say what changed.
set -euo pipefail
source "$(dirname "$0")/lib.sh"
mh_init "$@"

# Title: New Game; then the opening scene's pages and its choice, the last
# decide press at frame 460; the warp follows at frame 479.
mh_warp_base_input

values=hensu.kPlayerActions,hensu.kPlayerFacing,hensu.kContinueX,hensu.kContinueY,chr.2
# run NAME FRAMES EVENTS...: the base input plus the events, dumped to NAME.
run() {
  local name="$1" frames="$2"
  shift 2
  mh_base_and "$work/$name.in" "$@"
  mh_run "$name" "$frames" "$work/$name.in" --warp 5,28,5 --dump-values "$values"
}

# The warp: in the entrance room, the pot in the doorway, nothing carried.
run warped 560
mh_expect warped map 5
mh_expect warped player_cell 28,5
mh_expect warped scroll 1230,10
mh_expect warped chr.2 28,11
mh_expect warped hensu.kPlayerActions 0

# With keys. Down to the pot (the pot stops him at 28,10), a tap of Space
# lifts it over his head (carried: bit 0x08), right turns him to the pool
# (he cannot walk into it), Space throws it four cells, over the pool.
walk=("560 key down down" "620 key up down")
lift=("${walk[@]}" "630 key down space" "632 key up space")
throw=("${lift[@]}" "720 key down right" "722 key up right" "740 key down space" "742 key up space")
run k_lift 700 "${lift[@]}"
mh_expect k_lift player_cell 28,10
mh_expect k_lift chr.2 28,9
mh_expect k_lift hensu.kPlayerActions 8
run k_throw 800 "${throw[@]}"
mh_expect k_throw hensu.kPlayerFacing 0
mh_expect k_throw chr.2 32,10
mh_expect k_throw hensu.kPlayerActions 0
# Through the freed door into the room below; the continue point follows him.
run k_door 900 "${throw[@]}" "820 key down down" "880 key up down"
mh_expect k_door player_cell 28,19
mh_expect k_door chr.2 32,10
mh_expect k_door hensu.kPlayerActions 0
mh_expect k_door hensu.kContinueX 1680
mh_expect k_door hensu.kContinueY 1140

# The pad's X button lifts and throws the same way (once the pad is in use,
# its D-pad turns him).
run p_throw 800 "${walk[@]}" "630 pad down XButton" "632 pad up XButton" "720 axis DpadX 1" "722 axis DpadX 0" \
  "740 pad down XButton" "742 pad up XButton"
mh_expect p_throw chr.2 32,10
mh_expect p_throw hensu.kPlayerActions 0

# With taps. A cell (cx, cy) is seen at (cx * 60 + 30 - scroll x, cy * 60 +
# 30 - scroll y); the scroll is read from the report at each stop. The
# action button is at (610, 490), 100 x 100.
button() { echo "$1 touch down 0 660 540"; echo "$(($1 + 2)) touch up 0 660 540"; }
tap() { echo "$1 touch down 0 $2 $3"; echo "$(($1 + 2)) touch up 0 $2 $3"; }
mapfile -t t_walk < <(tap 560 480 620)                              # 28,10 from scroll 1230,10
mapfile -t t_lift < <(printf '%s\n' "${t_walk[@]}"; button 650)   # the pot is in front: the button shows
run t_walk 640 "${t_walk[@]}"
mh_expect t_walk player_cell 28,10
mh_expect t_walk scroll 1230,310
run t_lift 700 "${t_lift[@]}"
mh_expect t_lift player_cell 28,10
mh_expect t_lift chr.2 28,9
mh_expect t_lift hensu.kPlayerActions 8
# One cell left and back right: he faces the pool with the pot overhead.
mapfile -t t_left < <(printf '%s\n' "${t_lift[@]}"; tap 720 420 320)   # 27,10 from scroll 1230,310
mapfile -t t_turn < <(printf '%s\n' "${t_left[@]}"; tap 780 540 320)   # 28,10 from scroll 1170,310
run t_left 780 "${t_left[@]}"
mh_expect t_left player_cell 27,10
mh_expect t_left scroll 1170,310
run t_turn 840 "${t_turn[@]}"
mh_expect t_turn player_cell 28,10
mh_expect t_turn hensu.kPlayerFacing 0
mh_expect t_turn hensu.kPlayerActions 8
mapfile -t t_throw < <(printf '%s\n' "${t_turn[@]}"; button 850)
run t_throw 920 "${t_throw[@]}"
mh_expect t_throw chr.2 32,10
mh_expect t_throw hensu.kPlayerActions 0
mh_expect t_throw player_cell 28,10
mapfile -t t_door < <(printf '%s\n' "${t_throw[@]}"; tap 920 480 560)  # 28,14 from scroll 1230,310
run t_door 1000 "${t_door[@]}"
mh_expect t_door player_cell 28,14
mh_expect t_door hensu.kPlayerActions 0
mh_expect t_door hensu.kContinueY 840
mh_done
