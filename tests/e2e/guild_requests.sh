#!/usr/bin/env bash
# Every guild request, taken on, done and reported, on the headless game
# with a player's keys, in short runs that each start a new game with the
# story set where the request's task is done (--story), the request taken
# on as the board takes it on (--quest), what an earlier run of the same
# request left (the flag its task writes: --flag), the party at a level
# for the island (--party, --level), carried to the cell below the one the
# run talks to (--warp). Each run faces up and reads the words through
# with the decide key; the report leaves the request done (state 2).
# - 0 the clerk in Elna's town (the cave's master beaten), 1 the
#   receptionist on Base Island (Kardo Island reached), 3 and 4 Selim's
#   researcher and archaeologist, 6 Norn's lighthouse keeper, 7 Norn's
#   fisherman hands over the crates and the captain on Base Island's pier
#   takes them back;
# - 8 Vaska's acolyte, 9 the shrine maiden, 10 Tiol's western elder, 11
#   the guard at the passage, 24 the weaver asks for her boy, he is found
#   in the withered forest and goes home, and she takes the report;
# - 12 Garm's lookout, 23 the sailor's charm picked out of the grass and
#   given back, 26 Garm's blacksmith takes Sora's four lumps of ore;
# - 13 and 20 Galeos on Elna's square: the first report, then at the next
#   word the request outside the board asked in person; the second report
#   once Varga is beaten; 16 the veteran in the domain's camp;
# - 14 the flagstone of Luka's lookout lifted, the fisherman's report; 25
#   the shopkeeper's basket of five herbs;
# - 17 Sora's elder asks in person and pays once Keeper Borg of the
#   summit is down (the keeper fought by Auto at the pedestal first; see
#   docs/balance.md); 18 Peto's farmer and 19 Yuno's maiden take
#   the reports of their bosses (fought in the small islands' session);
#   27 the Clean-Up Club's four heaps;
# - 21 and 22 the blacksmiths of Elna and Kardo, with a Leather Armor and
#   a Frost in the bag.
# - the requests whose task is a count the battles keep, each hunted in a
#   run of its own whose keys were fitted live (every battle fought, by
#   Auto or, for a capture, with a gem on every turn) and saved from the
#   HUD, then reported on the loaded game: 2 the head miner (five Pouch
#   Bats in Kardo's mine; his report's records carry on to 28, ten bats in
#   Milo's outer caves, for the veteran hunter), 5 Norn's researcher (two
#   Flame Wrens caught), 15 Milo's researcher (the Megalith caught), 29
#   Peto's rancher (ten Venom Toads). The hunts land with the place the
#   destination screen would set (--warp's fourth number), which the counts
#   go by.
# The Galeos run is played twice, byte for byte.
set -euo pipefail
source "$(dirname "$0")/lib.sh"
mh_init "$@"

states=""
for q in $(seq 0 29); do states="$states${states:+,}flg.kQuestState+$q"; done
values="$states,flg.kRequestTasks+0,flg.kRequestTasks+1,flg.kRequestTasks+2,flg.kRequestTasks+3,hensu.kAcceptedQuests,chr.0"

# talk_input N: a new game, up at the one above, N pages read.
talk_input() {
  mh_new_game_input
  mh_opening_input
  mh_keys 700 up
  mh_reads 720 "$1"
}
# req NAME READS OPTION...: one run of a talk, 720 + 40 READS + 200 frames.
req() {
  local name="$1" n="$2"
  shift 2
  talk_input "$n" >"$work/$name.in"
  mh_run "$name" $((920 + 40 * n)) "$work/$name.in" --party 0,1 "$@" --dump-values "$values"
}
state() { mh_expect "$1" "flg.kQuestState+$2" "$3"; }
# hunt NAME FRAMES COUNT OPTION...: a new game playing the keys fitted live
# in tests/e2e/guild_hunts/NAME.keys (tools/fit/runs/guild_hunt.py, fed the
# same options): to and fro in the request's area, every battle fought,
# until the saved count COUNT reaches what the request asks; then the
# HUD's save button, slot 1 and "Yes". Its records are kept for the report.
# With mh_data_from set the hunt loads slot 1 of those records from the
# title instead of starting a new game.
hunts="$(dirname "$0")/guild_hunts"
hunt() {
  local name="$1" frames="$2" count="$3"
  shift 3
  mh_run "$name" "$frames" "$hunts/$name.keys" --party 0,1 "$@" --dump-values "$count,$values"
  [ -f "$work/data/savedata2" ] || { echo "FAIL: $name: slot 1's record was not written"; exit 1; }
  if [ -n "${mh_data_from:-}" ] && cmp -s "$mh_data_from/savedata2" "$work/data/savedata2"; then
    echo "FAIL: $name: slot 1 was not saved again"
    exit 1
  fi
  rm -rf "$work/$name.data"
  cp -r "$work/data" "$work/$name.data"
}
# report NAME HUNT READS OPTION...: on the records the hunt HUNT left: the
# title's Load row, slot 1 and "Yes", the party carried below the requester
# (--warp), up and READS pages read. With report_saved the HUD's save
# button, slot 1 and "Yes" follow, and the records are kept as a hunt's are.
report() { report_run "$1" "$2" "$3" 0 "${@:4}"; }
report_saved() { report_run "$1" "$2" "$3" 1 "${@:4}"; }
report_run() {
  local name="$1" from="$2" n="$3" save="$4" end
  shift 4
  end=$((420 + 40 * n))
  {
    mh_load_slot1_input
    mh_keys 400 up
    mh_reads 420 "$n"
    if [ "$save" = 1 ]; then
      printf '%s touch down 0 910 45\n%s touch up 0 910 45\n' $((end + 60)) $((end + 62))
      printf '%s touch down 0 480 455\n%s touch up 0 480 455\n' $((end + 100)) $((end + 102))
      printf '%s touch down 0 670 363\n%s touch up 0 670 363\n' $((end + 130)) $((end + 132))
    fi
  } >"$work/$name.in"
  mh_data_from="$work/$from.data" mh_data_note="the hunt's run ($from.in)" \
    mh_run "$name" $((end + 200 + 200 * save)) "$work/$name.in" "$@" --dump-values "$values"
  if [ "$save" = 1 ]; then
    cmp -s "$work/$from.data/savedata2" "$work/data/savedata2" && { echo "FAIL: $name: slot 1 was not saved again"; exit 1; }
    rm -rf "$work/$name.data"
    cp -r "$work/data" "$work/$name.data"
  fi
}

req q0 12 --story 51 --quest 0 --warp 2,29,23
state q0 0 2
req q1 12 --story 58 --quest 1 --warp 1,39,40
state q1 1 2
req q3 12 --story 70 --quest 3 --warp 9,36,23
state q3 3 2
req q4 12 --story 73 --quest 4 --warp 9,25,54
state q4 4 2
req q6 12 --story 84 --quest 6 --warp 12,86,9
state q6 6 2
req q7_crates 12 --story 81 --quest 7 --warp 12,81,9
req q7 12 --story 81 --quest 7 --flag 186,1 --warp 1,58,36
state q7 7 2
req q8 12 --story 95 --quest 8 --warp 14,38,19 --level 19
state q8 8 2
req q9 12 --story 93 --quest 9 --warp 15,22,38 --level 19
state q9 9 2
req q10 12 --story 101 --quest 10 --warp 17,18,37 --level 22
state q10 10 2
req q11 12 --story 102 --quest 11 --warp 17,53,40 --level 22
state q11 11 2
req q24_ask 8 --story 106 --quest 24 --warp 17,27,37 --level 22
mh_expect q24_ask flg.kRequestTasks+3 1
state q24_ask 24 1
req q24_found 8 --story 106 --quest 24 --flag 172,1 --warp 17,61,45 --level 22
mh_expect q24_found flg.kRequestTasks+3 2
req q24 12 --story 106 --quest 24 --flag 172,2 --warp 17,27,37 --level 22
state q24 24 2
req q12 12 --story 111 --quest 12 --warp 20,59,13 --level 25
state q12 12 2
req q23_charm 8 --story 113 --quest 23 --warp 20,57,20 --level 25
mh_expect q23_charm flg.kRequestTasks+2 1
req q23 12 --story 113 --quest 23 --flag 171,1 --warp 20,13,6 --level 25
state q23 23 2
req q26 12 --story 113 --quest 26 --flag 131,1 --flag 132,1 --flag 133,1 --flag 134,1 --warp 20,44,41 --level 25
state q26 26 2
req q13 12 --story 122 --quest 13 --warp 2,27,28 --level 30
state q13 13 2
state q13 20 1
cp "$work/q13" "$work/q13.first"
req q13 12 --story 122 --quest 13 --warp 2,27,28 --level 30
cmp -s "$work/q13.first" "$work/q13" || { echo "FAIL: a second q13 run differs"; diff "$work/q13.first" "$work/q13"; exit 1; }
req q16 12 --story 128 --quest 16 --warp 22,6,30 --level 35
state q16 16 2
req q20 12 --story 127 --quest 20 --warp 2,27,28 --level 35
state q20 20 2
req q14_stone 8 --quest 14 --warp 25,54,22 --level 30
mh_expect q14_stone flg.kRequestTasks+0 1
req q14 16 --quest 14 --flag 169,1 --warp 25,48,54 --level 30
state q14 14 2
req q25 12 --quest 25 --flag 223,1 --flag 224,1 --flag 225,1 --flag 226,1 --flag 227,1 --warp 25,40,53
state q25 25 2
req q17_ask 8 --warp 27,36,43 --level 36
state q17_ask 17 1
# Keeper Borg at the summit's pedestal, fought by Auto at the road's level
# 30 (formation 270): its fall writes the flag the report run starts from.
{
  talk_input 4
  mh_keys 1000 a left up a
  mh_reads 2400 8
} >"$work/q17_keeper.in"
mh_run q17_keeper 3000 "$work/q17_keeper.in" --party 0,1 --quest 17 --warp 27,33,5 --level 30 --dump-values "$values"
mh_expect q17_keeper flg.kRequestTasks+1 1
req q17 12 --quest 17 --flag 170,1 --warp 27,36,43 --level 36
state q17 17 2
req q18 12 --quest 18 --flag 135,1 --warp 28,19,33 --level 36
state q18 18 2
req q19 12 --quest 19 --flag 141,1 --warp 29,20,34 --level 36
state q19 19 2
req q27 12 --quest 27 --flag 144,1 --flag 145,1 --flag 147,1 --flag 174,1 --warp 29,29,34 --level 36
state q27 27 2
# 2: the Pouch Bats of the disused drift in Kardo's mine, five down; the
# head miner in the pithead hall, who says the bats that got away flew
# south (from then on they are met beyond Kardo: the sweep of Milo, 28,
# goes on from his report's records).
hunt q2_bats 14650 hensu.kMineBatsDown --quest 2 --warp 8,44,25,8 --level 20
mh_expect q2_bats hensu.kMineBatsDown 5
report_saved q2 q2_bats 10 --warp 8,18,42 --dump-values hensu.kQuestBoard+2
state q2 2 2
mh_expect q2 hensu.kQuestBoard+2 20
# 5: two Flame Wrens caught in the meadow below Norn's town wall, with
# capture gems the party is given (the bag's first row, on every turn); the
# researcher on the long street.
hunt q5_wrens 2850 hensu.kWrensCaught --quest 5 --warp 12,57,40,12 --level 16 --give 60,10
mh_expect q5_wrens hensu.kWrensCaught 2
report q5 q5_wrens 12 --warp 12,90,14
state q5 5 2
# 15: the Megalith of the phantom's hollow in Milo's inner cave, caught;
# the researcher by the east hall's pool.
hunt q15_megalith 2000 hensu.kMegalithsCaught --quest 15 --warp 26,32,4,48 --level 32 --give 60,10
mh_expect q15_megalith hensu.kMegalithsCaught 1
report q15 q15_megalith 16 --warp 26,34,23
state q15 15 2
# 28: the Pouch Bats in Milo's outer caves, on the head miner's report's
# records, ten down; the veteran hunter on the shelf.
mh_data_from="$work/q2.data" mh_data_note="the head miner's report (q2.in)" \
  hunt q28_bats 20600 hensu.kMiloBatsDown --quest 28 --warp 26,10,21,48 --level 32
mh_expect q28_bats hensu.kMiloBatsDown 10
report q28 q28_bats 12 --warp 26,20,32
state q28 28 2
# 29: the Venom Toads of Peto's pasture, ten down; the rancher at his door.
hunt q29_toads 7640 hensu.kPetoToadsDown --quest 29 --warp 28,38,18,50 --level 36
mh_expect q29_toads hensu.kPetoToadsDown 10
report q29 q29_toads 12 --warp 28,37,33
state q29 29 2
req q21 12 --quest 21 --give 261,1 --warp 2,44,10
state q21 21 2
req q22 12 --story 58 --quest 22 --give 395,1 --warp 6,37,83 --level 11
state q22 22 2
mh_done
