#pragma once
// The six saved trap slots (laid out in field/trap.h): where each slot word
// lies, and how long a set trap still waits. The wait runs on wall-clock
// time, so it also passes while the game is closed. The field sets, springs
// and draws the traps; the menu's trap screen and the HUD's alert read the
// wait through these rules too.
#include <cstdint>
#include <span>

#include "core/saved_date.h"
#include "core/saved_index.h"
#include "platform/utc_clock.h"

struct TrapSlots {
  static constexpr int kSlots = 6;
  static constexpr int kNoCatch = 0x7FFF;
  static constexpr int kNoticeGiven = 0x8000;
  static constexpr int kDeviceFirst = 45, kDeviceLast = 47;  // small, medium, large trap
  static constexpr int kBaitFirst = 48, kBaitLast = 51;      // honey, fruit, dried fish, raw meat

  // ---- the words of slot k in scr_hensu
  static constexpr int map_word(int k) { return hensu::kTrapDestinations + k; }
  static constexpr int x_word(int k) { return hensu::kTrapDestinations + 6 + k; }
  static constexpr int y_word(int k) { return hensu::kTrapDestinations + 12 + k; }
  static constexpr int device_word(int k) { return hensu::kTrapData + k; }
  // part 0 second, 1 minute, 2 hour, 3 year, 4 month, 5 day, 6 reserved
  static constexpr int time_word(int k, int part) { return hensu::kTrapData + 6 * (part + 1) + k; }
  static constexpr int catch_word(int k) { return hensu::kTrapResults + k; }
  static constexpr int bait_word(int k) { return hensu::kTrapResults + 6 + k; }
  static constexpr int place_word(int k) { return hensu::kTrapResults + 12 + k; }
  // The words of slot k's set time, in the order a saved date names them.
  static saved_date::Places set_time_of(int k) {
    return {time_word(k, 3), time_word(k, 4), time_word(k, 5), time_word(k, 2), time_word(k, 1), time_word(k, 0)};
  }
  static bool slot_ok(int k) { return k >= 0 && k < kSlots; }

  // ---- the wait of slot k at the wall-clock time now
  // Seconds since the slot's set time; a set time in the future counts as
  // now, a time that does not form a date counts as a day ago.
  static int64_t elapsed_seconds(std::span<const int16_t> v, int k, const plat::DateTime& now);
  // The whole remaining wait in seconds, in [0, the device's wait]; 0 for
  // an empty slot or one outside 0..5.
  static int remaining_seconds(std::span<const int16_t> v, int k, const plat::DateTime& now);
  // Hours (part 0), minutes (1) or seconds (2) of the remaining wait.
  static int time_part(std::span<const int16_t> v, int k, int part, const plat::DateTime& now);
  // 1 ready (the wait is over, or every trap counts as ready), 0 waiting or empty.
  static int ready(std::span<const int16_t> v, int k, const plat::DateTime& now);
};
