# The stand-in start of the whole-game replay's Tiol and Garm stretch,
# sourced by tests/e2e/road_leg2b.sh after lib.sh: the records a player has
# when Vaska Island's report is made and "To Tiol Island" is under way
# (step 97). The chained replay (tests/e2e/road_leg2.sh) never uses it:
# there the records come from the second leg's last run.
#
# road_standin REPORT: the stand-in at the guild's counter
# (road_guild_standin, road/lib_road.sh) at step 97, the hero and his
# companion at level 20 (the level the road brings them to by Vaska's end).
road_standin() {
  road_guild_standin "$1" 97 20 "hensu.kContinueX,hensu.kContinueY,hensu.kVisitedBits,flg.kQuestState+97,hensu.kLevel,chr.0"
}
