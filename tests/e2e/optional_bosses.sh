#!/usr/bin/env bash
# Two of the optional bosses, each met where it lives, on the headless game
# with a player's keys: a new game carried to the cell below the boss
# (--warp) with the party at the level the road brings it to there (--party,
# --level), a turn up to face it, its words read with the decide key, the
# first battle's lesson tapped away and the battle fought by the cockpit's
# Auto button, then the words after it read.
# - Moby the Bandit and his two bats in the ash of Garm Island's west flank
#   (formation 262, level 25): the victory writes flag 194 and his hoard's
#   moonstone is handed over.
# - The Mountain Sage among the crystals of the Umbra Domain's east gallery
#   (formation 264, level 35): flag 195 and a Giga Heal.
# A later visit with the flag written finds the boss gone: the same turn up
# and decide key start no talk (and a visit without it does).
set -euo pipefail
source "$(dirname "$0")/lib.sh"
mh_init "$@"

values="chr.0,hensu.kAcceptedQuests"

mh_tap() {
  echo "$1 touch down 0 $2 $3"
  echo "$(($1 + 2)) touch up 0 $2 $3"
}
# mh_auto_battle F: the first battle's lesson tapped away from frame F,
# then the cockpit's Auto button.
mh_auto_battle() {
  local f="$1" k
  for k in 0 40 80 120; do mh_tap $((f + k)) 480 320; done
  mh_tap $((f + 180)) 43 255
}

{
  mh_talk_input 4
  mh_auto_battle 1800
  mh_reads 4400 14
} >"$work/fight.in"
mh_talk_input 1 >"$work/visit.in"

mh_run moby 5400 "$work/fight.in" --party 0,1 --level 25 --warp 20,21,22 --dump-values "$values"
mh_expect moby gamPha 13
mh_expect moby map 20
mh_expect moby message -
mh_run sage 5400 "$work/fight.in" --party 0,1 --level 35 --warp 23,59,6 --dump-values "$values"
mh_expect sage gamPha 13
mh_expect sage map 23
mh_expect sage message -

# The visits: before the fight the bandit speaks; with flag 194 he is gone.
mh_run moby_there 900 "$work/visit.in" --party 0,1 --level 25 --warp 20,21,22 --dump-values "$values"
[ "$(mh_field moby_there message)" != - ] || { echo "FAIL: Moby the Bandit says nothing before his fight"; exit 1; }
mh_run moby_gone 900 "$work/visit.in" --party 0,1 --level 25 --flag 194,1 --warp 20,21,22 --dump-values "$values"
mh_expect moby_gone message -
mh_run sage_gone 900 "$work/visit.in" --party 0,1 --level 35 --flag 195,1 --warp 23,59,6 --dump-values "$values"
mh_expect sage_gone message -
mh_done
