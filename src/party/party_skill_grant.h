#pragma once
// The crystal grant of one grant row, apart from the worn crystals so that a
// row of any length can be checked.
#include <array>
#include <cstdint>
#include <span>

namespace party_skill {
// Sets bit s + 1 of `bits` for every skill s that a whole triple {source,
// key, type} of `row` grants: source 0 from the magic group of the crystal's
// element class, source 1 from the battle skills of character chr; a
// trailing partial triple grants nothing.
void grant_row(std::span<int16_t, 15> bits, std::span<const uint8_t> row, int element_class, int chr,
               std::span<const std::array<int16_t, 14>> skills);
}  // namespace party_skill
