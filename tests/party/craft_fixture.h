#pragma once
// A started game with empty material lists and the data set's monster data,
// whose elements a test may set monster by monster.
#include <cstring>
#include <vector>

#include "battle/battle_state.h"
#include "tools/monster_data_gen.h"
#include "party_fixture.h"

class CraftTest : public PartyTest {
 protected:
  void SetUp() override {
    PartyTest::SetUp();
    gl().bs().monster_all_data = mhtools::monster_data_bytes();
    for (auto& s : gl().gousei_sozai) s = -1;
    gl().gousei_item_no = -1;
  }
  // Sets value 7 (the element) of monster m's record.
  void element(int m, int32_t e) {
    auto& d = gl().bs().monster_all_data;
    const size_t per = static_cast<size_t>(d[2] | (d[3] << 8));
    std::memcpy(&d[4 + 4 * (per * static_cast<size_t>(m) + 7)], &e, 4);
  }
  // Home slot s / carried slot s hold monster m at level lv.
  void home(int s, int m, int lv = 1) { var(hensu::kHomeMaterials + s) = static_cast<int16_t>(Party::sozai_word(m, lv)); }
  void carried(int s, int m, int lv = 1, int zoku = 0) {
    var(hensu::kCarriedMaterials + s) = static_cast<int16_t>(Party::sozai_word(m, lv));
    var(hensu::kCarriedElements + s) = static_cast<int16_t>(zoku);
  }
  // Monster numbers of a list (0 for an empty slot), in slot order.
  std::vector<int> mons(int first, int n) {
    std::vector<int> out;
    for (int s = 0; s < n; ++s) out.push_back(static_cast<uint16_t>(var(first + s)) & 0x1FF);
    return out;
  }
  std::vector<int> carried_mons() { return mons(hensu::kCarriedMaterials, 6); }
  std::vector<int> home_mons(int n) { return mons(hensu::kHomeMaterials, n); }
};
