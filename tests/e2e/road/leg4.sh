# The whole-game replay's fourth leg: from "The Domain's Entrance" (step
# 121) through the Umbra Domain and the Aether Domain to "Final
# Preparations" (step 137), sourced after lib.sh and road/lib_road.sh
# by tests/e2e/road_leg4.sh (on the stand-in's records,
# tests/e2e/road/standin4.sh). Every run starts at the title, taps
# Continue and plays its committed keys (road/p4/NAME.keys): the walks a
# player takes cell by cell, the words read with the decide key; a battle
# met on the way is fought by the cockpit's Auto button (after taps that
# close the first battle's lesson) and its results are read until the
# field is back. Each run ends a cell's step after its last words, which
# writes the continue save the next run goes on from.
#
# The party does not grow here: a boss gives some thirty points of
# experience and a domain monster fewer, where the next level at 30 asks
# for some fourteen thousand, so the hero and his companion stay at level
# 30 from the stand-in on, and every battle is won at that level (the
# figures: docs/balance.md, "The road: leg 4, the domains and the ending").
# A worn party rests at home: the HUD's map button and "Yes", Base
# Island's town and "Move", "Return home", a step down and one right
# beside the butler, whose words rest it; then the map button once more,
# the town face's way out, the domain's pin on the world map and "Move",
# which lands it on the entrance's landing.
road_here="$(dirname "${BASH_SOURCE[0]}")"

# p4_01: up to the guild's counter, where the receptionist passes on that
# the mist has parted: the domain's entrance opens on the destination
# screen (destination 22), where the next run finds it.
road_step p4_01_news 875 "$road_here/p4/p4_01_news.keys" map=1 message=- player_cell=39,41 \
  flg.kQuestState+121=1

# p4_02: the map button, the town face's way out and the domain's pin:
# the landing's first words end "The Domain's Entrance" and begin "The
# Depths of the Domain". North up the causeway to Hunter Lysa before the
# gate (formation 263), fought by Auto; she melts into the shadows and the
# gate's glyph lights up. A step back writes the continue save.
road_step p4_02_lysa 3443 "$road_here/p4/p4_02_lysa.keys" map=22 message=- player_cell=24,9 \
  flg.kQuestState+121=2 flg.kQuestState+122=1 levels=29,29

# p4_03: the rest at home and back to the landing; up the causeway onto
# the gate's glyph, down into the depths' upper hall, whose words end "The
# Depths of the Domain" and begin "Lucia in Danger"; west along the hall
# into her chamber, where the Gigantes and its two Python Knights
# (formation 260) rise when she is spoken to, fought by Auto: she is freed
# ("The Corridor of Confusion" begins) and tells of the true pads.
road_step p4_03_lucia 4550 "$road_here/p4/p4_03_lucia.keys" map=23 message=- player_cell=9,8 \
  flg.kQuestState+123=2 flg.kQuestState+124=1 levels=29,29

# p4_04: the rest at home, the landing, the glyph and the upper hall
# again; down to the corridor's head and, room by room, onto the pad
# between two crystals (east, west, the middle, east), down the end's
# stairs to the deepest place, whose words end the corridor and begin "To
# the Core".
road_step p4_04_corridor 3549 "$road_here/p4/p4_04_corridor.keys" map=24 message=- player_cell=28,50 \
  flg.kQuestState+124=2 flg.kQuestState+125=1 levels=29,29

# p4_05: up the nave to Varga before the core; his words end "To the Core"
# and begin "The Battle with Varga", and his true shape, Kaldor (formation
# 265), is fought by Auto (the hero stands at the end with one HP). The
# core cracks and the rift of light at its foot throws the party out onto
# the entrance's landing: "The Crumbling Domain" is done, "A Brief Peace"
# begun.
road_step p4_05_varga 3845 "$road_here/p4/p4_05_varga.keys" map=22 message=- player_cell=24,48 \
  flg.kQuestState+126=2 flg.kQuestState+127=2 flg.kQuestState+128=1 levels=29,29

# p4_06: home, where the butler's night's rest ends "A Brief Peace" and
# begins "A New Light"; the map button and the town face's "Go to the
# Guild", up to the counter, whose words end it and begin "The Aether
# Domain".
road_step p4_06_light 2623 "$road_here/p4/p4_06_light.keys" map=1 message=- player_cell=39,41 \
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
road_step p4_07_ruins 4362 "$road_here/p4/p4_07_ruins.keys" map=30 message=- player_cell=47,69 \
  flg.kQuestState+130=2 flg.kQuestState+131=2 flg.kQuestState+132=1 levels=29,29

# p4_08: the rest at home and back to the cape; through the north gate,
# up the cliff's stairs onto the first landing, round the box in its
# middle to the Shade Hunter (formation 275), fought by Auto ("The Keeper
# of the Aether" begins).
road_step p4_08_shade 4928 "$road_here/p4/p4_08_shade.keys" map=30 message=- player_cell=47,49 \
  flg.kQuestState+132=2 flg.kQuestState+133=1 levels=29,29

# p4_09: the rest and back; up the second flight onto the terrace, where
# the keeper sets "The Trial of Light"; west to its altar, the Carmine
# Dragon (formation 276), fought by Auto.
road_step p4_09_west 9284 "$road_here/p4/p4_09_west.keys" map=30 message=- player_cell=22,32 \
  flg.kQuestState+133=2 flg.kQuestState+134=1 levels=29,29

# p4_10: the rest and back; the east altar, the Nabu Guardian (formation
# 277), fought by Auto.
road_step p4_10_east 5785 "$road_here/p4/p4_10_east.keys" map=30 message=- player_cell=70,32 \
  flg.kQuestState+134=1 levels=29,29

# p4_11: the rest and back; the north altar, the Gryphon (formation 278),
# fought by Auto; with the three lights lit the keeper ends the trial
# ("Memories of the Truth" begins), and the crystal of memories shows how
# the islands were made ("Galeos's Past" begins): Galeos stands on the
# terrace.
road_step p4_11_north 5082 "$road_here/p4/p4_11_north.keys" map=30 message=- player_cell=52,33 \
  flg.kQuestState+134=2 flg.kQuestState+135=2 flg.kQuestState+136=1 levels=29,29

# p4_12: Galeos's words end "Galeos's Past" and begin "Final
# Preparations". The leg ends here for now: the preparations are the
# partner's words, and the decide key meets the partner only while the
# party is parted, which these keys do not do yet.
road_step p4_12_galeos 980 "$road_here/p4/p4_12_galeos.keys" map=30 message=- player_cell=44,35 \
  flg.kQuestState+136=2 flg.kQuestState+137=1 levels=29,29
