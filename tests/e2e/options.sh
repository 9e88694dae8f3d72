#!/usr/bin/env bash
# The title's Options end to end on the headless game: the player opens
# Options with the keys, switches the language (English to Japanese),
# lowers the SE volume three steps and leaves with Back; both settings are
# in the system record. A second run on the same data folder, without
# --lang, reads them back from the record and leaves them as stored. The
# runs are unpaced.
set -euo pipefail
source "$(dirname "$0")/lib.sh"
mh_init "$@"

# The first tap shows the rows; down, right, down reach Options, "a"
# opens it (the options phase from frame 102). Down twice to Language,
# "a" switches it; up to the SE volume, left three times (60 -> 57);
# Back leaves, and the title menu is back by frame 200.
opts='75 touch down 0 480 320
76 touch up 0 480 320
82 key down down
83 key up down
88 key down right
89 key up right
94 key down down
95 key up down
100 key down a
101 key up a
130 key down down
131 key up down
136 key down down
137 key up down
142 key down a
143 key up a
148 key down up
149 key up up
154 key down left
155 key up left
160 key down left
161 key up left
166 key down left
167 key up left
180 key down escape
181 key up escape'
printf '%s\n' "$opts" >"$work/opts.txt"
values=(--dump-values sys.kLanguage,sys.kEffectVolume)

mh_run open.140 140 "$work/opts.txt" "${values[@]}"
mh_expect open.140 gamPha 19
mh_expect open.140 sys.kLanguage 1   # English until the row is changed
mh_run leave.230 230 "$work/opts.txt" "${values[@]}"
mh_expect leave.230 gamPha 7
mh_expect leave.230 sys.kLanguage 0
mh_expect leave.230 sys.kEffectVolume 57
lang=$(od -An -tu1 -j41 -N1 "$work/data/savedata0" | tr -d ' ')
se=$(od -An -tu1 -j26 -N1 "$work/data/savedata0" | tr -d ' ')
[ "$lang" = 0 ] && [ "$se" = 57 ] || { echo "FAIL: the record should hold Japanese (0) and SE 57, holds $lang and $se"; exit 1; }

# Two runs of the same input give the same report, byte for byte.
cp "$work/leave.230" "$work/leave.first"
mh_play leave.230 230 "$work/opts.txt" "${values[@]}"
cmp -s "$work/leave.first" "$work/leave.230" || { echo "FAIL: a second run gave another report"; exit 1; }

# On the records left: a run without --lang keeps the stored settings.
cp -r "$work/data" "$work/after_options"
mh_data_from="$work/after_options"
mh_data_note="the options run"
mh_lang=""
printf '' >"$work/none.txt"
mh_run restart.80 80 "$work/none.txt" "${values[@]}"
mh_expect restart.80 gamPha 7
mh_expect restart.80 sys.kLanguage 0
mh_expect restart.80 sys.kEffectVolume 57
mh_done
