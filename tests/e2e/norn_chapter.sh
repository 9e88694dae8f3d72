#!/usr/bin/env bash
# Norn Island's chapter from the town to the report at the guild, on the
# headless game with a player's keys and taps, in runs that each start a
# new game with the story set where the one before left it (--story), the
# hero and Mina at the level of the island's guardian (--party, --level)
# carried to where that run begins (--warp):
# - the town: the island's elder on the square tells of the scholar lost in
#   the western cave ("The Town of Norn Island" done, "The Western Cave"
#   begun);
# - the cave: its first words at the mouth begin "The Underground Lake";
# - the shore: Emile's marker stone at the water's edge ends it and begins
#   "The Light at the Bottom of the Lake";
# - the grotto: reaching for the glowing stone on the pedestal wakes its
#   guardian, the Gaia Serpent (formation 254); its first battle's lesson
#   tapped away, the Auto button fights it at level 17 and the results are
#   read: the stone is taken and "Meeting Emile" begins; two cells down,
#   Emile steps out of the shadows, ends the meeting, begins "The
#   Scholar's Theory" and goes home;
# - the theory: in front of his house he tells it ("Report to the Guild"
#   begins);
# - the report: Base Island's receptionist takes it with the elder's thanks
#   (step 86 done) and passes on the word that opens Vaska Island.
# The grotto and the report are played twice, byte for byte.
set -euo pipefail
source "$(dirname "$0")/lib.sh"
mh_init "$@"

mh_steps="80 81 82 83 84 85 86"
steps="$(mh_step_values)"
values="$steps,hensu.kMessageGameParam,hensu.kLevel,hensu.kPartyOrder,chr.0"

# mh_tap F X Y: one tap.
mh_tap() {
  echo "$1 touch down 0 $2 $3"
  echo "$(($1 + 2)) touch up 0 $2 $3"
}
# mh_talk N: facing up at frame 700, then N pages read.
mh_talk() {
  mh_new_game_input
  mh_opening_input
  mh_keys 700 up
  mh_reads 720 "$1"
}

run_opts=(--party 0,1 --level 17)

# The elder on the square.
mh_talk 9 >"$work/town.in"
mh_run town 1200 "$work/town.in" --story 80 "${run_opts[@]}" --warp 12,70,13 --dump-values "$values"
mh_expect town map 12
mh_expect town message -
mh_expect_steps town 2 1 0 0 0 0 0

# The cave's first words at its mouth.
{
  mh_new_game_input
  mh_opening_input
  mh_reads 700 3
} >"$work/cave.in"
mh_run cave 900 "$work/cave.in" --story 81 "${run_opts[@]}" --warp 13,16,60 --dump-values "$values"
mh_expect cave map 13
mh_expect cave message -
mh_expect_steps cave 2 2 1 0 0 0 0

# Emile's marker stone at the lake's shore.
mh_talk 7 >"$work/shore.in"
mh_run shore 1100 "$work/shore.in" --story 82 "${run_opts[@]}" --warp 13,36,21 --dump-values "$values"
mh_expect shore map 13
mh_expect shore message -
mh_expect_steps shore 2 2 2 1 0 0 0

# The grotto: the stone on the pedestal, its guardian by Auto, the results
# and the victory's words; two cells down to Emile.
{
  mh_talk 4
  for f in 1780 1820 1860 1900; do mh_tap "$f" 480 320; done
  mh_tap 1960 43 255
  mh_reads 3450 10
  cat <<'IN'
3900 key down down
3911 key up down
IN
  mh_reads 3960 7
} >"$work/grotto.in"
mh_run guardian 1000 "$work/grotto.in" --story 83 "${run_opts[@]}" --warp 13,56,39 --dump-values "$values"
mh_expect guardian gamPha 34
mh_expect guardian hensu.kMessageGameParam 254
mh_expect_steps guardian 2 2 2 1 0 0 0
mh_run grotto 4400 "$work/grotto.in" --story 83 "${run_opts[@]}" --warp 13,56,39 --dump-values "$values"
mh_expect grotto gamPha 13
mh_expect grotto map 13
mh_expect grotto player_cell 56,41
mh_expect grotto message -
mh_expect_steps grotto 2 2 2 2 2 1 0
cp "$work/grotto" "$work/grotto.first"
mh_play grotto 4400 "$work/grotto.in" --story 83 "${run_opts[@]}" --warp 13,56,39 --dump-values "$values"
cmp -s "$work/grotto.first" "$work/grotto" || { echo "FAIL: a second grotto run differs"; diff "$work/grotto.first" "$work/grotto"; exit 1; }

# Emile's theory in front of his house.
mh_talk 9 >"$work/theory.in"
mh_run theory 1200 "$work/theory.in" --story 85 "${run_opts[@]}" --warp 12,64,19 --dump-values "$values"
mh_expect theory map 12
mh_expect theory message -
mh_expect_steps theory 2 2 2 2 2 2 1

# The report to Base Island's receptionist.
mh_talk 15 >"$work/report.in"
mh_run report 1600 "$work/report.in" --story 86 "${run_opts[@]}" --warp 1,39,40 --dump-values "$values"
mh_expect report map 1
mh_expect report message -
mh_expect_steps report 2 2 2 2 2 2 2
cp "$work/report" "$work/report.first"
mh_play report 1600 "$work/report.in" --story 86 "${run_opts[@]}" --warp 1,39,40 --dump-values "$values"
cmp -s "$work/report.first" "$work/report" || { echo "FAIL: a second report run differs"; diff "$work/report.first" "$work/report"; exit 1; }

mh_done
