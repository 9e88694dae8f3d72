#!/usr/bin/env bash
# The system menu end to end on the headless game, reached as a player does:
# the Menu key, the grid's System icon. Run A walks two cells left and saves
# to data slot 3 (Save icon, the third page tab, the card's button, "Save",
# the message closed, Back to the icons, where Load now opens the load
# screen). Run B, on the records A left,
# starts a new game at the start cell and loads slot 3 through the Load
# icon: the party stands where A saved and the menu is closed. Run C opens
# the Record icon; run D answers the Title icon's question with "Return to
# the title" and comes back to the title. A played twice gives the same
# report byte for byte.
set -euo pipefail
source "$(dirname "$0")/lib.sh"
mh_init "$@"

# The grid's System icon (the third of the second row), then an icon of
# the system menu's row: Save, Load, Record, Option, Title.
system_icon() { echo "$1 touch down 0 400 339"; echo "$(($1 + 2)) touch up 0 400 339"; }
tap() { echo "$1 touch down 0 $2 $3"; echo "$(($1 + 2)) touch up 0 $2 $3"; }
open_system() {
  echo "$1 key down menu"
  echo "$(($1 + 2)) key up menu"
  system_icon "$(($1 + 40))"
}

{
  mh_new_game_input
  mh_opening_input
} >"$work/base.txt"

run() {
  local name="$1" frames="$2"
  shift 2
  { cat "$work/base.txt"; printf '%s\n' "$@"; } >"$work/$name.in"
  mh_run "$name" "$frames" "$work/$name.in"
}

# A: two cells left, then Menu, System, Save; slot 3's tab, its card, "Save";
# the message closes with a tap and Back returns to the icons; Load opens.
mapfile -t save_a < <(
  echo "680 key down left"
  echo "686 key up left"
  open_system 700
  tap 780 150 240   # Save
  tap 810 480 97    # the third page tab
  tap 860 480 455   # the card's button
  tap 890 670 363   # "Save"
  tap 930 480 320   # the message closes
  echo "960 key down escape"
  echo "962 key up escape"
  tap 980 310 270   # Load: enabled now that a slot holds a game
)
run save 1000 "${save_a[@]}"
mh_expect save menu_depth 2
mh_expect save player_cell 29,27
mh_expect save map 2

# A again: the same report byte for byte (mh_run starts on a fresh folder).
cp "$work/save" "$work/save.first"
run save 1000 "${save_a[@]}"
cmp -s "$work/save.first" "$work/save" || { echo "FAIL: two runs of A differ"; exit 1; }

# B: on A's records, a new game at the start cell; Menu, System, Load; slot
# 3's tab, its card, "Load". The party is where A saved; no menu is left.
cp -r "$work/data" "$work/data_a"
mh_data_from="$work/data_a"
mh_data_note="run A (save)"
mapfile -t load_b < <(
  open_system 680
  tap 760 310 270   # Load
  tap 790 480 97
  tap 840 480 455
  tap 870 670 363   # "Load"
)
run load 1000 "${load_b[@]}"
unset mh_data_from mh_data_note
mh_expect load menu_depth 0
mh_expect load gamPha 13
for f in map player_cell; do
  mh_expect load "$f" "$(mh_field save "$f")"
done

# C: the Record icon shows the statistics screen above the system menu.
mapfile -t record_c < <(open_system 680; tap 760 470 240)
run record 800 "${record_c[@]}"
mh_expect record menu_depth 2

# D: the Title icon, then "Return to the title": the fade, then the title.
mapfile -t title_d < <(open_system 680; tap 760 790 240; tap 790 670 363)
run title 900 "${title_d[@]}"
mh_expect title menu_depth 0
mh_expect title gamPha 7
mh_done
