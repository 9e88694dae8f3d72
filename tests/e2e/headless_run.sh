#!/usr/bin/env bash
# Runs the headless game for 90 frames with one seed, paced and unpaced:
# the paced run takes about three seconds, the unpaced one writes the same
# frame report, and 900 unpaced frames take far less than their 30 paced
# seconds; both reports are reference sessions (title_90.dump, title_900.dump,
# made by the run below), and a report to a full disk fails the run. An
# unpaced offscreen screenshot is the title picture.
set -euo pipefail
source "$(dirname "$0")/lib.sh"
mh_init "$@"

# run N FRAMES [OPTION...]: prints the run's wall time in milliseconds
run() {
  local n="$1" frames="$2" start end
  shift 2
  start=$(date +%s%N)
  "$bin" --headless --assets "$assets" --frames "$frames" --seed 7 --lang en --data "$work/data$n" \
    --dump "$work/report$n" "$@"
  end=$(date +%s%N)
  echo $(( (end - start) / 1000000 ))
}

ms1=$(run 1 90)
ms2=$(run 2 90 --unpaced)
ms3=$(run 3 900 --unpaced)
echo "paced: ${ms1} ms, unpaced: ${ms2} ms, 900 unpaced frames: ${ms3} ms"
# Pacing, not speed: paced frames wait for their 1/30 s each (a slow or
# loaded machine may take longer), unpaced ones never wait for theirs.
if [ "$ms1" -lt 2500 ]; then
  echo "FAIL: 90 paced frames should take at least 3 s, took ${ms1} ms"
  exit 1
fi
if [ "$ms3" -ge 30000 ]; then
  echo "FAIL: 900 unpaced frames should not wait for their 30 s, took ${ms3} ms"
  exit 1
fi
cat "$work/report1"
grep -q '^frames 90$' "$work/report1" || { echo "FAIL: the report should count 90 frames"; exit 1; }
grep -q '^gamPha ' "$work/report1" || { echo "FAIL: the report has no phase"; exit 1; }
cmp "$work/report1" "$work/report2" || { echo "FAIL: the paced and unpaced runs with one seed differ"; exit 1; }
grep -q '^frames 900$' "$work/report3" || { echo "FAIL: the unpaced report should count 900 frames"; exit 1; }
# The reference sessions: the title after 90 and after 900 frames, no input.
mh_check_ref title_90.dump "$work/report1"
mh_check_ref title_900.dump "$work/report3"
for n in 1 2; do
  size=$(stat -c %s "$work/data$n/savedata0" 2>/dev/null || echo 0)
  [ "$size" -eq 256 ] || { echo "FAIL: the system record should be 256 bytes, is $size"; exit 1; }
done

# Offscreen, unpaced: the screenshot is the title at 960 x 640.
if SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy "$bin" --headless --unpaced --assets "$assets" --frames 70 \
    --seed 7 --lang en --data "$work/shot" --screenshot "$work/shot.png" 2>"$work/err.shot"; then
  dims=$(od -An -tu1 -j16 -N8 "$work/shot.png" | tr -s ' ')
  [ "$dims" = " 0 0 3 192 0 0 2 128" ] || { echo "FAIL: the screenshot should be 960 x 640, header says$dims"; exit 1; }
else
  cat "$work/err.shot"
  echo "FAIL: the unpaced offscreen screenshot run failed"
  exit 1
fi

# A report that cannot be written whole (a full disk) fails the run with a
# message naming the file.
if [ -w /dev/full ]; then
  set +e
  "$bin" --headless --unpaced --assets "$assets" --frames 5 --seed 7 --lang en --data "$work/full" \
    --dump /dev/full 2>"$work/err.full"
  rc=$?
  set -e
  [ "$rc" -ne 0 ] || { echo "FAIL: --dump to a full disk should fail the run"; exit 1; }
  grep -q 'could not write the report "/dev/full"' "$work/err.full" ||
    { cat "$work/err.full"; echo "FAIL: --dump to a full disk should say so"; exit 1; }
fi

# Bad option values are refused with exit code 2.
for bad in "--frames -1" "--frames x" "--frames +5" "--frames 0x10" "--lang de" "--seed 1.5" "--seed +7" "--bogus"; do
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
set +e
"$bin" --headless --frames " 5" >/dev/null 2>"$work/err"
rc=$?
set -e
[ "$rc" -eq 2 ] || { echo "FAIL: --frames \" 5\" should exit 2 (got $rc)"; exit 1; }
# --first-frame-time prints one line, once, with a wall-clock time that lies
# within the run (bench/startup.sh times start-up by it).
t0=$(date +%s%6N)
"$bin" --headless --unpaced --assets "$assets" --frames 3 --data "$work/data_ff" --first-frame-time >"$work/ff" 2>/dev/null
t1=$(date +%s%6N)
[ "$(grep -c '^first-frame-time [0-9]*$' "$work/ff")" -eq 1 ] || { echo "FAIL: --first-frame-time should print one line"; cat "$work/ff"; exit 1; }
ff=$(awk '/^first-frame-time /{print $2}' "$work/ff")
[ "$ff" -ge "$t0" ] && [ "$ff" -le "$t1" ] || { echo "FAIL: the first frame's time $ff lies outside the run ($t0 to $t1)"; exit 1; }
mh_done
