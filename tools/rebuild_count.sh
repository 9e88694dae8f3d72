#!/usr/bin/env bash
# Counts the objects a complete build rebuilds after touching each header
# given, by target (the game library, the tests, everything), without
# building anything: the header's time is put back afterwards.
#   tools/rebuild_count.sh BUILD_DIR HEADER...
set -euo pipefail
build=$1; shift
if [ "$(make -C "$build" -n 2>/dev/null | grep -c 'Building CXX' || true)" != 0 ]; then
  echo "rebuild_count: $build is not up to date; build it first" >&2; exit 1
fi
ref=$(mktemp); trap 'rm -f "$ref"' EXIT
printf '| Header touched | game library | tests | all |\n|---|---|---|---|\n'
for h in "$@"; do
  touch -r "$h" "$ref"; touch "$h"
  lines=$(make -C "$build" -n 2>/dev/null | grep 'Building CXX' || true)
  touch -r "$ref" "$h"
  lib=$(grep -c 'mh_game\.dir' <<<"$lines" || true)
  tst=$(grep -c 'tests/CMakeFiles' <<<"$lines" || true)
  all=$(grep -c . <<<"$lines" || true)
  printf '| `%s` | %s | %s | %s |\n' "$h" "$lib" "$tst" "$all"
done
