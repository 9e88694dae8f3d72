# The whole-game replay, leg 1 (sourced by tests/e2e/whole_game.sh): New
# Game, Elna Island's first chapter to the report at the guild, and on
# through the forest and up the tower to Hunter Dane's defeat on its roof,
# the captain's voyage to Kardo Island's port and its elder (step 58 under
# way), and on along the coast road to the shrine maiden in the shrine's
# gate (step 58 done, step 59 under way), through the shrine's trial and
# out of it, the party's growth on Kardo's fields by the port (resting at
# home on Base Island between the walks, and back by the captain's ship),
# and on into the old mine to the Behemoth at its cave-in, the southern
# beach and the report at the guild that ends Kardo's chapter (step 67
# done), the captain's course and the voyage to Selim Island's pier (step
# 69 begun), and on through Selim's chapter: the party's growth on the
# north road, the survey camp, the ruins' gate and their two floor plates,
# a growth walk in the east wing, the Mirage, the passage and its scout,
# the settlement's chief and Dolf, a rest at home, the airship's three
# parts in the old passage, and the airship's first flight to Norn
# Island's harbour square (step 80 begun), the growth walks back in
# Selim's eastern wilds that follow it, to levels 14 and 14, and the
# airship's flight back to Norn's harbour square, where the second leg
# starts.
# The runs' keys are in road/p1_NN_*.keys.
road_here="$(dirname "${BASH_SOURCE[0]}")"

# road_home_walk NAME FRAMES WAY [keys=OTHER] [FIELD=VALUE ...]: a run
# that starts with the rest at home (road/p1_way_home.keys: Continue, the
# HUD's map button and "Yes", Base Island's town and "Move", "Return
# home": coming home rests the party), goes back out by the way WAY
# (road/p1_way_WAY.keys) and plays the run's own keys (road/NAME.keys, or
# road/OTHER.keys where a walk plays the same keys as another) from there:
# the growth walks and the runs that set out rested. A road_step, checked
# the same way (the party's levels as "levels=A,B").
road_home_walk() {
  local name="$1" frames="$2" way="$3" keys="$1"
  shift 3
  if [ "${1:-}" != "${1#keys=}" ]; then
    keys="${1#keys=}"
    shift
  fi
  cat "$road_here/p1_way_home.keys" "$road_here/p1_way_$way.keys" "$road_here/$keys.keys" >"$work/$name.walk"
  road_step "$name" "$frames" "$work/$name.walk" "$@"
}

# p1_01: New Game, the opening and Elna Island's first chapter as the
# chapter's own session plays it (tests/e2e/elna_chapter.sh): the clerk, the
# board's first request, Mina, the kit, the forest camp, the ruins' riddle,
# two battles and the cave's master, Sylvan Drake, by automatic battle; the
# destination screen to Base Island's guild and the report to its
# receptionist ("Strange Signs in the Forest" begins). One cell down from
# the counter, the walk's end writes the continue save.
{
  cat "$road_here/p1_01_elna.keys"
  cat <<'IN'
13200 key down down
13212 key up down
IN
} >"$work/p1_01.in"
# Both members stand at level 3 after the chapter's three battles.
road_step p1_01_elna_report 13500 "$work/p1_01.in" map=1 flg.kQuestState+51=2 flg.kQuestState+52=1 \
  hensu.kPartyOrder=0,1,-1,-1,-1,-1 levels=2,2

# p1_02: the title's Continue brings the party back one cell below the
# counter, the story where the report left it; a cell up and back down, and
# the continue save is written again.
{
  road_continue_input
  cat <<'IN'
300 key down up
312 key up up
340 key down down
352 key up down
IN
} >"$work/p1_02.in"
road_step p1_02_base_island 600 "$work/p1_02.in" map=1 player_cell=39,43 flg.kQuestState+52=1

# p1_03: Continue; the HUD's map button and "Yes", the town face's way out
# and the island's point, "Move": the meadows by the west path. Right past
# the shepherd and down the path out of the south edge into the forest;
# along its paths down past the clearing, round the chest in the hollow and
# out at the bottom: the tower of Elna Island, whose first words end
# "Strange Signs in the Forest" and "The Shadow of the Tower" and begin
# "The Top of the Tower". A step into the hall writes the continue save.
road_step p1_03_tower 2200 "$road_here/p1_03_tower.keys" map=32 gamPha=13 flg.kQuestState+52=2 flg.kQuestState+53=2 flg.kQuestState+54=1

# p1_04: Continue in the tower's hall; along it to the stairs up, the ice
# hall's margin and across its ice to the stairs in the far corner, the
# belt west and the stairs in the west room, where a battle by automatic
# battle meets the party (both members at level 4 after it); up onto the
# roof and along the runner to the knight in black, whose words end "The
# Top of the Tower"; Hunter Dane by automatic battle: the knight is beaten
# and "The Knight in Black" is done. A step down the runner writes the
# continue save.
road_step p1_04_knight 4700 "$road_here/p1_04_knight.keys" map=32 gamPha=13 flg.kQuestState+54=2 flg.kQuestState+55=2 levels=3,3

# p1_05: Continue on the roof; the HUD's map button and "Yes", the town's
# point and "Move", the town face's "Go to the Guild": Base Island's guild
# counter. Out of the hall, along the square and the road east to the
# quay, round its crates, and beside the ship's captain on the pier: his
# question and "Sail for Kardo Island" begin "The Route to Kardo Island";
# up onto the pier and along it to its end, aboard: the ship drops anchor
# at Kardo Island's port, which ends the voyage and begins "The Port of
# Kardo Island"; the landing's words read, a step up the street writes
# the continue save.
road_step p1_05_kardo_port 2200 "$road_here/p1_05_kardo_port.keys" map=6 gamPha=13 player_cell=20,87 flg.kQuestState+56=2 flg.kQuestState+57=1

# p1_06: Continue on the port's street; down the street and along the
# square to the island's elder, whose words end "The Port of Kardo Island"
# and begin "Rumours of the Shrine"; a step away writes the continue save.
# Played twice, byte for byte (it was leg 1's end before the way to the
# shrine's gate was played on).
road_step p1_06_kardo_elder 950 "$road_here/p1_06_kardo_elder.keys" map=6 gamPha=13 player_cell=26,89 flg.kQuestState+57=2 flg.kQuestState+58=1 levels=3,3
road_again

# p1_07: Continue on the port's street; up onto the coast road, east along
# it past the hunter and up the path north at the wood's edge, east along
# the upper path over the river's bridge and north up the shrine's path to
# the maiden in its gate (no monster met on this way at this seed); her
# words end "Rumours of the Shrine" and begin "To the Shrine". A step down
# the path writes the continue save. Played twice, byte for byte: where
# leg 1 ends today.
road_step p1_07_kardo_maiden 1800 "$road_here/p1_07_kardo_maiden.keys" map=6 gamPha=13 player_cell=103,19 flg.kQuestState+58=2 flg.kQuestState+59=1 levels=3,3
road_again

# p1_08: Continue below the shrine's gate; three steps west line the hero
# up with the gate (the maiden has stepped aside to its west), and up
# through it into the shrine, whose entry ends "To the Shrine"; the
# partner's words read, a step up the hall writes the continue save.
# Played twice, byte for byte (it was leg 1's end before the priestess
# was played on).
road_step p1_08_kardo_shrine 700 "$road_here/p1_08_kardo_shrine.keys" map=7 gamPha=13 player_cell=19,39 flg.kQuestState+59=2 flg.kQuestState+60=0 levels=3,3
road_again

# p1_09: Continue in the shrine's entry hall; straight up its corridor,
# across the ice of the hall of the spring (the party slides over it) and
# up the last corridor into the sanctum, one cell east to stand below the
# priestess at the altar (no monster met on this way at this seed); her
# words set the trial of the shrine ("The Trial of the Shrine" begins). A
# step down writes the continue save. Played twice, byte for byte (it was
# leg 1's end before the vow was played on).
road_step p1_09_kardo_priestess 700 "$road_here/p1_09_kardo_priestess.keys" map=7 gamPha=13 player_cell=20,5 flg.kQuestState+59=2 flg.kQuestState+60=1 levels=3,3
road_again

# p1_10: Continue below the altar; down the last corridor into the hall of
# the spring, east past the pools and down to its south side, and east
# towards the alcove: a battle meets the party on the way (fought by
# automatic battle, the results confirmed with the decide key spaced out);
# on east into the alcove, below the guardian stone; the vow's words end
# "The Trial of the Shrine" and begin "The Light on the Altar". A step west
# writes the continue save. Played twice, byte for byte (it was leg 1's
# end before the altar was played on).
road_step p1_10_kardo_vow 2300 "$road_here/p1_10_kardo_vow.keys" map=7 gamPha=13 message=- player_cell=35,20 flg.kQuestState+60=2 flg.kQuestState+61=1
road_again

# p1_11: Continue in the alcove; back west along the hall's south side, up
# past the pools and west, and straight up into the sanctum below the
# priestess (no monster met on this way at this seed); at the altar she
# rekindles its light with the party, which ends "The Light on the Altar"
# and begins "The Mine Cave". A step down writes the continue save. Played
# twice, byte for byte (it was leg 1's end before the way out of the
# shrine was played on).
road_step p1_11_kardo_altar 900 "$road_here/p1_11_kardo_altar.keys" map=7 gamPha=13 message=- player_cell=20,5 flg.kQuestState+61=2 flg.kQuestState+62=1
road_again

# p1_12: Continue below the altar; straight down the corridors, over the
# ice and the entry hall to the stairs (no monster met at this seed), out
# onto the island's path below the shrine's gate; a step down it writes
# the continue save. Played twice, byte for byte (it was leg 1's end before
# the fields and the mine were played on).
road_step p1_12_kardo_shrine_out 600 "$road_here/p1_12_kardo_shrine_out.keys" map=6 gamPha=13 message=- player_cell=103,20 flg.kQuestState+62=1
road_again

# The walks on Kardo's fields. The party comes out of the shrine worn down
# (the hero at 1 HP) and no one in it knows a healing skill, so a walk
# that starts low begins with the rest at home: the HUD's map button and
# "Yes", Base Island's town and "Move", "Return home", a step down and one
# right beside the butler, whose words rest the party; the town face's
# "Go to the Guild", and the way to the captain's ship as p1_05 walks it,
# which sails straight for Kardo's port now that the course is set (the
# party lands at 20,87). From the port: a step up onto the road, east out
# of the town's gate and down into the grass south of the road (area 5),
# then east and west along it, ten to fifteen cells at a time. Each
# monster met is fought by the cockpit's Auto button, tapped once the
# hero's turn has come, and the results are read with the decide key every
# 25 frames once they show, until the field is back. A walk ends when the
# party is low (under half its HP) or after six battles, with a step that
# writes the continue save. Level-ups restore HP, which keeps some walks
# going without a rest.
# p1_13: the rest at home, then three battles: both members reach level 5.
road_home_walk p1_13_kardo_home_fields 5898 kardo_port map=6 gamPha=13 message=- \
  player_cell=56,88 flg.kQuestState+62=1 levels=4,4
# p1_14: five battles straight on (level 6); the party ends low.
road_step p1_14_kardo_fields 5446 "$road_here/p1_14_kardo_fields.keys" map=6 gamPha=13 message=- \
  player_cell=56,88 levels=5,5
# p1_15: the rest at home, then six battles (level 7).
road_home_walk p1_15_kardo_home_fields 8796 kardo_port map=6 gamPha=13 message=- \
  player_cell=49,88 levels=6,6
# p1_16: one battle leaves the party low.
road_step p1_16_kardo_fields 1682 "$road_here/p1_16_kardo_fields.keys" map=6 gamPha=13 message=- \
  player_cell=59,88 levels=6,6
# p1_17: the rest at home, then six battles (level 8).
road_home_walk p1_17_kardo_home_fields 9316 kardo_port map=6 gamPha=13 message=- \
  player_cell=62,88 levels=7,7

# p1_18: the rest at home and the ship back; from the port up the street
# (round the townsman standing in it), through the town's north gate and
# up the path to the upper road, east along it and north up the mine's
# path into its fenced yard, round the miner by the gate and into the
# pithead (35, 5): the mine's first words at the foot of its stairs end
# "The Mine Cave" and begin "The Trapped Miners". A step up writes the
# continue save.
road_home_walk p1_18_kardo_mine 4044 kardo_port map=8 gamPha=13 message=- \
  player_cell=23,45 flg.kQuestState+62=2 flg.kQuestState+63=1 levels=7,7

# p1_19: Continue at the foot of the stairs; up beside the rails (the cart
# stands on them) into the main gallery and west to the ore bucket in the
# west chamber's doorway, lifted and thrown back east (the lift key, a
# turn, the lift key); west into the chamber onto the lift's floor plate,
# which rolls the boulder out of the passage north; back out past the cart
# and east along the rails, north through the passage (a battle on the
# way) into the deep gallery and up to the cave-in. Its words bring the
# Behemoth (formation 252), fought by Auto at level 8 and won: the rubble
# is cleared, the miners are freed, "The Trapped Miners" is done and "The
# Southern Beach" begins. A step down writes the continue save. Played
# twice, byte for byte (it was leg 1's end before the beach was played on).
road_step p1_19_kardo_beast 4087 "$road_here/p1_19_kardo_beast.keys" map=8 gamPha=13 message=- \
  player_cell=23,11 flg.kQuestState+63=2 flg.kQuestState+64=1 levels=7,7
road_again

# p1_20: Continue below the cave-in; the rest at home and the ship back (the
# HUD's map button works in the mine as on the island); from the port up
# onto the road and east along it (a step aside round the elder standing
# in it), past the river's bridge to the path south and down it to the
# southern beach, above Kyle (130, 115). A turn to him: his words end "The
# Southern Beach" and bring the crabs' captain (formation 253), fought by
# Auto at level 8 and won, which ends "Meeting Kyle Again"; his words read,
# three cells east and a turn down to Lucia, whose request ends her step
# and begins "Report to the Guild". A step up writes the continue save.
road_home_walk p1_20_kardo_beach 7036 kardo_port map=6 gamPha=13 message=- \
  player_cell=133,113 flg.kQuestState+64=2 flg.kQuestState+65=2 flg.kQuestState+66=2 flg.kQuestState+67=1 levels=7,7

# p1_21: Continue on the beach; the HUD's map button and "Yes", Base
# Island's town and "Move", "Go to the Guild": at the counter, a turn up to
# the receptionist, who takes the report: "Report to the Guild" is done,
# the end of Kardo Island's chapter (the party at level 8). A press down
# (the partner stands below the counter, so the hero only turns) ends the
# run; the continue save holds the report. Played twice, byte for byte (it
# was leg 1's end before the voyage to Selim Island was played on).
road_step p1_21_kardo_report 1720 "$road_here/p1_21_kardo_report.keys" map=1 gamPha=13 message=- \
  player_cell=39,40 flg.kQuestState+67=2 levels=7,7
road_again

# p1_22: Continue at the counter; three cells down onto the square's path,
# east along it and up the quay's west side, east along the quay's north
# row, a step up past the bollard and onto the pier, and down beside the
# captain. A turn to him: with Kardo's chapter reported he names Selim
# Island, and the first answer, "Sail for Selim Island", begins "To Selim
# Island". A step up and along the pier to its end, aboard: the ship ties
# up at Selim's pier, which ends the voyage and begins "The Survey Team's
# Trail"; the partner's words read, a step east off the planks writes the
# continue save. Played twice, byte for byte (it was leg 1's end before
# Selim's chapter was played on).
road_step p1_22_selim_voyage 1400 "$road_here/p1_22_selim_voyage.keys" map=9 gamPha=13 message=- \
  player_cell=8,58 flg.kQuestState+68=2 flg.kQuestState+69=1 levels=7,7
road_again

# The party lands at half its HP and at level 8, below Selim's wilds
# (tuned for 12), and grows on the island's north road before the camp.
# Each monster met from here on is fought by the cockpit's Auto button,
# tapped once the hero's turn has come, and the decide key is pressed
# only once the battle's results show (a press while Auto fights takes
# the command back), every 25 frames until the field is back.
# p1_23: the rest at home (the HUD's map button and "Yes", Base Island's
# town and "Move", "Return home": coming home rests the party), the town
# face's "Go to the Guild" and the way to the pier's end as p1_22 walks it
# (past the captain, aboard: the ship sails straight for Selim now that its
# course is set, and lands the party at 7,58). A step up off the planks,
# east along the village street and north up the road out of the village's
# fence into the wilds (area 8), then up and down the road between the
# camp's row and row 43. Five battles, all won (the first meets a Poppy
# Puff and a Rain Mole together): both members reach level 9 in the
# second. The walk ends on the road beside the camp's row (28, 23), the
# last step up writing the continue save.
road_step p1_23_selim_north_road 8977 "$road_here/p1_23_selim_north_road.keys" map=9 gamPha=13 message=- \
  player_cell=28,23 flg.kQuestState+69=1 levels=8,8

# p1_24: Continue on the road; east along the camp's row into the survey
# team's camp below the researcher (no monster met on the way). A turn up
# to her: her words end "The Survey Team's Trail", and the team's notes
# begin "The Gate of the Ruins". A step down writes the continue save.
road_step p1_24_selim_camp 1000 "$road_here/p1_24_selim_camp.keys" map=9 gamPha=13 message=- \
  player_cell=35,24 flg.kQuestState+69=2 flg.kQuestState+70=1 levels=8,8

# p1_25: Continue below the camp; west to the road and up it to the gate of
# the ruins, a turn up to its slab: the crest's stones pressed as the notes
# say, the slab sinks ("The Gate of the Ruins" done). A step aside and back
# (the hero does not step into the open gate from where he stood at the
# slab) and up through the gate into the ruins' entry hall, whose words
# begin "The Ancient Mechanism". A step up writes the continue save.
road_step p1_25_selim_gate 1200 "$road_here/p1_25_selim_gate.keys" map=10 gamPha=13 message=- \
  player_cell=21,44 flg.kQuestState+70=2 flg.kQuestState+71=1 levels=8,8

# p1_26: Continue in the entry hall; down to its south row, west along it
# and up the west corridor into the west wing, onto the floor plate "one"
# (6, 22), which sinks and wakes the east one; back down the corridor (a
# battle on the way, won by Auto), east along the south row and up the east
# corridor into the east wing, and down onto the plate "two": the stone
# door of the north hall sinks, which ends "The Ancient Mechanism" and
# begins "The Guardian of the Ruins". A step up writes the continue save.
road_step p1_26_selim_plates 1900 "$road_here/p1_26_selim_plates.keys" map=10 gamPha=13 message=- \
  player_cell=37,21 flg.kQuestState+71=2 flg.kQuestState+72=1 levels=8,8

# The guardian beyond the door wants a party of level 12 (docs/balance.md),
# so the party grows in the ruins' wings (area 9) first.
# p1_27: Continue in the east wing; a step at a time west and east along
# its north row, each monster met fought by Auto: three battles, all won;
# Mina reaches level 10, the hero stays at 9 and ends under half his HP
# (17), where the walk stops. A step west writes the continue save.
# Played twice, byte for byte (it was leg 1's end before the guardian was
# played on).
road_step p1_27_selim_ruins_wing 3858 "$road_here/p1_27_selim_ruins_wing.keys" map=10 gamPha=13 message=- \
  player_cell=34,21 flg.kQuestState+72=1 levels=8,9
road_again

# p1_28: Continue in the east wing; three cells east and down the wing's ice
# and the corridor below it to the south row, west along it to the north
# corridor, up it through the sunken door into the guardian's hall and on
# up beside the stone guardian (22, 14), a turn to it: its words wake the
# Mirage (formation 256), fought by Auto at levels 9 and 10 (tapped 130
# frames into the battle, once the hero's turn has come) and won, the hero
# still at the 17 HP the wing left him and Mina at 46, which ends "The
# Guardian of the Ruins" and begins "The Underground Passage"; the survey
# team's chief comes out from behind a pillar. A turn and a step down
# write the continue save.
road_step p1_28_selim_guardian 1974 "$road_here/p1_28_selim_guardian.keys" map=10 gamPha=13 message=- \
  player_cell=22,15 flg.kQuestState+72=2 flg.kQuestState+73=1 levels=8,9

# p1_29: Continue in the hall; east out of it into the passage, up the
# passage's north run to the treasure box it keeps (left shut), round it
# and up beside the scout before the stairs: his words end "The
# Underground Passage" and begin "The Eastern Settlement", and he steps
# aside. Up the stairs into the rocks of the island's east (field 9); a
# step down writes the continue save. No monster met on the way at this
# seed.
road_step p1_29_selim_passage 1400 "$road_here/p1_29_selim_passage.keys" map=9 gamPha=13 message=- \
  player_cell=72,39 flg.kQuestState+73=2 flg.kQuestState+74=1 levels=8,9

# p1_30: Continue below the ridge; down the path to the settlement's
# square and west along it below its chief: his words end "The Eastern
# Settlement" and begin "Dolf's Favour". A step east writes the continue
# save.
road_step p1_30_selim_settlement 1150 "$road_here/p1_30_selim_settlement.keys" map=9 gamPha=13 message=- \
  player_cell=67,68 flg.kQuestState+74=2 flg.kQuestState+75=1 levels=8,9

# p1_31: Continue on the square; east along it below Dolf, a turn up to
# him: his words end "Dolf's Favour" and begin "Parts for the Airship". A
# step down writes the continue save.
road_step p1_31_selim_dolf 1150 "$road_here/p1_31_selim_dolf.keys" map=9 gamPha=13 message=- \
  player_cell=79,69 flg.kQuestState+75=2 flg.kQuestState+76=1 levels=8,9

# The party is still worn down from the wing and the guardian (the hero at
# 17 HP) and the old passage's monsters roam everywhere in it.
# p1_32: the rest at home as p1_23 takes it (the HUD's map button and
# "Yes", Base Island's town and "Move", "Return home"); the map button
# again, the town face's boot tapped twice ("Go out of the town"): on the world map a
# press down picks the next of the places, "Selim Island (east)" (the
# scout's words opened it), decide and "Move": the party lands on the
# settlement's square (81, 71). West along it and north up the path to
# the ridge, east below it to the timber door and up through it into the
# old passage's entry hall (field 11). A step up writes the continue save.
road_home_walk p1_32_selim_old_passage 2350 selim_east map=11 gamPha=13 message=- \
  player_cell=19,40 flg.kQuestState+76=1 levels=8,9

# The three parts, each monster met in the passage fought by Auto.
# p1_33: Continue in the entry hall; up the rail shaft into the drift, west
# along it and down into the west sump's chamber, a step west beside the
# gearwheel (3, 30): a battle there, won (the hero reaches level 10); a
# turn to the gearwheel and the decide key take it. A step east writes the
# continue save.
road_step p1_33_selim_gearwheel 1631 "$road_here/p1_33_selim_gearwheel.keys" map=11 gamPha=13 message=- \
  player_cell=5,30 flg.kQuestState+76=1 levels=9,9
# p1_34: Continue by the sump; up into the drift, east along it and down
# into the east chamber above the propeller under its rubble (33, 27),
# which the decide key takes (no monster met). A step up writes the
# continue save.
road_step p1_34_selim_propeller 1000 "$road_here/p1_34_selim_propeller.keys" map=11 gamPha=13 message=- \
  player_cell=33,25 flg.kQuestState+76=1 levels=9,9
# p1_35: Continue in the east chamber; up into the drift and west along it
# (a battle on the way, won), north up the narrow way into the engine room,
# round to the float stone's side (21, 6) and a turn to it: the decide key
# takes it, the last part, which ends "Parts for the Airship" and begins
# "Delivering the Parts". A step down writes the continue save.
road_step p1_35_selim_float_stone 1655 "$road_here/p1_35_selim_float_stone.keys" map=11 gamPha=13 message=- \
  player_cell=21,7 flg.kQuestState+76=2 flg.kQuestState+77=1 levels=9,9

# p1_36: Continue in the engine room; down the narrow way, the drift and
# the rail shaft (no monster met) and out by the stairs to the ridge (77,
# 38), down the settlement's path and east along the square below Dolf: he
# takes the parts ("Delivering the Parts" done, "The Airship Is Ready"
# begun) and the airship stands on the square. A step down writes the
# continue save.
road_step p1_36_selim_parts_delivered 1350 "$road_here/p1_36_selim_parts_delivered.keys" map=9 gamPha=13 message=- \
  player_cell=79,69 flg.kQuestState+77=2 flg.kQuestState+78=1 levels=9,9

# p1_37: Continue below Dolf; west along the square below the airship, a
# turn up to it and the decide key through its words: finished ("The
# Airship Is Ready" done, "A Journey Through the Sky" begun), aboard, the
# flight and the landing on Norn Island's harbour square (field 12), where
# "The Town of Norn Island" begins (step 80). A press down turns the party
# on the spot; the continue save written on landing holds the records.
# Played twice, byte for byte: the second leg's keys were made for a
# party at level 14, where the party has 10 and 10; the growth walks
# below make up the gap.
road_step p1_37_selim_airship 1600 "$road_here/p1_37_selim_airship.keys" map=12 gamPha=13 message=- \
  player_cell=83,11 flg.kQuestState+79=2 flg.kQuestState+80=1 levels=9,9
road_again

# The growth walks: Selim Island's eastern wilds (area 8), whose monsters
# the party beats at 10 to 13 (no walk lost), about 35 to 48 EXP a battle.
# p1_38: the rest at home as p1_32 takes it, the map button, the town
# face's boot, "Selim Island (east)" and "Move" to the settlement's square;
# west along it and up the path past the fence into the wilds (73, 52),
# then up and down the path: 5 battles, each by Auto (tapped 126 frames
# in, no decide key until its results show), all won; Mina ends at 2 HP.
# A turn down writes the continue save.
road_home_walk p1_38_selim_wilds 8500 selim_east map=9 gamPha=13 message=- \
  player_cell=73,42 flg.kQuestState+80=1 levels=9,9
# p1_39: the same way from the rest at home, and 5 more battles in the
# wilds, all won; Mina reaches 11 in the second, the hero in the third.
road_home_walk p1_39_selim_wilds 8500 selim_east map=9 gamPha=13 message=- \
  player_cell=73,45 flg.kQuestState+80=1 levels=10,10
# Most walks from here on meet the same five battles at the same frames,
# and the same keys fit them while the levels stay.
# p1_40: 5 battles, all won (no level; the hero ends at 15 HP).
road_home_walk p1_40_selim_wilds 8991 selim_east map=9 gamPha=13 message=- \
  player_cell=73,44 flg.kQuestState+80=1 levels=10,10
# p1_41: p1_40's keys, 5 battles, all won: both reach 12 in the third.
road_home_walk p1_41_selim_wilds 8991 selim_east keys=p1_40_selim_wilds map=9 gamPha=13 message=- \
  player_cell=73,44 flg.kQuestState+80=1 levels=11,11
# p1_42: 5 battles, all won, at other frames (no level).
road_home_walk p1_42_selim_wilds 8894 selim_east map=9 gamPha=13 message=- \
  player_cell=73,43 flg.kQuestState+80=1 levels=11,11
# p1_43: p1_40's keys, 5 battles, all won: both reach 13 in the third.
road_home_walk p1_43_selim_wilds 8991 selim_east keys=p1_40_selim_wilds map=9 gamPha=13 message=- \
  player_cell=73,44 flg.kQuestState+80=1 levels=12,12
# p1_44: the same keys, 5 battles, all won (no level).
road_home_walk p1_44_selim_wilds 8991 selim_east keys=p1_40_selim_wilds map=9 gamPha=13 message=- \
  player_cell=73,44 flg.kQuestState+80=1 levels=12,12
# p1_45: 5 battles, all won: both reach 14 in the last, whose results
# take a fourth press of the decide key.
road_home_walk p1_45_selim_wilds 9016 selim_east map=9 gamPha=13 message=- \
  player_cell=73,44 flg.kQuestState+80=1 levels=13,13

# p1_46: the way back to Norn Island: the rest at home as the walks take
# it, the destination screen to "Selim Island (east)" and the
# settlement's square (81, 71); west along it and up below the airship
# (74, 69), a turn up to it and the decide key through its words ("Board
# the airship any time": it flies the party again whenever boarded), the
# flight and the landing on Norn Island's harbour square (83, 11), where
# the second leg starts. A press down turns the party on the spot; the
# continue save written on landing holds the records. Played twice, byte
# for byte: where leg 1 ends, the party at levels 14 and 14, rested.
road_home_walk p1_46_selim_norn_flight 2800 selim_east map=12 gamPha=13 message=- \
  player_cell=83,11 flg.kQuestState+80=1 flg.kQuestState+81=0 levels=13,13
road_again
