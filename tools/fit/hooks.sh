# The fitting driver's steps (tools/fit/road.sh), added at the end of a
# scratch copy of tests/e2e/lib.sh so that they take the place of lib.sh's
# mh_play and mh_check_ref. A run that an earlier pass fitted and whose
# checks held ($MH_FIT_DIR/fitted/NAME.ok) plays its fitted keys; from
# $MH_FIT_FROM on, every other run is fitted live (tools/fit/runs/NAME.py
# where a run has its own fitter, else tools/fit/fit_run.py) on the records
# the run before it left; before it, runs play the tree's keys. The
# references are not checked: they move.

eval "mh_fit_plain_play() $(declare -f mh_play | tail -n +2)"
mh_check_ref() { mh_used_refs+=("$1"); }

mh_play() {
  local report="$1" frames="$2" input="$3"
  shift 3
  local fitted="$MH_FIT_DIR/fitted"
  mkdir -p "$fitted" "$MH_FIT_DIR/start"
  # the run before this one passed its leg's checks
  if [ -f "$MH_FIT_DIR/last" ] && [ -f "$fitted/$(cat "$MH_FIT_DIR/last").keys" ]; then
    touch "$fitted/$(cat "$MH_FIT_DIR/last").ok"
  fi
  echo "$report" >"$MH_FIT_DIR/last"
  if [ -f "$fitted/$report.ok" ]; then
    mh_fit_plain_play "$report" "$(cat "$fitted/$report.keys.frames")" "$fitted/$report.keys" "$@"
    return
  fi
  if [ "$report" = "$MH_FIT_FROM" ]; then touch "$MH_FIT_DIR/active"; fi
  if [ ! -f "$MH_FIT_DIR/active" ]; then
    mh_fit_plain_play "$report" "$frames" "$input" "$@"
    return
  fi
  local out="$fitted/$report.keys"
  if [ ! -f "$work/$report.fitted" ]; then
    rm -rf "$MH_FIT_DIR/start/$report" "$work/fitdata"
    if [ -n "${mh_data_from:-}" ]; then cp -r "$mh_data_from" "$MH_FIT_DIR/start/$report"; else mkdir "$MH_FIT_DIR/start/$report"; fi
    cp -r "$MH_FIT_DIR/start/$report" "$work/fitdata"
    cp "$input" "$fitted/$report.old"
    echo "$frames" >"$fitted/$report.old.frames"
    local fitter="$MH_FIT_TOOLS/fit_run.py"
    # a run's own fitter, or its kind's (p3_07b_sora_walk: runs/p3_walk.py)
    local kind
    kind="$(echo "$report" | sed -E 's/^([a-z0-9]+)_[0-9]+[a-z]?_[a-z]+_([a-z]+)$/\1_\2/')"
    if [ -f "$MH_FIT_TOOLS/runs/$report.py" ]; then
      fitter="$MH_FIT_TOOLS/runs/$report.py"
    elif [ "$kind" != "$report" ] && [ -f "$MH_FIT_TOOLS/runs/$kind.py" ]; then
      fitter="$MH_FIT_TOOLS/runs/$kind.py"
    fi
    python3 "$fitter" "$bin" "$assets" "$work/fitdata" "$input" "$MH_FIT_OLD/$report.trace" "$frames" "$out" ||
      { echo "FIT STOP: $report ($(basename "$fitter")); its start records are in $MH_FIT_DIR/start/$report"; exit 3; }
    touch "$work/$report.fitted"
    echo "FIT: $report $frames -> $(cat "$out.frames") frames"
  fi
  mh_fit_plain_play "$report" "$(cat "$out.frames")" "$out" "$@"
}
