#!/usr/bin/env bash
# Random sessions: seeded random touches, keys, pad buttons, axes and tilt
# for 4,000 frames each, played headless into the game; every run
# must end cleanly (exit 0, its report written, not stuck on a screen over
# the title), also under the sanitizers.
# The sessions are reference sessions: their inputs are committed
# (random_sessions/sSEED.in, written by the generator below when
# MH_E2E_UPDATE=1, since awk's generator differs between awks) and each
# whole report must equal random_sessions/sSEED.dump. MH_RANDOM_SESSION_FRAMES
# plays fewer frames of the same inputs, without the report check.
set -euo pipefail
source "$(dirname "$0")/lib.sh"
mh_init "$@"
full=4000
frames="${MH_RANDOM_SESSION_FRAMES:-$full}"

# One script of random events for the given seed (awk's generator, so the
# same seed gives the same session).
make_script() {
  awk -v seed="$1" -v frames="$full" 'BEGIN {
    srand(seed)
    split("up down left right return escape space menu a s z x f1 f2", keys, " ")
    split("AButton BButton XButton YButton LBButton RBButton StartButton BackButton HomeButton", pads, " ")
    split("DpadX DpadY LeftStickX LeftStickY RightStickX RightStickY LTButton RTButton", axes, " ")
    for (f = 0; f < frames; f++) {
      n = int(rand() * 3)
      for (e = 0; e < n; e++) {
        r = rand()
        if (r < 0.45) {
          finger = int(rand() * 2)
          x = int(rand() * 960); y = int(rand() * 640)
          if (!(finger in down)) { print f, "touch down", finger, x, y; down[finger] = 1 }
          else if (rand() < 0.6) print f, "touch move", finger, x, y
          else { print f, "touch up", finger, x, y; delete down[finger] }
        } else if (r < 0.7) {
          k = keys[1 + int(rand() * 14)]
          if (k in held) { print f, "key up", k; delete held[k] } else { print f, "key down", k; held[k] = 1 }
        } else if (r < 0.88) {
          b = pads[1 + int(rand() * 9)]
          if (b in pressed) { print f, "pad up", b; delete pressed[b] } else { print f, "pad down", b; pressed[b] = 1 }
        } else if (r < 0.97) {
          printf "%d axis %s %.2f\n", f, axes[1 + int(rand() * 8)], rand() * 2 - 1
        } else {
          printf "%d accel %.2f %.2f %.2f\n", f, rand() * 2 - 1, rand() * 2 - 1, rand() * 2 - 1
        }
      }
    }
  }'
}

# The sessions run side by side on the stepped clock, unpaced.
run_session() {
  local seed="$1"
  "$bin" --headless --unpaced --assets "$assets" --frames "$frames" --seed "$seed" --lang en --data "$work/data$seed" \
    --input "$refs/s$seed.in" --dump "$work/report$seed" 2>"$work/err$seed"
  echo $? >"$work/rc$seed"
}
seeds=(11 29 47)
for seed in "${seeds[@]}"; do
  if [ "${MH_E2E_UPDATE:-0}" = 1 ]; then
    {
      echo "# murok-hunters --headless --unpaced --frames $full --seed $seed --lang en --input s$seed.in --dump s$seed.dump"
      make_script "$seed"
    } >"$refs/s$seed.in"
  fi
  mh_used_refs+=("s$seed.in")
done
for seed in "${seeds[@]}"; do (set +e; run_session "$seed") & done
wait
for seed in "${seeds[@]}"; do
  rc="$(cat "$work/rc$seed")"
  if [ "$rc" -ne 0 ]; then
    echo "FAIL: random session $seed ended with exit code $rc"
    tail -20 "$work/err$seed"
    exit 1
  fi
  grep -q '^frames ' "$work/report$seed" || { echo "FAIL: random session $seed wrote no report"; exit 1; }
  # The review page over the title is left by any Back press; a session
  # that ends on it (81) has found a screen without a way out.
  if grep -qx 'gamPha 81' "$work/report$seed"; then
    echo "FAIL: random session $seed ended on the review page over the title"
    exit 1
  fi
  echo "session $seed: $(grep '^frames ' "$work/report$seed")"
  if [ "$frames" = "$full" ]; then
    mh_check_ref "s$seed.dump" "$work/report$seed"
  else
    mh_used_refs+=("s$seed.dump")
  fi
done
mh_done
