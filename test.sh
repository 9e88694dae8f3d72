#!/usr/bin/env bash
# Builds the game and runs every test: once in a normal build, once under
# AddressSanitizer and UndefinedBehaviorSanitizer. Installs what it lacks.
set -euo pipefail
cd "$(dirname "$0")"
bash scripts/deps.sh
jobs="${MH_JOBS:-$(nproc)}"  # MH_JOBS limits the build and test jobs

# No display or audio device is needed: the SDL tests use the offscreen
# video driver (Mesa's software renderer) and the dummy audio driver.
export SDL_VIDEODRIVER="${SDL_VIDEODRIVER:-offscreen}"
export SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-dummy}"

echo "== build"
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j"$jobs"

echo "== sanitizer build"
cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DMH_SANITIZE=ON -DMH_BUILD_BENCH=OFF >/dev/null
cmake --build build-asan -j"$jobs"

echo "== tests (sanitizers)"
(cd build-asan && ASAN_OPTIONS="detect_leaks=0:abort_on_error=0" UBSAN_OPTIONS="print_stacktrace=1" \
  ctest --output-on-failure -j"$jobs")

echo "== tests"
(cd build && ctest --output-on-failure -j"$jobs")
