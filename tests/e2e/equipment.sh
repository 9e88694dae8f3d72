#!/usr/bin/env bash
# The equipment screen end to end on the headless game: New Game, the
# opening scene talked through, the Menu key, the cursor onto entry 1 and
# decide; the weapon slot's list, the take-off row decided (the sword goes
# back to the stock), then Back to the grid and Back to the field. Two runs
# give the same report byte for byte.
set -euo pipefail
source "$(dirname "$0")/lib.sh"
mh_init "$@"

values=hensu.kEquipPlace0,hensu.kWeaponStock+0,hensu.kWeaponStock+1

{
  mh_new_game_input
  mh_opening_input
} >"$work/base.txt"

# run NAME FRAMES EVENTS...: the base input plus the events, dumped to NAME.
run() {
  local name="$1" frames="$2"
  shift 2
  { cat "$work/base.txt"; printf '%s\n' "$@"; } >"$work/$name.in"
  mh_run "$name" "$frames" "$work/$name.in" --dump-values "$values"
}

open=("600 key down menu" "602 key up menu" "640 key down right" "641 key up right" "650 key down a" "651 key up a")

# The screen is open over the field: one level on the menu stack.
run top 700 "${open[@]}"
mh_expect top gamPha 13
mh_expect top menu_depth 1

# The weapon list, its take-off row decided, then Back twice: the field again
# with the weapon off and in the stock.
run off 900 "${open[@]}" "690 key down a" "691 key up a" "730 key down a" "731 key up a" \
  "780 key down escape" "782 key up escape" "830 key down escape" "832 key up escape"
mh_expect off menu_depth 0
[ "$(mh_field top hensu.kEquipPlace0)" != "$(mh_field off hensu.kEquipPlace0)" ] || {
  echo "FAIL: the weapon is still worn"
  cat "$work/off"
  exit 1
}

# The same session again: the same report.
cp "$work/off" "$work/off.first"
mh_play off.again 900 "$work/off.in" --dump-values "$values"
cmp -s "$work/off.first" "$work/off.again" || { echo "FAIL: two runs differ"; diff "$work/off.first" "$work/off.again"; exit 1; }
mh_done
