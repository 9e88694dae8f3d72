#pragma once
// The Creation Pot's five rarity animations: for rarity level L (0..4) a
// rising glow "efe/ef" 256 + L and, a moment later, its bloom "efe/ef"
// 261 + L. Both are drawn on a 2D layer, so their sizes, speeds and places
// are in screen pixels (y down); colour, size and count grow with the level
// (stone, frost, violet, gold, fire: the rarity badges' ramps).
#include <string>

namespace mhtools {

constexpr int kRarityRiseFirst = 256, kRarityBloomFirst = 261, kRarityLevels = 5;

// Whether effect number n is one of the rarity animations' effects.
bool is_rarity_effect(int n);
// Template text of rarity effect n (256..265).
std::string rarity_effect_json(int n);

}  // namespace mhtools
