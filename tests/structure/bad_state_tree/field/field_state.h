#pragma once
#include <array>
#include <cstdint>
struct FieldLib {
  int16_t walk_cnt = 0;
  std::array<int, 4> cells{};
  int32_t mode = 0;
  int8_t steps;
  int flags;  // a bit set
  int shifts = 0;
  int32_t banner_x = 0, banner_y = -1;  // two names on one line
  // A function in a state header declares no field; one that is not const
  // writes the field's state when a lower floor calls it.
  int cells_used() const;
  void walk_reset() { walk_cnt = 0; }
};
