#!/usr/bin/env bash
# The --input option: a good script plays through a headless run; a bad line
# or an unreadable file is refused with its line number and exit code 2
# before anything runs; what is not a regular file is refused unread.
set -euo pipefail
source "$(dirname "$0")/lib.sh"
mh_init "$@"

cat >"$work/good.txt" <<'SCRIPT'
# tap the middle of the screen, then press Back
3 touch down 0 480 320
5 touch up 0 480 320
8 key down escape
9 key up escape
10 pad down AButton
11 pad up AButton
SCRIPT
mh_run good 15 "$work/good.txt"
grep -q '^frames 15$' "$work/good" || { echo "FAIL: a scripted run should run its 15 frames"; exit 1; }

printf '3 touch down 0 480 320\n4 touch down 0 480 320\n' >"$work/bad.txt"
check_refused() {
  local what="$1"
  shift
  set +e
  timeout 20 "$bin" --headless --unpaced --assets "$assets" --frames 5 --data "$work/data" "$@" >/dev/null 2>"$work/err"
  local rc=$?
  set -e
  if [ "$rc" -ne 2 ]; then
    echo "FAIL: $what should exit 2 (got $rc)"
    exit 1
  fi
  cat "$work/err"
}
check_refused "a finger put down twice" --input "$work/bad.txt"
grep -q 'bad.txt" line 2: finger 0 is already down' "$work/err" || { echo "FAIL: the error should name line 2"; exit 1; }
check_refused "a missing script" --input "$work/none.txt"
grep -q 'cannot read the input script' "$work/err" || { echo "FAIL: the error should say the file cannot be read"; exit 1; }
check_refused "--input without a file" --input

# Only regular files are read: a folder, an endless device and a FIFO with
# no writer are refused at once with one line.
mkfifo "$work/fifo"
for path in "$work" /dev/zero "$work/fifo"; do
  check_refused "--input $path" --input "$path"
  [ "$(wc -l <"$work/err")" -eq 1 ] || { echo "FAIL: --input $path should give one line"; exit 1; }
  grep -q 'cannot read the input script' "$work/err" || { echo "FAIL: --input $path: wrong message"; exit 1; }
done
# Script bytes are quoted: a line with an escape sequence and a newline-free
# 1 MB word gives one short line.
{ printf '3 key down \033[2J\n'; } >"$work/esc.txt"
check_refused "an escape sequence" --input "$work/esc.txt"
grep -q 'unknown key "\\x1B\[2J"' "$work/err" || { echo "FAIL: the escape byte should be quoted"; exit 1; }
head -c 1048576 /dev/zero | tr '\0' 'w' >"$work/long.txt"
check_refused "a 1 MB word" --input "$work/long.txt"
[ "$(wc -c <"$work/err")" -lt 300 ] || { echo "FAIL: a long word should be shortened"; exit 1; }
mh_done
