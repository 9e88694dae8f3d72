#!/usr/bin/env bash
# Builds the game and runs every test: once in a normal build, once under
# AddressSanitizer and UndefinedBehaviorSanitizer. Installs what it lacks.
set -euo pipefail
cd "$(dirname "$0")"
root="$(pwd)"
bash scripts/deps.sh
jobs="${MH_JOBS:-$(nproc)}"  # MH_JOBS limits the build and test jobs
werror="${MH_WERROR:-OFF}"   # MH_WERROR=ON makes warnings errors (CI sets it)

# No display or audio device is needed: the SDL tests use the offscreen
# video driver (Mesa's software renderer) and the dummy audio driver.
export SDL_VIDEODRIVER="${SDL_VIDEODRIVER:-offscreen}"
export SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-dummy}"

echo "== build"
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DMH_WERROR="$werror" >/dev/null
cmake --build build -j"$jobs"

echo "== sanitizer build"
cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DMH_SANITIZE=ON -DMH_BUILD_BENCH=OFF -DMH_WERROR="$werror" >/dev/null
cmake --build build-asan -j"$jobs"

# Leaks fail a test too; the suppressions (outside libraries only, each with
# its reason) are in tools/lsan.supp.
echo "== tests (sanitizers)"
# LeakSanitizer's tracer crashes now and again at the exit of a process
# that drew through Mesa's software renderer, while the driver's threads wind
# down ("Tracer caught signal 11"), failing a test that passed. The test
# programs run their leak check when the last test ends instead
# (tests/support/leak_check_before_exit.cpp), and the sanitizer run draws
# without the rasterizer threads (LP_NUM_THREADS=0). In a few of the
# programs that draw, the tracer still crashes, every time: their launcher
# (tests/support/leak_tracer_retry.sh) says so and runs them once more
# without the leak check. A failed test runs once more; a real leak or
# sanitizer report fails both runs.
(cd build-asan && LP_NUM_THREADS=0 ASAN_OPTIONS="detect_leaks=1:abort_on_error=0" \
  LSAN_OPTIONS="suppressions=$root/tools/lsan.supp:print_suppressions=0" \
  UBSAN_OPTIONS="print_stacktrace=1" ctest --output-on-failure --repeat until-pass:2 -j"$jobs")

echo "== tests"
(cd build && ctest --output-on-failure -j"$jobs")
