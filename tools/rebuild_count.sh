#!/usr/bin/env bash
# Counts the objects a complete build rebuilds after touching each header
# given, by target (the game library, the tests, everything), without
# building anything (a Makefile build: the header's time is put back afterwards).
#   tools/rebuild_count.sh BUILD_DIR HEADER...
# (a Makefile or a Ninja build, as BUILD_DIR was configured)
set -euo pipefail
build=$1; shift
if [ -f "$build/build.ninja" ]; then
  # Ninja: the objects whose recorded dependencies (ninja -t deps) hold the
  # header; a dry run would stop at the build's own re-check of its globs.
  deps=$(mktemp); trap 'rm -f "$deps"' EXIT
  if [ "$(ninja -C "$build" -t deps | grep -c '^[^ ].*(STALE)' || true)" != 0 ]; then
    echo "rebuild_count: $build is not up to date; build it first" >&2; exit 1
  fi
  ninja -C "$build" -t deps >"$deps"
  rebuilt() {
    awk -v h="$(realpath "$1")" -v b="$(realpath "$build")" '
      /^[^ ]/ { obj = $1; sub(/:$/, "", obj); next }
      NF && obj != "" && obj ~ /\.(cpp|cc|cxx)\.o$/ {
        p = $1; if (p !~ /^\//) p = b "/" p
        n = split(p, parts, "/"); out = ""; k = 0
        for (i = 1; i <= n; i++) {
          if (parts[i] == "" || parts[i] == ".") continue
          if (parts[i] == "..") { if (k > 0) k--; continue }
          stack[++k] = parts[i]
        }
        for (i = 1; i <= k; i++) out = out "/" stack[i]
        if (out == h) { print "Building CXX object " obj; obj = "" }
      }' "$deps"
  }
else
  if [ "$(make -C "$build" -n 2>/dev/null | grep -c 'Building CXX' || true)" != 0 ]; then
    echo "rebuild_count: $build is not up to date; build it first" >&2; exit 1
  fi
  ref=$(mktemp); trap 'rm -f "$ref"' EXIT
  rebuilt() {
    touch -r "$1" "$ref"; touch "$1"
    make -C "$build" -n 2>/dev/null | grep 'Building CXX' || true
    touch -r "$ref" "$1"
  }
fi
printf '| Header touched | game library | tests | all |\n|---|---|---|---|\n'
for h in "$@"; do
  lines=$(rebuilt "$h")
  lib=$(grep -c 'mh_game\.dir' <<<"$lines" || true)
  tst=$(grep -c 'tests/CMakeFiles' <<<"$lines" || true)
  all=$(grep -c . <<<"$lines" || true)
  printf '| `%s` | %s | %s | %s |\n' "$h" "$lib" "$tst" "$all"
done
