#!/usr/bin/env bash
# Runs the headless game twice for 90 frames with the same seed: each run
# exits 0 after about three seconds of paced frames, and both write the
# same frame report.
set -euo pipefail
bin="$1"
assets="$2"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

run() {
  local n="$1"
  local start end
  start=$(date +%s%N)
  "$bin" --headless --assets "$assets" --frames 90 --seed 7 --lang en --data "$work/data$n" --dump "$work/report$n"
  end=$(date +%s%N)
  echo $(( (end - start) / 1000000 ))
}

ms1=$(run 1)
ms2=$(run 2)
echo "run 1: ${ms1} ms, run 2: ${ms2} ms"
for ms in "$ms1" "$ms2"; do
  if [ "$ms" -lt 2500 ] || [ "$ms" -gt 6000 ]; then
    echo "FAIL: 90 paced frames should take about 3 s, took ${ms} ms"
    exit 1
  fi
done
cat "$work/report1"
grep -q '^frames 90$' "$work/report1" || { echo "FAIL: the report should count 90 frames"; exit 1; }
grep -q '^gamPha ' "$work/report1" || { echo "FAIL: the report has no phase"; exit 1; }
cmp "$work/report1" "$work/report2" || { echo "FAIL: two runs with one seed differ"; exit 1; }
for n in 1 2; do
  size=$(stat -c %s "$work/data$n/savedata0" 2>/dev/null || echo 0)
  [ "$size" -eq 256 ] || { echo "FAIL: the system record should be 256 bytes, is $size"; exit 1; }
done

# Bad option values are refused with exit code 2.
for bad in "--frames -1" "--frames x" "--lang de" "--seed 1.5" "--bogus"; do
  set +e
  # shellcheck disable=SC2086
  "$bin" --headless $bad >/dev/null 2>"$work/err"
  rc=$?
  set -e
  if [ "$rc" -ne 2 ] || [ "$(wc -l <"$work/err")" -lt 1 ]; then
    echo "FAIL: \"$bad\" should give a one-line error and exit 2 (got $rc)"
    exit 1
  fi
done
echo "ok"
