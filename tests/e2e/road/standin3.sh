# The stand-in start of the whole-game replay's third leg, sourced by
# tests/e2e/road_leg3.sh after lib.sh: the records a player has at the
# start of "The Small Islands" (step 113), when Garm Island's old woman has
# told her tale. The chained replay (tests/e2e/whole_game.sh) never uses
# it: there the records come from the second leg's last run.
#
# road_standin REPORT: the stand-in at the guild's counter
# (road_guild_standin, road/lib_road.sh) at step 113, the hero and his
# companion at level 25 (the road's level at Garm Island's end).
road_standin() {
  road_guild_standin "$1" 113 25 "hensu.kContinueX,hensu.kContinueY,hensu.kVisitedBits,flg.kQuestState+113,chr.0"
}
