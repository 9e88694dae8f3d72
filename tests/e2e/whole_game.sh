#!/usr/bin/env bash
# The whole game in one replay on the headless game: New Game to the staff
# roll with a player's keys and taps, the battles by automatic battle and
# the party's growth from play alone (no set-up options). It is one chain of
# runs: each starts at the title, taps Continue and goes on from the
# records the run before it left, and ends on the field with the
# continue save written (tests/e2e/road/lib_road.sh). Its legs, in order:
# road/leg1.sh (New Game, Elna Island, Kardo and Selim, to the airship's
# first flight to Norn Island, step 80), then road/leg2.sh (Norn and
# Vaska), road/leg2b.sh (Tiol), road/leg2c.sh (Garm), road/leg3.sh (the
# small islands) and road/leg4.sh (the Umbra Domain, the Aether Domain and
# the ending), the legs after the first played by road_after80
# (road/after80.sh), to the staff roll, the clear save and the title's
# music player. Every run keeps its report in tests/e2e/whole_game/
# (p1_..., p2_..., p2b_..., p2c_..., p3_..., p4_...); the last run is
# played twice, byte for byte.
set -euo pipefail
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/road/lib_road.sh"
mh_init "$@"

# Leg 1 reaches Norn Island's harbour square (step 80 begun), where the
# second leg starts, with the party at levels 10 and 10, grows in Selim's
# eastern wilds to 14 and 14 and flies back to the square by the airship.
# The legs after it go on from there on these records. The keys of the
# runs from the second leg on were first made on stand-in starts (new
# games set to a leg's step and level); where these records go otherwise
# (the first leg's encounter countdown, the party's experience and items,
# the dice of its battles) a run's keys were fitted to them one at a time,
# and the legs' comments tell what each does here: at the Gaia Serpent
# (p2_05) the party comes worn, a Herb goes on the companion and the
# first try wins; p2_28's walk takes nine battles to reach level 20; on
# Garm (road/leg2c.sh) and the small islands (road/leg3.sh) each growth
# walk plays keys of its own, fitted live (tools/fit/); the Mist Serpent
# wins twice before the third fight and a Rare Herb goes on the hero
# after Milo's bats; on the
# Aether Domain's terrace the wandering beasts are fought and the worn
# healed with herbs, and the Void Herald is won on the second retry.
source "$(dirname "$0")/road/leg1.sh"
road_values="$(road_p2_values)"
road_data="$work/road.data"
source "$(dirname "$0")/road/after80.sh"
road_after80
# The last run (the title's music player after the clear) once more on the
# same records: byte for byte.
road_again
mh_done
