#!/usr/bin/env bash
# Base Island's arena from a new game: the opening talked through, the
# party carried to the ring's gate (--warp 1,51,21, below the arena's
# master), the up key turns the hero to him and the decide key talks. His
# first words offer the easy course; its first choice takes it, and the
# first round begins under the arena's rule (flag 142 at 2). The lone
# level-1 hero is beaten: the game-over screen of an arena round offers
# "Quit the battle" instead of the title; a tap on it, the decide key, then
# "Yes" over the preset "No". The master's words go on after the battle:
# the series ended before its last round (flag 38 at 1), so there is no
# prize, the arena's rule is cleared, and the party stands at the ring's
# gate, free. Two runs of the same input give the same report.
set -euo pipefail
source "$(dirname "$0")/lib.sh"
mh_init "$@"

values=flg.kGameOverChoice,flg.kNextArenaFight,hensu.kArenaCourse,chr.0

{
  mh_new_game_input
  mh_opening_input
  echo "620 key down up"
  echo "624 key up up"
  for f in $(seq 660 30 1440); do
    echo "$f key down a"
    echo "$((f + 2)) key up a"
  done
  echo "1600 touch down 0 480 428"
  echo "1602 touch up 0 480 428"
  mh_keys 1640 a
  mh_keys 1700 up a
  for f in $(seq 1800 30 1860); do
    echo "$f key down a"
    echo "$((f + 2)) key up a"
  done
} >"$work/play.in"

mh_run offer 700 "$work/play.in" --warp 1,51,21 --dump-values "$values"
mh_expect offer map 1
mh_expect offer player_cell 51,21
mh_expect offer flg.kGameOverChoice 0

mh_run round 1200 "$work/play.in" --warp 1,51,21 --dump-values "$values"
mh_expect round gamPha 34
mh_expect round flg.kGameOverChoice 2
mh_expect round hensu.kArenaCourse 0

mh_run over 1560 "$work/play.in" --warp 1,51,21 --dump-values "$values"
mh_expect over gamPha 39
mh_expect over flg.kNextArenaFight 1

mh_run back 1960 "$work/play.in" --warp 1,51,21 --dump-values "$values"
mh_expect back gamPha 13
mh_expect back map 1
mh_expect back message -
mh_expect back player_cell 51,21
mh_expect back flg.kGameOverChoice 0
mh_expect back flg.kNextArenaFight 1

cp "$work/back" "$work/first"
mh_play back 1960 "$work/play.in" --warp 1,51,21 --dump-values "$values"
cmp -s "$work/first" "$work/back" || { echo "FAIL: two runs of the same input differ"; exit 1; }
mh_done
