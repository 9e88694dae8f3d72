#!/usr/bin/env bash
# A trap battle fought under automatic battle, end to end on the headless
# game. No shop of the data set sells traps, so the new game is given a
# Small Trap and a Murok Feed (--give); the wall clock starts at a fixed
# time and runs with the frames (--clock), so the trap's three minutes pass
# the same way every run; the party is carried to the meadows' plateau
# (--warp). The HUD's trap button opens the trap menu: the first slot, the
# trap and the bait, "Set" and "Set" again; the trap is set on the hero's
# cell. A step left off it, three minutes of waiting (the alert bobs over
# the trap button), a step right back onto it: the trap is checked, a
# Murok is caught and charges. Past the tutorial chart, the cockpit's other
# column, up to Auto and the decide key: no key is pressed after that
# until the results are up, so the battle is fought by the party's tactics
# and won; the results are confirmed, the Murok is carried
# and what is left of the trap is cleared away. The same session played
# again gives the same report, byte for byte.
set -euo pipefail
source "$(dirname "$0")/lib.sh"
mh_init "$@"

values=hensu.kTotalExp,hensu.kCarriedMaterials,hensu.kTrapDestinations+0,hensu.kEventKind,flg.kItemsOwned+45,flg.kItemsOwned+48
opts=(--warp 4,51,3 --give 45,1 --give 48,1 --clock 2026-05-04T10:00:00 --dump-values "$values")

tap() { echo "$1 touch down 0 $2 $3"; echo "$(($1 + 2)) touch up 0 $2 $3"; }
{
  mh_new_game_input
  mh_opening_input
  # The trap button, the first slot, the trap, the bait, "Set", the
  # question's "Set", the notice.
  tap 770 918 228
  tap 820 714 130
  tap 870 256 222
  tap 890 700 222
  tap 910 478 522
  tap 950 605 405
  tap 990 480 320
  # Back closes the menu; one cell left, off the trap.
  mh_keys 1020 escape
  printf '1060 key down left\n1065 key up left\n'
  # Three minutes later, one cell right, onto it: the catch's pages.
  printf '6450 key down right\n6455 key up right\n'
  mh_keys 6530 a a
  # The chart page, then Auto from the cockpit's left column.
  mh_keys 6680 a left up a
  # The results, and the trap's last page.
  for f in $(seq 7300 30 7600); do
    echo "$f key down a"
    echo "$((f + 2)) key up a"
  done
} >"$work/play.in"

# Set: the trap's slot holds the meadows' cell; the trap and bait are used.
mh_run set 1100 "$work/play.in" "${opts[@]}"
mh_expect set gamPha 13
mh_expect set player_cell 50,3
[ "$(mh_field set hensu.kTrapDestinations+0)" != -1 ] || { echo "FAIL: set: no trap in slot 0"; cat "$work/set"; exit 1; }
mh_expect set flg.kItemsOwned+45 0
mh_expect set flg.kItemsOwned+48 0

# Checked after the wait: the catch is told.
mh_run caught 6540 "$work/play.in" "${opts[@]}"
mh_expect caught hensu.kEventKind 45
grep -q '^message .*Something is caught!' "$work/caught" || { echo "FAIL: caught: no catch told"; cat "$work/caught"; exit 1; }

# Under automatic battle.
mh_run auto 6800 "$work/play.in" "${opts[@]}"
mh_expect auto gamPha 34
mh_expect auto hensu.kTotalExp "$(mh_field set hensu.kTotalExp)"

# Won: experience, the caught Murok carried, the trap cleared away.
mh_run won 7700 "$work/play.in" "${opts[@]}"
mh_expect won gamPha 13
mh_expect won map 4
mh_expect won hensu.kEventKind 0
mh_expect won hensu.kTrapDestinations+0 -1
[ "$(mh_field won hensu.kTotalExp)" != "$(mh_field set hensu.kTotalExp)" ] ||
  { echo "FAIL: won: no experience gained"; cat "$work/won"; exit 1; }
[ "$(mh_field won hensu.kCarriedMaterials | cut -d, -f1)" != 0 ] ||
  { echo "FAIL: won: the caught Murok is not carried"; cat "$work/won"; exit 1; }

cp "$work/won" "$work/won.first"
mh_play won 7700 "$work/play.in" "${opts[@]}"
cmp -s "$work/won.first" "$work/won" || { echo "FAIL: a second run differs"; diff "$work/won.first" "$work/won"; exit 1; }
mh_done
