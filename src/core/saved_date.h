#pragma once
// A date and time kept in six words of a saved array, one word a part. Each
// owner lays its words out its own way (the traps by part, then slot; the
// plant pots by pot within each part), so it names the index of every part.
// The indexes come with records the game reads back, so an index outside the
// array reads as 0 and is never written.
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

#include "platform/utc_clock.h"

namespace saved_date {

// The indexes of the year, month, day, hour, minute and second words.
using Places = std::array<int, 6>;

inline bool fits(std::span<const int16_t> v, int i) { return i >= 0 && static_cast<size_t>(i) < v.size(); }

inline plat::DateTime read(std::span<const int16_t> v, const Places& at) {
  int p[6];
  for (size_t k = 0; k < 6; ++k) p[k] = fits(v, at[k]) ? v[static_cast<size_t>(at[k])] : 0;
  return {p[0], p[1], p[2], p[3], p[4], p[5], 0};
}

inline void write(std::span<int16_t> v, const Places& at, const plat::DateTime& t) {
  const int p[6] = {t.year, t.month, t.day, t.hour, t.minute, t.second};
  for (size_t k = 0; k < 6; ++k)
    if (fits(v, at[k])) v[static_cast<size_t>(at[k])] = static_cast<int16_t>(p[k]);
}

}  // namespace saved_date
