# Shared steps of the whole-game replay (tests/e2e/whole_game.sh), sourced
# after tests/e2e/lib.sh. The replay is one chain of runs in one $work: each
# run but the first starts at the title, taps Continue and goes on from the
# records the run before it left; each ends on the field a few hundred
# frames after a walk, whose end writes the continue save (two frames after
# the last direction key). Its legs (road/leg1.sh ...) use only these and
# lib.sh's steps:
#
#   road_values                 the values every run reports (--dump-values)
#   road_continue_input         the title's Continue: its input up to frame 86
#   road_run NAME FRAMES INPUT  one run of the chain (mh_run), its records kept
#                               in $work/road.data for the next run
#   road_reads F N [GAP]        the decide key N times, GAP (25) frames apart
#   road_level NAME             the hero's level, as the status screen shows
#                               it, in the report of run NAME
#   road_steps NAME FIRST S...  the story steps from FIRST on in the report
#                               of run NAME must be S...

# The story steps 39..140, the party, its levels and experience, the field.
road_values() {
  local v="" q
  for q in $(seq 39 140); do v="$v${v:+,}flg.kQuestState+$q"; done
  echo "$v,hensu.kLevel,hensu.kPartyOrder,hensu.kHunterExp,hensu.kHunterRank,hensu.kFieldMap,chr.0"
}

road_continue_input() {
  cat <<'IN'
75 touch down 0 480 320
76 touch up 0 480 320
85 touch down 0 160 430
86 touch up 0 160 430
IN
}

road_run() {
  local name="$1" frames="$2" input="$3"
  if [ -d "$work/road.data" ]; then
    mh_data_from="$work/road.data" mh_data_note="${road_last:-the run before}" \
      mh_run "$name" "$frames" "$input" --dump-values "$(road_values)"
  else
    mh_run "$name" "$frames" "$input" --dump-values "$(road_values)"
  fi
  rm -rf "$work/road.data"
  cp -r "$work/data" "$work/road.data"
  road_last="$name"
}

road_reads() {
  local f="$1" n="$2" gap="${3:-25}" k
  for ((k = 0; k < n; ++k)); do
    echo "$((f + gap * k)) key down a"
    echo "$((f + gap * k + 2)) key up a"
  done
}

road_steps() {
  local r="$1" q="$2"
  shift 2
  for s in "$@"; do
    mh_expect "$r" "flg.kQuestState+$q" "$s"
    q=$((q + 1))
  done
}

# The stored level counts from 0.
road_level() {
  echo $(($(mh_field "$1" hensu.kLevel | cut -d, -f1) + 1))
}

# road_step NAME FRAMES KEYS [FIELD=VALUE ...]: one run of the chain
# (road_run) playing the key file KEYS, then each FIELD of its report must
# be VALUE; "levels=A,B" checks the two members' levels as stored (from
# 0). The records it went on from are kept for road_again. Past the
# chain's stop (road_past_stop) it plays nothing.
road_step() {
  local name="$1" frames="$2" keys="$3" e got
  shift 3
  if road_past_stop; then return 0; fi
  cp "$keys" "$work/$name.keys"
  rm -rf "$work/road.before"
  if [ -d "$work/road.data" ]; then cp -r "$work/road.data" "$work/road.before"; fi
  road_run "$name" "$frames" "$work/$name.keys"
  for e in "$@"; do
    if [ "${e%%=*}" = levels ]; then
      got="$(mh_field "$name" hensu.kLevel | cut -d, -f1-2)"
      [ "$got" = "${e#*=}" ] ||
        { echo "FAIL: $name: the party's levels should be ${e#*=}, are $got"; cat "$work/$name"; exit 1; }
    else
      mh_expect "$name" "${e%%=*}" "${e#*=}"
    fi
  done
  road_step_last=("$name" "$frames")
}

# road_past_stop: true once the chain has played the run named by
# $road_stop_after ($road_last; road_after80's LAST, for a chain fitted
# only that far); the legs' run steps then play nothing more.
road_past_stop() {
  [ -n "${road_stop_after:-}" ] && [ "${road_last:-}" = "$road_stop_after" ]
}

# road_again: the last road_step played once more on the records it went
# on from; its report must be the same byte for byte.
road_again() {
  road_play_again "${road_step_last[0]}" "${road_step_last[1]}" "$work/${road_step_last[0]}.keys" \
    "$work/road.before" "$(road_values)"
}

# road_play_again NAME FRAMES KEYS BEFORE VALUES: run NAME played once more,
# FRAMES frames of the key file KEYS on the records BEFORE, reporting the
# --dump-values list VALUES; its report must be the same byte for byte.
road_play_again() {
  local name="$1"
  cp "$work/$name" "$work/$name.first"
  mh_data_from="$4" mh_play "$name" "$2" "$3" --dump-values "$5"
  cmp -s "$work/$name.first" "$work/$name" ||
    { echo "FAIL: $name: a second run differs"; diff "$work/$name.first" "$work/$name"; exit 1; }
}

# road_keys_of DIR NAME CHAINED [CDIR]: the key file of run NAME:
# CDIR/NAME.keys (CDIR is DIR/chained unless given) when CHAINED is not
# empty and that copy exists, else DIR/NAME.keys.
road_keys_of() {
  local cdir="${4:-$1/chained}"
  if [ -n "$3" ] && [ -f "$cdir/$2.keys" ]; then
    echo "$cdir/$2.keys"
  else
    echo "$1/$2.keys"
  fi
}

# road_guild_standin REPORT STEP LEVEL VALUES: the stand-in start of a leg
# played alone (road/standin2b.sh, standin3.sh, standin4.sh): a new game,
# the opening read, the story set at STEP (every step before it done), the
# hero and his companion at LEVEL in the new game's kit, carried to the
# guild's counter on Base Island; one cell down, which writes the continue
# save. VALUES is the run's --dump-values list. On return $mh_data_from
# names the records left, as a leg's first run expects them.
road_guild_standin() {
  local report="$1" step="$2" level="$3" values="$4"
  {
    mh_new_game_input
    mh_opening_input
    echo "700 key down down"
    echo "704 key up down"
  } >"$work/$report.in"
  mh_run "$report" 800 "$work/$report.in" --story "$step" --party 0,1 --level "$level" --warp 1,39,40 \
    --dump-values "$values"
  mh_expect "$report" map 1
  mh_expect "$report" player_cell 39,41
  mh_expect "$report" hensu.kContinueY 2460
  rm -rf "$work/road"
  cp -r "$work/data" "$work/road"
  mh_data_from="$work/road"
  mh_data_note="the stand-in's records (step $step, level $level)"
}

# road_p2_values: the values every run from the second leg on reports
# (--dump-values): the story steps 80..97, the airship's third part, the
# levels, the party and the continue save's place.
road_p2_values() {
  local v="" q
  for q in $(seq 80 97); do v="$v${v:+,}flg.kQuestState+$q"; done
  echo "$v,flg.kAirshipParts+3,hensu.kLevel,hensu.kPartyOrder,hensu.kContinueX,hensu.kContinueY"
}

