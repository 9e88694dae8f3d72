// Crafting rules: results through the sorted index and its caches, the
// material list, recipe hints and search, weapon option slots and the end
// of a craft.
#include <algorithm>
#include <array>
#include <set>

#include "craft_fixture.h"
#include "tables/tables.h"

namespace {

using FT = FeatureTables;

int first_of_group(int g, const std::set<int>& taken) {
  for (int m = 1; m < 400; ++m)
    if (FT::gousei_group_tbl[static_cast<size_t>(m)] == g && !taken.count(m)) return m;
  return -1;
}

TEST_F(CraftTest, ElementKeyAndMainGroupPickTheResult) {
  // 28 is in group 3, 4 in group 9, 85 in group 13, 7 in group 5.
  element(28, 2), element(4, 4);
  home(0, 28), home(1, 4);
  EXPECT_EQ(party().gousei_item_make(gl(), 0, 1, -1, 0, 0), 13);   // key 101, group 3
  EXPECT_EQ(party().gousei_item_make(gl(), 1, 0, -1, 0, 0), 151);  // key 101, group 9
  EXPECT_EQ(party().gousei_item_make(gl(), 0, -1, -1, 0, 0), -1);  // one material makes nothing
  EXPECT_EQ(party().gousei_item_make(gl(), -1, 1, 0, 0, 0), 151);  // the group of capsule 1 when 0 is empty

  element(85, 0), element(7, 0), element(30, 0), element(31, 0);
  home(2, 85), home(3, 7), home(4, 30), home(5, 31);
  EXPECT_EQ(party().gousei_item_make(gl(), 2, 4, 5, 0, 0), 277);  // key 30000, group 13
  EXPECT_EQ(party().gousei_item_make(gl(), 3, 4, 5, 0, 0), -1);   // group 5 has no item there
  EXPECT_EQ(party().gousei_item_remake_cnt, 0);                   // mode 0 releases its index
}

TEST_F(CraftTest, MonstersBeyondTheTablesMakeNothing) {
  home(0, 450), home(1, 28);
  EXPECT_EQ(party().gousei_item_make(gl(), 0, 1, -1, 0, 0), -1);
  EXPECT_EQ(party().gousei_item_make(gl(), 1, 0, -1, 0, 0), -1);
  EXPECT_EQ(party().gousei_item_make(gl(), 1, 7777, -1, 0, 0), -1);  // a reference naming no slot holds no material
}

TEST_F(CraftTest, TheSortedIndexAndCachesAgreeWithALinearScan) {
  party().gouse_make_tbl_remake(gl(), -1);
  ASSERT_EQ(party().gousei_item_remake_cnt, 50);
  for (int i = 1; i < 50; ++i) {
    const auto& s = party().gousei_item_remake_sort_tbl;
    EXPECT_LT(party().gousei_item_remake_tbl[static_cast<size_t>(s[static_cast<size_t>(i - 1)])][0],
              party().gousei_item_remake_tbl[static_cast<size_t>(s[static_cast<size_t>(i)])][0]);
  }
  // A main monster per group in home slots 0-14, one monster per element in 20-24.
  std::set<int> taken;
  int main_mon[15], sub_mon[5];
  for (int g = 0; g < 15; ++g) taken.insert(main_mon[g] = first_of_group(g, taken));
  for (int e = 0; e < 5; ++e) taken.insert(sub_mon[e] = first_of_group(0, taken));
  for (int g = 0; g < 15; ++g) home(g, main_mon[g]);
  for (int e = 0; e < 5; ++e) home(20 + e, sub_mon[e]), element(sub_mon[e], e);
  const auto linear = [](int key, int g) {
    for (const auto& row : FT::gouse_make_tbl)
      if (row[0] == key) return row[static_cast<size_t>(g + 1)];
    return -1;
  };
  int checked = 0;
  for (int e0 = 0; e0 < 5; ++e0) {
    for (int g = 0; g < 15; ++g) element(main_mon[g], e0);
    party().gouse_make_tbl_init();
    party().gouse_make_tbl_remake(gl(), -1);
    t.g().tables.soze_cash_tbl_cnt = 0;
    for (int pass = 0; pass < 2; ++pass) {  // the second pass reads the result cache
      for (const auto& row : FT::gouse_make_tbl) {
        std::vector<int> els;
        int rest = row[0];
        for (int e = 0; e < 5; ++e) {
          const int p = ItemTables::item_make_point_tbl[static_cast<size_t>(e)];
          for (int k = rest / p; k > 0; --k) els.push_back(e);
          rest %= p;
        }
        if (els[0] != e0) continue;
        for (int g = 0; g < 15; ++g) {
          const int r1 = 20 + els[1], r2 = els.size() > 2 ? 20 + els[2] : -1;
          const int want = linear(row[0], g);
          EXPECT_EQ(party().gousei_item_make(gl(), g, r1, r2, 0, 1), want) << row[0] << " group " << g;
          if (pass == 0) {
            EXPECT_EQ(CraftTest::party().gousei_item_make(gl(), g, r1, r2, 0, 0), want);
            party().gouse_make_tbl_remake(gl(), -1);
            t.g().tables.soze_cash_tbl_cnt = 0;
            ++checked;
          }
        }
      }
    }
  }
  EXPECT_EQ(checked, 50 * 15);
}

TEST_F(CraftTest, RecipeHintsListGroupAndElementsInTableOrder) {
  using Row = std::array<int16_t, 4>;
  struct Case {
    int item;
    std::vector<Row> rows;
  };
  const Case cases[] = {
      {440, {{7, 2, 2, 3}, {8, 2, 2, 3}, {2, 1, 4, 4}, {3, 1, 4, 4}}},
      {277, {{13, 0, 0, 0}, {14, 0, 0, 0}}},
      {13, {{0, 4, 4, -1}, {0, 2, 4, -1}, {1, 2, 4, -1}, {2, 2, 4, -1}, {3, 2, 4, -1}, {4, 2, 4, -1}}},
  };
  for (const Case& c : cases) {
    gl().menu_csr = 3;
    gl().shop_item_list[3] = static_cast<int16_t>(c.item);
    party().recipe_data_get(gl());
    ASSERT_EQ(gl().recipe_disp_data_max, static_cast<int>(c.rows.size())) << c.item;
    for (size_t n = 0; n < c.rows.size(); ++n) EXPECT_EQ(gl().recipe_disp_data[n], c.rows[n]) << c.item << " row " << n;
    EXPECT_EQ(gl().recipe_disp_data[c.rows.size()][0], -1);
  }
}

TEST_F(CraftTest, RecipeSearchFillsTheCapsulesOrLeavesThem) {
  // Item 277 needs three element-0 materials with a main monster of group 13.
  element(85, 0), element(30, 0), element(31, 0);
  carried(0, 30), carried(1, 31), carried(2, 85);
  home(0, 30);
  auto& caps = gl().gousei_sozai;
  caps = {5, 6, 7};
  EXPECT_EQ(party().recipe_mon_search(gl(), 277, caps, 2), 0);
  EXPECT_EQ(caps, (std::array<int16_t, 3>{5, 6, 7}));
  // Triples start with two home materials: with one home material there is none.
  EXPECT_EQ(party().recipe_mon_search(gl(), 277, caps, 3), 0);
  home(1, 85);
  EXPECT_EQ(party().recipe_mon_search(gl(), 277, caps, 3), 1);
  EXPECT_EQ(caps[0] < 9000 && caps[1] < 9000, true);
  EXPECT_EQ(party().gousei_item_make(gl(), caps[0], caps[1], caps[2], 0, 0), 277);
  EXPECT_EQ(party().gousei_item_remake_cnt, 0);

  // A pair found while capsule 2 held a material leaves capsule 2 empty.
  element(28, 2), element(4, 4);
  home(2, 28), home(3, 4);
  caps = {0, 1, 2};
  EXPECT_EQ(party().recipe_mon_search(gl(), 151, caps, 3), 1);
  EXPECT_EQ(caps, (std::array<int16_t, 3>{3, 2, -1}));
}

TEST_F(CraftTest, MaterialListLeavesOutOtherCapsulesAndMarksPreviews) {
  // Monsters 15 and 27 stand in the Japanese bestiary order.
  carried(0, 15), home(0, 27), home(1, 15);
  gl().gousei_sozai = {9000, -1, -1};
  party().gousei_preview_set(gl(), 27);
  std::array<int16_t, 700> list{};
  const int n0 = party().sozai_list_set(gl(), list, 0, gl().gousei_sozai, 0);
  EXPECT_EQ(list[0], -13);  // the remove entry of a filled capsule
  const int n1 = party().sozai_list_set(gl(), list, 1, gl().gousei_sozai, 0);
  EXPECT_EQ(n1, n0 - 2);    // no remove entry, and 9000 lies in capsule 0
  std::vector<int> mats;
  for (int i = 0; i < n1; ++i) {
    if (list[static_cast<size_t>(i)] >= 0) {
      mats.push_back(list[static_cast<size_t>(i)]);
      EXPECT_EQ(gl().shop_price_list[static_cast<size_t>(i)], list[static_cast<size_t>(i)] == 0 ? 1 : 0);
    } else {
      EXPECT_EQ(gl().shop_price_list[static_cast<size_t>(i)], 2);
    }
  }
  EXPECT_EQ(mats, (std::vector<int>{1, 0}));  // bestiary order: 15 (home 1) before 27
  EXPECT_EQ(list[static_cast<size_t>(gl().gousei_atama_tbl[0])], -3);
  // The search list holds every material, in the same order, without headings.
  const int ns = party().sozai_list_set(gl(), list, -1, gl().gousei_sozai, 1);
  EXPECT_EQ(ns, 3);
  EXPECT_EQ((std::vector<int>{list[0], list[1], list[2]}), (std::vector<int>{9000, 1, 0}));
}

TEST_F(CraftTest, WeaponOptionSlotsFollowTheExcessLevel) {
  // Monster 28's standard level; an excess of 12 over two materials.
  const int base = MonsterTables::monster_dat(28, 3);
  home(0, 28, base + 6), home(1, 28, base + 6);
  std::array<int16_t, 8> p{77, 5, 0, 0, 0, 0, 0, 0};
  const std::array<int16_t, 3> caps{0, 1, -1};
  party().gousei_wep_slot_set(gl(), caps, p);
  EXPECT_EQ(p[0], 77);
  EXPECT_EQ(p[1], 5);
  for (int i = 1; i < 4; ++i) EXPECT_NE(p[static_cast<size_t>(2 * i)], 0) << i;

  for (int round = 0; round < 40; ++round) {
    home(0, 28, base), home(1, 28, std::max(0, base - 3));
    p.fill(0);
    party().gousei_wep_slot_set(gl(), caps, p);
    for (int i = 0; i < 2; ++i) {
      const int kind = p[static_cast<size_t>(2 * i)], value = p[static_cast<size_t>(2 * i + 1)];
      EXPECT_NE(kind, 0);
      EXPECT_GE(value, 1);
      EXPECT_LE(value, kind >= 34 && kind <= 37 ? 10 : 5) << kind;
    }
    EXPECT_EQ(p[4], 0);
    EXPECT_EQ(p[6], 0);
  }
}

TEST_F(CraftTest, EndOfACraftConsumesPacksAndMarksTheFirstCraft) {
  carried(0, 11), carried(1, 12), carried(2, 13);
  home(0, 14), home(1, 15), home(2, 16);
  gl().gousei_sozai = {9001, 1, -1};
  gl().gousei_item_no = 205;
  party().sozai_gousei_end(gl());
  EXPECT_EQ(carried_mons(), (std::vector<int>{11, 13, 14, 16, 0, 0}));
  EXPECT_EQ(party().get_have_sozai_num(gl(), 1, -1), 0);
  EXPECT_EQ(gl().gousei_sozai, (std::array<int16_t, 3>{-1, -1, -1}));
  EXPECT_EQ(gl().gousei_item_no, -1);
  EXPECT_EQ(gl().scr_flg[flg::kFirstCraft + 6], 1);
  gl().scr_flg[flg::kFirstCraft + 6] = 5;  // already set: left alone
  gl().gousei_item_no = 205;
  party().sozai_gousei_end(gl());
  EXPECT_EQ(gl().scr_flg[flg::kFirstCraft + 6], 5);
  gl().gousei_item_no = 121;  // position 2 of the first range
  party().sozai_gousei_end(gl());
  EXPECT_EQ(gl().scr_flg[flg::kFirstCraft + 2], 1);
}

}  // namespace
