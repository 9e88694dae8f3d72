#!/usr/bin/env bash
# The title menu end to end on the headless game: start screen, logo and
# title phases; the title cursor moved with keys, a game controller and
# taps; New Game through the difficulty choice into the map load with the
# system record written; the review page over the title and its three ways
# back; the end dialog's states on the title, and "Yes" ending the game.
# Each check is one run stopped at a chosen frame, read back from its --dump
# report. The runs are unpaced.
set -euo pipefail
source "$(dirname "$0")/lib.sh"
mh_init "$@"

# The title menu's first pass is frame 64; its fade-in ends by frame 70.
# Frame 75/76: the first tap shows the menu rows.
reveal='75 touch down 0 480 320
76 touch up 0 480 320'

# run NAME FRAMES SCRIPT: one run; its report is $work/NAME.FRAMES
run() {
  printf '%s\n' "$3" >"$work/$1.txt"
  mh_run "$1.$2" "$2" "$work/$1.txt"
}
# expect NAME FRAMES FIELD VALUE
expect() { mh_expect "$1.$2" "$3" "$4"; }

# ---- phases: splash (9), logo (4), then the title set-up runs into the menu (7)
for f in 5 63 66; do run boot "$f" ""; done
expect boot 5 gamPha 9
expect boot 63 gamPha 4
expect boot 66 gamPha 7
expect boot 66 selNum 0

# ---- keys: the cursor walks the rows (the pad cursor starts on the top
# row's first button), "a" decides New Game, a tap chooses Easy
keys="$(mh_new_game_input)"
for f in 86 92 98 104 110 125; do run keys "$f" "$keys"; done
expect keys 86 selNum 1    # Continue, shown greyed
expect keys 92 selNum 0    # New Game
expect keys 98 selNum 3    # Options, below it
expect keys 104 selNum 0
expect keys 110 gamPha 57  # the new-game confirmation
expect keys 125 gamPha 12  # the game started into the map load
size=$(stat -c %s "$work/data/savedata0")
[ "$size" -eq 256 ] || { echo "FAIL: the system record should be 256 bytes, is $size"; exit 1; }
diff=$(od -An -tu1 -j25 -N1 "$work/data/savedata0" | tr -d ' ')
[ "$diff" = 0 ] || { echo "FAIL: Easy should be stored in system byte 25, found $diff"; exit 1; }

# ---- a game controller: D-pad down, right, down, then A opens Options (17)
pad="$reveal
82 axis DpadY -1
83 axis DpadY 0
88 axis DpadX 1
89 axis DpadX 0
94 axis DpadY -1
95 axis DpadY 0
100 pad down AButton
101 pad up AButton"
run pad 98 "$pad"
run pad 101 "$pad"
run pad 104 "$pad"
expect pad 98 selNum 3
expect pad 101 gamPha 17
expect pad 104 gamPha 19   # the options screen over the title

# ---- taps: Load Game without a save does nothing; a tap on Help opens it (14)
taps="$reveal
82 touch down 0 795 434
83 touch up 0 795 434
90 touch down 0 165 553
91 touch up 0 165 553"
run taps 88 "$taps"
run taps 92 "$taps"
run taps 94 "$taps"
expect taps 88 gamPha 7
expect taps 92 gamPha 14
expect taps 94 gamPha 18   # the help grid over the title

# ---- keys: the cursor to Review (the first key shows the pad cursor on
# Continue; right, right, down), "a" opens the review page over the title
# (81). Back, "Return" and "Write a review" each bring the title back; the
# last says in the dialog box that reviews cannot be written from this
# version, and marks nothing in system byte 32.
review="$reveal
82 key down down
83 key up down
88 key down right
89 key up right
94 key down right
95 key up right
100 key down down
101 key up down
106 key down a
107 key up a"
# review_run NAME FRAMES EVENTS: the review page, then EVENTS
review_run() {
  printf '%s\n%s\n' "$review" "$3" >"$work/$1.txt"
  mh_run "$1.$2" "$2" "$work/$1.txt" --dump-values sys.kReviewDone
}
review_run rv_open 112 ""
mh_expect rv_open.112 gamPha 81
review_run rv_back 124 "120 key down escape
121 key up escape"
mh_expect rv_back.124 gamPha 7
mh_expect rv_back.124 sys.kReviewDone 0
review_run rv_return 123 "120 key down down
121 key up down"
mh_expect rv_return.123 gamPha 81   # down only moves the cursor to "Return"
review_run rv_return 131 "120 key down down
121 key up down
126 key down a
127 key up a"
mh_expect rv_return.131 gamPha 7
mh_expect rv_return.131 sys.kReviewDone 0
review_run rv_write 131 "126 key down a
127 key up a"
mh_expect rv_write.131 gamPha 7     # the store page opened: the title menu is back
mh_expect rv_write.131 sys.kReviewDone 1
review_run rv_write 145 "126 key down a
127 key up a
136 touch down 0 480 320
137 touch up 0 480 320"
mh_expect rv_write.145 gamPha 7     # a tap beside the rows changes nothing
mh_expect rv_write.145 sys.kReviewDone 1

# ---- the end dialog on the title: Back arms it (1, 2) and shows it (3);
# Back again closes it (4, then 0); "Yes" ends the game before its frames
endd="$reveal
80 key down escape
81 key up escape
90 key down escape
91 key up escape
100 key down escape
101 key up escape
110 touch down 0 670 363
111 touch up 0 670 363"
for f in 80 81 82 91 92 130; do run endd "$f" "$endd"; done
expect endd 80 game_end_flg 0
expect endd 81 game_end_flg 2
expect endd 82 game_end_flg 3
expect endd 91 game_end_flg 4
expect endd 92 game_end_flg 0
frames=$(mh_field endd.130 frames)
[ "$frames" -lt 130 ] || { echo "FAIL: Yes on the title should end the game, it ran $frames frames"; exit 1; }
mh_done
