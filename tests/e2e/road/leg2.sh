# The whole-game replay's second leg: Norn Island's chapter (story steps
# 80 to 86), Vaska Island's (87 to 96) and the growth walks in Vaska's
# shrine that bring the party to Tiol's level, from the records the first
# leg leaves at Norn Island's harbour square; sourced by road/after80.sh,
# which then runs on into Tiol's stretch (road/leg2b.sh) from this leg's
# last records.
#
# The caller has run mh_init and sets $road_data, the folder of records the
# run before left (each run here goes on from it and leaves its own there)
# and $road_values, the --dump-values list of every run.
#
# Each run starts at the title, taps Continue (the continue save, written
# whenever the party stops on the field) and plays its committed input
# (tests/e2e/road/p2/NAME.keys): the keys a player presses to walk the
# chapter's way and talk to its people; a battle met on the way is fought
# by the Auto button (after taps that close the first battle's lesson) and
# its results read with the decide key, every 25 frames or so, until the
# field is back. Each run ends a cell's step after its last words, so the
# continue save holds what they changed.
#
# The runs' keys were first played from a stand-in start (a new game set
# to the airship's first flight at level 14); the notes "On the road:" tell
# where the road's own records go otherwise and what its keys do there.

p2_keys="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)/p2"

# road_p2 NAME FRAMES: one run of the leg, FRAMES frames of p2/NAME.keys.
road_p2() {
  mh_data_from="$road_data" mh_data_note="the run before" \
    mh_run "$1" "$2" "$p2_keys/$1.keys" --dump-values "$road_values"
  rm -rf "$road_data"
  cp -r "$work/data" "$road_data"
  road_last="$1"
}

# road_p2_steps REPORT S80 ... S87: Norn's steps and Vaska's first.
road_p2_steps() {
  local r="$1" q
  shift
  for q in 80 81 82 83 84 85 86 87; do
    mh_expect "$r" "flg.kQuestState+$q" "$1"
    shift
  done
}

# road_p2_vaska REPORT S87 ... S97: Vaska's steps and Tiol's first.
road_p2_vaska() {
  local r="$1" q
  shift
  for q in 87 88 89 90 91 92 93 94 95 96 97; do
    mh_expect "$r" "flg.kQuestState+$q" "$1"
    shift
  done
}

road_leg2() {
  # Norn Island: from the harbour square to the elder, who tells of Emile.
  road_p2 p2_01_norn_elder 994
  mh_expect p2_01_norn_elder map 12
  road_p2_steps p2_01_norn_elder 2 1 0 0 0 0 0 0
  # Out of the west gate, along the cliff's foot into the western cave.
  # On the road: a battle a cell short of the cave's mouth (20, 15), won by
  # Auto, then the last step up into the cave.
  road_p2 p2_02_norn_cave 1496
  mh_expect p2_02_norn_cave map 13
  road_p2_steps p2_02_norn_cave 2 2 1 0 0 0 0 0
  # Up the passage past the cobwebs to the lake's shore and Emile's marker.
  # On the road: the passage's battle comes a cell further up (12, 24), with
  # the companion standing in the way after it: two taps up before the
  # walk on, which the held key alone does not pass.
  road_p2 p2_03_norn_shore 1633
  mh_expect p2_03_norn_shore map 13
  road_p2_steps p2_03_norn_shore 2 2 2 1 0 0 0 0
  # Down to the hall of ice: up, right twice, down and right five times
  # slides to the floor switch in the east niche, which rolls the boulder
  # off the stairs; left four times, down and left three times slides back
  # to the west side without running into a rock.
  road_p2 p2_04_norn_switch 2168
  mh_expect p2_04_norn_switch map 13
  mh_expect p2_04_norn_switch player_cell 17,32
  # Up to the shore, east down the stairs into the grotto; the stone on the
  # pedestal wakes the Gaia Serpent (formation 254), fought by Auto; two
  # cells down Emile steps out of the shadows and goes home.
  # On the road: the companion comes worn; after the shore's battle a Herb
  # from the menu's items on her, and the Serpent is won on the first try.
  road_p2 p2_05_norn_guardian 5595
  mh_expect p2_05_norn_guardian map 13
  road_p2_steps p2_05_norn_guardian 2 2 2 2 2 1 0 0
  # Out of the cave, back to the town: Emile's theory before his house.
  # On the road: a Herb on the companion first; the shore's battle is not met
  # (the walk west stops where it came), a battle in the passage below is.
  road_p2 p2_06_norn_theory 3343
  mh_expect p2_06_norn_theory map 12
  road_p2_steps p2_06_norn_theory 2 2 2 2 2 2 1 0
  # The HUD's map button, Base Island's town and "Go to the Guild": the
  # receptionist takes the report and passes on the word of Vaska Island.
  road_p2 p2_07_norn_report 1756
  mh_expect p2_07_norn_report map 1
  road_p2_steps p2_07_norn_report 2 2 2 2 2 2 2 1
  # Vaska Island: the HUD's map button, the town face's way out to the
  # world map and Vaska's west jetty, where the landing's words end "To
  # Vaska Island"; east along the road through the village and up the path
  # to the shrine's door; in the entrance hall the maiden ("The Sealed
  # Shrine" done), out again, down to the village's elder by the well ("The
  # Key to the Seal" done, "The Key in the Western Cave" begun).
  road_p2 p2_08_vaska_elder 2695
  mh_expect p2_08_vaska_elder map 14
  mh_expect p2_08_vaska_elder player_cell 35,40
  road_p2_vaska p2_08_vaska_elder 2 2 2 1 0 0 0 0 0 0 0
  # The Sea Wind Inn's keeper rests the party for nothing; west of the
  # village's hedge the grass along the road (area 13), walked to and fro
  # ten cells at a time, six battles (level 15).
  # On the road: the walk's battles fall elsewhere; a walk back to the cell
  # the stand-in's walk ends on.
  road_p2 p2_09_vaska_fields 7700
  mh_expect p2_09_vaska_fields map 14
  mh_expect p2_09_vaska_fields hensu.kLevel 14,14,0,0,0,0,1,1
  # The inn again and five battles more in the same grass; the walk ends
  # when the party is low (no level: these monsters give little more).
  # On the road: the same, with one battle more on the walk back.
  road_p2 p2_10_vaska_fields 8121
  mh_expect p2_10_vaska_fields map 14
  mh_expect p2_10_vaska_fields hensu.kLevel 14,14,0,0,0,0,1,1
  # The inn, then west along the road and up the path under the cliffs into
  # the western cave: up into the lower gallery, west along it, north up
  # the west gallery, east along the upper gallery and up the cleft to the
  # altar in the back chamber, whose key ends "The Key in the Western Cave"
  # and begins "The Depths of the Shrine" (one battle on the way).
  # On the road: the battle in the cave comes a few steps further up; the walk
  # on after it is held for fewer frames.
  road_p2 p2_11_vaska_cave_key 2304
  mh_expect p2_11_vaska_cave_key map 16
  mh_expect p2_11_vaska_cave_key player_cell 20,6
  road_p2_vaska p2_11_vaska_cave_key 2 2 2 2 1 0 0 0 0 0 0
  # Back down the cave the way it came (west of the boulder in the west
  # gallery) and out of its mouth; east under the cliffs, round the chest
  # by the shrine's yard and up to its door; up the entrance hall's runner
  # to the stone door, which the key opens: "The Depths of the Shrine" is
  # done and "The Chamber of the Seal" begun.
  # On the road: no battle on the way down the cave; the walk on goes from
  # where the party comes out.
  road_p2 p2_12_vaska_seal_door 1261
  mh_expect p2_12_vaska_seal_door map 15
  mh_expect p2_12_vaska_seal_door player_cell 24,36
  road_p2_vaska p2_12_vaska_seal_door 2 2 2 2 2 1 0 0 0 0 0
  # Down the entrance hall's runner and west through the doorway into the
  # store room (area 14), walked to and fro: two battles, won by Auto, and
  # the party is low (no level yet: nine experience points short).
  road_p2 p2_13_vaska_store_room 2764
  mh_expect p2_13_vaska_store_room map 15
  mh_expect p2_13_vaska_store_room hensu.kLevel 14,14,0,0,0,0,1,1
  # Out of the shrine and down the path to the Sea Wind Inn, whose keeper
  # rests the party; back up to the shrine and into the store room: three
  # battles, level 16.
  # On the road: the walk ends a cell off; a walk to the stand-in's last cell.
  road_p2 p2_14_vaska_store_room 4672
  mh_expect p2_14_vaska_store_room map 15
  mh_expect p2_14_vaska_store_room hensu.kLevel 15,15,0,0,0,0,1,1
  # The inn again and four battles more in the store room (still level 16).
  # On the road: the second battle comes four cells further west (9, 41);
  # the walk's last step right is a walk of five cells back to 14, 41.
  road_p2 p2_15_vaska_store_room 5872
  mh_expect p2_15_vaska_store_room map 15
  mh_expect p2_15_vaska_store_room hensu.kLevel 15,15,0,0,0,0,1,1
  # The inn again and one battle more in the store room, which leaves the
  # companion low.
  road_p2 p2_16_vaska_store_room 2263
  mh_expect p2_16_vaska_store_room map 15
  mh_expect p2_16_vaska_store_room hensu.kLevel 15,15,0,0,0,0,1,1
  # The inn again and four battles more in the store room: level 17. On
  # the road: as p2_15, the second battle at 9, 41 and five cells back.
  road_p2 p2_17_vaska_store_room 5872
  mh_expect p2_17_vaska_store_room map 15
  mh_expect p2_17_vaska_store_room hensu.kLevel 16,16,0,0,0,0,1,1
  # The inn again and the store room's battles until the party is low.
  road_p2 p2_18_vaska_store_room 3438
  mh_expect p2_18_vaska_store_room map 15
  mh_expect p2_18_vaska_store_room hensu.kLevel 16,16,0,0,0,0,1,1
  # The same once more.
  road_p2 p2_19_vaska_store_room 3638
  mh_expect p2_19_vaska_store_room map 15
  mh_expect p2_19_vaska_store_room hensu.kLevel 16,16,0,0,0,0,1,1
  # The inn, back to the shrine and up the entrance hall's runner through the
  # open doorway to the hall of ice: right, then up, right, up and right, each
  # held until the party stops against a rock, slides to the floor switch in
  # the east niche, which lowers the gate's stone (two taps of the decide key
  # write out and close the words on it); left, down, left along the
  # landing and up slides through the gate into the chamber of the seal: the
  # gate is shut until the switch is pressed, so the chamber is reached only
  # through it. Up the runner to Morgan: his words begin "Varga's Shadow" and
  # the battle (formation 255), won by Auto at level 17; the rest of his
  # words end it and begin "The Broken Seal".
  road_p2 p2_20_vaska_morgan 3846
  mh_expect p2_20_vaska_morgan map 15
  mh_expect p2_20_vaska_morgan player_cell 24,11
  road_p2_vaska p2_20_vaska_morgan 2 2 2 2 2 2 2 1 0 0 0
  # Down the chamber's runner, through the gate and down the hall of ice to
  # the landing, and on to the entrance hall: the maiden's words on the broken
  # seal end "The Broken Seal" and begin Sheri's resolve; Sheri's end it and
  # begin "Report to the Guild".
  road_p2 p2_21_vaska_maiden_sheri 1478
  mh_expect p2_21_vaska_maiden_sheri map 15
  mh_expect p2_21_vaska_maiden_sheri player_cell 25,38
  road_p2_vaska p2_21_vaska_maiden_sheri 2 2 2 2 2 2 2 2 2 1 0
  # Down the entrance hall and out of the shrine; the HUD's map button, Base
  # Island's town and "Go to the Guild": the receptionist takes the report of
  # the broken seal ("Report to the Guild" done) and begins "To Tiol Island",
  # the party at level 17.
  road_p2 p2_22_vaska_report 2138
  mh_expect p2_22_vaska_report map 1
  mh_expect p2_22_vaska_report player_cell 39,41
  mh_expect p2_22_vaska_report hensu.kLevel 16,16,0,0,0,0,1,1
  road_p2_vaska p2_22_vaska_report 2 2 2 2 2 2 2 2 2 2 1
  # Tiol's battles want a party of 20, three levels above: back to Vaska
  # for the shrine's store room (area 14), whose monsters give about 137
  # experience points a battle. The HUD's map button, "Yes", the town
  # face's way out to the world map and Vaska's west jetty; east along the
  # road and down to the Sea Wind Inn, whose keeper rests the party; up the
  # path into the shrine and west into the store room, walked to and fro:
  # six battles, level 18 in the third.
  road_p2 p2_23_vaska_store_room 8089
  mh_expect p2_23_vaska_store_room map 15
  mh_expect p2_23_vaska_store_room hensu.kLevel 17,17,0,0,0,0,1,1
  # Out of the shrine and down to the inn, whose keeper rests the party;
  # back up into the store room and its battles until the party is low
  # (three; four in the next walk). On the road: the third battle is not
  # met; the walk ends with a step right to 6, 41.
  road_p2 p2_24_vaska_store_room 4016
  mh_expect p2_24_vaska_store_room map 15
  mh_expect p2_24_vaska_store_room hensu.kLevel 17,17,0,0,0,0,1,1
  # Out of the store room to the inn and back, and its battles again. On the
  # road: a battle meets the party at 15, 41 on the way out (the one fewer
  # in the walk before moved the count); the inn, back up to row 41 and to
  # and fro between 5, 41 and 12, 41: three battles, and a walk to 9, 41.
  road_p2 p2_25_vaska_store_room 4345
  mh_expect p2_25_vaska_store_room map 15
  mh_expect p2_25_vaska_store_room hensu.kLevel 17,17,0,0,0,0,1,1
  # The inn again and six battles: level 19. On the road: to and fro
  # between 5, 41 and 12, 41, Auto in each battle, and a walk to 11, 41.
  road_p2 p2_26_vaska_store_room 6646
  mh_expect p2_26_vaska_store_room map 15
  mh_expect p2_26_vaska_store_room hensu.kLevel 18,18,0,0,0,0,1,1
  # The inn again and five battles. On the road: to and fro between 5, 41
  # and 12, 41, Auto in each battle, and a walk to 6, 41.
  road_p2 p2_27_vaska_store_room 5505
  mh_expect p2_27_vaska_store_room map 15
  mh_expect p2_27_vaska_store_room hensu.kLevel 18,18,0,0,0,0,1,1
  # The inn again and the battles to level 20, which end the walk. On the
  # road: nine battles, to and fro between 5, 41 and 12, 41 with Auto in
  # each, and a walk back to 9, 41.
  road_p2 p2_28_vaska_store_room 14621
  mh_expect p2_28_vaska_store_room map 15
  mh_expect p2_28_vaska_store_room hensu.kLevel 19,19,0,0,0,0,1,1
  # Out of the shrine to the inn, whose keeper rests the party; the HUD's
  # map button, "Yes", Base Island's town and "Go to the Guild", and a cell
  # down from the counter, where the leg stops: "To Tiol Island" under way
  # and the party at level 20, as Tiol's stretch begins.
  road_p2 p2_29_vaska_inn_guild 1858
  mh_expect p2_29_vaska_inn_guild map 1
  mh_expect p2_29_vaska_inn_guild player_cell 39,41
  mh_expect p2_29_vaska_inn_guild hensu.kLevel 19,19,0,0,0,0,1,1
  road_p2_vaska p2_29_vaska_inn_guild 2 2 2 2 2 2 2 2 2 2 1
}
