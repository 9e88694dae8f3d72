# The whole-game replay's stretch through Garm Island (story steps 106 to
# 112) and back to Base Island's guild, where "The Small Islands" (step
# 113) is under way; sourced after lib.sh and road/lib_road.sh, after
# road/leg2b.sh by road/after80.sh, on the records Tiol's report left.
# Each run starts at the title, taps Continue and plays its committed keys (tests/e2e/road/p2c_NN_*.keys): the walks a player takes
# cell by cell, the words read with the decide key, each battle fought by
# the cockpit's Auto button alone (the first battle's lesson was closed on
# Elna Island long before) and its results read until the field is back.
# Each run ends a cell's step after its last words, so the continue save
# holds what they changed.
#
# The party comes from Tiol at level 20, where the keeper of the flame
# (formation 258) wins four battles in five at 25 and fewer below (docs/balance.md), so it
# grows first on the island's west slope: out of the town's west gate into
# the grass below the road, up and down a row of it, a battle of the slope
# met on the way fought by Auto, and back to the inn of the hot springs,
# whose keeper lets the party rest, whenever a member's HP falls under
# half. A growth walk that starts from the same records meets the same
# battles (the dice of a battle follow the records, not the frame), so
# several walks play one key file. The figures: docs/balance.md, "The
# road: leg 2c, Garm Island".

p2c_keys="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"

# p2c_run NAME FRAMES KEYS MAP CELL LEVELS S106 ... S113: one run of the
# stretch playing tests/e2e/road/KEYS.keys; it ends on field MAP at CELL
# with no words on the screen, the two members at LEVELS (as stored, from
# 0) and Garm's steps as given.
p2c_run() {
  local name="$1" frames="$2" keys="$3" map="$4" cell="$5" levels="$6"
  shift 6
  road_step "$name" "$frames" "$p2c_keys/$keys.keys" map="$map" player_cell="$cell" message=- levels="$levels"
  road_steps "$name" 106 "$@"
}

# The landing and the chief: the HUD's map button, "Yes", Base Island's
# town face, its way out to the world map and Garm's pin: ashore on the
# jetty the first words end "To Garm Island" and begin "The Foot of the
# Volcano"; up the harbour road into the walled town to the village chief
# by the well, whose plea ends that and begins "The Lava Cave".
p2c_run p2c_01_garm_chief 2463 p2c_01_garm_chief 20 37,43 19,19 2 2 1 0 0 0 0 0

# The growth walks: from the chief (the first walk) or the inn's door, out
# of the west gate into the grass below the road, to and fro on row 44
# between 10,44 and 15,44, every battle met fought by Auto and its results
# read; back to the inn to rest whenever a member is under half HP after a
# battle, and at each walk's end, a step right from the keeper writing the
# save. A walk fights four battles; both members grow from level 20 to 25,
# the hero a little ahead of his companion. Each walk plays its own keys,
# fitted live by tools/fit/runs/garm_slope.py on the records the walk
# before it left.
p2c_walks() {
  local name frames keys map cell levels s106 s107 s108 s109 s110 s111 s112 s113
  while read -r name frames keys map cell levels s106 s107 s108 s109 s110 s111 s112 s113; do
    p2c_run "$name" "$frames" "$keys" "$map" "$cell" "$levels" "$s106" "$s107" "$s108" "$s109" "$s110" "$s111" "$s112" "$s113"
  done
}
p2c_walks <<'WALKS'
p2c_02_garm_slope 5364 p2c_02_garm_slope 20 30,48 19,19 2 2 1 0 0 0 0 0
p2c_03_garm_slope 5675 p2c_03_garm_slope 20 30,48 20,19 2 2 1 0 0 0 0 0
p2c_04_garm_slope 4698 p2c_04_garm_slope 20 30,48 20,20 2 2 1 0 0 0 0 0
p2c_05_garm_slope 4970 p2c_05_garm_slope 20 30,48 20,20 2 2 1 0 0 0 0 0
p2c_06_garm_slope 4968 p2c_06_garm_slope 20 30,48 20,20 2 2 1 0 0 0 0 0
p2c_07_garm_slope 4859 p2c_07_garm_slope 20 30,48 20,20 2 2 1 0 0 0 0 0
p2c_08_garm_slope 4866 p2c_08_garm_slope 20 30,48 21,20 2 2 1 0 0 0 0 0
p2c_09_garm_slope 5086 p2c_09_garm_slope 20 30,48 21,21 2 2 1 0 0 0 0 0
p2c_10_garm_slope 4710 p2c_10_garm_slope 20 30,48 21,21 2 2 1 0 0 0 0 0
p2c_11_garm_slope 5150 p2c_11_garm_slope 20 30,48 21,21 2 2 1 0 0 0 0 0
p2c_12_garm_slope 5018 p2c_12_garm_slope 20 30,48 21,21 2 2 1 0 0 0 0 0
p2c_13_garm_slope 4974 p2c_13_garm_slope 20 30,48 21,21 2 2 1 0 0 0 0 0
p2c_14_garm_slope 4974 p2c_14_garm_slope 20 30,48 21,21 2 2 1 0 0 0 0 0
p2c_15_garm_slope 4956 p2c_15_garm_slope 20 30,48 22,21 2 2 1 0 0 0 0 0
p2c_16_garm_slope 4665 p2c_16_garm_slope 20 30,48 22,22 2 2 1 0 0 0 0 0
p2c_17_garm_slope 4688 p2c_17_garm_slope 20 30,48 22,22 2 2 1 0 0 0 0 0
p2c_18_garm_slope 4685 p2c_18_garm_slope 20 30,48 22,22 2 2 1 0 0 0 0 0
p2c_19_garm_slope 4742 p2c_19_garm_slope 20 30,48 22,22 2 2 1 0 0 0 0 0
p2c_20_garm_slope 4688 p2c_20_garm_slope 20 30,48 22,22 2 2 1 0 0 0 0 0
p2c_21_garm_slope 4685 p2c_21_garm_slope 20 30,48 22,22 2 2 1 0 0 0 0 0
p2c_22_garm_slope 4742 p2c_22_garm_slope 20 30,48 22,22 2 2 1 0 0 0 0 0
p2c_23_garm_slope 4688 p2c_23_garm_slope 20 30,48 22,22 2 2 1 0 0 0 0 0
p2c_24_garm_slope 4685 p2c_24_garm_slope 20 30,48 22,22 2 2 1 0 0 0 0 0
p2c_25_garm_slope 4883 p2c_25_garm_slope 20 30,48 23,22 2 2 1 0 0 0 0 0
p2c_26_garm_slope 4649 p2c_26_garm_slope 20 30,48 23,23 2 2 1 0 0 0 0 0
p2c_27_garm_slope 4742 p2c_27_garm_slope 20 30,48 23,23 2 2 1 0 0 0 0 0
p2c_28_garm_slope 4932 p2c_28_garm_slope 20 30,48 23,23 2 2 1 0 0 0 0 0
p2c_29_garm_slope 4657 p2c_29_garm_slope 20 30,48 23,23 2 2 1 0 0 0 0 0
p2c_30_garm_slope 4745 p2c_30_garm_slope 20 30,48 23,23 2 2 1 0 0 0 0 0
p2c_31_garm_slope 5014 p2c_31_garm_slope 20 30,48 23,23 2 2 1 0 0 0 0 0
p2c_32_garm_slope 4701 p2c_32_garm_slope 20 30,48 23,23 2 2 1 0 0 0 0 0
p2c_33_garm_slope 4742 p2c_33_garm_slope 20 30,48 23,23 2 2 1 0 0 0 0 0
p2c_34_garm_slope 4654 p2c_34_garm_slope 20 30,48 23,23 2 2 1 0 0 0 0 0
p2c_35_garm_slope 4652 p2c_35_garm_slope 20 30,48 23,23 2 2 1 0 0 0 0 0
p2c_36_garm_slope 4742 p2c_36_garm_slope 20 30,48 23,23 2 2 1 0 0 0 0 0
p2c_37_garm_slope 4654 p2c_37_garm_slope 20 30,48 23,23 2 2 1 0 0 0 0 0
p2c_38_garm_slope 4712 p2c_38_garm_slope 20 30,48 24,23 2 2 1 0 0 0 0 0
p2c_39_garm_slope 4974 p2c_39_garm_slope 20 30,48 24,23 2 2 1 0 0 0 0 0
p2c_40_garm_slope 4688 p2c_40_garm_slope 20 30,48 24,24 2 2 1 0 0 0 0 0
WALKS

# The keeper: from the inn up the harbour road, out of the north gate and
# up the path to the cave's mouth; the cave's first words end "The Lava
# Cave" and begin "The Keeper of the Flame". Round the apprentice, up to
# the south shore and onto the middle lane's belt; on the middle islet the
# stone plate pressed (the boulders roll off the chamber's door), the belt
# east to the east islet and its lane north to the north shore, west along
# it and up through the door to the flame's altar, where the Sultan
# Scorpion and its brood (formation 258) wake, fought by Auto at level 25;
# the victory calms the flame, ends "The Keeper of the Flame" and begins
# "The Volcano Calms". A step back from the altar writes the save.
p2c_run p2c_41_garm_keeper 3682 p2c_41_garm_keeper 21 24,6 24,24 2 2 2 2 1 0 0 0

# The calm: the keeper leaves the hero at 1 HP and his companion at 11, and
# neither knows a healing spell, so the menu's items first: a Fine Herb on
# each. Then down through the door, west along the north shore onto the
# west lane's belt down to the west islet, its lane down to the south shore
# (a battle of the cave met there, fought by Auto, which leaves the hero
# between two cells: the walks after it are held for their frames) and down
# through the entrance hall, out below the cave's mouth; down the path and
# the road to the chief, whose thanks end "The Volcano Calms" and begin
# "The Black Mist".
p2c_run p2c_42_garm_calm 2765 p2c_42_garm_calm 20 37,43 24,24 2 2 2 2 2 1 0 0

# The tale: west along the road out of the west gate and up the shore path
# to the north cape, where the sailor's words end "The Black Mist" and
# begin "A Way Through the Mist"; back down the path and along the road to
# the old woman by the square, whose tale ends that and begins "The Small
# Islands"; the HUD's map button, "Yes", Base Island's pin and "Go to the
# Guild", and a step back from the counter, where the third leg
# (tests/e2e/road/leg3.sh) begins.
p2c_run p2c_43_garm_tale 2716 p2c_43_garm_tale 1 39,41 24,24 2 2 2 2 2 2 2 1
