#!/usr/bin/env bash
# Continue end to end on the headless game: a session walks in the town (or,
# carried by --warp, in the meadows) and rests, which writes the continue
# save; it ends there. The next session taps Continue on the title and must
# come back on the same field, the same cell and facing, and stay there
# once the field runs (a standable continue cell is kept).
set -euo pipefail
source "$(dirname "$0")/lib.sh"
mh_init "$@"

values=hensu.kContinueX,hensu.kContinueY,hensu.kContinueFacing,chr.0,chr.1

# The title after a saved session: the first tap shows the rows, a tap on
# Continue (the first row) loads the continue save.
cat >"$work/continue.txt" <<'IN'
75 touch down 0 480 320
76 touch up 0 480 320
85 touch down 0 160 430
86 touch up 0 160 430
IN

# leave NAME FRAMES [OPTION...] EVENTS...: a new game, the opening talked
# through, the events; the records it leaves are kept in $work/NAME.data.
leave() {
  local name="$1" frames="$2" opt="$3"
  shift 3
  { mh_new_game_input; mh_opening_input 460; printf '%s\n' "$@"; } >"$work/$name.in"
  # shellcheck disable=SC2086
  mh_run "$name" "$frames" "$work/$name.in" $opt --dump-values "$values"
  rm -rf "$work/$name.data"
  cp -r "$work/data" "$work/$name.data"
}

# back NAME FROM: Continue on the records of the session FROM, 300 frames.
back() {
  mh_data_from="$work/$2.data" mh_data_note="$2" mh_run "$1" 300 "$work/continue.txt" --dump-values "$values"
}

# The town: three cells left of the opening's place, then rest.
leave town 640 "" "560 key down left" "575 key up left"
mh_expect town map 2
mh_expect town player_cell 28,27
mh_expect town hensu.kContinueX 1680
back town_back town
mh_expect town_back gamPha 13
mh_expect town_back map 2
mh_expect town_back player_cell 28,27
mh_expect town_back hensu.kContinueFacing 2

# The meadows: carried to the river path, three cells right, then rest.
leave meadows 650 "--warp 4,10,27" "560 key down right" "575 key up right"
mh_expect meadows map 4
mh_expect meadows player_cell 13,27
back meadows_back meadows
mh_expect meadows_back gamPha 13
mh_expect meadows_back map 4
mh_expect meadows_back player_cell 13,27
mh_done
