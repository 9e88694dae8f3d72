# The re-timing driver's steps (tools/retime_road.sh), added at the end of
# a scratch copy of tests/e2e/lib.sh, so that they take the place of
# lib.sh's mh_play and mh_check_ref for the one run of the replay the
# driver makes. $MH_RETIME_MODE is "trace" (every run also writes its
# --trace into $MH_RETIME_DIR) or "refit" (every run is re-timed against
# the trace in $MH_RETIME_DIR and its keys written back into the real
# $MH_RETIME_ROAD; the references are not checked, they move).

eval "mh_retime_plain_play() $(declare -f mh_play | tail -n +2)"

if [ "$MH_RETIME_MODE" = trace ]; then
  mh_play() {
    local report="$1" frames="$2" input="$3"
    shift 3
    mh_retime_plain_play "$report" "$frames" "$input" "$@" --trace "$MH_RETIME_DIR/$report.trace"
  }
else
  mh_check_ref() { mh_used_refs+=("$1"); }

  # mh_play REPORT FRAMES INPUT [OPTION...]: the run re-timed: played, its
  # trace compared with the fitted one, its keys shifted and played again
  # until the two agree; then its key files and its frame count are
  # written back.
  mh_play() {
    local report="$1" frames="$2" input="$3"
    shift 3
    local fitted="$MH_RETIME_DIR/$report.trace" keys="$work/$report.retimed" expect="$work/$report.expect"
    [ -f "$fitted" ] || { echo "RETIME STOP: $report: no trace $fitted of the fitted run"; exit 3; }
    cp "$fitted" "$expect"
    cp "$input" "$keys"
    local f="$frames" tries=0 out shifts=() last=""
    while :; do
      mh_retime_plain_play "$report" "$f" "$keys" "$@" --trace "$work/$report.trace"
      out="$("$MH_RETIME_TOOL" step "$expect" "$work/$report.trace" "$keys")"
      case "$out" in
        same) break ;;
        shift\ *)
          out="${out#shift }"
          echo "$report: shift $out" >>"$MH_RETIME_DIR/shifts.log"
          # The same event again, moved on with the keys: it waits for them
          # today, where the fitted run did not.
          if [ "${out% *}" = "$last" ]; then
            echo "RETIME STOP: $report (played to frame $f): the event the keys from frame ${out% *} follow moves with them"
            mh_retime_stopped "$report" "$keys" "$expect"
            exit 3
          fi
          last="$((${out% *} + ${out#* }))"
          shifts+=("$out")
          f=$((f + ${out#* }))
          ;;
        *)
          echo "RETIME STOP: $report (played to frame $f): $out"
          mh_retime_stopped "$report" "$keys" "$expect"
          exit 3
          ;;
      esac
      tries=$((tries + 1))
      [ "$tries" -lt 500 ] || { echo "RETIME STOP: $report: no agreement after 500 shifts"; exit 3; }
    done
    if [ "${#shifts[@]}" -gt 0 ]; then
      echo "RETIME: $report: ${#shifts[@]} shifts, $frames -> $f frames"
    fi
    mh_retime_write_back "$report" "$frames" "$f" "$input" "${shifts[@]}"
  }

  # mh_retime_stopped REPORT KEYS FITTED: what a person fits from, kept.
  mh_retime_stopped() {
    mkdir -p "$MH_RETIME_DIR/stopped"
    cp "$2" "$MH_RETIME_DIR/stopped/$1.keys"
    cp "$work/$1.trace" "$MH_RETIME_DIR/stopped/$1.trace"
    cp "$3" "$MH_RETIME_DIR/stopped/$1.fitted-trace"
    echo "RETIME STOP: in $MH_RETIME_DIR/stopped/: its keys as re-timed so far ($1.keys), today's trace" \
      "($1.trace) and the fitted one as shifted so far ($1.fitted-trace)"
  }

  # mh_retime_write_back REPORT FRAMES NEW_FRAMES INPUT SHIFT...: each key
  # file of the road INPUT is made of, its SHIFTs applied, into the real
  # road folder; a key file two runs need differently, or lines of the
  # legs' own a shift moves, stop the driver for a person to fit.
  mh_retime_write_back() {
    local report="$1" frames="$2" nf="$3" input="$4"
    shift 4
    local from=999999999 s files=() line p rel need
    for s in "$@"; do [ "${s% *}" -lt "$from" ] && from="${s% *}"; done
    mapfile -t files < <(cd "$MH_RETIME_SNAP" && find . -name '*.keys' | sort)
    local abs=()
    for p in "${files[@]}"; do abs+=("$MH_RETIME_SNAP/${p#./}"); done
    while read -r line; do
      case "$line" in
        loose\ *)
          echo "RETIME STOP: $report: the shifts move lines the legs write themselves (at frames ${line#loose }): fit them by hand"
          exit 3
          ;;
        piece\ *)
          p="${line#piece }"
          rel="${p#"$MH_RETIME_SNAP"/}"
          need="$work/retime.need"
          cp "$p" "$need"
          for s in "$@"; do "$MH_RETIME_TOOL" shift "$need" $s; done
          mkdir -p "$MH_RETIME_DIR/needed/$(dirname "$rel")"
          if [ -f "$MH_RETIME_DIR/needed/$rel" ]; then
            cmp -s "$need" "$MH_RETIME_DIR/needed/$rel" || {
              echo "RETIME STOP: $report: road/$rel is shared with $(cat "$MH_RETIME_DIR/needed/$rel.by"), which needs it timed otherwise: give one of them its own key file"
              exit 3
            }
          else
            cp "$need" "$MH_RETIME_DIR/needed/$rel"
            echo "$report" >"$MH_RETIME_DIR/needed/$rel.by"
            cmp -s "$need" "$MH_RETIME_ROAD/$rel" || cp "$need" "$MH_RETIME_ROAD/$rel"
          fi
          ;;
      esac
    done < <("$MH_RETIME_TOOL" pieces "$input" "$from" "${abs[@]}")
    # The run's frame count in its leg: "REPORT FRAMES" on one line, or the
    # count an earlier refit wrote there.
    local cur="$frames" hits
    [ -f "$MH_RETIME_DIR/frames/$report" ] && cur="$(cat "$MH_RETIME_DIR/frames/$report")"
    [ "$nf" = "$cur" ] && return 0
    hits="$(grep -lw -- "$report $cur" "$MH_RETIME_ROAD"/*.sh || true)"
    if [ "$(echo "$hits" | grep -c .)" != 1 ] || [ "$(grep -cw -- "$report $cur" $hits)" != 1 ]; then
      echo "RETIME STOP: $report: its frame count $cur (now $nf) is not written once as \"$report $cur\" in a leg: fit it by hand"
      exit 3
    fi
    sed -i "s/\\b$report $cur\\b/$report $nf/" "$hits"
    mkdir -p "$MH_RETIME_DIR/frames"
    echo "$nf" >"$MH_RETIME_DIR/frames/$report"
  }
fi
