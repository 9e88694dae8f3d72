# The whole-game replay, part 1 (sourced by tests/e2e/whole_game.sh): New
# Game, Elna Island's chapter, ...
road_here="$(dirname "${BASH_SOURCE[0]}")"

# p1_01: New Game, the opening and Elna Island's first chapter as the
# chapter's own session plays it (tests/e2e/elna_chapter.sh): the clerk, the
# board's first request, Mina, the kit, the forest camp, the ruins' riddle,
# two battles and the cave's master, Sylvan Drake, by automatic battle; the
# destination screen to Base Island's guild and the report to its
# receptionist ("Strange Signs in the Forest" begins). One cell down from
# the counter, the walk's end writes the continue save.
{
  cat "$road_here/p1_01_elna.keys"
  cat <<'IN'
13200 key down down
13212 key up down
IN
} >"$work/p1_01.in"
road_run p1_01_elna_report 13500 "$work/p1_01.in"
mh_expect p1_01_elna_report map 1
mh_expect p1_01_elna_report flg.kQuestState+51 2
mh_expect p1_01_elna_report flg.kQuestState+52 1
