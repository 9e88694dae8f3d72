#!/usr/bin/env bash
# Runs one test program of the sanitizer build (the test suite's launcher
# there). LeakSanitizer's tracer crashes in a few test programs that drew
# through the software GL driver ("Tracer caught signal 11", then
# "LeakSanitizer has encountered a fatal error"): the leak check could not
# run at all, whatever the test found. Such a run is played once more
# without the leak check, saying so, and its result stands; any other
# failure, a leak the checker reports among them, stands as it is.
set -uo pipefail
out="$(mktemp)"
trap 'rm -f "$out"' EXIT
"$@" >"$out" 2>&1
rc=$?
cat "$out"
if [ "$rc" -ne 0 ] && grep -q "LeakSanitizer has encountered a fatal error" "$out" &&
   grep -q "Tracer caught signal" "$out" && ! grep -q "ERROR: LeakSanitizer: detected memory leaks" "$out"; then
  echo "leak_tracer_retry: the leak checker's tracer crashed; the test runs again without the leak check"
  ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" "$@"
  exit $?
fi
exit "$rc"
