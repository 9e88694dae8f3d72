#pragma once
// What a big monster of a field leaves, by field map 0-63: pairs of {item
// number, weight}; an empty row gives nothing (only the meadows (4) and the
// cave (5) have rows). The gems (14 moonstone, 15 ruby, 16 diamond) and the
// seeds (17-22) are the big monsters' own finds.
#include <array>
#include <cstdint>
#include <span>

namespace big_monster_rows {
inline constexpr int16_t meadows[] = {14, 50, 17, 20, 18, 20, 15, 10};
inline constexpr int16_t cave[] = {14, 30, 15, 30, 19, 25, 16, 15};

// Field map -> its row.
constexpr std::array<std::span<const int16_t>, 64> make_rows() {
  std::array<std::span<const int16_t>, 64> t{};
  t[4] = meadows;
  t[5] = cave;
  return t;
}
inline constexpr std::array<std::span<const int16_t>, 64> big_monster_item_tbl = make_rows();
}  // namespace big_monster_rows
