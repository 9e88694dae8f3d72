// Captured-monster materials: counting, adding, inserting at the front,
// removing with and without packing, and the refill of the carried list.
#include "craft_fixture.h"

namespace {

using V = std::vector<int>;
// Monsters standing for materials A..G.
constexpr int A = 11, B = 12, C = 13, D = 14, E = 15, F = 16, G = 17, X = 40;

// Removes slot 3 of list 1, the home list. Flag 0 moves E from slot 4 into the gap; flag 1 leaves
// slot 3 empty and E where it was.
TEST_F(CraftTest, DeleteFromTheHomeListPacksUnlessAskedNotTo) {
  for (int pack_flg : {0, 1}) {
    const int m[] = {A, B, C, D, E};
    for (int s = 0; s < 5; ++s) home(s, m[s]);
    party().have_sozai_del(gl(), 3, 1, pack_flg);
    EXPECT_EQ(home_mons(6), pack_flg == 0 ? (V{A, B, C, E, 0, 0}) : (V{A, B, C, 0, E, 0})) << pack_flg;
    party().have_sozai_del(gl(), 50, 1, 0);  // an empty slot: nothing
    clear();
  }
}

// B moves from carried slot 2 to 1, then C to F fill slots 2 to 5 from home and G moves to the
// front there. A and B keep the elements they were carried with (4 and 2), while the newcomers get
// those of their monster data: 3, 1, 4, 2.
TEST_F(CraftTest, RefillPacksTheCarriedListAndTakesDataElementsFromHome) {
  element(C, 3), element(D, 1), element(E, 4), element(F, 2);
  carried(0, A, 1, 4);
  carried(2, B, 1, 2);
  const int m[] = {C, D, E, F, G};
  for (int s = 0; s < 5; ++s) home(s, m[s]);
  party().sozai_all_pack(gl());
  EXPECT_EQ(carried_mons(), (V{A, B, C, D, E, F}));
  EXPECT_EQ(home_mons(2), (V{G, 0}));
  const int16_t* el = &var(hensu::kCarriedElements);
  EXPECT_EQ((V{el[0], el[1], el[2], el[3], el[4], el[5]}), (V{4, 2, 3, 1, 4, 2}));
}

// The elements have to shift along with the materials: X brings 3, A's 0 moves to slot 1 and E's 4
// to slot 5. F leaves slot 5 for the front of the home list and pushes G back.
TEST_F(CraftTest, InsertAtTheFrontPushesCarriedSlotFiveHome) {
  const int m[] = {A, B, C, D, E, F};
  for (int s = 0; s < 6; ++s) carried(s, m[s], 1, s);
  home(0, G);
  party().have_sozai_add_first(gl(), X, 7, 3);
  EXPECT_EQ(carried_mons(), (V{X, A, B, C, D, E}));
  EXPECT_EQ(home_mons(3), (V{F, G, 0}));
  EXPECT_EQ(var(hensu::kCarriedElements), 3);
  EXPECT_EQ(var(hensu::kCarriedElements + 1), 0);
  EXPECT_EQ(var(hensu::kCarriedElements + 5), 4);

  // The second case has free carried slots, so the shift ends there and nothing goes home.
  clear();
  carried(0, A), carried(1, B);
  party().have_sozai_add_first(gl(), X, 1, 0);
  EXPECT_EQ(carried_mons(), (V{X, A, B, 0, 0, 0}));
  EXPECT_EQ(party().get_have_sozai_num(gl(), 1, -1), 0);
}

// The first argument picks the list, 0 carried and 1 home, and -1 as monster counts every
// material. A lies in both lists, so a result of 1 shows that they are counted apart.
TEST_F(CraftTest, CountsAddsAndHighLevels) {
  EXPECT_EQ(party().get_have_sozai_num(gl(), 1, -1), 0);
  carried(0, A), carried(1, B), home(0, A);
  EXPECT_EQ(party().get_have_sozai_num(gl(), 0, A), 1);
  EXPECT_EQ(party().get_have_sozai_num(gl(), 0, -1), 2);
  // Level 100 sets bit 15: still a material of its monster.
  EXPECT_EQ(party().have_sozai_add(gl(), A, 100, 2, 0, -1), 0);
  // The level sits from bit 9 upward: 100 * 512 = 51200 is more than an int16_t holds and reads as
  // negative. An empty-slot test by sign would lose this material.
  EXPECT_LT(var(hensu::kCarriedMaterials + 2), 0);
  EXPECT_EQ(party().sozai_ref_word(gl(), 9002) >> 9, 100);
  EXPECT_EQ(var(hensu::kCarriedElements + 2), 2);
  EXPECT_EQ(party().get_have_sozai_num(gl(), 0, A), 2);
  // A full list or an unknown list takes nothing; an index write returns 1.
  for (int s = 3; s < 6; ++s) carried(s, C);
  EXPECT_EQ(party().have_sozai_add(gl(), D, 1, 0, 0, -1), 1);
  EXPECT_EQ(party().get_have_sozai_num(gl(), 0, D), 0);
  EXPECT_EQ(party().have_sozai_add(gl(), D, 1, 0, 2, -1), 1);
  // With an explicit index the return value is 1 whether or not the slot was written, so the list
  // itself has to be read to see the effect.
  EXPECT_EQ(party().have_sozai_add(gl(), D, 1, 0, 1, 99), 1);
  EXPECT_EQ(home_mons(100)[99], D);
  EXPECT_EQ(party().have_sozai_add(gl(), D, 1, 0, 1, 100), 1);  // outside the list: nothing
}

// The home list starts with three empty slots and has more between B and C. A refill that stopped
// at the first empty slot would find neither.
TEST_F(CraftTest, ALoadedSaveWithGapsInTheHomeListRefillsWhole) {
  carried(0, A);
  home(3, B), home(7, C);
  party().sozai_all_pack(gl());
  EXPECT_EQ(carried_mons(), (V{A, B, C, 0, 0, 0}));
  EXPECT_EQ(party().get_have_sozai_num(gl(), 1, -1), 0);
}

}  // namespace
