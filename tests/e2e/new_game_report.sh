#!/usr/bin/env bash
# New Game into the start town end to end on the headless game: the title
# keys start a new game, the map loads and the hero stands in the guild
# bunkhouse while the opening scene talks; the report names the map and the
# hero's cell, and two runs of the same input give the same report (the
# first is the reference session).
set -euo pipefail
source "$(dirname "$0")/lib.sh"
mh_init "$@"

{
  mh_new_game_input
  printf '250 key down left\n280 key up left\n'
} >"$work/in.txt"
mh_run a 300 "$work/in.txt"
mh_play b 300 "$work/in.txt"
cmp -s "$work/a" "$work/b" || { echo "FAIL: two runs of the same input differ"; diff "$work/a" "$work/b"; exit 1; }
mh_expect a gamPha 13
mh_expect a map 2
# The opening scene holds the hero: the arrow key does not move him.
mh_expect a player_cell 31,27
mh_done
