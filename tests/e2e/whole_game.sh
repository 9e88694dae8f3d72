#!/usr/bin/env bash
# The whole game in one replay on the headless game: New Game to the staff
# roll with a player's keys and taps, the battles by automatic battle and
# the party's growth from play alone (no set-up options). It is one chain of
# runs: each starts at the title, taps Continue and goes on from the
# records the run before it left, and ends on the field with the continue
# save written (tests/e2e/road/lib_road.sh). Its legs, in order:
# road/leg1.sh (New Game, Elna Island, Kardo and Selim, to the airship's
# first flight to Norn Island, step 80),
# then road/leg2.sh (Norn and Vaska), road/leg2b.sh (Tiol), road/leg3.sh
# and road/leg4.sh (the Umbra Domain, the Aether Domain and the ending). A
# leg joins the chain once the leg before it ends where it begins (step 80
# for the second, step 113 for the third, step 121 for the fourth); until
# then it is played from a stand-in's records: road_leg2.sh plays the
# second leg and on into Tiol's stretch from the second leg's records
# (road_leg2b.sh plays that stretch alone), road_leg3.sh the third and on
# into the fourth (road_leg4.sh plays the fourth alone). Every run keeps its
# report in tests/e2e/whole_game/ (p1_..., p2_..., p3_..., p4_...); the last run of
# each leg is played twice, byte for byte.
set -euo pipefail
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/road/lib_road.sh"
mh_init "$@"

# Leg 1 reaches Norn Island's harbour square (step 80 begun), where the
# second leg starts, with the party at levels 10 and 10, grows in Selim's
# eastern wilds to 14 and 14 (the level the second leg's stand-in sets)
# and flies back to the square by the airship. The second leg goes on from
# there on these records, its runs fitted to them one at a time: the
# continue save carries the first leg's encounter countdown, so battles
# come where the stand-in's runs meet none, or end otherwise (the energy
# gauge and the companion's experience differ from the stand-in's), and
# such a run plays its chained key copy (road/p2/chained/, p2_keys_of in
# road/leg2.sh). The chain stops after $p2_last, the last run fitted so
# far: the hall of ice's switch (p2_04), at levels 14 and 14. The next
# run wakes the Gaia Serpent, and on these records the party comes to it
# low: the battles the chained runs meet on the way leave the companion
# at 41 of 73 HP after the shore and at 22 before the Serpent, and Auto,
# tapped when the other runs tap it, ends in "Game over". A player would first go
# back to Norn's inn to rest; that way out of the cave and in again, with
# its battles, is the next run to fit. To go on, fit the next run's copy
# (or check that its own keys fit) and name it in p2_last. The rest of the
# second leg, Tiol's stretch and the third and fourth legs are played from
# stand-ins by road_leg2.sh and road_leg3.sh.
source "$(dirname "$0")/road/leg1.sh"
road_values="$(road_p2_values)"
road_data="$work/road.data"
p2_chained=1
p2_last=p2_04_norn_switch
source "$(dirname "$0")/road/leg2.sh"
road_leg2
road_p2_again
mh_done
