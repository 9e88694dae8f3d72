#!/usr/bin/env bash
# Base Island's arena won through, on the headless game with a player's
# keys: a new game with the hero and Mina at level 16 (--party, --level),
# carried below the arena's master at the ring's gate (--warp 1,51,21). The
# up key turns the hero to him; his offer of the easy course is read and
# its first choice taken, and the first round begins under the arena's
# rule. The first battle's lesson is tapped away; from then on the same
# three keys come every 30 frames: left and up put the cockpit's cursor on
# Auto and the decide key takes it, so every member's turn is fought by
# automatic battle; the same keys read the results, and at the question
# between the rounds ("Do you want to go on to the next battle?") left
# moves to "Do" and the decide key answers it. The tenth round won, the
# series is over (flag 38 stays 0), the master hands over the easy
# course's prize (three Restore Potions (M), two Fine Capture Gems) and
# opens the normal course; the party stands free at the ring's gate. The
# last report is played twice, byte for byte.
set -euo pipefail
source "$(dirname "$0")/lib.sh"
mh_init "$@"

values=flg.kNextArenaFight,flg.kGameOverChoice,hensu.kArenaCourse,flg.kItemsOwned+7,flg.kItemsOwned+39,hensu.kLevel,chr.0

{
  mh_new_game_input
  mh_opening_input
  mh_keys 620 up
  for f in $(seq 660 30 870); do
    echo "$f key down a"
    echo "$((f + 2)) key up a"
  done
  for f in 1220 1260 1300 1340; do
    echo "$f touch down 0 480 320"
    echo "$((f + 2)) touch up 0 480 320"
  done
  for f in $(seq 1400 30 5840); do
    echo "$f key down left"
    echo "$((f + 1)) key up left"
    echo "$((f + 4)) key down up"
    echo "$((f + 5)) key up up"
    echo "$((f + 8)) key down a"
    echo "$((f + 10)) key up a"
  done
} >"$work/play.in"

opts=(--party 0,1 --level 16 --warp 1,51,21 --dump-values "$values")

# The first round under way, the arena's rule in force.
mh_run round 1500 "$work/play.in" "${opts[@]}"
mh_expect round gamPha 34
mh_expect round hensu.kArenaCourse 0
mh_expect round flg.kGameOverChoice 2

# Won through: the master's prize and the normal course opened.
mh_run prize 5760 "$work/play.in" "${opts[@]}"
mh_expect prize gamPha 13
mh_expect prize flg.kNextArenaFight 0
mh_expect prize flg.kItemsOwned+7 3
mh_expect prize flg.kItemsOwned+39 2

mh_run won 5900 "$work/play.in" "${opts[@]}"
mh_expect won gamPha 13
mh_expect won map 1
mh_expect won player_cell 51,21
mh_expect won message -
mh_expect won flg.kNextArenaFight 0
mh_expect won flg.kGameOverChoice 0
mh_expect won flg.kItemsOwned+7 3
mh_expect won flg.kItemsOwned+39 2
cp "$work/won" "$work/won.first"
mh_play won 5900 "$work/play.in" "${opts[@]}"
cmp -s "$work/won.first" "$work/won" || { echo "FAIL: a second run differs"; diff "$work/won.first" "$work/won"; exit 1; }
mh_done
