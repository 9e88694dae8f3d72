#!/usr/bin/env bash
# Kardo Island's chapter from the shrine's trial to the report at the
# guild, on the headless game with a player's keys and taps, in runs that
# each start a new game with the story set where the one before left it
# (--story), the party of the chapter (the hero and Mina, at the level the
# island's areas bring them to: --party, --level) carried to where that run
# begins (--warp):
# - the vow: below the guardian stone in the shrine's east alcove the
#   party gives its word, which ends "The Trial of the Shrine" and begins
#   "The Light on the Altar";
# - the altar: the priestess rekindles its light and sends the party to the
#   old mine ("The Mine Cave" begins);
# - the mine: its first words at the foot of the stairs end the way there
#   and begin "The Trapped Miners";
# - the beast: at the cave-in before the refuge the Behemoth charges
#   (formation 252); its first battle's lesson tapped away, the Auto button
#   fights it at level 11 and the results are read: the rubble is cleared,
#   the miners are freed and "The Southern Beach" begins;
# - the beach: Kyle's words on the southern beach end it and begin "Meeting
#   Kyle Again"; the crabs' captain (formation 253) is fought by Auto at
#   level 12; then three cells east to Lucia, whose request ends her step
#   and begins "Report to the Guild";
# - the report: Base Island's receptionist takes it (step 67 done) and
#   passes on the word from Norn Island.
# After the chapter the battle's record flags are clear, so that a page's
# number code reads what its page asks for. The beach and the report are
# played twice, byte for byte.
set -euo pipefail
source "$(dirname "$0")/lib.sh"
mh_init "$@"

mh_steps="60 61 62 63 64 65 66 67"
steps="$(mh_step_values)"
values="$steps,hensu.kMessageGameParam,hensu.kLevel,hensu.kPartyOrder,flg.kDamageRecords,flg.kTextDamage,chr.0"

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

# The vow at the guardian stone.
{
  mh_new_game_input
  mh_opening_input
  mh_keys 700 up
  mh_reads 720 9
} >"$work/vow.in"
mh_run vow 1200 "$work/vow.in" --story 60 --party 0,1 --level 10 --warp 7,36,20 --dump-values "$values"
mh_expect vow map 7
mh_expect vow message -
mh_expect_steps vow 2 1 0 0 0 0 0 0

# The altar: the priestess below it.
{
  mh_new_game_input
  mh_opening_input
  mh_keys 700 up
  mh_reads 720 9
} >"$work/altar.in"
mh_run altar 1200 "$work/altar.in" --story 61 --party 0,1 --level 10 --warp 7,20,4 --dump-values "$values"
mh_expect altar map 7
mh_expect altar message -
mh_expect_steps altar 2 2 1 0 0 0 0 0

# The mine's first words at the foot of its stairs.
{
  mh_new_game_input
  mh_opening_input
  mh_reads 700 3
} >"$work/mine.in"
mh_run mine 900 "$work/mine.in" --story 62 --party 0,1 --level 10 --warp 8,23,46 --dump-values "$values"
mh_expect mine map 8
mh_expect mine message -
mh_expect_steps mine 2 2 2 1 0 0 0 0

# The beast at the cave-in: its words, the battle by Auto, the results and
# the freed miners' words.
{
  mh_new_game_input
  mh_opening_input
  mh_keys 700 up
  mh_reads 720 4
  mh_auto_battle 1780
  mh_reads 3300 12
} >"$work/beast.in"
mh_run charge 1700 "$work/beast.in" --story 63 --party 0,1 --level 11 --warp 8,23,10 --dump-values "$values"
mh_expect charge gamPha 34
mh_expect charge hensu.kMessageGameParam 252
mh_expect_steps charge 2 2 2 1 0 0 0 0
mh_run beast 3900 "$work/beast.in" --story 63 --party 0,1 --level 11 --warp 8,23,10 --dump-values "$values"
mh_expect beast gamPha 13
mh_expect beast map 8
mh_expect beast message -
mh_expect_steps beast 2 2 2 2 1 0 0 0
# The victory wrote the story's own flags, not the battle's record flags.
mh_expect beast flg.kDamageRecords 0,0,0,0

# The beach: Kyle's words, the crabs' captain by Auto, the results and his
# words; three cells east, Lucia's request.
{
  mh_new_game_input
  mh_opening_input
  mh_keys 700 up
  mh_reads 720 7
  mh_auto_battle 1900
  mh_reads 3450 9
  cat <<'IN'
3900 key down right
3914 key up right
IN
  mh_keys 3960 up
  mh_reads 3980 9
} >"$work/beach.in"
mh_run crabs 2100 "$work/beach.in" --story 64 --party 0,1 --level 12 --warp 6,130,116 --dump-values "$values"
mh_expect crabs gamPha 34
mh_expect crabs hensu.kMessageGameParam 253
mh_expect_steps crabs 2 2 2 2 2 1 0 0
mh_run beach 4500 "$work/beach.in" --story 64 --party 0,1 --level 12 --warp 6,130,116 --dump-values "$values"
mh_expect beach map 6
mh_expect beach player_cell 133,116
mh_expect beach message -
mh_expect_steps beach 2 2 2 2 2 2 2 1
cp "$work/beach" "$work/beach.first"
mh_play beach 4500 "$work/beach.in" --story 64 --party 0,1 --level 12 --warp 6,130,116 --dump-values "$values"
cmp -s "$work/beach.first" "$work/beach" || { echo "FAIL: a second beach run differs"; diff "$work/beach.first" "$work/beach"; exit 1; }

# The report at Base Island's guild, to the receptionist at her counter.
{
  mh_new_game_input
  mh_opening_input
  mh_keys 700 up
  mh_reads 720 14
} >"$work/report.in"
mh_run report 1400 "$work/report.in" --story 67 --party 0,1 --level 12 --warp 1,39,40 --dump-values "$values"
mh_expect report map 1
mh_expect report message -
mh_expect_steps report 2 2 2 2 2 2 2 2
mh_expect report flg.kDamageRecords 0,0,0,0
mh_expect report flg.kTextDamage 0,0
cp "$work/report" "$work/report.first"
mh_play report 1400 "$work/report.in" --story 67 --party 0,1 --level 12 --warp 1,39,40 --dump-values "$values"
cmp -s "$work/report.first" "$work/report" || { echo "FAIL: a second report run differs"; diff "$work/report.first" "$work/report"; exit 1; }

mh_done
