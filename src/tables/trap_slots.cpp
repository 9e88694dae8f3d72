/*
 * Derives a trap slot's wait from its saved set time and the caller's clock, storing nothing.
 * Elapsed seconds give the remaining wait, which both the hour, minute and second parts and the
 * ready test build on.
 */
#include "tables/trap_slots.h"

#include <algorithm>

#include "tables/world_tables.h"

namespace {

constexpr int kDaySeconds = 24 * 60 * 60;

int16_t word(std::span<const int16_t> v, int i) {
  return i >= 0 && static_cast<size_t>(i) < v.size() ? v[static_cast<size_t>(i)] : 0;
}

}  // namespace

int64_t TrapSlots::elapsed_seconds(std::span<const int16_t> v, int k, const plat::DateTime& now) {
  const plat::DateTime set = saved_date::read(v, set_time_of(k));
  // A full day makes remaining_seconds return 0, so a slot with a broken date becomes ready
  // instead of waiting.
  if (!plat::valid_date_time(set)) return kDaySeconds;
  const int64_t d = plat::utc_seconds(now) - plat::utc_seconds(set);
  return std::max<int64_t>(0, d);
}

int TrapSlots::remaining_seconds(std::span<const int16_t> v, int k, const plat::DateTime& now) {
  if (!slot_ok(k) || word(v, map_word(k)) == -1) return 0;
  const int wait = WorldTables::trap_wait_minutes(word(v, device_word(k)));
  if (wait < 0) return 0;
  const int64_t elapsed = elapsed_seconds(v, k, now);
  if (elapsed >= kDaySeconds) return 0;
  return static_cast<int>(std::clamp<int64_t>(int64_t{wait} * 60 - elapsed, 0, int64_t{wait} * 60));
}

int TrapSlots::time_part(std::span<const int16_t> v, int k, int part, const plat::DateTime& now) {
  const int r = remaining_seconds(v, k, now);
  switch (part) {
    case 0: return r / 3600;
    // For example, 3725 seconds split into 1 hour, 2 minutes and 5 seconds.
    case 1: return r / 60 % 60;
    case 2: return r % 60;
    default: return 0;
  }
}

int TrapSlots::ready(std::span<const int16_t> v, int k, const plat::DateTime& now) {
  // Must come first: remaining_seconds also gives 0 for an empty slot, which would read as ready
  // below.
  if (!slot_ok(k) || word(v, map_word(k)) == -1) return 0;
  if (word(v, hensu::kTrapsReady) == 1) return 1;
  return remaining_seconds(v, k, now) == 0 ? 1 : 0;
}
