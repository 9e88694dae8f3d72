#!/usr/bin/env bash
# The way to Luka Island a new player takes in two choices: the rank-E quest
# "Gathering Herbs on Luka Island" on the guild's board, then the island
# from the destination screen. The session plays it with a player's taps:
# the opening, the clerk's board, a tap on the quest's row, its details and
# "Take on" twice, out of the board, the HUD's map button and "Yes", two
# taps on the island's point and one on "Move": the party lands on Luka
# Island's landing stage (field 25, cell 44, 58; the landing's place 47)
# with the quest taken on. The hero then walks down the landing stage to
# its end, which leads back to the destination screen (field 0). A last run
# asks for field 22, which the data set still lacks, with --warp: it is
# refused with one line and exit code 2.
set -euo pipefail
source "$(dirname "$0")/lib.sh"
mh_init "$@"

values=hensu.kAcceptedQuests,hensu.kLogicalMap,chr.0

{
  sed -n '/^600 key down left$/,/^1072 key up a$/p' "$(dirname "$0")/first_session.sh" >"$work/board.part"
  mh_new_game_input
  mh_opening_input
  cat "$work/board.part"
  cat <<'IN'
1120 touch down 0 685 253
1122 touch up 0 685 253
1140 touch down 0 685 253
1142 touch up 0 685 253
1180 touch down 0 660 370
1182 touch up 0 660 370
1210 touch down 0 660 370
1212 touch up 0 660 370
1250 key down escape
1252 key up escape
1330 touch down 0 918 137
1332 touch up 0 918 137
1460 touch down 0 670 362
1462 touch up 0 670 362
1660 touch down 0 68 545
1662 touch up 0 68 545
1680 touch down 0 68 545
1682 touch up 0 68 545
1730 touch down 0 670 232
1732 touch up 0 670 232
1800 key down down
1830 key up down
IN
} >"$work/play.in"

# Landed on Luka Island's landing stage with the quest taken on.
mh_run world 1790 "$work/play.in" --dump-values "$values"
mh_expect world gamPha 13
mh_expect world map 25
mh_expect world player_cell 44,58
mh_expect world hensu.kAcceptedQuests 26,0,0,0,0,0
mh_expect world hensu.kLogicalMap 47

# Down the landing stage to its end: back on the destination screen.
mh_run play 1950 "$work/play.in" --dump-values "$values"
mh_expect play map 0
mh_expect play hensu.kAcceptedQuests 26,0,0,0,0,0

# The map change to field 22 itself, asked for from the command line (as a
# test would): the run ends with one line and exit code 2. The game's own
# refusal on the field (the party stays, the notice shows) is the unit and
# screenshot tests' part, since this option never lets the party onto a
# field the data set lacks.
rc=0
msg="$("$bin" --headless --unpaced --assets "$assets" --frames 520 --seed 7 --lang en --data "$work/refused" \
  --input "$work/play.in" --warp 22,4,81 2>&1)" || rc=$?
[ "$rc" -eq 2 ] || { echo "FAIL: --warp to field 22 should exit 2 (got $rc)"; exit 1; }
printf '%s\n' "$msg" | grep -q "field 22" || { echo "FAIL: --warp to field 22 should say why, said: $msg"; exit 1; }
mh_done
