// Crystal-granted magic, the skill lists by mode, skill costs after
// equipment effects, elements, icons and the battle menus' memory.
#include <array>
#include <vector>

#include "party/party_skill_grant.h"
#include "party_fixture.h"

namespace {

// Learned skills are set as raw bits, so a test can start from a set of skills that no crystal or
// level would give.
class Skills : public PartyTest {
 protected:
  // Each character has 15 words of 16 skill bits. Skill 90 of character 1 is bit 10 of word 15 +
  // 5. The cast to uint16_t keeps a set bit 15 from spreading as a sign before the OR.
  void learn(int c, int s) {
    auto& w = var(hensu::kSkillBits + 15 * c + s / 16);
    w = static_cast<int16_t>(static_cast<uint16_t>(w) | (1u << (s % 16)));
  }
  bool knows(int c, int s) { return party().skill_known(gl(), c, s); }
  std::vector<int> list() {
    return {gl().have_item_list.begin(), gl().have_item_list.begin() + gl().have_item_list_max};
  }
  int crystal_slot(int c) { return ItemTables::soubi_idx_tbl[3] + c; }
};

// ace_skill_reset rebuilds skills 0 to 86 from the crystals worn at that moment, so it has to run
// again after each change of crystal. Bits above that range, such as 90, are left alone.
TEST_F(Skills, CrystalGrantFollowsTheWornCrystals) {
  learn(1, 5);    // magic set before: cleared by the grant
  learn(1, 90);   // a learned battle skill stays
  party().ace_skill_reset(gl(), 1);
  EXPECT_FALSE(knows(1, 5));
  EXPECT_TRUE(knows(1, 90));
  // Guards the premise: the expected grant only holds while crystal 359 has class 0 in the item
  // table.
  ASSERT_EQ(ItemTables::item_dat(359, 1, -1), 0);
  var(crystal_slot(1)) = 359;  // class 0, grant key 2: skill 1
  party().ace_skill_reset(gl(), 1);
  EXPECT_TRUE(knows(1, 1));
  for (int s = 0; s <= 86; ++s) {
    if (s != 1) {
      EXPECT_FALSE(knows(1, s)) << s;
    }
  }
  var(crystal_slot(1)) = -1;
  party().ace_skill_reset(gl(), 1);
  EXPECT_FALSE(knows(1, 1));
}

// A grant row is read in groups of three bytes, the first being the group and the second the key.
// Bytes left over at the end are ignored: the fourth byte here, the last two in the second row.
TEST_F(Skills, GrantRowUsesWholeTriplesOnly) {
  std::array<int16_t, 15> bits{};
  const std::array<uint8_t, 4> four{0, 2, 0, 0};  // first triple grants key 2 of group 0
  party_skill::grant_row(bits, four, 0, 0, BattleDataTables::skill_data_tbl);
  EXPECT_EQ(bits[0], 1 << 1);
  bits = {};
  // Taken from the skill table, so the key always matches skill 87.
  const uint8_t key = static_cast<uint8_t>(BattleDataTables::skill_data_tbl[87][6]);
  const std::array<uint8_t, 5> own{1, key, 0, 0, 9};  // character 0's battle skills; a partial triple
  party_skill::grant_row(bits, own, 0, 0, BattleDataTables::skill_data_tbl);
  EXPECT_TRUE((static_cast<uint16_t>(bits[87 / 16]) >> (87 % 16)) & 1);
  // The trailing 0, 9 would begin a grant of group 0, the magic group. No bit among skills 0 to 15
  // may come from it.
  EXPECT_EQ(bits[0], 0);
}

// One skill of each kind is known, so each mode shows what it lets through: 0 only the heal, 2
// both magic skills, 17 the battle skill, 13 the further one.
TEST_F(Skills, ListModes) {
  learn(0, 1);    // attack magic
  learn(0, 42);   // heal
  learn(0, 88);   // battle skill
  learn(0, 160);  // further skill
  party().use_skill_list_set(gl(), 0, 0, 0);
  EXPECT_EQ(list(), (std::vector<int>{42}));
  party().use_skill_list_set(gl(), 0, 0, 2);
  EXPECT_EQ(list(), (std::vector<int>{1, 42}));
  party().use_skill_list_set(gl(), 0, 0, 17);
  EXPECT_EQ(list(), (std::vector<int>{88}));
  party().use_skill_list_set(gl(), 0, 0, 13);
  EXPECT_EQ(list(), (std::vector<int>{160}));
  party().use_skill_list_set(gl(), 0, -1, 2);
  EXPECT_TRUE(list().empty());
  // A non-zero start value makes the reset to 0 by mode 15 visible.
  gl().bcombo_save_max = 4;
  party().use_skill_list_set(gl(), 0, 0, 15);
  EXPECT_TRUE(list().empty());
  EXPECT_EQ(gl().bcombo_save_max, 0);
}

// Nobody has learned a skill here; owning the item is enough. The item is looked up by bit 1 of
// its data, and the skill number is 103 plus another value of the same entry.
TEST_F(Skills, ItemGrantedBattleSkills) {
  int item = -1;
  for (int n = 495; n <= 525 && item < 0; ++n)
    if (ItemTables::item_dat(n, 3, 0) & 2) item = n;
  // Stops the test if no item qualifies, before -1 is used as an item number.
  ASSERT_GE(item, 0);
  count(item) = 1;
  party().use_skill_list_set(gl(), 0, 1, 17);
  EXPECT_EQ(list(), (std::vector<int>{103 + ItemTables::item_dat(item, 1, 0)}));
}

TEST_F(Skills, CostAfterEffects) {
  members({0});
  // No effects: the base cost stands, in battle and out.
  EXPECT_EQ(party().ace_shouhi_sp_get(gl(), 0, 100, 5), 100);
  EXPECT_EQ(party().ace_shouhi_sp_get(gl(), 0, 100, 90), 100);
  var(hensu::kEnergy) = 77;
  // A cost of -1 stands for the energy the character has, here 77.
  EXPECT_EQ(party().ace_shouhi_sp_get(gl(), 0, -1, 5), 77);
}

// The pairs sit on the edges: skill 15 is the last before element 1 begins at 16, and 86 still has
// an element while 87, past the magic range, has 0.
TEST_F(Skills, ElementsIconsAndPages) {
  const std::array<std::array<int, 2>, 6> zoku{{{0, 0}, {15, 0}, {16, 1}, {40, 2}, {86, 4}, {87, 0}}};
  for (const auto& z : zoku) EXPECT_EQ(Party::skill_zoku_get(z[0]), z[1]) << z[0];
  EXPECT_EQ(Party::get_skill_icon(100), 85);
  EXPECT_EQ(Party::get_skill_icon(0), 74);
  EXPECT_EQ(Party::get_skill_icon(151), -1);
  // The page start is the cursor rounded down to a multiple of 8: 7 gives 0, 8 gives 8, 23 gives
  // 16.
  for (const auto& [cur, page] : std::array<std::array<int, 2>, 3>{{{7, 0}, {8, 8}, {23, 16}}}) {
    gl().itemIdx = cur;
    EXPECT_EQ(party().bitem_idx_start_get(gl(), 0), page);
  }
}

TEST_F(Skills, BattleMenuMemory) {
  members({3, 1});
  learn(1, 42);
  learn(1, 1);
  party().use_zoku_set(gl(), 1, 0);
  // The last argument picks the menu, 0 for magic and 1 for battle skills. Each has its own
  // remembered skill number per character, so the position is looked up anew in the current list.
  party().skl_pos_dat_set(gl(), 1, 42, 0);
  EXPECT_EQ(var(hensu::kMagicCursor + 1), 42);
  party().skl_pos_dat_set(gl(), 1, 90, 1);
  EXPECT_EQ(var(hensu::kSkillCursor + 1), 90);
  // Index 5 is outside the two-entry magic list, so it shows whether the call moved the cursor.
  gl().itemIdx = 5;
  party().skl_pos_dat_get(gl(), 1, 0);
  EXPECT_EQ(gl().item_show_mode, 2);
  EXPECT_EQ(gl().itemIdx, 1);  // 42 follows 1 in the magic list
  EXPECT_EQ(gl().selMax, 1);
  gl().itemIdx = 5;
  party().skl_pos_dat_get(gl(), 1, 1);  // 90 is not known: the cursor stays
  EXPECT_EQ(gl().item_show_mode, 3);
  EXPECT_EQ(gl().itemIdx, 5);
  // Here the argument is a party place, not a character: place 0 holds character 3, so the values
  // land at offset 3.
  party().semi_auto_dat_set(gl(), 0, 7, 9);
  EXPECT_EQ(var(hensu::kSemiAutoAction + 3), 7);
  EXPECT_EQ(var(hensu::kSemiAutoData + 3), 9);
}

}  // namespace
