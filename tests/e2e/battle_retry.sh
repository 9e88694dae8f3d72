#!/usr/bin/env bash
# A lost battle end to end on the headless game: the first battle's way
# into the meadows' tall grass (mh_grass_walk_input) until monsters appear;
# past the tutorial chart, the hero only guards (a tap on the cockpit's
# guard button every 20 frames) while the monsters bite, until he falls and
# the game-over menu comes up with the revival greyed (no points). Down to
# "Retry this battle from the beginning", decide, up to "Yes", decide: the
# battle starts again from its beginning, with every saved flag and
# variable as it was when the battle began (the point record is not among
# them). A second session takes "Return to the title" instead. The same
# session played again gives the same report, byte for byte.
set -euo pipefail
source "$(dirname "$0")/lib.sh"
mh_init "$@"

values=hensu.kLogicalMap,hensu.kLevel,hensu.kTotalExp,chr.0,points

lost_input() {
  mh_new_game_input
  mh_opening_input
  mh_grass_walk_input
  # The chart page, then the guard button under a finger, turn after turn.
  mh_keys 2100 a
  for f in $(seq 2130 20 3600); do
    echo "$f touch down 0 900 210"
    echo "$((f + 2)) touch up 0 900 210"
  done
}
{
  lost_input
  # The game-over menu: Retry, then "Yes" on the question.
  mh_keys 3700 down a up a
} >"$work/retry.in"
{
  lost_input
  # The game-over menu: Return to the title (up from the first row), "Yes".
  mh_keys 3700 up a up a
} >"$work/title.in"

# The battle has begun (the chart is up).
mh_run start 2040 "$work/retry.in" --dump-values "$values"
mh_expect start gamPha 34
mh_expect start map 4

# The party has fallen: the game-over menu.
mh_run over 3690 "$work/retry.in" --dump-values "$values"
mh_expect over gamPha 39

# Retried: the battle from its beginning, the saved arrays as they were then.
mh_run retried 3780 "$work/retry.in" --dump-values "$values"
mh_expect retried gamPha 34
for v in scr_flg scr_hensu points player_cell; do
  [ "$(mh_field retried "$v")" = "$(mh_field start "$v")" ] ||
    { echo "FAIL: retried: $v differs from the battle's start"; diff "$work/start" "$work/retried"; exit 1; }
done

# The title instead.
mh_run title 3800 "$work/title.in" --dump-values "$values"
mh_expect title gamPha 7
mh_expect title points 0

cp "$work/retried" "$work/retried.first"
mh_play retried 3780 "$work/retry.in" --dump-values "$values"
cmp -s "$work/retried.first" "$work/retried" || { echo "FAIL: a second run differs"; diff "$work/retried.first" "$work/retried"; exit 1; }
mh_done
