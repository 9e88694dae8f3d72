#!/usr/bin/env bash
# Builds the game (installing the Debian packages it needs) and starts it.
# Extra arguments go to the game, for example: ./run.sh --lang en
set -euo pipefail
cd "$(dirname "$0")"
bash scripts/deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j"$(nproc)" --target murok-hunters
exec ./build/murok-hunters "$@"
