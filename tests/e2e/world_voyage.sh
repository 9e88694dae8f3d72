#!/usr/bin/env bash
# The world map on the headless game with a player's keys, each run from a
# new game whose party the test host carries onto the world map (--warp
# 33,11,14: Base Island's path, two cells west of the quay) with the ship
# and the airship parked (--flag 54,1 and --flag 58,1, as the story leaves
# them once it has given them; a vehicle never left before waits where the
# world map's list puts it: the ship at the quay, the airship on Base
# Island's meadow):
# - the voyage: two cells east to the quay's end, facing the ship; the
#   decide key (the ride button) boards it; twelve cells east over the open
#   sea, six south to the shallows off Selim Island's west beach, a turn
#   east towards the beach and the decide key again: the party steps off
#   onto the sand and the ship stays where it floated; east along the path
#   to its end, the way in to Selim Island's pier (field 9);
# - the flight: a cell north and along Base Island's meadow to the airship,
#   the decide key boards it and it rises; east over the sea and north to
#   Kardo Island, and the decide key lands it on the meadow cell under the
#   party, where it stays;
# - the flight south, once Luka Island is known (--quest 14: the guild's
#   herb request marks it visited): aboard the airship as above, south
#   across the sea past Norn and Vaska Islands to Luka Island's beach,
#   down on the grass beside its path, a step onto the path and one north
#   into the way in: Luka Island's landing stage (field 25); up the stage
#   and east along the quay to its south-east corner leads back out onto
#   the world map,
#   beside the way in, where the airship waits. Without the request the way
#   in stays shut: the party stands on the path's end, still on the world
#   map.
# Each run is played twice, byte for byte.
set -euo pipefail
source "$(dirname "$0")/lib.sh"
mh_init "$@"

values="hensu.kFieldMap,chr.0,chr.1,chr.2,flg.kVehicle,flg.kShipState,flg.kAirshipState,hensu.kShipPos+0,hensu.kShipPos+1,hensu.kAirshipPos+0,hensu.kAirshipPos+1"
start=(--warp 33,11,14 --flag 54,1 --flag 58,1 --dump-values "$values")

# The voyage: to the quay, aboard, across, ashore and in.
{
  mh_new_game_input
  mh_opening_input
  cat <<'IN'
800 key down right
818 key up right
870 key down a
872 key up a
900 key down right
972 key up right
1000 key down down
1036 key up down
1060 key down right
1063 key up right
1090 key down a
1092 key up a
1130 key down right
1148 key up right
1160 key down right
1172 key up right
IN
} >"$work/voyage.in"
# Aboard at the quay: the party stands where the ship lay.
head -n -12 "$work/voyage.in" >"$work/aboard.in"
mh_run aboard 900 "$work/aboard.in" "${start[@]}"
mh_expect aboard map 33
mh_expect aboard flg.kVehicle 1
mh_expect aboard flg.kShipState 0
mh_expect aboard chr.0 14,14
# Off the ship on Selim Island's beach, the ship parked behind.
head -n -4 "$work/voyage.in" >"$work/ashore.in"
mh_run ashore 1120 "$work/ashore.in" "${start[@]}"
mh_expect ashore flg.kVehicle 0
mh_expect ashore chr.0 27,20
mh_expect ashore chr.1 26,20
mh_expect ashore flg.kShipState 1
mh_expect ashore hensu.kShipPos+0 1560
mh_expect ashore hensu.kShipPos+1 1200
# In at the path's end: Selim Island's pier.
mh_run voyage 1300 "$work/voyage.in" "${start[@]}"
mh_expect voyage map 9
mh_expect voyage chr.0 18,58
mh_run voyage 1300 "$work/voyage.in" "${start[@]}"

# The flight: to the airship, aboard, over the sea to Kardo Island, down.
{
  mh_new_game_input
  mh_opening_input
  cat <<'IN'
800 key down up
812 key up up
840 key down left
870 key up left
900 key down a
902 key up a
930 key down right
974 key up right
1000 key down up
1014 key up up
1060 key down a
1062 key up a
IN
} >"$work/flight.in"
head -n -2 "$work/flight.in" >"$work/flying.in"
mh_run flying 1040 "$work/flying.in" "${start[@]}"
mh_expect flying flg.kVehicle 2
mh_expect flying flg.kAirshipState 0
mh_expect flying chr.0 27,5
mh_run flight 1100 "$work/flight.in" "${start[@]}"
mh_expect flight flg.kVehicle 0
mh_expect flight chr.0 27,5
mh_expect flight chr.2 27,5
mh_expect flight flg.kAirshipState 1
mh_expect flight hensu.kAirshipPos+0 1620
mh_expect flight hensu.kAirshipPos+1 300
mh_run flight 1100 "$work/flight.in" "${start[@]}"

# The flight south: aboard on Base Island's meadow, down to Luka Island,
# in at its way in and out again from the corner of its quay.
{
  head -n -6 "$work/flight.in"
  cat <<'IN'
930 key down down
1018 key up down
1040 key down right
1044 key up right
1060 key down a
1062 key up a
1100 key down right
1106 key up right
1120 key down up
1126 key up up
1340 key down up
1356 key up up
1370 key down right
1394 key up right
IN
} >"$work/south.in"
head -n -8 "$work/south.in" >"$work/landed.in"
mh_run landed 1090 "$work/landed.in" "${start[@]}" --quest 14
mh_expect landed map 33
mh_expect landed flg.kVehicle 0
mh_expect landed chr.0 7,56
mh_expect landed chr.2 7,56
mh_expect landed hensu.kAirshipPos+0 420
mh_expect landed hensu.kAirshipPos+1 3360
head -n -4 "$work/south.in" >"$work/luka.in"
mh_run luka 1300 "$work/luka.in" "${start[@]}" --quest 14
mh_expect luka map 25
mh_expect luka chr.0 44,58
mh_run shut 1300 "$work/luka.in" "${start[@]}"
mh_expect shut map 33
mh_expect shut chr.0 8,55
mh_run south 1500 "$work/south.in" "${start[@]}" --quest 14
mh_expect south map 33
mh_expect south chr.0 8,56
mh_expect south chr.2 7,56
mh_expect south flg.kAirshipState 1
mh_run south 1500 "$work/south.in" "${start[@]}" --quest 14

mh_done
