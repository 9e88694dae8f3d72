#!/usr/bin/env bash
# The last battle and the ending on the headless game, with a player's
# keys. A new game with the story at "The Last Battle" (--story 139) and
# the hero and his companion at the level the Aether Domain's chapter
# brings them to (--party 0,1 --level 90) is carried before the heart's core (--warp 30,47,5): the
# hero faces it, the decide key reads the heart's words, Primal Murok
# (formation 266) charges; past the tutorial chart, Auto from the
# cockpit's left column and no key until the results are up: the party's
# tactics win the battle. The dawn is told ("The Last Battle" done, "Dawn
# over the Islands" under way) and the staff roll runs, decide held so
# that it scrolls sixteen times faster. Back on the map the dawn's step is
# done and the clear notice follows; its decide opens the clear save: the
# first card's button and "Save" keep the cleared game and the game is
# marked cleared in the system record; the list comes back with its return
# button, whose tap asks "Do you want to return to the title?", and "Yes"
# brings the title back. On the title the options now end with the music
# player, the row the first page's left arrow wraps to, and a tap on its
# button opens it.
set -euo pipefail
source "$(dirname "$0")/lib.sh"
mh_init "$@"

steps="flg.kQuestState+138,flg.kQuestState+139,flg.kQuestState+140"
values="$steps,sys.kGameCleared,hensu.kStaffRollRequest,hensu.kClearCount,hensu.kFieldMap"
opts=(--story 139 --party 0,1 --level 90 --warp 30,47,5 --dump-values "$values")

# The heart's core: its words, the battle, Auto; the results and the dawn;
# the staff roll with decide held; the dawn's last words and the clear
# notice; the clear save's card and its "Save".
{
  mh_new_game_input
  mh_opening_input
  cat <<'IN'
700 key down up
702 key up up
IN
  mh_reads 720 4
  # The chart page, then Auto from the cockpit's left column.
  mh_keys 1000 a left up a
  # The results, then the dawn's pages.
  mh_reads 1800 16
  # The staff roll, sixteen times faster while decide is held.
  echo "2440 key down a"
  echo "2900 key up a"
  # The clear notice, then the clear save.
  mh_reads 2950 1
  mh_reads 3100 4
  # The save screen's return button, then "Yes": the title.
  cat <<'IN'
3300 touch down 0 905 578
3302 touch up 0 905 578
3340 touch down 0 670 362
3342 touch up 0 670 362
IN
} >"$work/play.in"

# Primal Murok charges: the battle of "The Last Battle".
mh_run heart 1100 "$work/play.in" "${opts[@]}"
mh_expect heart gamPha 34
mh_expect heart map 30
mh_expect heart flg.kQuestState+139 1

# Won: the dawn is told; the last battle is done and the dawn under way.
mh_run dawn 2300 "$work/play.in" "${opts[@]}"
mh_expect dawn gamPha 13
mh_expect dawn flg.kQuestState+139 2
mh_expect dawn flg.kQuestState+140 1

# The staff roll.
mh_run roll 2500 "$work/play.in" "${opts[@]}"
mh_expect roll gamPha 43

# Back on the map the dawn's step is done; the clear notice.
mh_run notice 2900 "$work/play.in" "${opts[@]}"
mh_expect notice gamPha 44
mh_expect notice flg.kQuestState+140 2
mh_expect notice hensu.kStaffRollRequest 1

# The clear save: the system record marks the game cleared and a slot
# holds the cleared game.
mh_run cleared 3300 "$work/play.in" "${opts[@]}"
mh_expect cleared sys.kGameCleared 1
[ -f "$work/data/savedata2" ] || { echo "FAIL: cleared: no saved game"; ls "$work/data"; exit 1; }
cp "$work/cleared" "$work/cleared.first"
mh_play cleared 3300 "$work/play.in" "${opts[@]}"
cmp -s "$work/cleared.first" "$work/cleared" || { echo "FAIL: a second run gave another report"; exit 1; }
cp -r "$work/data" "$work/after_clear"

# The return button asks whether to go back to the title; "Yes" does.
mh_run title 3500 "$work/play.in" "${opts[@]}"
mh_expect title gamPha 7
mh_expect title sys.kGameCleared 1

# On the records the clear left: the title's options end with the music
# player (the last page's "Sound test" row), and a tap on its button opens
# it.
mh_data_from="$work/after_clear"
mh_data_note="the clear save"
cat >"$work/music.in" <<'IN'
75 touch down 0 480 320
76 touch up 0 480 320
82 key down down
83 key up down
88 key down right
89 key up right
94 key down down
95 key up down
100 key down a
101 key up a
140 touch down 0 32 318
142 touch up 0 32 318
200 touch down 0 652 205
202 touch up 0 652 205
IN
mh_run music 240 "$work/music.in" --dump-values sys.kGameCleared
mh_expect music gamPha 19
mh_expect music sys.kGameCleared 1

# Continue on those records: the cleared game goes on at the guild's
# counter on Base Island, "The Last Battle" under way once more and the
# card's mark kept.
cat >"$work/guild.in" <<'IN'
75 touch down 0 480 320
76 touch up 0 480 320
85 touch down 0 160 430
86 touch up 0 160 430
IN
mh_run guild 300 "$work/guild.in" --dump-values "$values"
mh_expect guild gamPha 13
mh_expect guild map 1
mh_expect guild player_cell 39,40
mh_expect guild hensu.kClearCount 1
mh_done
