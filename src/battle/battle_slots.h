#pragma once
// Small helpers the battle rules share: an element of a per-slot array, a
// slot inside the combatant arrays, and the character of a party slot.
#include <array>
#include <cstddef>
#include <iterator>
#include <string>
#include <type_traits>

#include "battle/battle_part.h"
#include "core/game_lib.h"
#include "core/saved_index.h"
#include "platform/log.h"

namespace bslot {

// Element i of a per-slot array. An index outside the array is logged once
// and answered by a blank spare element, so a stray index neither reads nor
// overwrites a neighbouring field.
template <class A>
auto& at(A& a, int i) {
  using E = std::remove_reference_t<decltype(a[0])>;
  if (i < 0 || static_cast<size_t>(i) >= std::size(a)) [[unlikely]] {
    plat::log_once("battle-slot-index", "a battle array was indexed at " + std::to_string(i) + " outside its " +
                                            std::to_string(std::size(a)) + " entries; a blank entry stands in");
    static std::remove_const_t<E> spare{};
    spare = {};
    return static_cast<E&>(spare);
  }
  return a[static_cast<size_t>(i)];
}

// Entry i of a table, or -1 when i lies outside it.
template <class T, size_t N>
int entry(const std::array<T, N>& t, int i) {
  return i >= 0 && i < static_cast<int>(N) ? static_cast<int>(t[static_cast<size_t>(i)]) : -1;
}

inline bool ok(int i) { return i >= 0 && i < kBattleSlots; }

// The character playing party slot `slot`, -1 outside the party places.
inline int chr_of(const GameLib& gl, int slot) {
  return slot >= 0 && slot < hensu::kPartyPlaces ? gl.scr_hensu[static_cast<size_t>(hensu::kPartyOrder + slot)] : -1;
}

}  // namespace bslot
