// A new game's party read back: names, statistics, weapons with instances
// and the starting armour.
#include <gtest/gtest.h>

#include "core/core.h"
#include "game/flow.h"
#include "party/party.h"
#include "party/party_index.h"
#include "support/test_game.h"
#include "tables/tables.h"
#include "support/param_names.h"

namespace {

class NewParty : public ::testing::TestWithParam<const char*> {
 protected:
  void SetUp() override {
    t.start();
    t.g().flow.game_data_init(t.gl());
  }
  int v(int i) { return t.gl().scr_hensu[static_cast<size_t>(i)]; }
  TestGame t{GetParam()};
};

TEST_P(NewParty, MembersReadBackWithNamesStatisticsAndEquipment) {
  Party& p = t.g().party;
  GameLib& gl = t.gl();
  EXPECT_EQ(p.player_num_get(gl), 1);
  EXPECT_EQ(p.get_have_wep_num(gl), 4);
  EXPECT_EQ(p.get_have_wep_list_top(gl), 0);  // every weapon is worn
  for (int c = 0; c < 4; ++c) {
    SCOPED_TRACE(c);
    EXPECT_EQ(gl.ply_name_tbl[static_cast<size_t>(c)], t.g().tables.chr_name(c, t.g().japan));
    EXPECT_EQ(v(hensu::kEquipPlace0 + c), 100 + 40 * c);
    EXPECT_EQ(v(hensu::kEquipPlace1 + c), 287 + c);
    const int inst = v(hensu::kWornWeaponInstance + c);
    EXPECT_GE(inst, 1);
    EXPECT_EQ(p.get_wep_param(gl, inst, 0), 0);  // a live record
    for (int s = 2; s <= 5; ++s)
      EXPECT_EQ(p.get_stat(gl, c, s, 0), p.lv_base_data_get(gl, s, c, 0)) << s;  // no bonuses at the start
    const int hp = p.chr_para_get(gl, c, 8);
    EXPECT_EQ(hp, p.lv_base_data_get(gl, 0, c, 0));
    EXPECT_EQ(p.chr_para_get(gl, c, 6), hp);
    EXPECT_EQ(p.chr_para_get(gl, c, 7), p.chr_para_get(gl, c, 9));
    EXPECT_EQ(p.chr_para_get(gl, c, 0), p.get_stat(gl, c, 2, 0) + ItemTables::wep_str(100 + 40 * c));
    EXPECT_EQ(p.chr_para_get(gl, c, 1), p.get_stat(gl, c, 3, 0) + ItemTables::amr_def(287 + c));
    // The name of the worn weapon reads in plain colour, without a level.
    EXPECT_EQ(p.get_have_wep_name_code(gl, 150 + c, 1),
              "%C0" + std::string(ItemTables::item_name(100 + 40 * c, t.g().japan)) + "%C0");
  }
  // The map start's repair keeps the worn weapons' records.
  p.wep_work_err_chk(gl);
  for (int c = 0; c < 4; ++c) EXPECT_EQ(p.get_wep_param(gl, v(hensu::kWornWeaponInstance + c), 0), 0);
  EXPECT_EQ(p.get_chr_sp(gl, 0), 300);
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, NewParty, ::testing::Values("ja", "en"), NameFromLanguage());

}  // namespace
