# Shared steps of the whole-game replay (tests/e2e/whole_game.sh), sourced
# after tests/e2e/lib.sh. The replay is one chain of runs in one $work: each
# run but the first starts at the title, taps Continue and goes on from the
# records the run before it left; each ends on the field a few hundred
# frames after a walk, whose end writes the continue save (two frames after
# the last direction key). Its legs (road/leg1.sh ...) use only these and
# lib.sh's steps:
#
#   road_values                 the values every run reports (--dump-values),
#                               with $road_more_values where a leg sets it
#   road_continue_input         the title's Continue: its input up to frame 86
#   road_run NAME FRAMES INPUT  one run of the chain (mh_run), its records kept
#                               in $work/road.data for the next run
#   road_reads F N [GAP]        the decide key N times, GAP (25) frames apart
#   road_level NAME             the hero's level, as the status screen shows
#                               it, in the report of run NAME
#   road_steps NAME FIRST S...  the story steps from FIRST on in the report
#                               of run NAME must be S...

# The story steps 39..140, the party, its levels and experience, the field,
# and the values a leg names in $road_more_values.
road_values() {
  local v="" q
  for q in $(seq 39 140); do v="$v${v:+,}flg.kQuestState+$q"; done
  echo "$v,hensu.kLevel,hensu.kPartyOrder,hensu.kHunterExp,hensu.kHunterRank,hensu.kFieldMap,chr.0${road_more_values:+,$road_more_values}"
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
# 0). The records it went on from are kept for road_again.
road_step() {
  local name="$1" frames="$2" keys="$3" e got
  shift 3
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

# road_again: the last road_step played once more on the records it went
# on from; its report must be the same byte for byte.
road_again() {
  local name="${road_step_last[0]}"
  cp "$work/$name" "$work/$name.first"
  mh_data_from="$work/road.before" mh_play "$name" "${road_step_last[1]}" "$work/$name.keys" \
    --dump-values "$(road_values)"
  cmp -s "$work/$name.first" "$work/$name" ||
    { echo "FAIL: $name: a second run differs"; diff "$work/$name.first" "$work/$name"; exit 1; }
}

# road_p2_values: the values every run from the second leg on reports
# (--dump-values): the story steps 80..97, the airship's third part, the
# levels, the party and the continue save's place.
road_p2_values() {
  local v="" q
  for q in $(seq 80 97); do v="$v${v:+,}flg.kQuestState+$q"; done
  echo "$v,flg.kAirshipParts+3,hensu.kLevel,hensu.kPartyOrder,hensu.kContinueX,hensu.kContinueY"
}

