#!/usr/bin/env bash
# Sailing home to Base Island: a new game's opening, the HUD's map button
# and "Yes", two taps on the base town's mark and "Move", then two taps on
# the town face's "Go to the Guild". The party comes ashore on Base Island
# at the guild's counter facing the receptionist; coming ashore refreshed
# the request board (its counter moved on from 0). The decide key talks to
# her and takes "Show me the board": the board opens (a new hunter has no
# hunter experience yet, so no hunts are drawn for it). A last run takes
# the town face's "Visit the Tavern" instead: the party stands at the
# tavern's bar.
set -euo pipefail
source "$(dirname "$0")/lib.sh"
mh_init "$@"

values=hensu.kShopRequest,hensu.kBoardRefresh,hensu.kLogicalMap,hensu.kHunts,chr.0

tap() {
  echo "$1 touch down 0 $2 $3"
  echo "$(($1 + 2)) touch up 0 $2 $3"
}
ashore() {  # the way to the town face, then its entry at ($1, $2), twice
  tap 620 918 137
  tap 750 670 362
  tap 950 455 505
  tap 970 455 505
  tap 1000 670 362
  tap 1120 "$1" "$2"
  tap 1140 "$1" "$2"
}

{
  mh_new_game_input
  mh_opening_input
  ashore 288 132
  for f in 1400 1440 1480 1520 1560 1640; do
    echo "$f key down a"
    echo "$((f + 2)) key up a"
  done
} >"$work/guild.in"
{
  mh_new_game_input
  mh_opening_input
  ashore 616 250
} >"$work/tavern.in"

# Ashore at the guild's counter, the board refreshed once.
mh_run ashore 1360 "$work/guild.in" --dump-values "$values"
mh_expect ashore gamPha 13
mh_expect ashore map 1
mh_expect ashore player_cell 39,40
mh_expect ashore hensu.kLogicalMap 37
mh_expect ashore hensu.kBoardRefresh 1

# The receptionist's board is open over the field.
mh_run board 1700 "$work/guild.in" --dump-values "$values"
mh_expect board hensu.kShopRequest 6
mh_expect board map 1
mh_expect board player_cell 39,40

# The tavern's entry lands at its bar.
mh_run tavern 1360 "$work/tavern.in" --dump-values "$values"
mh_expect tavern map 1
mh_expect tavern player_cell 34,17
mh_expect tavern hensu.kLogicalMap 39
mh_done
