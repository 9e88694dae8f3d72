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
  // A function in a state header declares no field.
  int cells_used() const;
};
