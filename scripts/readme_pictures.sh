#!/usr/bin/env bash
# Usage: scripts/readme_pictures.sh [BUILD_DIR]   (default: build)
# Draws the README's pictures again into docs/pictures/, in both languages,
# from a complete build: the title is the game's own headless --screenshot;
# the field (the opening's first words in the start town), the main menu
# and the battle are the pictures the screenshot
# tests keep after playing there from a new game (the real renderer,
# offscreen, with the generated data set).
set -euo pipefail
cd "$(dirname "$0")/.."
build="$(cd "${1:-build}" && pwd)"
out="$(pwd)/docs/pictures"
mkdir -p "$out"
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

for lang in ja en; do
  "$build/murok-hunters" --headless --frames 700 --lang "$lang" --data "$work/data-$lang" \
    --screenshot "$out/title_$lang.png" >/dev/null 2>&1
done

(cd "$work" && "$build/tests/mh_app_tests" \
  --gtest_filter='TownScreenshotTest.*:FieldMenuScreenshotTest.MenuKey*:BattleScreenshotTest.CockpitJapanese:BattleScreenshotTest.CockpitEnglish:BattleScreenshotTest.AnAttackShowsItsDamageNumber' \
  >"$work/tests.log" 2>&1) || { cat "$work/tests.log"; exit 1; }
for lang in ja en; do
  cp "$work/town_$lang.png" "$out/field_$lang.png"
  cp "$work/field_menu_$lang.png" "$out/menu_$lang.png"
  cp "$work/battle_cockpit_$lang.png" "$out/battle_$lang.png"
  cp "$work/battle_damage_$lang.png" "$out/battle_attack_$lang.png"
done
ls "$out"
