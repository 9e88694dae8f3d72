#!/usr/bin/env bash
# Renaming the hero end to end on the headless game: New Game, the opening
# talked through, up the road to the guild clerk by the well, a tap on her,
# her pages read on and her third answer, "Change my name". The name input
# opens on the hero's name "Leon": four taps on Delete empty it, the keypad
# enters K (JKL twice), then on the lower-case page a, and i (ghi three
# times, each tap within the commit time of the last); Decide, "Confirm".
# The stored glyphs are K a i, the hero speaks under his new name, and the
# talk ends. A played twice gives the same report byte for byte.
set -euo pipefail
source "$(dirname "$0")/lib.sh"
mh_init "$@"

tap() { echo "$1 touch down 0 $2 $3"; echo "$(($1 + 2)) touch up 0 $2 $3"; }
press() { echo "$1 key down a"; echo "$(($1 + 2)) key up a"; }

{
  mh_new_game_input
  mh_opening_input
  # Up the road to the row of the well; the clerk stands at 29,22.
  echo "610 key down up"
  echo "628 key up up"
  tap 690 360 275
  press 840
  press 870
  tap 940 240 349       # "Change my name"
  press 1000
  press 1030
} >"$work/talk.txt"

# The keypad (cells 155 or 167 wide, rows 110 apart from y 94).
{
  for f in 1090 1100 1110 1120; do tap "$f" 107 467; done  # Delete
  tap 1130 317 247      # JKL: J
  tap 1140 317 247      # JKL: K
  tap 1180 107 247      # the lower-case page
  tap 1190 317 137      # abc: a
  tap 1200 641 137      # ghi: g (a is committed)
  tap 1205 641 137      # h
  tap 1210 641 137      # i
  tap 1250 852 467      # Decide
  tap 1270 670 363      # "Confirm"
} >"$work/keys.txt"

values=flg.kNameGlyphs,hensu.kMessageGameKind,hensu.kMessageGameState
run() {
  local name="$1" frames="$2"
  shift 2
  { cat "$work/talk.txt" "$work/keys.txt"; printf '%s\n' "$@"; } >"$work/$name.in"
  mh_run "$name" "$frames" "$work/$name.in" --dump-values "$values"
}

# The name input is up over the town, the name still Leon.
{ cat "$work/talk.txt"; } >"$work/open.in"
mh_run open 1080 "$work/open.in" --dump-values "$values"
mh_expect open hensu.kMessageGameKind 4
mh_expect open hensu.kMessageGameState 3

# Decided: K a i stored for the hero, the clerk's talk goes on.
run renamed 1330
mh_expect renamed flg.kNameGlyphs "10,0,26,0,34,0,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,$(mh_field open flg.kNameGlyphs | cut -d, -f21-)"

# The talk read to its end: the field is free and the name stays.
run ended 1480 "$(press 1360)" "$(press 1400)" "$(press 1440)"
mh_expect ended gamPha 13
mh_expect ended flg.kNameGlyphs "$(mh_field renamed flg.kNameGlyphs)"

cp "$work/ended" "$work/ended.first"
run ended 1480 "$(press 1360)" "$(press 1400)" "$(press 1440)"
cmp -s "$work/ended.first" "$work/ended" || { echo "FAIL: two runs differ"; exit 1; }
mh_done
