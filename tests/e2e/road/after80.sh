# The whole-game replay after step 80, sourced after lib.sh and
# road/lib_road.sh by tests/e2e/whole_game.sh, on the records leg 1 leaves
# at Norn Island's harbour square. The caller has run mh_init and sets leg
# 2's $road_data (the records to go on from) and $road_values (leg 2's
# --dump-values list; road/leg2.sh).
#
# road_after80: the second leg (road/leg2.sh: Norn, Vaska and the growth
# walks, to level 20), Tiol's stretch (road/leg2b.sh), Garm Island
# (road/leg2c.sh: to level 25 and Base Island's guild, step 113), the
# third leg (road/leg3.sh: the small islands, growth walks to level 30,
# the lamp, back to the guild at step 121) and the fourth (road/leg4.sh:
# the Umbra Domain, the Aether Domain, where the terrace's wandering beasts
# are fought and the worn healed with herbs, the heart, the last battle,
# the staff roll, the clear save and the title; see docs/balance.md, "The
# road: the chained road after step 80"), each run on the records the run
# before it left. On return road/lib_road.sh's road_again plays the last
# run once more.
road_after80() {
  local here
  here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
  source "$here/leg2.sh"
  road_leg2
  # Tiol's stretch and Garm's go on from $road_data, the folder
  # road/lib_road.sh's runs keep their records in too.
  source "$here/leg2b.sh"
  source "$here/leg2c.sh"
  # The third leg's runs go on from $mh_data_from.
  mh_data_from="$work/road.data"
  mh_data_note="$road_last"
  source "$here/leg3.sh"
  # The fourth leg's runs go on from $work/road.data, where the third leg
  # left its records.
  source "$here/leg4.sh"
}
