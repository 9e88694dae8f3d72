# The whole-game replay's fourth leg: from "The Domain's Entrance" (step
# 121) through the Umbra Domain and the Aether Domain to the last battle,
# the staff roll ("Dawn over the Islands", step 140, done), the clear save
# and the title, sourced after lib.sh and road/lib_road.sh by
# road/after80.sh, on the records the third leg left in $work/road.data.
# Every run starts at the title, taps Continue and plays its committed keys (road/p4/NAME.keys): the walks a
# player takes cell by cell, the words read with the decide key; a battle
# met on the way is fought by the cockpit's Auto button (after taps that
# close the first battle's lesson) and its results are read until the
# field is back. Each run ends a cell's step after its last words, which
# writes the continue save the next run goes on from; the last but one
# ends on the title after the clear save, and the last starts there.
#
# The party does not grow here: a boss gives some thirty points of
# experience and a domain monster fewer, where the next level at 30 asks
# for some fourteen thousand, so the hero and his companion stay at level
# 30, and every battle is won at that level (the
# figures: docs/balance.md, "The road: leg 4, the domains and the ending").
# A worn party rests at home: the HUD's map button and "Yes", Base
# Island's town and "Move", "Return home", a step down and one right
# beside the butler, whose words rest it; then the map button once more,
# the town face's way out, the domain's pin on the world map and "Move",
# which lands it on the entrance's landing.
p4_keys="$(dirname "${BASH_SOURCE[0]}")/p4"

# The world map's points visited are reported from here on: the news
# opens one (point 22, bit 21: 32 in the second word).
road_more_values=hensu.kVisitedBits

# p4_01: up to the guild's counter, where the receptionist passes on that
# the mist has parted: the domain's entrance opens on the destination
# screen (destination 22), where the next run finds it.
road_step p4_01_news 875 "$p4_keys/p4_01_news.keys" map=1 message=- player_cell=39,41 \
  flg.kQuestState+121=1 hensu.kVisitedBits=27445,7981,0

# p4_02: the map button, the town face's way out and the domain's pin:
# the landing's first words end "The Domain's Entrance" and begin "The
# Depths of the Domain". North up the causeway to Hunter Lysa before the
# gate (formation 263), fought by Auto; she melts into the shadows and the
# gate's glyph lights up. The results are read on for some 200 frames
# past the battle's end (a battle's length varies with the party's skills,
# items and dice: docs/balance.md); the presses after it read her words
# and then meet nothing. A step back writes the continue save.
road_step p4_02_lysa 3643 "$p4_keys/p4_02_lysa.keys" map=22 message=- player_cell=24,9 \
  flg.kQuestState+121=2 flg.kQuestState+122=1 levels=29,29

# p4_03: the rest at home and back to the landing; up the causeway onto
# the gate's glyph, down into the depths' upper hall, whose words end "The
# Depths of the Domain" and begin "Lucia in Danger"; west along the hall
# into her chamber, where the Gigantes and its two Python Knights
# (formation 260) rise when she is spoken to, fought by Auto: she is freed
# ("The Corridor of Confusion" begins) and tells of the true pads.
road_step p4_03_lucia 4550 "$p4_keys/p4_03_lucia.keys" map=23 message=- player_cell=9,8 \
  flg.kQuestState+123=2 flg.kQuestState+124=1 levels=29,29

# p4_04: the rest at home, the landing, the glyph and the upper hall
# again; down to the corridor's head and, room by room, onto the pad
# between two crystals (east, west, the middle, east), down the end's
# stairs to the deepest place, whose words end the corridor and begin "To
# the Core".
road_step p4_04_corridor 3549 "$p4_keys/p4_04_corridor.keys" map=24 message=- player_cell=28,50 \
  flg.kQuestState+124=2 flg.kQuestState+125=1 levels=29,29

# p4_05: up the nave to Varga before the core; his words end "To the Core"
# and begin "The Battle with Varga", and his true shape, Kaldor (formation
# 265), is fought by Auto (the hero stands at the end with one HP). The
# core cracks and the rift of light at its foot throws the party out onto
# the entrance's landing: "The Crumbling Domain" is done, "A Brief Peace"
# begun.
road_step p4_05_varga 3845 "$p4_keys/p4_05_varga.keys" map=22 message=- player_cell=24,48 \
  flg.kQuestState+126=2 flg.kQuestState+127=2 flg.kQuestState+128=1 levels=29,29

# p4_06: home, where the butler's night's rest ends "A Brief Peace" and
# begins "A New Light"; the map button and the town face's "Go to the
# Guild", up to the counter, whose words end it and begin "The Aether
# Domain".
road_step p4_06_light 2623 "$p4_keys/p4_06_light.keys" map=1 message=- player_cell=39,41 \
  flg.kQuestState+129=2 flg.kQuestState+130=1 levels=29,29

# The Aether Domain. A worn party rests at home as in the Umbra Domain and
# comes back by the world map's pin on Elna Island's southern cape
# (destination 30), which lands it on the cape's south shore.
#
# p4_07: up to the counter once more: the receptionist tells where the
# light came down ("The Aether Domain" done, "The Southern Ruins" begun,
# destination 30 open); the cape's pin and "Move", the cape's first words;
# north up the path through the ruins' south gate to the altar under the
# carved sun, where the Musk Titan (formation 274) rises, fought by Auto:
# the north gate's seal fades ("The Stairway to Heaven" begins).
road_step p4_07_ruins 4362 "$p4_keys/p4_07_ruins.keys" map=30 message=- player_cell=47,69 \
  flg.kQuestState+130=2 flg.kQuestState+131=2 flg.kQuestState+132=1 levels=29,29

# p4_08: the rest at home and back to the cape; through the north gate,
# up the cliff's stairs onto the first landing, round the box in its
# middle to the Shade Hunter (formation 275), fought by Auto ("The Keeper
# of the Aether" begins).
road_step p4_08_shade 4928 "$p4_keys/p4_08_shade.keys" map=30 message=- player_cell=47,49 \
  flg.kQuestState+132=2 flg.kQuestState+133=1 levels=29,29

# p4_09: the rest and back; up the second flight onto the terrace, where
# the keeper sets "The Trial of Light"; west to its altar, the Carmine
# Dragon (formation 276), fought by Auto. A wandering beast meets the
# party on the terrace at 41,31, fought by Auto, and leaves both at 191
# HP of 238 and 224; its results read, the walk west goes on without a
# herb (held for its frames, the hero left between two cells), the dragon
# falls with the pair at 191 and 117, and its results (some 250 frames
# after its end) and the altar's words are read before the step.
road_step p4_09_west 9054 "$p4_keys/p4_09_west.keys" map=30 message=- player_cell=22,32 \
  flg.kQuestState+133=2 flg.kQuestState+134=1 levels=29,29

# p4_10: the rest and back; the east altar, the Nabu Guardian (formation
# 277), fought by Auto. A wandering beast meets the party at 55,34 and
# leaves both at 191: Auto, the results, a Rare Herb from the menu on
# each before the boss, and on up (held a cell longer) and east to the
# altar, where the guardian is fought by Auto; its battle runs long, so
# its results are read only once it is over (a decide key in a running
# automatic battle stops it).
road_step p4_10_east 6692 "$p4_keys/p4_10_east.keys" map=30 message=- player_cell=70,32 \
  flg.kQuestState+134=1 levels=29,29

# p4_11: the rest and back; the north altar, the Gryphon (formation 278),
# fought by Auto; with the three lights lit the keeper ends the trial
# ("Memories of the Truth" begins), and the crystal of memories shows how
# the islands were made ("Galeos's Past" begins): Galeos stands on the
# terrace.
#
# The Gryphon's first try wins, leaving the companion alone at 4 HP: the
# results and the altar's words read and a Rare Herb from the menu on
# each; a wandering beast meets the party on the way down to the keeper
# at 48,30, fought by Auto, which leaves the companion at 150: the menu's
# herb is offered to the hero first, refused at his full HP ("Can't be
# used"), and goes on her before the walk on to the keeper, whose words
# end the trial; east to the crystal no beast comes.
road_step p4_11_north 7516 "$p4_keys/p4_11_north.keys" map=30 message=- player_cell=52,33 \
  flg.kQuestState+134=2 flg.kQuestState+135=2 flg.kQuestState+136=1 levels=29,29

# p4_12: Galeos's words end "Galeos's Past" and begin "Final
# Preparations".
road_step p4_12_galeos 980 "$p4_keys/p4_12_galeos.keys" map=30 message=- player_cell=44,35 \
  flg.kQuestState+136=2 flg.kQuestState+137=1 levels=29,29

# The heart. The preparations are the partner's words, met before the
# sealed stairway to the heart (she walks behind the hero, so the decide
# key meets her only there); the climb carries the party a step past the
# stairway's head, before the first seal. The heart holds no wandering
# monsters, so a rested party meets only its seals.
#
# p4_13: the rest at home and back to the terrace; round the north altar
# to the foot of the sealed stairway, where the partner's words end "Final
# Preparations", restore the party and begin "The Heart of the Aether";
# up the stairway into the heart, to the first seal: the Void Herald
# (formation 287), fought by Auto.
#
# There is no first battle's lesson to close, so Auto is tapped once the
# battle opens; the first try and the first retry are lost ("Retry this
# battle from the beginning" and "Yes", Auto once more: the pair beats
# the Herald in some two battles of three, so two lost tries in a row are
# this roll's ill luck, docs/balance.md), and the second retry wins.
road_step p4_13_heart 6902 "$p4_keys/p4_13_heart.keys" map=30 message=- player_cell=47,18 \
  flg.kQuestState+137=2 flg.kQuestState+138=1 levels=29,29

# p4_14: the rest and back; up to the second seal, the Abyss Knight
# (formation 296), and on to the north seal, Doom Warden gamma (295), both
# fought by Auto, the second without a rest between.
road_step p4_14_knight 5900 "$p4_keys/p4_14_knight.keys" map=30 message=- player_cell=47,9 \
  flg.kQuestState+138=1 levels=29,29

# p4_15: the rest and back; west along the heart to the west seal, Doom
# Warden alpha (288), fought by Auto.
road_step p4_15_west 4800 "$p4_keys/p4_15_west.keys" map=30 message=- player_cell=31,9 \
  flg.kQuestState+138=1 levels=29,29

# p4_16: the rest and back; east to the east seal, Doom Warden beta (289),
# fought by Auto. It wins three battles in four (docs/balance.md), and
# here the first try wins; the keys go on as for a lost first try (the
# game-over menu's "Retry this battle from the beginning", "Yes" and Auto
# once more), which on the won battle read the results and the seal's
# words instead.
road_step p4_16_east 5400 "$p4_keys/p4_16_east.keys" map=30 message=- player_cell=62,8 \
  flg.kQuestState+138=1 levels=29,29

# p4_17: the rest and back; up the heart to its core: every seal broken,
# it ends the heart's step, begins "The Last Battle" and Primal Murok
# (formation 266) rises, fought by Auto. The dawn is told ("Dawn over the
# Islands" begins) and the staff roll runs, decide held; back on the
# heart's floor the dawn's step is done and the clear notice leads to the
# clear save: the first card and "Save" keep the cleared game and mark the
# game cleared in the system record; the list's return button and "Yes"
# bring the title back. The staff roll's own report is kept as well
# (p4_17_roll, the same keys stopped while the names scroll).
road_step p4_17_dawn 5800 "$p4_keys/p4_17_dawn.keys" gamPha=7 \
  flg.kQuestState+139=1 flg.kQuestState+140=0 levels=29,29
mh_data_from="$work/road.before" mh_data_note="the run before p4_17_dawn" \
  mh_run p4_17_roll 4600 "$work/p4_17_dawn.keys" --dump-values "$(road_values),sys.kGameCleared,hensu.kStaffRollRequest"
mh_expect p4_17_roll gamPha 43
mh_expect p4_17_roll flg.kQuestState+139 2
mh_expect p4_17_roll flg.kQuestState+140 1
mh_expect p4_17_roll sys.kGameCleared 0
[ -f "$work/road.data/savedata2" ] || { echo "FAIL: p4_17_dawn: no cleared game saved"; ls "$work/road.data"; exit 1; }

# p4_18: on the records the clear left, the title's options end with the
# music player (the last page's "Sound test" row), and a tap on its button
# opens it: the game is marked cleared.
road_step p4_18_music 240 "$p4_keys/p4_18_music.keys" gamPha=19
