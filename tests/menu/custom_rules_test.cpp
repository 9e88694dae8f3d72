// The custom screen's rules on a small stock: materials' experience and
// option gains, the level preview and its limit, transplants, deletions
// within the weapon's own slots, and favourites.
#include <gtest/gtest.h>

#include <array>

#include "../party/party_fixture.h"
#include "core/saved_index.h"
#include "menu/menu.h"
#include "screens/screens.h"

namespace {

// Kind and value run in parallel, one pair per weapon slot. In these tests kind 0 stands for a
// free slot and kind 42 for a slot the weapon does not have, so the two must not be mixed up when
// adding cases.
struct Slots {
  std::array<int, 4> kind{0, 0, 0, 0}, value{0, 0, 0, 0};
};

class CustomRulesTest : public PartyTest {
 protected:
  CustomScreen& cs() { return t.g().screens.custom; }
  // A stock entry packs the weapon in its low byte and its record index in the high byte. The mask
  // keeps the index in 0..255 even when the entry comes back negative.
  int record(int place) { return (party().wep_stock_entry(gl(), place) >> 8) & 0xFF; }
  // A stocked weapon with its level and four slots.
  int weapon(int w, int level, const Slots& s = {}) {
    const int place = stock_weapon(w, level);
    // Kinds are written to parameters 10..13 and values to 2..5 of the record. Parameters 0, 1 and
    // 14 are read below as experience, level and favourite mark.
    for (int k = 0; k < 4; ++k) {
      party().set_wep_param(gl(), record(place), 10 + k, s.kind[k]);
      party().set_wep_param(gl(), record(place), 2 + k, s.value[k]);
    }
    return place;
  }
  // Reads go from place to record on each call, so a place that now holds another weapon gives
  // that weapon's figures. Tests that use up stock must therefore read by the place left over.
  int param(int place, int mode) { return party().get_wep_param(gl(), record(place), mode); }
  // Character c alone in the party, mode m, the base list built and the
  // cursor on stock place `base`.
  void choose(int c, int mode, int base) {
    members({c});
    gl().show_chr = 0;
    gl().selGrp = mode;
    cs().wep_list_set(gl(), c);
    // The cursor is a row of the base list, not a stock place, so the row has to be searched for.
    // If base is not listed, itemIdx keeps its old value and the assertion below reports it.
    for (int i = 0; i < gl().have_item_list_max; ++i)
      if (gl().have_item_list[static_cast<size_t>(i)] == base) gl().itemIdx = i;
    ASSERT_EQ(gl().have_item_list[static_cast<size_t>(gl().itemIdx)], base);
    // Mode 0 prepares the material list for strengthening. The other mode used here, 1, builds the
    // list of donors with the delete row on top.
    if (mode == 0) cs().prepare_strengthen(gl());
    else cs().wep_list_set2(gl(), c, base, 0, 1);
  }
  // Turns a stock place into its row of the second list, the form that the cursor and
  // toggle_material expect. It gives -1 when the place is not offered.
  int cand(int place) {
    for (int i = 0; i < gl().mnuMax; ++i)
      if (gl().shop_item_list[static_cast<size_t>(i)] == place) return i;
    return -1;
  }
};

TEST_F(CustomRulesTest, MaterialExperience) {
  struct Case {
    int chr, base_w, mat_w, mat_lv, want;
  } cases[] = {
      {0, 101, 101, 0, 5},   // same rank, level 0, attack 15: floor(70 * N(15) / 100) = floor(70 * 8 / 100)
      {2, 181, 181, 8, 100}, // attack 26 at level 8: floor(630 * 16 / 100)
      {2, 189, 181, 8, 91},  // three ranks away: 100 loses 9 %
      {0, 100, 132, 0, 1},   // attack 1 (N = 0) off the rank table: a computed 0 gives 1
  };
  EXPECT_EQ(Party::wep_next_exp(20), 12);
  for (const Case& c : cases) {
    // Every case starts from an empty stock, so weapons of an earlier case cannot turn up as extra
    // candidates.
    clear();
    const int base = weapon(c.base_w, 0), mat = weapon(c.mat_w, c.mat_lv);
    choose(c.chr, 0, base);
    const int i = cand(mat);
    ASSERT_GE(i, 0);
    // custom_exp_list runs parallel to shop_item_list, so the row found by cand indexes both.
    // Fractions are cut: 70 * 8 / 100 = 5.6 gives 5, and 630 * 16 / 100 = 100.8 gives 100.
    EXPECT_EQ(gl().custom_exp_list[static_cast<size_t>(i)], c.want) << c.base_w << " " << c.mat_w;
  }
}

TEST_F(CustomRulesTest, OptionGainsPerBaseSlot) {
  constexpr int K = 7;
  struct Case {
    Slots base, mat;
    // Expected gain per base slot: a fifth of the matching material value, rounded down. 50 gives
    // 10, 20 gives 4, 5 gives 1 and 4 gives 0. Matching slots pair off in order, so a single base
    // slot takes 10 from the 50 and nothing from the 20, while a second slot of the kind takes the
    // 4.
    std::array<int, 4> gain;
  } cases[] = {
      {{{K, 0, 0, 0}, {10, 0, 0, 0}}, {{K, K, 0, 0}, {50, 20, 0, 0}}, {10, 0, 0, 0}},
      {{{K, 3, K, 0}, {10, 5, 10, 0}}, {{K, K, 0, 0}, {50, 20, 0, 0}}, {10, 0, 4, 0}},
      {{{K, 0, 0, 0}, {10, 0, 0, 0}}, {{K, 0, 0, 0}, {4, 0, 0, 0}}, {0, 0, 0, 0}},
      {{{K, 0, 0, 0}, {10, 0, 0, 0}}, {{K, 0, 0, 0}, {5, 0, 0, 0}}, {1, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    clear();
    const int base = weapon(100, 0, c.base), mat = weapon(100, 0, c.mat);
    choose(0, 0, base);
    // Selecting the material is what fills slot_param_lv with the gains. Nothing is applied to the
    // base yet.
    ASSERT_TRUE(cs().toggle_material(gl(), cand(mat)));
    for (int s = 0; s < 4; ++s) EXPECT_EQ(gl().slot_param_lv[static_cast<size_t>(s)], c.gain[s]) << s;
  }
}

TEST_F(CustomRulesTest, StrengtheningCapsValuesAndLevelAndConsumesMaterials) {
  // Kind 22 is capped at 25: 24 gains 1, 25 nothing; the level stops at 999.
  for (int start : {998, 999}) {
    clear();
    const int base = weapon(100, start, {{22, 22, 0, 0}, {24, 25, 0, 0}});
    weapon(100, 99, {{22, 22, 0, 0}, {60, 60, 0, 0}});
    weapon(101, 99);
    choose(0, 0, base);
    cs().select_all(gl());
    // While strengthening, shop_all_price holds the number of selected materials, not a sum of
    // money.
    EXPECT_EQ(gl().shop_all_price, 2);
    EXPECT_EQ(gl().custom_base_lv + gl().custom_add_lv, 999) << start;
    gl().menu_csr = 0;
    cs().custom_end(gl(), 0);
    // With both materials gone the base is the only entry left, which is why the checks below read
    // place 0.
    EXPECT_EQ(stock_size(), 1) << "both materials are gone";
    EXPECT_EQ(param(0, 1), 999);
    EXPECT_EQ(param(0, 0), 0) << "experience beyond 999 is dropped";
    // Uncapped, the material's 60 would add 12 to the 24 and give 36. The cap leaves 25.
    EXPECT_EQ(param(0, 2), 25);
    EXPECT_EQ(param(0, 3), 25);
    EXPECT_EQ(var(hensu::kTopWeaponLevel), 999);
  }
}

TEST_F(CustomRulesTest, FavouritesAreNeverMaterialAndToggleBack) {
  const int base = weapon(100, 0), fav = weapon(100, 3);
  // Parameter 14 is the favourite mark, kept in the weapon's record.
  party().set_wep_param(gl(), record(fav), 14, 1);
  choose(0, 0, base);
  EXPECT_FALSE(cs().toggle_material(gl(), cand(fav)));
  cs().select_all(gl());
  // The favourite is the only candidate, so selecting everything selects nothing.
  EXPECT_EQ(gl().shop_all_price, 0);
  // Two toggles lead from 1 through 0 back to 1, and the third ends on 0, so both directions are
  // covered.
  cs().favourite_toggle(gl(), fav);
  cs().favourite_toggle(gl(), fav);
  EXPECT_EQ(param(fav, 14), 1);
  cs().favourite_toggle(gl(), fav);
  EXPECT_EQ(param(fav, 14), 0);
}

TEST_F(CustomRulesTest, TransplantMovesEffectsOfThirtyIntoTheFreeSlotsInOrder) {
  // The threshold for a transplant is a value of 30. Slot 0 with exactly 30 and slot 2 with 80
  // qualify, slot 1 with 29 does not.
  const Slots donor{{1, 2, 3, 0}, {30, 29, 80, 0}};
  struct Case {
    Slots base;
    // During a transplant slot_param_lv lists the donor's slots that will move, closed by -1. {0,
    // 2, -1, -1} moves kinds 1 and 3, and with one free slot in the base only donor slot 0 is
    // listed.
    std::array<int, 4> moved;    // slot_param_lv
    std::array<int, 4> kinds;    // the base's kinds afterwards
  } cases[] = {
      {{{5, 0, 0, 0}, {10, 0, 0, 0}}, {0, 2, -1, -1}, {5, 1, 3, 0}},
      {{{5, 5, 5, 0}, {10, 10, 10, 0}}, {0, -1, -1, -1}, {5, 5, 5, 1}},
      // the free slot lies before missing ones: only it is filled
      {{{5, 0, 42, 42}, {10, 0, 0, 0}}, {0, -1, -1, -1}, {5, 1, 42, 42}},
  };
  for (const Case& c : cases) {
    clear();
    const int base = weapon(100, 0, c.base), d = weapon(100, 0, donor);
    choose(0, 1, base);
    gl().menu_csr = cand(d);
    ASSERT_GE(gl().menu_csr, 0);
    // Proposing only works out the moves and returns the dialogue, 2 when something can move.
    // custom_end then carries them out and uses up the donor, so the order of the two calls
    // matters.
    EXPECT_EQ(cs().propose_transplant(gl()), 2);
    for (int s = 0; s < 4; ++s) EXPECT_EQ(gl().slot_param_lv[static_cast<size_t>(s)], c.moved[s]) << s;
    cs().custom_end(gl(), 1);
    EXPECT_EQ(stock_size(), 1) << "the donor is used up";
    for (int s = 0; s < 4; ++s) EXPECT_EQ(param(0, 10 + s), c.kinds[s]) << s;
  }
}

TEST_F(CustomRulesTest, TransplantWithoutAFreeSlotIsRefusedAndKeepsTheDonor) {
  // Effects and missing slots, no free one: refused, not a wasted donor.
  const int base = weapon(100, 0, {{5, 42, 42, 42}, {10, 0, 0, 0}});
  const int d = weapon(100, 0, {{1, 0, 0, 0}, {40, 0, 0, 0}});
  choose(0, 1, base);
  gl().menu_csr = cand(d);
  EXPECT_EQ(cs().propose_transplant(gl()), 4);
  EXPECT_EQ(stock_size(), 2);
}

TEST_F(CustomRulesTest, DeletionShiftsWithinTheWeaponsOwnSlotsAndUsesOneEraser) {
  count(CustomScreen::kEraserItem) = 2;
  struct Case {
    Slots base;
    int slot;
    // Later effects close the gap and a 0 enters at the end of the weapon's own slots: {1, 2, 3,
    // 4} without slot 1 becomes {1, 3, 4, 0}. Missing slots stay put, so {1, 0, 42, 42} without
    // slot 0 becomes {0, 0, 42, 42}.
    std::array<int, 4> kinds;
  } cases[] = {
      {{{1, 2, 3, 4}, {30, 31, 32, 33}}, 1, {1, 3, 4, 0}},
      {{{1, 0, 42, 42}, {30, 0, 0, 0}}, 0, {0, 0, 42, 42}},
  };
  for (const Case& c : cases) {
    count(CustomScreen::kEraserItem) = 2;
    const int base = weapon(100, 0, c.base);
    choose(0, 1, base);
    // In this mode row 0 is the delete row, so donors start below it.
    ASSERT_EQ(gl().shop_item_list[0], CustomScreen::kDeleteRow);
    gl().menu_csr = 0;
    const int dlg = cs().propose_delete(gl());
    // With a single effect the dialogue is 2. With several it is 6.
    EXPECT_EQ(dlg, c.base.kind[1] == 0 ? 2 : 6);
    // For a deletion slot_param_lv[0] carries the base slot to clear, unlike in a transplant,
    // where it names a donor slot. It is set after propose_delete and before custom_end reads it.
    gl().slot_param_lv[0] = static_cast<int16_t>(c.slot);
    cs().custom_end(gl(), 1);
    for (int s = 0; s < 4; ++s) EXPECT_EQ(param(base, 10 + s), c.kinds[s]) << s;
    EXPECT_EQ(count(CustomScreen::kEraserItem), 1);
    clear();
  }
}

}  // namespace
