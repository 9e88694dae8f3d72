#!/usr/bin/env bash
# A first battle end to end on the headless game, with the keys a player
# uses: New Game, the opening talked through, the town crossed into the
# meadows as in the first session; down into the tall grass and along it
# until monsters appear; the battle fought from the cockpit with the decide
# key (attack, then the target the cursor offers) until it is won, the
# results confirmed with the same key; the party is back on the meadows on
# the cell where the monsters appeared, with the battle's experience. The
# won battle's report is the same whenever the session is played again.
set -euo pipefail
source "$(dirname "$0")/lib.sh"
mh_init "$@"

values=hensu.kLogicalMap,hensu.kLevel,hensu.kTotalExp,hensu.kExpToNext,chr.0

# The decide key every 20 frames: attack, the target, the victory and the
# results.
mh_first_battle_input >"$work/play.in"

# The step that meets the monsters: on the field, in the tall grass.
mh_run meet 2000 "$work/play.in" --dump-values "$values"
mh_expect meet gamPha 13
mh_expect meet map 4
cell=$(mh_field meet player_cell)

# In the battle.
mh_run fight 2300 "$work/play.in" --dump-values "$values"
mh_expect fight gamPha 34
[ "$(mh_field fight hensu.kTotalExp)" = "$(mh_field meet hensu.kTotalExp)" ] ||
  { echo "FAIL: fight: experience changed before the battle was won"; exit 1; }

# Won: back on the same map and cell, with experience gained.
mh_run won 3200 "$work/play.in" --dump-values "$values"
mh_expect won gamPha 13
mh_expect won map 4
mh_expect won player_cell "$cell"
mh_expect won mnuFlg 0
[ "$(mh_field won hensu.kTotalExp)" != "$(mh_field meet hensu.kTotalExp)" ] ||
  { echo "FAIL: won: no experience gained"; cat "$work/won"; exit 1; }

# The same session again gives the same report, byte for byte.
cp "$work/won" "$work/won.first"
mh_play won 3200 "$work/play.in" --dump-values "$values"
cmp -s "$work/won.first" "$work/won" || { echo "FAIL: a second run differs"; diff "$work/won.first" "$work/won"; exit 1; }
mh_done
