#!/usr/bin/env bash
# Runs every fuzz target for SECONDS seconds (default 30), several at once,
# and fails when any of them finds a crash, a leak, a hang or a sanitizer
# report. Builds the targets with clang in build-fuzz/ first.
#
#   tests/fuzz/run.sh [SECONDS]
#
# MH_BUILD_JOBS sets the build's parallel jobs (default: the number of cores);
# MH_FUZZ_JOBS sets how many targets run at once (default: all of them, at
# most the number of cores). Each target keeps its growing corpus in
# build-fuzz/fuzz-corpus/TARGET (seeded from the generated seeds) and its
# log in build-fuzz/fuzz-logs/TARGET.log; an input that broke a target is
# left in build-fuzz/fuzz-artifacts/.
set -euo pipefail
cd "$(dirname "$0")/../.."
bash scripts/deps.sh
seconds="${1:-30}"
case "$seconds" in
  ''|*[!0-9]*) echo "usage: tests/fuzz/run.sh [SECONDS]" >&2; exit 2 ;;
esac

build=build-fuzz
launcher=()
if command -v ccache >/dev/null; then launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache); fi
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_C_COMPILER=clang \
  -DMH_FUZZ=ON -DMH_BUILD_TESTS=OFF -DMH_BUILD_BENCH=OFF -DMH_BUILD_SDL=OFF "${launcher[@]}" >/dev/null
cmake --build "$build" -j"${MH_BUILD_JOBS:-$(nproc)}" >/dev/null

# The run list is the build's own list, so a new target cannot be left out.
read -r -a targets <<<"$(awk '/^set\(MH_FUZZ_TARGETS/ { on = 1; sub(/^set\(MH_FUZZ_TARGETS/, "") }
  on { sub(/#.*/, ""); done = sub(/\).*/, ""); printf "%s ", $0; if (done) exit }' tests/fuzz/CMakeLists.txt)"
if [ "${#targets[@]}" -eq 0 ]; then
  echo "tests/fuzz/run.sh: no MH_FUZZ_TARGETS in tests/fuzz/CMakeLists.txt" >&2; exit 2
fi
jobs="${MH_FUZZ_JOBS:-$(nproc)}"

seeds="$build/fuzz-seeds"
rm -rf "$seeds"
ASAN_OPTIONS=detect_leaks=0 "$build/tests/fuzz/mh-fuzz-seeds" "$seeds" >/dev/null
mkdir -p "$build/fuzz-logs" "$build/fuzz-artifacts"

export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:symbolize=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"

run_one() {
  local t="$1" corpus="$build/fuzz-corpus/$1"
  mkdir -p "$corpus"
  cp -n "$seeds/$t"/* "$corpus"/ 2>/dev/null || true
  # -close_fd_mask=3 hides the game's own output; reports still show.
  "$build/tests/fuzz/$t" "$corpus" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2560 \
    -malloc_limit_mb=2048 -close_fd_mask=3 -print_final_stats=1 \
    -artifact_prefix="$build/fuzz-artifacts/$t-" >"$build/fuzz-logs/$t.log" 2>&1
  echo $? >"$build/fuzz-logs/$t.rc"
}

rm -f "$build"/fuzz-logs/*.rc
running=0
for t in "${targets[@]}"; do
  if [ "$running" -ge "$jobs" ]; then
    wait -n || true
    running=$((running - 1))
  fi
  (set +e; run_one "$t") &
  running=$((running + 1))
done
wait || true

failed=0
for t in "${targets[@]}"; do
  rc="$(cat "$build/fuzz-logs/$t.rc" 2>/dev/null || echo missing)"
  if [ "$rc" = 0 ]; then
    stats="$(grep -E '^#[0-9]+.*DONE' "$build/fuzz-logs/$t.log" | tail -1 || true)"
    echo "fuzz $t: ok ${stats#*DONE}"
  else
    echo "fuzz $t: FAILED ($rc; see $build/fuzz-logs/$t.log)" >&2
    grep -E 'ERROR:|runtime error|SUMMARY|Test unit written' "$build/fuzz-logs/$t.log" | head -5 >&2 || true
    failed=1
  fi
done
exit "$failed"
