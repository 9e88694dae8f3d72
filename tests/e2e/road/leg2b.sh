# The whole-game replay's stretch through Tiol Island (story steps 97 to
# 105) and on towards Garm Island, from the records Vaska Island's report
# leaves; sourced after lib.sh and road/lib_road.sh by road/after80.sh, on
# the second leg's last records. Each run starts at the title, taps
# Continue and plays its committed input (tests/e2e/road/p2b/NAME.keys):
# the keys a player presses to walk the chapter's way, talk to its people,
# lift what bars it and fight what is met by the Auto button (after the
# taps that close the first battle's lesson), the results read with the
# decide key until the field is back. Each run ends a cell's step after
# its last words, so the continue save holds what they changed.

p2b_keys="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)/p2b"

# p2b_steps REPORT S97 S98 ...: the states of Tiol's steps from 97 on.
p2b_steps() {
  local r="$1"
  shift
  road_steps "$r" 97 "$@"
}

# p2b_run NAME FRAMES [FIELD=VALUE ...]: one run of the stretch.
p2b_run() {
  local name="$1" frames="$2"
  shift 2
  road_step "$name" "$frames" "$p2b_keys/$name.keys" "$@"
}

# The news and the landing: up to the guild's counter, where the
# receptionist passes on the forester's plea and opens Tiol Island on the
# destination screen; the HUD's map button, "Yes", the town face's way out
# to the world map and Tiol's pin: ashore on the east landing's jetty the
# first words end "To Tiol Island" and begin "The Withered Forest".
p2b_run p2b_01_tiol_landing 1995 map=17 player_cell=89,14 message=-
p2b_steps p2b_01_tiol_landing 2 1 0 0 0 0 0 0 0

# The great tree: down through the hamlet and the withered forest to the
# old root stone before the tree, which rises as the Elder Treant
# (formation 257), fought by Auto; the victory ends "The Withered Forest"
# and begins "The Water Vein of the Ruins". The party comes with the first
# battle's lesson long seen and its levels grown in play, which sets the
# battle's length and the keys after it.
p2b_run p2b_02_tiol_treant 3696 map=17 player_cell=70,53 message=-
p2b_steps p2b_02_tiol_treant 2 2 1 0 0 0 0 0 0

# The ruins: north through the forest to the ruins' mouth in the outcrop
# (a battle of the forest on the way); in at the bottom of the entry hall
# the dry channel ends "The Water Vein of the Ruins" and begins "The
# Dammed-Up Water".
p2b_run p2b_03_tiol_ruins 1821 map=18 player_cell=30,45 message=-
p2b_steps p2b_03_tiol_ruins 2 2 2 1 0 0 0 0 0

# The switch and a growth walk: the pot in the west wing's doorway faced
# (the hero turned left at its side), lifted and thrown aside to the east, the wing's floor switch pressed (the corridor's
# boulders roll away); up and down the great hall for four battles, out of
# the ruins and back through the forest to the hamlet's inn, whose keeper
# lets the party rest.
p2b_run p2b_04_tiol_switch 6874 map=17 player_cell=76,13 message=- levels=19,19
p2b_steps p2b_04_tiol_switch 2 2 2 1 0 0 0 0 0

# The hive: back through the forest into the ruins (a battle of the ruins
# on the way), up the corridor the boulders left open and across the great
# hall into the spring's chamber; the dam of stones and wax wakes the
# Queen Bee and her two Fairy Bugs (formation 259), fought by Auto; the
# victory breaks the dam, ends "The Dammed-Up Water" and begins "The
# Monsters of the Passage". On the road the party fights a battle more up
# the great hall's west column (between 21, 22 and 21, 13) before the
# queen; she still beats it once, and the fight is taken again ("Retry this
# battle from the beginning").
p2b_run p2b_05_tiol_queen 6682 map=18 player_cell=30,10 message=- levels=19,19
p2b_steps p2b_05_tiol_queen 2 2 2 2 1 0 0 0 0

# The passage: out of the spring's chamber by the corridor west, down
# through the great hall and the channel to the ruins' way out; on the
# island to the hamlet's inn, whose keeper lets the party rest after the
# hive, then west to the ridge and down along its foot into
# the passage's east mouth; west through the tunnel (round the boulder in
# its neck's mouth) to the Motley Pierrot (formation 261), who, talked to,
# fights; won by Auto, his flight ends "The Monsters of the Passage" and
# begins "The Western Village".
p2b_run p2b_06_tiol_jester 3704 map=19 player_cell=12,12 message=- levels=19,19
p2b_steps p2b_06_tiol_jester 2 2 2 2 2 1 0 0 0

# The western village: west out of the passage's west mouth onto the
# ridge's west face, west along the village's road and up to the elder
# before his house; his words end "The Western Village" and "The Elder's
# Tale" and begin "The Legend of Three Islands".
p2b_run p2b_07_tiol_village 1400 map=17 player_cell=18,38 message=- levels=19,19
p2b_steps p2b_07_tiol_village 2 2 2 2 2 2 2 1 0

# The stele: east along the road to the stele of the three islands on the
# square; its legend ends "The Legend of Three Islands" and begins "Report
# to the Guild".
p2b_run p2b_08_tiol_stele 1037 map=17 player_cell=24,37 message=- levels=19,19
p2b_steps p2b_08_tiol_stele 2 2 2 2 2 2 2 2 1

# The report: the HUD's map button, "Yes", Base Island's town and "Go to
# the Guild": the receptionist takes the report of Tiol Island (the
# forester's thanks) and passes on the word of Garm Island, which ends
# "Report to the Guild" and begins "To Garm Island".
p2b_run p2b_09_tiol_report 2076 map=1 player_cell=39,40 message=- levels=19,19
p2b_steps p2b_09_tiol_report 2 2 2 2 2 2 2 2 2
mh_expect p2b_09_tiol_report flg.kQuestState+106 1
