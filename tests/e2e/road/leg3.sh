# The whole-game replay's third leg: from "The Small Islands" (step 113)
# through Luka, Milo, Sora, Peto and Yuno Islands and the lamp to "The
# Domain's Entrance" begun (step 121), the party grown from level 25 to 30,
# and back to Base Island's guild, where the fourth leg begins. Sourced
# after lib.sh and road/lib_road.sh by road/after80.sh, on the records
# Garm Island's chapter left, $mh_data_from naming them. Every run starts
# at the title, taps Continue, plays with a player's keys and taps, fights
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

# p3_continue: the title's first tap shows its rows; Continue (the first)
# loads the continue save; the field runs by frame 260. Sets $p3_f, the
# frame of the next event.
p3_continue() {
  cat <<'IN'
75 touch down 0 480 320
76 touch up 0 480 320
85 touch down 0 160 430
86 touch up 0 160 430
IN
  p3_f=260
  p3_loaded=1
}
# p3_key KEY [N]: KEY pressed N times (once unless given), 20 frames apart.
p3_key() {
  local k
  for ((k = 0; k < ${2:-1}; ++k)); do
    echo "$p3_f key down $1"
    echo "$((p3_f + 2)) key up $1"
    p3_f=$((p3_f + 20))
  done
}
# p3_reads N: the decide key N times, 40 frames apart.
p3_reads() {
  local k
  for ((k = 0; k < $1; ++k)); do
    echo "$p3_f key down a"
    echo "$((p3_f + 2)) key up a"
    p3_f=$((p3_f + 40))
  done
}
# p3_tap X Y [WAIT]: one tap, then WAIT frames (30 unless given).
p3_tap() {
  echo "$p3_f touch down 0 $1 $2"
  echo "$((p3_f + 2)) touch up 0 $1 $2"
  p3_f=$((p3_f + ${3:-30}))
}
# p3_walk "DIR:CELLS ...": each way held for its cells (the hero walks 15
# pixels a frame, a cell in 4), a short pause between the ways. The
# first step after a map is loaded takes a frame more ($p3_loaded).
p3_walk() {
  local s d n
  for s in $1; do
    d="${s%%:*}"
    n="${s##*:}"
    echo "$p3_f key down $d"
    echo "$((p3_f + 4 * n + p3_loaded)) key up $d"
    p3_f=$((p3_f + 4 * n + p3_loaded + 8))
    p3_loaded=0
  done
}
# p3_wait N: N frames with no key.
p3_wait() { p3_f=$((p3_f + $1)); }
# p3_auto_battle: the first battle's lesson tapped away page by page, then
# the cockpit's Auto button: the party's tactics fight the battle.
p3_auto_battle() {
  local k
  for k in 0 1 2 3; do p3_tap 480 320 40; done
  p3_wait 20
  p3_tap 43 255 30
}
# p3_travel X Y [town]: from the field, the HUD's map button and "Yes"
# open the destination screen (on Base Island, "town": on the town face,
# whose way out, the boots, turns to the world map); two taps choose the
# place whose pin stands at X, Y and "Move" sails.
p3_travel() {
  p3_tap 918 137 130
  p3_tap 670 362 200
  if [ "${3:-}" = town ]; then
    p3_tap 822 495 40
    p3_tap 822 495 150
  fi
  p3_tap "$1" "$2" 20
  p3_tap "$1" "$2" 50
  p3_tap 670 362 250
  p3_loaded=1
}

# p3_play REPORT: the run REPORT of the input $work/REPORT.in, to 200
# frames after its last event.
p3_play() {
  mh_run "$1" $((p3_f + 200)) "$work/$1.in" --dump-values "$p3_values"
}

# p3_walks REPORT FRAMES MAP LEVEL [KEYS]: a growth run played from its
# keys file (tests/e2e/road/REPORT.keys, or KEYS.keys): it ends on field MAP
# with both members at LEVEL (as the status screen shows it; "A,B": the
# hero at A, his companion at B).
p3_here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
p3_walks() {
  cp "$p3_here/${5:-$1}.keys" "$work/$1.in"
  mh_run "$1" "$2" "$work/$1.in" --dump-values "$p3_values"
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
{
  p3_continue
  p3_wait 40
  p3_walk "up:1"
  p3_wait 10
  p3_key up
  p3_wait 20
  p3_reads 11
  p3_wait 60
  p3_walk "down:1"
} >"$work/p3_01_letter.in"
mh_run p3_01_letter $((p3_f + 200)) "$work/p3_01_letter.in" --dump-values "$p3_values"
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
# Island"; a cell back down writes the continue save.
{
  p3_continue
  p3_travel 68 545 town
  p3_walk "left:1 up:2 left:6 up:6 left:1 up:19 left:1 up:12 left:1 up:2 left:1 up:6"
  p3_wait 20
  p3_key up
  p3_wait 20
  p3_reads 4
  p3_wait 150
  p3_auto_battle
  p3_wait 1500
  p3_reads 13
  p3_wait 100
  p3_walk "down:1"
} >"$work/p3_02_lighthouse.in"
mh_run p3_02_lighthouse $((p3_f + 200)) "$work/p3_02_lighthouse.in" --dump-values "$p3_values"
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
# continue save. On the road's records the hero comes out of the bats'
# battle at 23 HP and the Fang King beats the party
# (twice, with "Retry this battle from the beginning"): a Rare Herb from
# the menu's items on him after that battle.
{
  p3_continue
  p3_travel 546 440
  p3_walk "left:1 up:9 left:3 up:4 right:13 up:11"
  p3_wait 60
  p3_auto_battle
  p3_wait 500
  p3_reads 8
  p3_wait 60
  echo "$p3_f key down up"
  echo "$((p3_f + 3)) key up up"
  p3_wait 20
  # the menu's items: a Rare Herb on the hero
  p3_tap 918 408 70
  p3_tap 78 150 100
  p3_tap 690 250 70
  p3_tap 690 250 80
  p3_tap 393 370 80
  p3_tap 905 580 60
  p3_tap 905 580 90
  p3_tap 905 580 100
  p3_walk "up:6 left:5 up:4"
  p3_wait 30
  p3_key up
  p3_wait 20
  p3_reads 3
  p3_wait 150
  p3_auto_battle
  p3_wait 1500
  p3_reads 24
  p3_wait 100
  p3_walk "down:1"
} >"$work/p3_03_spring.in"
mh_run p3_03_spring $((p3_f + 200)) "$work/p3_03_spring.in" --dump-values "$p3_values"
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
{
  p3_continue
  p3_travel 215 420
  p3_walk "up:11 left:6 up:18 right:15 up:14 left:7 up:3"
  p3_wait 20
  p3_key up
  p3_wait 20
  p3_reads 7
  p3_wait 60
  p3_walk "down:1"
} >"$work/p3_04_wind.in"
p3_play p3_04_wind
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
{
  p3_continue
  p3_travel 316 262
  p3_walk "up:32"
  p3_wait 20
  p3_key up
  p3_wait 20
  p3_reads 5
  p3_wait 60
  p3_walk "down:1"
} >"$work/p3_08_seed.in"
p3_play p3_08_seed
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
# the continue save.
{
  p3_continue
  p3_travel 407 392
  p3_walk "up:7 right:8 up:8 left:8 up:16"
  p3_wait 20
  p3_key up
  p3_wait 20
  p3_reads 9
  p3_wait 60
  p3_walk "down:1"
} >"$work/p3_12_prayer.in"
p3_play p3_12_prayer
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

# p3_to_counter: from the title's Continue over the sea to Base Island's
# town, its "Go to the Guild" and a cell up to the counter.
p3_to_counter() {
  p3_continue
  p3_travel 455 505
  p3_tap 287 130 20
  p3_tap 287 130 280
  p3_key up
  p3_wait 20
}

# The treasures: over the sea to Base Island's town and "Go to the Guild":
# at the counter, Emile fits the five treasures into the lamp ("The Five
# Treasures" done, "The Mist-Clearing Lamp" begun); a cell back down
# writes the continue save.
{
  p3_to_counter
  p3_reads 11
  p3_wait 60
  p3_walk "down:1"
} >"$work/p3_15_treasures.in"
p3_play p3_15_treasures
mh_expect p3_15_treasures gamPha 13
mh_expect p3_15_treasures map 1
mh_expect p3_15_treasures message -
road_steps p3_15_treasures 113 2 2 2 2 2 2 2 1 0
p3_save p3_15_treasures

# The lamp: from the guild over the sea to Luka Island and up to the
# lighthouse as the keeper's first visit went; he lights the lamp in the
# lighthouse's fire ("The Mist-Clearing Lamp" done, "The Domain's
# Entrance" begun); a cell back down writes the continue save.
{
  p3_continue
  p3_travel 68 545 town
  p3_walk "left:1 up:2 left:6 up:6 left:1 up:19 left:1 up:12 left:1 up:2 left:1 up:6"
  p3_wait 20
  p3_key up
  p3_wait 20
  p3_reads 7
  p3_wait 60
  p3_walk "down:1"
} >"$work/p3_16_lamp.in"
p3_play p3_16_lamp
mh_expect p3_16_lamp gamPha 13
mh_expect p3_16_lamp map 25
mh_expect p3_16_lamp message -
road_steps p3_16_lamp 113 2 2 2 2 2 2 2 2 1
p3_save p3_16_lamp

# The way back: from the lighthouse over the sea to Base Island's town and
# "Go to the Guild"; a cell up towards the counter and one back down write
# the continue save where the fourth leg's first run starts (39, 41).
{
  p3_to_counter
  p3_walk "down:1"
} >"$work/p3_17_guild.in"
p3_play p3_17_guild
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
