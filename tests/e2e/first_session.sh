#!/usr/bin/env bash
# A new player's first session end to end on the headless game: New Game,
# the opening talked through, up to the town's main road and along it east
# through the gate into the meadows, where the party arrives on the path
# and rests (the continue save); the session ends. The next session taps Continue on the
# title and is back on the same meadows cell.
set -euo pipefail
source "$(dirname "$0")/lib.sh"
mh_init "$@"

values=hensu.kLogicalMap,hensu.kContinueX,hensu.kContinueY,chr.0

{
  mh_new_game_input
  mh_opening_input
  cat <<'IN'
600 key down up
611 key up up
620 key down right
760 key up right
IN
} >"$work/play.in"
mh_run play 900 "$work/play.in" --dump-values "$values"
mh_expect play gamPha 13
mh_expect play map 4
mh_expect play player_cell 1,27
mh_expect play hensu.kContinueX 60
mh_expect play hensu.kContinueY 1620
rm -rf "$work/play.data"
cp -r "$work/data" "$work/play.data"

# Continue: the first tap shows the rows, a tap on Continue loads the save.
cat >"$work/back.in" <<'IN'
75 touch down 0 480 320
76 touch up 0 480 320
85 touch down 0 160 430
86 touch up 0 160 430
IN
mh_data_from="$work/play.data" mh_data_note=play mh_run back 300 "$work/back.in" --dump-values "$values"
mh_expect back gamPha 13
mh_expect back map 4
mh_expect back player_cell 1,27
mh_done
