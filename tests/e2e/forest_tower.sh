#!/usr/bin/env bash
# The shadow on the tower, on the headless game with a player's keys: a new
# game with "Strange Signs in the Forest" under way (--story 52) is carried
# below the hunter in the forest's camp (--warp 31,17,39). The up key turns
# the hero to him and the decide key reads his words: he saw a dark shadow
# on the old tower south of the camp, and "The Shadow of the Tower" (step
# 53) begins; the tower's first arrival completes both.
set -euo pipefail
source "$(dirname "$0")/lib.sh"
mh_init "$@"

{
  mh_new_game_input
  mh_opening_input
  cat <<'IN'
700 key down up
702 key up up
IN
  for f in 720 760 800 840; do
    echo "$f key down a"
    echo "$((f + 2)) key up a"
  done
} >"$work/hunter.in"

mh_run hunter 900 "$work/hunter.in" --story 52 --warp 31,17,39 --dump-values flg.kQuestState+52,flg.kQuestState+53
mh_expect hunter map 31
mh_expect hunter flg.kQuestState+52 1
mh_expect hunter flg.kQuestState+53 1
mh_done
