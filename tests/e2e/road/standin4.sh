# The stand-in start of the whole-game replay's fourth leg, sourced by
# tests/e2e/road_leg4.sh after lib.sh: the records a player has at the
# start of "The Domain's Entrance" (step 121), when the five islands'
# lamp is made and the guild has yet to pass on that the mist has parted.
# The chained replay (tests/e2e/road_leg3.sh, and tests/e2e/whole_game.sh
# once its legs join) never uses it: there the records come from the third
# leg's last run.
#
# road_standin REPORT: the stand-in at the guild's counter
# (road_guild_standin, road/lib_road.sh) at step 121, the hero and his
# companion at level 30 (the road's level at the small islands' end).
road_standin() {
  road_guild_standin "$1" 121 30 "hensu.kContinueX,hensu.kContinueY,hensu.kVisitedBits,flg.kQuestState+121,chr.0"
}
