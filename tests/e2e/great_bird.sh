#!/usr/bin/env bash
# The great bird, the third vehicle, end to end on the headless game with a
# player's keys: a new game whose party flies the airship (flag 193, the
# airship built) is carried below Peto Island's rancher at his door (cell
# 37, 33); a turn up to him and his words read, and he lends the great bird
# (flag 175; flag 65, it waits on the world map at cell 25, 33, facing
# left). Twelve cells west along the lane and four down to the shore west
# of the pier's root, which leads out onto the world map beside Peto
# Island's path (cell 23, 36); a cell east, two up, one east and a turn up
# to the bird, and the decide key (the ride button) boards it (the ride
# kind 5, the bird no longer waiting); three cells west over the island's
# grass and the decide key sets it down on the grass there (cell 22, 33):
# the party is on foot again and the bird waits there (flag 65, variables
# 95 and 96, facing left, character 3 on that cell). There the HUD's save
# button saves to data slot 1 (a tap on the button, on the card's button,
# then on "Save"); a session on those records loads slot 1 from the
# title's Load row: the party stands on the bird's cell and the bird waits
# there still; a cell east, a turn back west to it and the decide key
# board it again.
set -euo pipefail
source "$(dirname "$0")/lib.sh"
mh_init "$@"

values="flg.kGreatBirdLent,flg.kVehicle3State,flg.kVehicle3Facing,flg.kVehicle,hensu.kVehicle3Pos+0,hensu.kVehicle3Pos+1,hensu.kFieldMap,chr.0,chr.3"
hold() { echo "$1 key down $2"; echo "$(($1 + $3)) key up $2"; }

{
  mh_new_game_input
  mh_opening_input
  mh_keys 700 up
  mh_reads 740 10
  hold 1160 left 48
  hold 1230 down 16
  hold 1400 right 6
  hold 1430 up 12
  hold 1460 right 6
  mh_keys 1490 up
  mh_keys 1530 a
  hold 1580 left 9
  mh_keys 1630 a
} >"$work/in.txt"
{
  cat "$work/in.txt"
  cat <<'IN'
1720 touch down 0 910 45
1722 touch up 0 910 45
1760 touch down 0 480 455
1762 touch up 0 480 455
1790 touch down 0 670 363
1792 touch up 0 670 363
IN
} >"$work/save.txt"
# The title's Load row, the card's button, "Load"; then a cell east, a
# turn west and the ride button.
{
  mh_load_slot1_input
  hold 220 right 9
  mh_keys 250 left a
} >"$work/load.txt"
mh_run lent 1140 "$work/in.txt" --flag 193,1 --warp 28,37,33 --dump-values "$values"
mh_expect lent map 28
mh_expect lent flg.kGreatBirdLent 1
mh_expect lent flg.kVehicle3State 1
mh_expect lent hensu.kVehicle3Pos+0 1500
mh_expect lent hensu.kVehicle3Pos+1 1980
mh_run ashore 1390 "$work/in.txt" --flag 193,1 --warp 28,37,33 --dump-values "$values"
mh_expect ashore map 33
mh_expect ashore player_cell 23,36
mh_run aboard 1570 "$work/in.txt" --flag 193,1 --warp 28,37,33 --dump-values "$values"
mh_expect aboard flg.kVehicle 5
mh_expect aboard flg.kVehicle3State 0
mh_expect aboard player_cell 25,33
mh_run landed 1700 "$work/in.txt" --flag 193,1 --warp 28,37,33 --dump-values "$values"
mh_expect landed flg.kVehicle 0
mh_expect landed flg.kVehicle3State 1
mh_expect landed flg.kVehicle3Facing 2
mh_expect landed hensu.kVehicle3Pos+0 1320
mh_expect landed hensu.kVehicle3Pos+1 1980
mh_expect landed chr.3 22,33
mh_run saved 1820 "$work/save.txt" --flag 193,1 --warp 28,37,33 --dump-values "$values"
mh_expect saved menu_depth 1
[ -f "$work/data/savedata2" ] || { echo "FAIL: slot 1's record was not written"; exit 1; }
rm -rf "$work/saved.data"
cp -r "$work/data" "$work/saved.data"
head -n 8 "$work/load.txt" >"$work/loaded.txt"
mh_data_from="$work/saved.data" mh_data_note=saved mh_run loaded 210 "$work/loaded.txt" --dump-values "$values"
mh_expect loaded map 33
mh_expect loaded player_cell 22,33
mh_expect loaded flg.kVehicle 0
mh_expect loaded flg.kVehicle3State 1
mh_expect loaded chr.3 22,33
mh_data_from="$work/saved.data" mh_data_note=saved mh_run reboarded 320 "$work/load.txt" --dump-values "$values"
mh_expect reboarded flg.kVehicle 5
mh_expect reboarded flg.kVehicle3State 0
mh_expect reboarded player_cell 22,33
mh_done
