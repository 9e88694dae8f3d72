# Shared steps of the end-to-end scripts, sourced after `set -euo pipefail`:
#
#   source "$(dirname "$0")/lib.sh"
#   mh_init "$@"
#
# The scripts run the headless game unpaced on a fixed seed, in English,
# stop it at a chosen frame and read its --dump report back.
#
# Reference sessions: every run of mh_run keeps its input and its whole
# report as committed files in the folder named after the script
# (tests/e2e/NAME/REPORT.in and REPORT.dump). The input's first line is the
# command that replays it; the run fails when its input or its report
# differs from the committed one by a byte. MH_E2E_UPDATE=1 writes the files
# instead; a change that alters a reference says why in its commit.

# mh_init BIN ASSETS: sets $bin and $assets, $refs (the script's reference
# folder), and $work, a scratch folder removed when the script exits.
mh_init() {
  bin="$1"
  assets="$2"
  refs="$(cd "$(dirname "$0")" && pwd)/$(basename "$0" .sh)"
  work="$(mktemp -d)"
  trap 'rm -rf "$work"' EXIT
  mh_used_refs=()
  if [ "${MH_E2E_UPDATE:-0}" = 1 ]; then
    rm -rf "$refs"
    mkdir -p "$refs"
  fi
}

# mh_new_game_input: the input events of a new game from the title: the
# first tap shows the menu rows, the cursor walks the rows with the arrow
# keys back to New Game, "a" decides it and a tap chooses Easy. The map
# loads by frame 125 and the opening scene starts.
mh_new_game_input() {
  cat <<'IN'
75 touch down 0 480 320
76 touch up 0 480 320
82 key down down
83 key up down
88 key down right
89 key up right
94 key down down
95 key up down
100 key down up
101 key up up
106 key down a
107 key up a
115 touch down 0 243 421
116 touch up 0 243 421
IN
}

# mh_opening_input [LAST]: after mh_new_game_input, the decide key pressed
# through the opening scene's pages and its choice, every 20 frames up to
# frame LAST (540 unless given); the hero is free by frame 600.
mh_opening_input() {
  local f
  for f in $(seq 250 20 "${1:-540}"); do
    echo "$f key down a"
    echo "$((f + 2)) key up a"
  done
}

# mh_grass_walk_input: after mh_new_game_input and mh_opening_input, the
# first session's way through the town into the meadows (1,27), then down
# into the tall grass and along it; monsters appear by frame 2100 (the
# first battle's walk, tests/e2e/battle.sh).
mh_grass_walk_input() {
  sed -n '/^600 key down left$/,/^1705 key up right$/p' "$(dirname "$0")/first_session.sh"
  cat <<'IN'
1800 key down down
1830 key up down
1840 key down right
1899 key up right
1905 key down left
1965 key up left
1975 key down right
2035 key up right
IN
}

# mh_first_battle_input: the first battle (tests/e2e/battle.sh): after
# mh_grass_walk_input's walk, the decide key every 20 frames from frame
# 2100 to 3100: attack, the target the cursor offers, the victory and the
# results; the party stands on the meadows again by frame 3200.
mh_first_battle_input() {
  mh_new_game_input
  mh_opening_input
  mh_grass_walk_input
  local f
  for f in $(seq 2100 20 3100); do
    echo "$f key down a"
    echo "$((f + 2)) key up a"
  done
}

# mh_reads F N: the decide key pressed N times, 40 frames apart, from frame
# F: words read on page by page.
mh_reads() {
  local f="$1" n="$2" k
  for ((k = 0; k < n; ++k)); do
    echo "$((f + 40 * k)) key down a"
    echo "$((f + 40 * k + 2)) key up a"
  done
}

# mh_step_values: the --dump-values names of the story steps listed in
# $mh_steps, comma-separated.
mh_step_values() {
  local q out=""
  for q in $mh_steps; do out="$out${out:+,}flg.kQuestState+$q"; done
  echo "$out"
}

# mh_expect_steps REPORT S...: the states of the story steps listed in
# $mh_steps (set by the session, in order), one argument for each, in
# REPORT.
mh_expect_steps() {
  local r="$1" q
  shift
  for q in $mh_steps; do
    mh_expect "$r" "flg.kQuestState+$q" "$1"
    shift
  done
}

# mh_talk_input N: a new game, its opening read, a turn up to whoever stands
# above the hero and N pages of their words read.
mh_talk_input() {
  mh_new_game_input
  mh_opening_input
  cat <<'IN'
700 key down up
702 key up up
IN
  mh_reads 720 "$1"
}

# mh_captain_course_input: a new game beside Base Island's captain on the
# pier (--warp 1,57,35): a right turn to him, his words and the first course
# he offers taken; up onto the pier and along it to its end, aboard; the
# landing's words read on from frame 1300 (tests/e2e/selim_island.sh,
# tests/e2e/kardo_voyage.sh).
mh_captain_course_input() {
  mh_new_game_input
  mh_opening_input
  mh_keys 700 right
  mh_reads 720 6
  cat <<'IN'
960 key down up
966 key up up
980 key down right
1040 key up right
IN
  mh_reads 1300 5
}

# mh_warp_base_input: a new game and its opening scene read to the last
# press at frame 460, into $work/base.txt; a --warp follows once the field
# has been free for 30 frames (frame 479): the way into the cave of
# tests/e2e/cave_puzzle.sh and tests/e2e/cave_floors.sh.
mh_warp_base_input() {
  {
    mh_new_game_input
    mh_opening_input 460
  } >"$work/base.txt"
}

# mh_load_slot1_input: input events from the title to the first slot's
# saved game, on stdout: the title's rows, "Load", slot 1's card and
# "Load" (frames 75 to 142).
mh_load_slot1_input() {
  cat <<'IN'
75 touch down 0 480 320
76 touch up 0 480 320
82 touch down 0 795 434
83 touch up 0 795 434
110 touch down 0 480 455
112 touch up 0 480 455
140 touch down 0 670 363
142 touch up 0 670 363
IN
}

# mh_base_and INPUT EVENTS...: $work/base.txt followed by the events, one
# an argument, written to the file INPUT.
mh_base_and() {
  local input="$1"
  shift
  { cat "$work/base.txt"; printf '%s\n' "$@"; } >"$input"
}

# mh_keys F KEY...: input events pressing each key at frame F, F + 20, ...,
# each released 2 frames after its press.
mh_keys() {
  local f="$1"
  shift
  for k in "$@"; do
    echo "$f key down $k"
    echo "$((f + 2)) key up $k"
    f=$((f + 20))
  done
}

# mh_play REPORT FRAMES INPUT [OPTION...]: one run of FRAMES frames playing
# the input script INPUT, with any further options (and "--lang en" unless
# mh_lang is set (to anything): the run then plays in the stored language), on a fresh data folder
# $work/data (a copy of the folder $mh_data_from when that is set: a run
# that goes on from the records an earlier run left); the report is
# $work/REPORT.
mh_play() {
  local report="$1" frames="$2" input="$3"
  shift 3
  rm -rf "$work/data"
  if [ -n "${mh_data_from:-}" ]; then cp -r "$mh_data_from" "$work/data"; fi
  local lang=(--lang en)
  if [ "${mh_lang+set}" = set ]; then lang=(); fi
  "$bin" --headless --unpaced --assets "$assets" --frames "$frames" --seed 7 "${lang[@]}" --data "$work/data" \
    --input "$input" --dump "$work/$report" "$@" 2>/dev/null
}

# mh_run REPORT FRAMES INPUT [OPTION...]: mh_play, then the run's input and
# report are checked against the reference session $refs/REPORT.
mh_run() {
  local report="$1" frames="$2" input="$3"
  shift 3
  mh_play "$report" "$frames" "$input" "$@"
  {
    echo "# murok-hunters --headless --unpaced --frames $frames --seed 7${mh_lang+}${mh_lang- --lang en} --input $report.in --dump $report.dump${*:+ $*}"
    if [ -n "${mh_data_from:-}" ]; then echo "# on the records left by ${mh_data_note:-an earlier run}"; fi
    cat "$input"
  } >"$work/$report.ref-in"
  mh_check_ref "$report.in" "$work/$report.ref-in"
  mh_check_ref "$report.dump" "$work/$report"
}

# mh_check_ref NAME FILE: FILE must equal the reference $refs/NAME byte for
# byte (MH_E2E_UPDATE=1 writes it).
mh_check_ref() {
  mh_used_refs+=("$1")
  if [ "${MH_E2E_UPDATE:-0}" = 1 ]; then
    cp "$2" "$refs/$1"
    return
  fi
  [ -f "$refs/$1" ] || { echo "FAIL: no reference $refs/$1 (MH_E2E_UPDATE=1 writes it)"; cat "$2"; exit 1; }
  cmp -s "$refs/$1" "$2" || {
    echo "FAIL: $1 differs from its reference $refs/$1"
    diff "$refs/$1" "$2" || true
    exit 1
  }
}

# mh_done: every file in the reference folder was checked by a run (a
# reference no run makes is stale); then "ok".
mh_done() {
  local f u
  local -A used=()
  for u in "${mh_used_refs[@]}"; do used["$u"]=1; done
  for f in "$refs"/*; do
    [ -e "$f" ] || continue
    [ -n "${used[${f##*/}]:-}" ] || { echo "FAIL: the reference $f belongs to no run"; exit 1; }
  done
  echo "ok"
}

# mh_field REPORT FIELD: the value of FIELD in the report $work/REPORT.
mh_field() {
  awk -v k="$2" '$1 == k { print $2 }' "$work/$1"
}

# mh_expect REPORT FIELD VALUE: fails the script, showing the report, unless
# FIELD is VALUE.
mh_expect() {
  local got
  got=$(mh_field "$1" "$2")
  [ "$got" = "$3" ] || { echo "FAIL: $1: $2 should be $3, is ${got:-missing}"; cat "$work/$1"; exit 1; }
}
