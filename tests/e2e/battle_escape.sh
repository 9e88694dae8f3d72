#!/usr/bin/env bash
# A battle left by retreat end to end on the headless game: the first
# battle's way into the meadows' tall grass (mh_grass_walk_input) until
# monsters appear; past the tutorial chart, the cockpit's other column
# (left), up twice to Retreat and the decide key open the retreat question
# with "Retreat" chosen, and the decide key answers it. An encounter always
# lets the party go: the field comes back on the same map and cell, with
# no experience gained and the point balance untouched. The same session
# played again gives the same report, byte for byte.
set -euo pipefail
source "$(dirname "$0")/lib.sh"
mh_init "$@"

values=hensu.kLogicalMap,hensu.kLevel,hensu.kTotalExp,hensu.kExpToNext,chr.0,points

{
  mh_new_game_input
  mh_opening_input
  mh_grass_walk_input
  # The chart page, then Retreat from the cockpit's left column, the
  # question's answer.
  mh_keys 2200 a left up up a a
} >"$work/play.in"

# On the field, in the tall grass.
mh_run meet 2000 "$work/play.in" --dump-values "$values"
mh_expect meet gamPha 13
mh_expect meet map 4
cell=$(mh_field meet player_cell)

# The retreat question is up.
mh_run asked 2295 "$work/play.in" --dump-values "$values"
mh_expect asked gamPha 34

# Retreated: the same map and cell, nothing gained.
mh_run left 2500 "$work/play.in" --dump-values "$values"
mh_expect left gamPha 13
mh_expect left map 4
mh_expect left player_cell "$cell"
mh_expect left mnuFlg 0
for v in hensu.kTotalExp hensu.kLevel hensu.kExpToNext points; do
  [ "$(mh_field left "$v")" = "$(mh_field meet "$v")" ] ||
    { echo "FAIL: left: $v changed by a retreat"; cat "$work/left"; exit 1; }
done

cp "$work/left" "$work/left.first"
mh_play left 2500 "$work/play.in" --dump-values "$values"
cmp -s "$work/left.first" "$work/left" || { echo "FAIL: a second run differs"; diff "$work/left.first" "$work/left"; exit 1; }
mh_done
