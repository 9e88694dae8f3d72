#!/usr/bin/env bash
# Fits the whole-game replay (tests/e2e/whole_game.sh) to a changed game run
# by run, live through the game's --drive option, where a re-timing
# (tools/retime_road.sh) cannot: where battles come at other cells, or a
# run meets more or fewer of them. docs/testing.md, "Refitting the
# whole-game replay", tells the whole way.
#
#   tools/fit/road.sh fit BIN ASSETS OLD DIR FROM
#       plays the replay; the runs before FROM play the tree's keys (or,
#       once fitted here and their checks held, their fitted keys); FROM
#       and every run after it are fitted on the records the run before
#       left, against their trace in OLD (from "tools/retime_road.sh
#       trace" on the build the tree's keys were fitted to), and played
#       with the leg's checks. It stops at the first run it cannot fit, or
#       whose checks fail; fix that run's fitter (tools/fit/runs/NAME.py)
#       and run it again: the runs that passed are kept in DIR.
#   tools/fit/road.sh write DIR
#       writes every fitted run that passed into tests/e2e/road/: its key
#       file and its frame count in its leg.
set -euo pipefail
usage() { echo "usage: $0 fit BIN ASSETS OLD DIR FROM | write DIR" >&2; exit 2; }
root="$(cd "$(dirname "$0")/../.." && pwd)"
case "${1:-}" in
  fit)
    [ $# = 6 ] || usage
    bin="$(realpath "$2")"; assets="$(realpath "$3")"; old="$(realpath "$4")"
    mkdir -p "$5"; dir="$(realpath "$5")"
    snap="$(mktemp -d)"
    trap 'rm -rf "$snap"' EXIT
    cp -r "$root/tests/e2e" "$snap/e2e"
    cat "$root/tools/fit/hooks.sh" >>"$snap/e2e/lib.sh"
    rm -f "$dir/active" "$dir/last"
    MH_FIT_FROM="$6" MH_FIT_DIR="$dir" MH_FIT_OLD="$old" MH_FIT_TOOLS="$root/tools/fit" \
      bash "$snap/e2e/whole_game.sh" "$bin" "$assets"
    ;;
  write)
    [ $# = 2 ] || usage
    dir="$(realpath "$2")"
    for ok in "$dir"/fitted/*.ok; do
      [ -e "$ok" ] || continue
      name="$(basename "$ok" .ok)"
      f="$dir/fitted/$name"
      [ -f "$f.old" ] || continue
      # the tree's key file the run played, and its frame count in a leg
      keys="$(cd "$root/tests/e2e/road" && for k in $(find . -name '*.keys' | sort); do cmp -s "$k" "$f.old" && echo "${k#./}"; done; true)"
      if [ "$(echo "$keys" | grep -c .)" != 1 ]; then
        echo "$name: its input is not one key file of tests/e2e/road/ alone: write it by hand"; continue
      fi
      of="$(cat "$f.old.frames")"; nf="$(cat "$f.keys.frames")"
      legs="$(grep -lw -- "$name $of" "$root"/tests/e2e/road/*.sh || true)"
      if [ "$(echo "$legs" | grep -c .)" != 1 ] || [ "$(grep -cw -- "$name $of" $legs)" != 1 ]; then
        echo "$name: its frame count $of is not written once as \"$name $of\" in a leg: write it by hand"; continue
      fi
      cp "$f.keys" "$root/tests/e2e/road/$keys"
      sed -i "s/\\b$name $of\\b/$name $nf/" "$legs"
      echo "$name: road/$keys, $of -> $nf frames"
    done
    ;;
  *) usage ;;
esac
