#!/usr/bin/env bash
# The whole game in one replay on the headless game: New Game to the staff
# roll with a player's keys and taps, the battles by automatic battle and
# the party's growth from play alone (no set-up options). It is one chain of
# runs: each starts at the title, taps Continue and goes on from the
# records the run before it left, and ends on the field with the continue
# save written (tests/e2e/road/lib_road.sh). Its legs, in order:
# road/leg1.sh (New Game, Elna Island, Kardo and Selim, to the airship's
# first flight to Norn Island, step 80),
# then road/leg2.sh (Norn and Vaska), road/leg2b.sh (Tiol), road/leg2c.sh
# (Garm), road/leg3.sh (the small islands) and road/leg4.sh (the Umbra
# Domain, the Aether Domain and the ending), the legs after the first
# played by road_after80 (road/after80.sh), every run fitted to the
# chain's own records, to the staff roll, the clear save and the title's
# music player. The same legs are also played from stand-ins' records:
# road_leg2.sh plays road_after80 whole from the second leg's stand-in,
# road_leg2b.sh Tiol's and Garm's stretches, road_leg3.sh the third leg
# and on into the fourth, road_leg4.sh the fourth alone. Every run keeps
# its report in tests/e2e/whole_game/ (p1_..., p2_..., p2b_..., p2c_...,
# p3_..., p4_...); the last run is played twice, byte for byte.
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
# road/leg2.sh). At the Gaia Serpent (p2_05) the party comes worn: the
# companion takes a Herb from the menu's items on the shore, the first
# try is lost ("Game over") and "Retry this battle from the beginning"
# wins the second; after it she takes another Herb before the way out,
# where a battle in the passage is fought by Auto (p2_06). Vaska's grass
# walks (p2_09, p2_10) meet their battles elsewhere and end with a walk
# to the cell the next run starts from (p2_10's with one battle more).
# p2_11, p2_12 and p2_14 are held otherwise round battles met elsewhere,
# and p2_28's walk takes two battles more (a Fine Herb on the hero between
# them) to reach level 20. Every other run of the leg plays its own keys.
# Tiol's stretch (road/leg2b.sh, with the chained copies road_after80
# plays) then goes as on road_leg2.sh's chain, to Tiol's report at level
# 20. From Garm Island on the chain sets $road_whole, and the legs play
# rows and lines of their own where its records go otherwise. On Garm
# (road/leg2c.sh) the hero comes to level 21 a walk sooner than on
# road_leg2.sh's chain, so the growth walks have levels of their own and
# from the ninth on each plays the keys of whichever stand-in's walk or
# chained copy brings it back to the inn's door on these records; the
# keeper, the calm and the tale play their own keys. In the third leg
# (road/leg3.sh) the first run's islands visited include the first leg's,
# a Rare Herb from the menu goes on the hero after Milo's bats (at 23 HP
# he lost the Fang King twice), and the growth walks on Sora, Peto and
# Yuno take more walks of the stand-in's and the chained keys. The fourth
# leg (road/leg4.sh) plays its chained copies up to the Shade Hunter on
# the Aether Domain's first landing; on the terrace the wandering beasts
# come a cell sooner than on the chained road's records and the battles
# end otherwise, so the west, east and north altars and the heart's first
# seal play copies of their own (road/p4/whole/: herbs on the worn, the
# Void Herald won on the second retry); the other seals, the last battle,
# the staff roll (its own report, p4_17_roll), the clear save and the
# title's music player play the stand-in's keys (the east seal's too,
# whose first try wins here: $p4_whole_standin).
source "$(dirname "$0")/road/leg1.sh"
road_values="$(road_p2_values)"
road_data="$work/road.data"
p2_chained=1
road_whole=1
source "$(dirname "$0")/road/after80.sh"
road_after80
# The last run (the title's music player after the clear) once more on the
# same records: byte for byte.
road_again
mh_done
