#!/usr/bin/env bash
# Re-times the whole-game replay (tests/e2e/whole_game.sh) after a change
# of the game's data, with mh-retime (tools/retime.h); docs/testing.md,
# "Refitting the whole-game replay", tells the whole way.
#
#   tools/retime_road.sh trace BIN ASSETS DIR
#       plays the replay as it stands on the build its keys were fitted to
#       (it must pass) and keeps every run's --trace in DIR, and the
#       replay's scripts and keys as they stand in DIR/e2e
#   tools/retime_road.sh refit BIN ASSETS DIR RETIME
#       plays the replay on the changed build, each run on the records the
#       re-timed run before it left: re-times its keys (DIR/e2e's) against
#       its trace in DIR (RETIME: the mh-retime program), writes its key files and frame
#       count back into tests/e2e/road/ and goes on; it stops at the first
#       run it cannot re-time and says why. The references in
#       tests/e2e/whole_game/ are not checked or written.
#
# The replay is played from a scratch copy of DIR/e2e, so every run reads
# its keys as they were fitted, whatever the runs before it (or an earlier
# refit) wrote back; a person's fix for a run the refit stopped at goes into
# DIR/e2e and DIR/NAME.trace alike, and the refit is run again.
set -euo pipefail
usage() { echo "usage: $0 trace BIN ASSETS DIR | refit BIN ASSETS DIR RETIME" >&2; exit 2; }
[ $# -ge 4 ] || usage
mode="$1"
bin="$(realpath "$2")"
assets="$(realpath "$3")"
mkdir -p "$4"
dir="$(realpath "$4")"
tool=""
case "$mode" in
  trace) [ $# = 4 ] || usage ;;
  refit) [ $# = 5 ] || usage; tool="$(realpath "$5")" ;;
  *) usage ;;
esac
root="$(cd "$(dirname "$0")/.." && pwd)"
snap="$(mktemp -d)"
trap 'rm -rf "$snap"' EXIT
# The trace keeps the replay's scripts and keys as they were fitted in
# DIR/e2e; the refit plays those (with any fix a person made there), never
# what an earlier refit wrote into the tree.
if [ "$mode" = trace ]; then
  rm -rf "$dir/e2e" "$dir/frames"
  cp -r "$root/tests/e2e" "$dir/e2e"
fi
[ -d "$dir/e2e" ] || { echo "$0: no $dir/e2e: make DIR with \"$0 trace\" first" >&2; exit 2; }
cp -r "$dir/e2e" "$snap/e2e"
cat "$root/tools/retime_hooks.sh" >>"$snap/e2e/lib.sh"
if [ "$mode" = refit ]; then rm -rf "$dir/needed"; fi
MH_RETIME_MODE="$mode" MH_RETIME_DIR="$dir" MH_RETIME_TOOL="$tool" MH_RETIME_ROAD="$root/tests/e2e/road" \
  MH_RETIME_SNAP="$snap/e2e/road" bash "$snap/e2e/whole_game.sh" "$bin" "$assets"
