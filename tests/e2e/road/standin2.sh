# The stand-in start of the whole-game replay's second leg, sourced by
# tests/e2e/road_leg2.sh only (the chained tests/e2e/whole_game.sh plays
# the first leg instead): a new game set to the end of Selim Island's
# chapter (--story 77: the airship's legs taken to Dolf), the hero and
# Mina at level 14, the level the road brings them to by then, carried
# before Dolf on Selim's square. Dolf's words finish the airship; aboard,
# it flies the party to Norn Island's harbour square, where "The Town of
# Norn Island" begins. The party turns on the spot; the continue save
# written on landing holds the records the second leg goes on from.
#
# road_standin: the run "p2_00_standin"; its records are left in
# $road_data.
road_standin() {
  {
    mh_new_game_input
    mh_opening_input
    mh_keys 700 up
    local f
    for f in 720 760 800 840 880; do
      echo "$f key down a"
      echo "$((f + 2)) key up a"
    done
    cat <<'IN'
1000 key down down
1006 key up down
1040 key down left
1060 key up left
IN
    mh_keys 1090 up
    for ((f = 1120; f < 1760; f += 40)); do
      echo "$f key down a"
      echo "$((f + 2)) key up a"
    done
    cat <<'IN'
2100 key down down
2102 key up down
IN
  } >"$work/p2_00_standin.in"
  mh_data_from="" mh_run p2_00_standin 2300 "$work/p2_00_standin.in" --story 77 --party 0,1 --level 14 \
    --warp 9,79,68 --dump-values "$road_values"
  mh_expect p2_00_standin map 12
  mh_expect p2_00_standin flg.kAirshipParts+3 1
  mh_expect p2_00_standin flg.kQuestState+80 1
  rm -rf "$road_data"
  cp -r "$work/data" "$road_data"
}
