#!/usr/bin/env bash
# Saving and loading end to end on the headless game, with the record files
# kept between two runs: run A starts a new game, walks two cells left and
# saves to data slot 1 through the HUD's save button (a tap on the card's
# button, then on "Save"); run B, on the same data folder, loads slot 1 from
# the title's Load row and stands where A saved. A played twice gives the
# same report byte for byte.
set -euo pipefail
source "$(dirname "$0")/lib.sh"
mh_init "$@"

values=hensu.kEnergyPool,flg.kItemsOwned

# play NAME FRAMES DATA: one run on the data folder DATA, checked against its reference.
play() {
  local name="$1" frames="$2" data="$3"
  "$bin" --headless --unpaced --assets "$assets" --frames "$frames" --seed 7 --lang en --data "$data" \
    --input "$work/$name.in" --dump "$work/$name.dump" --dump-values "$values" 2>/dev/null
  {
    echo "# murok-hunters --headless --unpaced --frames $frames --seed 7 --lang en --input $name.in --dump $name.dump --dump-values $values"
    cat "$work/$name.in"
  } >"$work/$name.ref-in"
  mh_check_ref "$name.in" "$work/$name.ref-in"
  mh_check_ref "$name.dump" "$work/$name.dump"
}

{
  mh_new_game_input
  mh_opening_input
  cat <<'IN'
680 key down left
686 key up left
720 touch down 0 910 45
722 touch up 0 910 45
760 touch down 0 480 455
762 touch up 0 480 455
790 touch down 0 670 363
792 touch up 0 670 363
IN
} >"$work/save.in"

# A: the save screen shows the saved message over the field (the menu stack holds it).
rm -rf "$work/data"
play save 820 "$work/data"
mh_expect save.dump gamPha 13
mh_expect save.dump menu_depth 1
mh_expect save.dump player_cell 29,27
[ -f "$work/data/savedata2" ] || { echo "FAIL: slot 1's record was not written"; exit 1; }
[ -f "$work/data/savedata5" ] || { echo "FAIL: the continue copy was not written"; exit 1; }

# A again on a fresh folder: the same report.
cp "$work/save.dump" "$work/save.first"
rm -rf "$work/data2"
"$bin" --headless --unpaced --assets "$assets" --frames 820 --seed 7 --lang en --data "$work/data2" \
  --input "$work/save.in" --dump "$work/save.again" --dump-values "$values" 2>/dev/null
cmp -s "$work/save.first" "$work/save.again" || { echo "FAIL: two runs of A differ"; diff "$work/save.first" "$work/save.again"; exit 1; }

# B: the title's Load row, the card's button, "Load".
mh_load_slot1_input >"$work/load.in"
play load 300 "$work/data"
mh_expect load.dump gamPha 13
mh_expect load.dump menu_depth 0
for f in map player_cell hensu.kEnergyPool flg.kItemsOwned; do
  mh_expect load.dump "$f" "$(mh_field save.dump "$f")"
done
mh_done
