#!/usr/bin/env bash
# Two of the optional bosses, each met where it lives, on the headless game
# with a player's keys: a new game carried to the cell below the boss
# (--warp) with the party at the level the road brings it to there (--party,
# --level), a turn up to face it, its words read with the decide key, the
# battle fought by the cockpit's Auto button and the words after it read.
# - Moby the Bandit and his two bats in the ash of Garm Island's west flank
#   (formation 262, level 25): the victory writes flag 194 and the
#   character list, made again, leaves him out (character 13 is then the
#   warp marker); a later visit with the flag written finds him gone.
# - The Mountain Sage among the crystals of the Umbra Domain's east gallery
#   (formation 264, level 35): flag 195, and character 4 is then the Galaxy
#   Roc's nest.
set -euo pipefail
source "$(dirname "$0")/lib.sh"
mh_init "$@"

values="chr.0,chr.4,chr.13,hensu.kAcceptedQuests"

# boss NAME FIELD,X,Y LEVEL: one talk fought by Auto, 3600 frames.
boss() {
  local name="$1" at="$2" level="$3"
  {
    mh_talk_input 4
    mh_keys 1000 a left up a
    mh_reads 2400 8
  } >"$work/$name.in"
  mh_run "$name" 3600 "$work/$name.in" --party 0,1 --level "$level" --warp "$at" --dump-values "$values"
}

boss moby 20,21,22 25
mh_expect moby chr.13 36,55
boss sage 23,59,6 35
mh_expect sage chr.4 62,15

# Garm Island again with Moby beaten: the list leaves him out from the start.
{
  mh_new_game_input
  mh_opening_input
  mh_keys 700 up
} >"$work/moby_gone.in"
mh_run moby_gone 900 "$work/moby_gone.in" --party 0,1 --level 25 --flag 194,1 --warp 20,21,22 --dump-values "$values"
mh_expect moby_gone chr.13 36,55
mh_done
