# The whole-game replay's third leg: from "The Small Islands" (step 113)
# through Luka, Milo, Sora, Peto and Yuno Islands and the lamp to "The
# Domain's Entrance" begun (step 121), the party grown from level 25 to 30,
# and back to Base Island's guild, where the fourth leg begins. Sourced
# after lib.sh and road/lib_road.sh by road/after80.sh, on the records
# Garm Island's chapter left, $mh_data_from naming them. Every run starts
# at the title, taps Continue, plays a player's keys and taps (its keys
# file in tests/e2e/road/, made by playing), fights
# by automatic battle and ends on the field a few hundred frames after its
# last key, where its last step has written the continue save the next run
# goes on from. References: p3_NN_*. The records the last run leaves are
# handed on in $work/road.data, where the fourth leg's runs
# (tests/e2e/road/lib_road.sh's road_run) look for them.

p3_steps=""
for q in 113 114 115 116 117 118 119 120 121 122 123 124 125 126 127 128 129 130; do
  p3_steps="$p3_steps${p3_steps:+,}flg.kQuestState+$q"
done
p3_values="$p3_steps,hensu.kVisitedBits,hensu.kLevel,chr.0,chr.1"

# p3_story REPORT FRAMES [KEYS]: the story run REPORT played from its keys
# file (tests/e2e/road/REPORT.keys, or KEYS.keys) for FRAMES frames, a few
# hundred after its last key.
p3_here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
p3_story() {
  cp "$p3_here/${3:-$1}.keys" "$work/$1.in"
  mh_run "$1" "$2" "$work/$1.in" --dump-values "$p3_values"
}

# p3_walks REPORT FRAMES MAP LEVEL [KEYS]: a growth run played from its
# keys file (tests/e2e/road/REPORT.keys, or KEYS.keys): it ends on field MAP
# with both members at LEVEL (as the status screen shows it; "A,B": the
# hero at A, his companion at B).
p3_walks() {
  p3_story "$1" "$2" "${5:-}"
  mh_expect "$1" gamPha 13
  mh_expect "$1" map "$3"
  mh_expect "$1" message -
  local a="${4%,*}" b="${4#*,}"
  mh_expect "$1" hensu.kLevel "$((a - 1)),$((b - 1)),0,0,0,0,1,1"
  p3_save "$1"
}
# p3_walk_rows: p3_walks for each row of its input (REPORT FRAMES MAP
# LEVEL KEYS).
p3_walk_rows() {
  local r fr m l k
  while read -r r fr m l k; do p3_walks "$r" "$fr" "$m" "$l" "$k"; done
}

# p3_save REPORT: keeps the records the run REPORT left as the next run's.
p3_save() {
  rm -rf "$work/p3_records"
  cp -r "$work/data" "$work/p3_records"
  mh_data_from="$work/p3_records"
  mh_data_note="$1"
}

# The letter: up to the guild's counter, where the receptionist passes on
# Emile's letter ("The Small Islands" done, the five islands' steps begun,
# the five islands open on the destination screen); a cell back down
# writes the continue save. On the road's records the first decide after
# the step meets no words: a press of up, which turns the hero to the
# counter where he stands, comes first. The world map's points visited
# (hensu.kVisitedBits, point N in bit N - 1) then hold the five small
# islands' (25 to 29: 7936 in the second word) and the points of the
# fields the road has landed on: Elna's (1), Kardo's and Selim's (3, 5, 6,
# 9 and 10: 820 in the first word), Norn's and Vaska's (12, 14 and 15:
# 26624 in the first word) and Tiol's and Garm's (17, 19 and 20: 13 in the
# second).
p3_visited=27445,7949,0
p3_story p3_01_letter 1077
mh_expect p3_01_letter map 1
mh_expect p3_01_letter message -
mh_expect p3_01_letter hensu.kVisitedBits "$p3_visited"
mh_expect p3_01_letter player_cell 39,41
road_steps p3_01_letter 113 2 1 1 1 1 1 0 0 0
p3_save p3_01_letter

# The lighthouse: over the sea to Luka Island's landing stage, up the
# path through the woods to the lighthouse on the northern cape, where
# the keeper tells of the Mist Serpent (formation 268), fought by Auto;
# the keeper's gift, the Lighthouse Lamp, ends "The Lighthouse of Luka
# Island"; a cell back down writes the continue save. On the road's
# records the party comes with the hero at 51 HP of 175, and the Serpent
# beats it twice (each time "Retry this battle from the beginning") before
# the third fight is won.
p3_story p3_02_lighthouse 5911
mh_expect p3_02_lighthouse gamPha 13
mh_expect p3_02_lighthouse map 25
mh_expect p3_02_lighthouse message -
road_steps p3_02_lighthouse 113 2 2 1 1 1 1 0 0 0
p3_save p3_02_lighthouse

# The spring: over the sea to Milo Island's pier, up through the cave
# mouth into the west hall and along the passage to the east hall, where
# the bats meet the party (fought by Auto); the step that battle cut short
# finished (its three frames), up the east hall's narrow way into the
# inner cave and along to the spring's stone by the pool. The Fang King
# and its hounds (formation 269) rise, fought by Auto; the water is drawn
# ("The Spring of Milo Island" done); a cell back down writes the
# continue save. On the road's records the hero comes from the lighthouse
# at 23 HP and leaves the bats' battle so: a Rare Herb from the menu's
# items on him after that battle, and the Fang King is beaten at the first
# fight.
p3_story p3_03_spring 4483
mh_expect p3_03_spring gamPha 13
mh_expect p3_03_spring map 26
mh_expect p3_03_spring message -
road_steps p3_03_spring 113 2 2 2 1 1 1 0 0 0
p3_save p3_03_spring

# The wind: over the sea to Sora Island's pier, up the lane through the
# hamlet, west along the path below the cliff and up its stairs onto the
# plateau, east along the plateau's path and up the upper cliff's stairs
# to the summit, west to the ring of standing stones and up to the wind
# stone's pedestal: the wind lets the hand take the stone ("The Wind of
# Sora Island" done); a cell back down writes the continue save.
p3_story p3_04_wind 1882
mh_expect p3_04_wind gamPha 13
mh_expect p3_04_wind map 27
mh_expect p3_04_wind message -
road_steps p3_04_wind 113 2 2 2 2 1 1 0 0 0
p3_save p3_04_wind

# The growth walks. The story's ways on Sora, Peto and Yuno keep to the
# paths, where no monster comes, so the party grows on the islands' own
# areas by automatic battle. Each walk begins with the rest at home: the
# HUD's map button and "Yes", Base Island's town and "Move", "Return
# home", a step down and one right beside the butler, whose words rest the
# party; the town face's way out to the destination screen and the
# island's pier. From there up the island's path into its area and to and
# fro along one row of it; each monster met is fought by the cockpit's
# Auto button, tapped once the hero's turn has come, and the results are
# read with the decide key until the field is back. A walk ends after as
# many battles as the area's walks hold at the party's level (see
# docs/balance.md, "The road: leg 3"), sooner if a member is under 40 % of
# his HP or the walk's level is reached, with a step that writes the
# continue save. The keys files were made by playing so.

# p3_05 to p3_07e: Sora Island, from the pier up the lane and the cliff's
# stairs to the plateau, a step east off its path (26, 24), to and fro
# east along the row. The party comes at 25 and takes six walks to reach
# 27; each plays its own keys, fitted live (tools/fit/runs/p3_walk.py),
# and ends once a battle leaves both members at its level.
p3_walk_rows <<'WALKS'
p3_05_sora_walk 4777 27 25 p3_05_sora_walk
p3_06_sora_walk 3416 27 25 p3_06_sora_walk
p3_07_sora_walk 3425 27 26 p3_07_sora_walk
p3_07e_sora_walk 3414 27 26 p3_07e_sora_walk
p3_07f_sora_walk 5707 27 27,26 p3_07f_sora_walk
p3_07g_sora_walk 3443 27 27 p3_07g_sora_walk
WALKS

# The seed: over the sea to Peto Island's plank pier, straight up the lane
# between the fields and the pasture and on through the woods to the old
# tree on the northern hill, whose shoot gives up its glowing seed ("The
# Seed of Peto Island" done); a cell back down writes the continue save.
p3_story p3_08_seed 1579
mh_expect p3_08_seed gamPha 13
mh_expect p3_08_seed map 28
mh_expect p3_08_seed message -
road_steps p3_08_seed 113 2 2 2 2 2 1 0 0 0
p3_save p3_08_seed

# p3_09 to p3_11f: Peto Island, from the pier up the lane into the woods
# below the old tree's hill (28, 12), to and fro east along the row: five
# walks bring the party from 27 to 29, each ended as Sora's are.
p3_walk_rows <<'WALKS'
p3_09_peto_walk 3999 28 27 p3_09_peto_walk
p3_10_peto_walk 3999 28 27 p3_10_peto_walk
p3_11_peto_walk 4046 28 28,27 p3_11_peto_walk
p3_11b_peto_walk 9350 28 29,28 p3_11b_peto_walk
p3_11f_peto_walk 3232 28 29 p3_11f_peto_walk
WALKS

# The prayer: over the sea to Yuno Island's pier, up onto the landing
# shelf, east and up the way into the east grotto, west along the passage
# and up the narrow climb into the guardian's hall, to the shrine: the
# prayer is offered ("The Prayer of Yuno Island" done) and, the five
# treasures held, "The Five Treasures" begins; a cell back down writes
# the continue save. On the road's records a monster meets the party in
# the east grotto (fought by Auto).
p3_story p3_12_prayer 2309
mh_expect p3_12_prayer gamPha 13
mh_expect p3_12_prayer map 29
mh_expect p3_12_prayer message -
road_steps p3_12_prayer 113 2 2 2 2 2 2 1 0 0
p3_save p3_12_prayer

# p3_13 to p3_14c: Yuno Island, from the pier up onto the shelf and into
# the east grotto, to and fro west along the passage's row (32, 23): a
# walk at 29 and three of p3_14's keys to 30.
p3_walks p3_13_yuno_walk 3206 29 29
p3_walk_rows <<'WALKS'
p3_14_yuno_walk 3206 29 29 p3_14_yuno_walk
p3_14b_yuno_walk 3206 29 29 p3_14b_yuno_walk
p3_14c_yuno_walk 4894 29 30 p3_14c_yuno_walk
WALKS

# The treasures: over the sea to Base Island's town and "Go to the Guild":
# at the counter, Emile fits the five treasures into the lamp ("The Five
# Treasures" done, "The Mist-Clearing Lamp" begun); a cell back down
# writes the continue save.
p3_story p3_15_treasures 1966
mh_expect p3_15_treasures gamPha 13
mh_expect p3_15_treasures map 1
mh_expect p3_15_treasures message -
road_steps p3_15_treasures 113 2 2 2 2 2 2 2 1 0
p3_save p3_15_treasures

# The lamp: from the guild over the sea to Luka Island and up to the
# lighthouse as the keeper's first visit went; he lights the lamp in the
# lighthouse's fire ("The Mist-Clearing Lamp" done, "The Domain's
# Entrance" begun); a cell back down writes the continue save.
p3_story p3_16_lamp 2040
mh_expect p3_16_lamp gamPha 13
mh_expect p3_16_lamp map 25
mh_expect p3_16_lamp message -
road_steps p3_16_lamp 113 2 2 2 2 2 2 2 2 1
p3_save p3_16_lamp

# The way back: from the lighthouse over the sea to Base Island's town and
# "Go to the Guild"; a cell up towards the counter and one back down write
# the continue save where the fourth leg's first run starts (39, 41).
p3_story p3_17_guild 1466
mh_expect p3_17_guild gamPha 13
mh_expect p3_17_guild map 1
mh_expect p3_17_guild message -
mh_expect p3_17_guild player_cell 39,41
road_steps p3_17_guild 113 2 2 2 2 2 2 2 2 1
p3_save p3_17_guild
# The records handed on to the next leg (road/lib_road.sh's road_run).
rm -rf "$work/road.data"
cp -r "$mh_data_from" "$work/road.data"
road_last="$mh_data_note"
