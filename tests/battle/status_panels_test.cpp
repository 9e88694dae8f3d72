// The enemy window and the monsters' display names: the capture lamp's
// colours, a monster with statuses shown without its name, hidden HP, the
// box monsters' names and the breakthrough level.
#include <gtest/gtest.h>

#include <string>

#include "battle/battle_state.h"
#include "battle/battle_view_support.h"
#include "core/saved_index.h"
#include "render/text_probe.h"

namespace {

// The bands change at 25, 50 and 75, and each bound belongs to the band above it, so the cases
// come in pairs: 24 still gives 0x00FF00, 25 gives 0x0000FF. A fallen monster overrides the gauge:
// 10 lies in the lowest band, yet the lamp takes the colour of the top one.
TEST(StatusPanelLamp, GaugeBandsAndAFallenMonster) {
  struct Case {
    int gauge;
    bool fallen;
    uint32_t want;
  } cases[] = {{0, false, 0x00FF00},  {24, false, 0x00FF00}, {25, false, 0x0000FF}, {49, false, 0x0000FF},
               {50, false, 0xFFFF00}, {74, false, 0xFFFF00}, {75, false, 0xFF0000}, {100, false, 0xFF0000},
               {10, true, 0xFF0000}};
  for (const Case& c : cases)
    EXPECT_EQ(BattleStatusPanels::capture_lamp_colour(c.gauge, c.fallen), c.want) << c.gauge << " " << c.fallen;
}

class StatusPanelTest : public BattleViewTest {
 protected:
  // The texts drawn, without their shadows (the black copies).
  std::string drawn() {
    std::string s;
    // Glyphs are joined in queue order with nothing between them. Dropping the black copies keeps
    // the letters of a name side by side, which the find() calls in the tests rely on.
    for (const auto& d : queued_glyphs(r))
      if (d.col.r + d.col.g + d.col.b > 0.1f) s += d.ch;
    return s;
  }
  void two_monsters() {
    build({1, 2});
    load_system_sheet();
    // The queue is emptied after the setup, so drawn() sees just what the test itself draws.
    r.font_str_req_dict.clear();
    // Names count monsters from 0, while the combatant arrays hold the party first: monster 0 sits
    // there at btl_ply_max.
    gl.bs().btl_mon_name[0] = "Aqq";
    gl.bs().btl_mon_name[1] = "Bzz";
    gl.bs().btl_chr_area[static_cast<size_t>(gl.bs().btl_ply_max)] = 5;
    gl.bs().btl_chr_area[static_cast<size_t>(gl.bs().btl_ply_max + 1)] = 8;
  }
  // The pieces drawn in the HP gauge's row of the cell at (cell_x, cell_y):
  // the frame always, the bar only for HP above 0.
  int gauge_pieces(const std::vector<glm::ivec4>& q, int cell_x, int cell_y) {
    // A piece counts by its x and y alone, not by its size. For the cell at (208, 0) the window is
    // x 304 to 407 and y 6 to 14.
    int n = 0;
    for (const auto& v : q)
      if (v.x >= cell_x + 96 && v.x < cell_x + 200 && v.y >= cell_y + 6 && v.y <= cell_y + 14) ++n;
    return n;
  }
};

TEST_F(StatusPanelTest, AMonsterWithStatusesShowsItsLevelButNoName) {
  two_monsters();
  gl.bs().btl_chr_stat[static_cast<size_t>(gl.bs().btl_ply_max + 1)] = 0x200;
  b.emy_stat_draw(gl, 0, 0);
  const std::string s = drawn();
  EXPECT_NE(s.find("Aqq"), std::string::npos) << s;
  EXPECT_EQ(s.find("Bzz"), std::string::npos) << s;
  // Two levels prove that both cells were drawn, so the second name is missing because of the
  // status and not because its cell was left out.
  size_t levels = 0;
  for (size_t k = s.find("Lv"); k != std::string::npos; k = s.find("Lv", k + 1)) ++levels;
  EXPECT_EQ(levels, 2u) << s;
  // A flag that hides the name does the same without a status.
  r.font_str_req_dict.clear();
  gl.bs().btl_chr_stat[static_cast<size_t>(gl.bs().btl_ply_max + 1)] = 0;
  gl.bs().btl_chr_flg2[static_cast<size_t>(gl.bs().btl_ply_max)] = 0x8;
  b.emy_stat_draw(gl, 0, 0);
  EXPECT_EQ(drawn().find("Aqq"), std::string::npos);
  EXPECT_NE(drawn().find("Bzz"), std::string::npos);
  // Every flag that draws an icon in the name's row hides the name too.
  gl.bs().btl_chr_flg2[static_cast<size_t>(gl.bs().btl_ply_max)] = 0;
  struct Case {
    int32_t flg, flg3, stat;
  } cases[] = {{0x2000000, 0, 0}, {0x2000, 0, 0}, {0, 0x14, 0}, {0, 0x800, 0}, {0, 0x3800000, 0}, {0x8000000, 0, 0}};
  const size_t second = static_cast<size_t>(gl.bs().btl_ply_max + 1);
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << std::hex << c.flg << " " << c.flg3);
    // Both words are written on each pass, so a bit from one case can't stay set in the next.
    gl.bs().btl_chr_flg[second] = c.flg;
    gl.bs().btl_chr_flg3[second] = c.flg3;
    // Reading with drawn() leaves the queue as it is, and the draw before the loop put "Bzz" into
    // it.
    r.font_str_req_dict.clear();
    b.emy_stat_draw(gl, 0, 0);
    EXPECT_NE(drawn().find("Aqq"), std::string::npos);
    EXPECT_EQ(drawn().find("Bzz"), std::string::npos) << "drawn under its icons";
  }
}

TEST_F(StatusPanelTest, HiddenHpShowsAnEmptyGaugeUnlessAComboPlays) {
  two_monsters();
  const size_t m = static_cast<size_t>(gl.bs().btl_ply_max);
  gl.bs().btl_chr_hp_write[m] = gl.bs().btl_chr_hp_max[m];
  // Area 5 is the top right place: the cell at (208, 0).
  const int full = gauge_pieces(requests([&] { b.emy_stat_draw(gl, 0, 0); }), 208, 0);
  gl.bs().btl_chr_hp_write[m] = 0;
  const int empty = gauge_pieces(requests([&] { b.emy_stat_draw(gl, 0, 0); }), 208, 0);
  // With equal counts the checks below could not tell a hidden bar from a shown one, so the test
  // stops here.
  ASSERT_LT(empty, full) << "an empty gauge draws no bar";
  gl.bs().btl_chr_hp_write[m] = gl.bs().btl_chr_hp_max[m];
  gl.bs().btl_chr_flg2[m] = 0x200000;
  EXPECT_EQ(gauge_pieces(requests([&] { b.emy_stat_draw(gl, 0, 0); }), 208, 0), empty) << "hidden HP";
  // The hiding flag stays set; the combo flag alone brings the bar back.
  gl.bs().bcombo_ply_flg = 1;
  EXPECT_EQ(gauge_pieces(requests([&] { b.emy_stat_draw(gl, 0, 0); }), 208, 0), full) << "shown during a combo";
}

TEST_F(StatusPanelTest, BackRowMonstersAndFallenOnesHaveNoCell) {
  two_monsters();
  // Each monster is left out for its own reason: the first stands on area 12, the second has no
  // HP. A single "Lv" would mean that one of them still got a cell.
  gl.bs().btl_chr_area[static_cast<size_t>(gl.bs().btl_ply_max)] = 12;
  gl.bs().btl_chr_hp[static_cast<size_t>(gl.bs().btl_ply_max + 1)] = 0;
  gl.bs().btl_chr_hp_write[static_cast<size_t>(gl.bs().btl_ply_max + 1)] = 0;
  b.emy_stat_draw(gl, 0, 0);
  EXPECT_EQ(drawn().find("Lv"), std::string::npos) << drawn();
}

TEST(StatusPanelNames, BoxMonstersPartyMembersAndTheBreakthroughLevel) {
  for (const char* lang : {"ja", "en"}) {
    const bool ja = std::string(lang) == "ja";
    BattleHarness h(lang);
    h.build({1, 2});
    GameLib& gl = h.gl();
    Battle& b = h.b();
    const int idx = gl.bs().btl_ply_max;
    gl.bs().btl_mon_name[0] = "Mimic";
    EXPECT_EQ(b.emy_name_get_sub(gl, 0, 1), "") << "a party member has no monster name";
    EXPECT_EQ(b.emy_name_get_sub(gl, idx, 1), "Mimic");
    gl.bs().btl_emy_no[0] = 1001;
    // The box name needs both the box's number and an agility of 0. With 12 the same number keeps
    // the name from btl_mon_name.
    gl.bs().btl_chr_agl[static_cast<size_t>(idx)] = 0;
    EXPECT_EQ(b.emy_name_get_sub(gl, idx, 1), BattleDataTables::hako_name(1001, ja));
    gl.bs().btl_chr_agl[static_cast<size_t>(idx)] = 12;
    EXPECT_EQ(b.emy_name_get_sub(gl, idx, 1), "Mimic") << "a box that moves keeps its own name";
    gl.scr_hensu[hensu::kMessageGameParam] = 999;
    gl.bs().btl_toppa_klv = 4;
    const std::string with_level = std::string(b.emy_name_get_sub(gl, idx, 1));
    // rfind with position 0 matches only at the start, so this checks the prefix; the Japanese one
    // uses full-width letters.
    EXPECT_EQ(with_level.rfind(ja ? "MimicＬＶ" : "MimicLv", 0), 0u) << with_level;
    EXPECT_GT(with_level.size(), std::string(ja ? "MimicＬＶ" : "MimicLv").size()) << "the level follows";
    EXPECT_EQ(b.emy_name_get_sub(gl, idx, 0), "Mimic") << "mode 0 leaves the level out";
    // The parameter and the level set above still apply, so a level would show here if the plain
    // chest took one.
    gl.bs().btl_emy_no[0] = 999;
    gl.bs().btl_chr_agl[static_cast<size_t>(idx)] = 0;
    EXPECT_EQ(b.emy_name_get_sub(gl, idx, 1), BattleDataTables::hako_name(999, ja)) << "the plain chest has no level";
    EXPECT_EQ(b.emy_name_get_sub(gl, 11, 1), "") << "the cannon's slot";
  }
}

}  // namespace
