# The stand-in start of the whole-game replay's fourth leg, sourced by
# tests/e2e/road_leg4.sh after lib.sh: the records a player has at the
# start of "The Domain's Entrance" (step 121), when the five islands'
# lamp is made and the guild has yet to pass on that the mist has parted.
# The chained replay (tests/e2e/road_leg3.sh, and tests/e2e/whole_game.sh
# once its legs join) never uses it: there the records come from the third
# leg's last run.
#
# road_standin REPORT: a new game, the opening read, the story set at step
# 121 (every step before it done), the hero and his companion at level 30
# (the road's level at the small islands' end) in the new game's kit,
# carried to the guild's counter on Base Island; one cell down, which
# writes the continue save. On return $mh_data_from names the records
# left, as a leg's first run expects them.
road_standin() {
  local report="$1"
  {
    mh_new_game_input
    mh_opening_input
    echo "700 key down down"
    echo "704 key up down"
  } >"$work/$report.in"
  mh_run "$report" 800 "$work/$report.in" --story 121 --party 0,1 --level 30 --warp 1,39,40 --dump-values "hensu.kContinueX,hensu.kContinueY,hensu.kVisitedBits,flg.kQuestState+121,chr.0"
  mh_expect "$report" map 1
  mh_expect "$report" player_cell 39,41
  mh_expect "$report" hensu.kContinueY 2460
  rm -rf "$work/road"
  cp -r "$work/data" "$work/road"
  mh_data_from="$work/road"
  mh_data_note="the stand-in's records (step 121, level 30)"
}
