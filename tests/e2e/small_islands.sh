#!/usr/bin/env bash
# The small islands' chapter, from Emile's letter at the guild to the
# lighting of the mist-clearing lamp, on the headless game with a player's
# keys and taps, in runs that each start a new game with the story set
# where the one before left it (--story), the party of the chapter (the
# hero and Mina at level 36, the small islands' band: --party, --level)
# carried to where that run begins (--warp):
# - the letter: Base Island's receptionist passes on Emile's letter, which
#   ends "The Small Islands", begins the five islands' steps and opens the
#   five islands on the destination screen;
# - the lighthouse: Luka Island's keeper below his tower tells of the Mist
#   Serpent (formation 268), fought by Auto; he gives the Lighthouse Lamp
#   ("The Lighthouse of Luka Island" done);
# - the spring: by the pool of Milo Island's inner cave the Fang King and
#   its hounds (formation 269) guard the spring, fought by Auto at level
#   39 (the battle wins 60 % of 20 seeds at 36, and the session's seed is
#   one it loses there); its water is drawn ("The Spring of Milo Island"
#   done);
# - the seed: at the old tree on Peto Island's northern hill the shoot
#   gives up its glowing seed ("The Seed of Peto Island" done);
# - the prayer: before the shrine in Yuno Island's guardian's hall the
#   prayer is offered ("The Prayer of Yuno Island" done); with the other
#   four treasures held (the story set there marks Sora Island's wind
#   stone found, as the runs before it mark the steps before theirs), "The
#   Five Treasures" begins;
# - the treasures: Emile, come to the guild, fits them into the lamp ("The
#   Five Treasures" done, "The Mist-Clearing Lamp" begun);
# - the lamp: Luka Island's keeper lights it in the lighthouse's fire ("The
#   Mist-Clearing Lamp" done) and the way into the Umbra Domain begins.
# The lighthouse and the lamp are played twice, byte for byte.
set -euo pipefail
source "$(dirname "$0")/lib.sh"
mh_init "$@"

mh_steps="113 114 115 116 117 118 119 120 121"
steps="$(mh_step_values)"
values="$steps,hensu.kMessageGameParam,hensu.kLevel,hensu.kVisitedBits,flg.kKeyItemsOwned+7,chr.0"

# mh_tap F X Y: one tap.
mh_tap() {
  echo "$1 touch down 0 $2 $3"
  echo "$(($1 + 2)) touch up 0 $2 $3"
}
# mh_auto_battle F: the first battle's lesson tapped away from frame F,
# then the cockpit's Auto button.
mh_auto_battle() {
  local f="$1" k
  for k in 0 40 80 120; do mh_tap $((f + k)) 480 320; done
  mh_tap $((f + 180)) 43 255
}

# twice REPORT FRAMES INPUT OPTION...: the run again, byte for byte.
twice() {
  local r="$1"
  shift
  cp "$work/$r" "$work/$r.first"
  mh_play "$r" "$@"
  cmp -s "$work/$r.first" "$work/$r" || { echo "FAIL: a second $r run differs"; diff "$work/$r.first" "$work/$r"; exit 1; }
}

# The letter, at the receptionist's counter.
{
  mh_new_game_input
  mh_opening_input
  mh_keys 700 up
  mh_reads 720 11
} >"$work/letter.in"
mh_run letter 1400 "$work/letter.in" --story 113 --party 0,1 --level 36 --warp 1,39,40 --dump-values "$values"
mh_expect letter map 1
mh_expect letter message -
mh_expect_steps letter 2 1 1 1 1 1 0 0 0
mh_expect letter hensu.kVisitedBits 1,7936,0

# The lighthouse: the keeper beside his tower, the serpent by Auto, the
# results and the keeper's gift.
{
  mh_new_game_input
  mh_opening_input
  mh_keys 700 up
  mh_reads 720 4
  mh_auto_battle 1800
  mh_reads 3600 15
} >"$work/lighthouse.in"
mh_run serpent 1300 "$work/lighthouse.in" --story 114 --party 0,1 --level 36 --warp 25,33,11 --dump-values "$values"
mh_expect serpent gamPha 34
mh_expect serpent hensu.kMessageGameParam 268
mh_run lighthouse 4500 "$work/lighthouse.in" --story 114 --party 0,1 --level 36 --warp 25,33,11 --dump-values "$values"
mh_expect lighthouse gamPha 13
mh_expect lighthouse map 25
mh_expect lighthouse message -
mh_expect_steps lighthouse 2 2 0 0 0 0 0 0 0
mh_expect lighthouse flg.kKeyItemsOwned+7 1
twice lighthouse 4500 "$work/lighthouse.in" --story 114 --party 0,1 --level 36 --warp 25,33,11 --dump-values "$values"

# The spring: below its stone by the inner cave's pool, the Fang King by
# Auto, the results and the water drawn.
{
  mh_new_game_input
  mh_opening_input
  mh_keys 700 up
  mh_reads 720 3
  mh_auto_battle 1800
  mh_reads 3600 24
} >"$work/spring.in"
mh_run fangs 1300 "$work/spring.in" --story 115 --party 0,1 --level 39 --warp 26,28,8 --dump-values "$values"
mh_expect fangs gamPha 34
mh_expect fangs hensu.kMessageGameParam 269
mh_run spring 5200 "$work/spring.in" --story 115 --party 0,1 --level 39 --warp 26,28,8 --dump-values "$values"
mh_expect spring gamPha 13
mh_expect spring map 26
mh_expect spring message -
mh_expect_steps spring 2 2 2 0 0 0 0 0 0

# The seed: below the shoot at the old tree's foot.
{
  mh_new_game_input
  mh_opening_input
  mh_keys 700 up
  mh_reads 720 5
} >"$work/seed.in"
mh_run seed 1200 "$work/seed.in" --story 117 --party 0,1 --level 36 --warp 28,28,8 --dump-values "$values"
mh_expect seed map 28
mh_expect seed message -
mh_expect_steps seed 2 2 2 2 2 0 0 0 0

# The prayer: before the shrine; the five treasures held, the next step
# begins.
{
  mh_new_game_input
  mh_opening_input
  mh_keys 700 up
  mh_reads 720 9
} >"$work/prayer.in"
mh_run prayer 1300 "$work/prayer.in" --story 118 --party 0,1 --level 36 --warp 29,24,7 --dump-values "$values"
mh_expect prayer map 29
mh_expect prayer message -
mh_expect_steps prayer 2 2 2 2 2 2 1 0 0

# The treasures: Emile at the guild.
{
  mh_new_game_input
  mh_opening_input
  mh_keys 700 up
  mh_reads 720 11
} >"$work/treasures.in"
mh_run treasures 1400 "$work/treasures.in" --story 119 --party 0,1 --level 36 --warp 1,39,40 --dump-values "$values"
mh_expect treasures map 1
mh_expect treasures message -
mh_expect_steps treasures 2 2 2 2 2 2 2 1 0

# The lamp: the keeper lights it.
{
  mh_new_game_input
  mh_opening_input
  mh_keys 700 up
  mh_reads 720 7
} >"$work/lamp.in"
mh_run lamp 1300 "$work/lamp.in" --story 120 --party 0,1 --level 36 --warp 25,33,11 --dump-values "$values"
mh_expect lamp map 25
mh_expect lamp message -
mh_expect_steps lamp 2 2 2 2 2 2 2 2 1
twice lamp 1300 "$work/lamp.in" --story 120 --party 0,1 --level 36 --warp 25,33,11 --dump-values "$values"

mh_done
