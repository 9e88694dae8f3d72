// The bestiary, reached from the main menu's entry 4: the rows it builds
// from the records, the kept cursor, the delayed model, the two searches,
// the appearance map, and the data sheet it draws for a monster.
#include <gtest/gtest.h>

#include <string>

#include "core/saved_index.h"
#include "field/field_state.h"
#include "menu_screen_fixture.h"
#include "party/party.h"
#include "tables/tables.h"

namespace {

using K = KeyWord;
using B = BestiaryScreen;
// Key mask with a single bit set. The 64-bit one keeps the shift defined for bits past 30. The
// screen's buttons answer to bit 20 plus their own number.
constexpr int64_t tap(int key) { return int64_t{1} << key; }
constexpr int kBestiaryEntry = 4;

// The helpers write straight into the saved records. The screen builds its rows and takes its
// cursor when it opens, so tests call met(), level() and cursor() before open().
class BestiaryScreenTest : public MenuScreenTest {
 protected:
  // A failed ASSERT returns from this helper only; the calling test goes on.
  void open() {
    open_entry(kBestiaryEntry);
    ASSERT_EQ(m().delegate_idx, 1);
    ASSERT_TRUE(sc().zukan.open());
  }
  Party& party() { return t.g().party; }
  // The table gives one entry per list row in the game's language: zero or more is a monster, a
  // negative entry is not one, such as a heading.
  std::span<const int16_t> order() { return BattleDataTables::zukan_order(t.g().japan); }
  int rows() { return static_cast<int>(order().size()); }
  // The list position of the k-th monster of the order.
  int monster_row(int k) {
    // k counts down on monster entries only, because && skips the decrement for the others. With
    // the order {-3, 7, 8} and k = 1, row 1 lowers k to 0 and row 2 is returned. Too few monsters
    // give -1, which must not be passed to mon_at().
    for (int p = 0; p < rows(); ++p)
      if (order()[static_cast<size_t>(p)] >= 0 && k-- == 0) return p;
    return -1;
  }
  int mon_at(int p) { return order()[static_cast<size_t>(p)]; }
  void met(int mon) { party().mon_zukan_set(gl(), mon, 1); }
  // Two monsters share one 16-bit word: 10 has the low byte of word 5, 11 the high byte. Masking
  // keeps the neighbour's level, and v must fit in 8 bits or it would spill into it.
  void level(int mon, int v) {
    auto& w = gl().scr_hensu[static_cast<size_t>(hensu::kMonsterInfo + mon / 2)];
    const int shift = mon % 2 == 0 ? 0 : 8;
    w = static_cast<int16_t>((static_cast<uint16_t>(w) & ~(0xFF << shift)) | (v << shift));
  }
  // Each monster has two bits here and the read mark is the odd one: bit 21 for monster 10.
  bool read_bit(int mon) {
    return t.g().core.byte_bit_get(gl(), gl().scr_flg, flg::kBestiaryBits, flg::kBestiaryBytes, 2 * mon + 1) != 0;
  }
  void cursor(int row) { gl().scr_hensu[hensu::kBestiaryCursor] = static_cast<int16_t>(row); }
};

}  // namespace

// A kept cursor from the other language's longer list or a damaged save
// stays inside this list; the last rows show the list's last page.
TEST_F(BestiaryScreenTest, TheKeptCursorIsClampedAndTheLastPageShowsWhole) {
  struct Case {
    int kept, cur, first;
  };
  const int n = rows();
  // A page has six rows, so the first row is the cursor or n - 6, whichever is smaller: n - 3
  // shows from n - 6, n - 7 from itself. 500 stands for a row past the end and -7 for one before
  // the start.
  for (const Case& c : {Case{0, 0, 0}, Case{n - 3, n - 3, n - 6}, Case{n - 6, n - 6, n - 6}, Case{n - 7, n - 7, n - 7},
                        Case{500, n - 1, n - 6}, Case{-7, 0, 0}}) {
    cursor(c.kept);
    open();
    EXPECT_EQ(sc().zukan.cursor(), c.cur) << c.kept;
    EXPECT_EQ(sc().zukan.first_row(), c.first) << c.kept;
    frame(K::_KEY_DIR_SOFT1);
    EXPECT_EQ(m().delegate_idx, 0) << "back closes the bestiary";
    EXPECT_EQ(gl().scr_hensu[hensu::kBestiaryCursor], c.cur) << "the cursor is kept on closing";
    EXPECT_EQ(gl().selNum, kBestiaryEntry);
  }
}

TEST_F(BestiaryScreenTest, RowsShowMetAndKnownMonstersAndBadgeUnreadOnes) {
  const int a = monster_row(0), b = monster_row(1), c = monster_row(2);
  met(mon_at(a));           // met, unread: badge
  level(mon_at(b), 1);      // known from a quest, never met: named, no badge
  open();
  // Row values: -3 or less is a heading, -1 a hidden monster, zero or more a monster shown by
  // name.
  EXPECT_LE(sc().zukan.rows()[0], -3) << "the order opens with a heading";
  EXPECT_EQ(sc().zukan.rows()[static_cast<size_t>(a)], mon_at(a));
  EXPECT_EQ(gl().shop_price_list[static_cast<size_t>(a)], 1);
  EXPECT_EQ(sc().zukan.rows()[static_cast<size_t>(b)], mon_at(b));
  EXPECT_EQ(gl().shop_price_list[static_cast<size_t>(b)], 0);
  EXPECT_EQ(sc().zukan.rows()[static_cast<size_t>(c)], -1) << "neither met nor known: hidden";
  // Moving onto the met monster reads it; its badge stays until the next opening.
  EXPECT_FALSE(read_bit(mon_at(a)));
  // Headings count as rows too, so a steps down from row 0 land exactly on row a.
  for (int i = 0; i < a; ++i) frame(K::_KEY_DIR_DOWN, K::_KEY_DIR_DOWN);
  ASSERT_EQ(sc().zukan.cursor(), a);
  EXPECT_TRUE(read_bit(mon_at(a)));
  // shop_price_list holds the badges as they were worked out on opening, so the read bit set above
  // shows only after the list is opened again.
  EXPECT_EQ(gl().shop_price_list[static_cast<size_t>(a)], 1);
  frame(K::_KEY_DIR_SOFT1);
  open();
  EXPECT_EQ(gl().shop_price_list[static_cast<size_t>(a)], 0);
}

// The model loads in the fifth control frame; "Now Loading..." stands in for
// it only when the monster's data is complete.
TEST_F(BestiaryScreenTest, TheModelWaitsFiveFramesAndLoadingShowsOnlyAtLevelTwo) {
  for (int lv : {2, 1}) {
    const int p = monster_row(0), mon = mon_at(p);
    met(mon);
    level(mon, lv);
    cursor(p);
    open();
    // genCnt counts down to the load. Opening itself takes nothing off: four frames leave it above
    // 0 and the fifth ends it.
    EXPECT_EQ(gl().genCnt, B::kPreviewFrames) << lv;
    EXPECT_EQ(shows("Now Loading..."), lv == 2) << lv;
    for (int f = 1; f <= 4; ++f) {
      frame();
      EXPECT_GT(gl().genCnt, 0) << "frame " << f;
    }
    frame();
    EXPECT_EQ(gl().genCnt, 0) << "loaded in the fifth control frame";
    EXPECT_FALSE(shows("Now Loading..."));
    frame(K::_KEY_DIR_SOFT1);
  }
}

TEST_F(BestiaryScreenTest, CueSearchWrapsToTheFirstHeadingAndNewSearchWithoutBadgesOnlySounds) {
  const auto& heads = gl().mon_zukan_atama_tbl;
  // No monster has been met here, so New search finds no badge, and from the last row Cue search
  // has to wrap.
  cursor(rows() - 1);  // below the last heading
  open();
  ASSERT_FALSE(heads.empty());
  const size_t before = shots();
  frame(tap(20 + B::kNewSearch));
  EXPECT_EQ(shots(), before + 1) << "its sound";
  EXPECT_EQ(sc().zukan.cursor(), rows() - 1) << "no badge: nothing moves";
  frame(tap(20 + B::kCueSearch));
  EXPECT_EQ(sc().zukan.cursor(), heads[0]);
  // The search also scrolls, so that the heading found is the top row.
  EXPECT_EQ(sc().zukan.first_row(), heads[0]);
  frame(tap(20 + B::kCueSearch));
  EXPECT_EQ(sc().zukan.cursor(), heads[1]) << "the next heading below";
  EXPECT_FALSE(shows(L("Ｎｏ．", "No. "))) << "a heading row shows no number";
}

TEST_F(BestiaryScreenTest, NewSearchWrapsToTheNextBadgeFromTheTop) {
  const int p = monster_row(3);
  met(mon_at(p));
  // Two rows below the only badge, so the search must run past the end of the list to find it.
  cursor(p + 2);
  open();
  frame(tap(20 + B::kNewSearch));
  EXPECT_EQ(sc().zukan.cursor(), p);
  // One less than after open(): the frame that moves the cursor also counts.
  EXPECT_EQ(gl().genCnt, B::kPreviewFrames - 1) << "its model is asked for, counting from this frame";
}

TEST_F(BestiaryScreenTest, LocationOpensTheMapOnlyForAKnownPoint) {
  const int p = monster_row(0), mon = mon_at(p);
  met(mon);
  cursor(p);
  open();
  const size_t before = shots();
  // Column 5 is the appearance point. It is changed between two presses without moving the cursor,
  // so the button must look at it on each press.
  gl().zukan_monster_dat_tbl[5] = -1;  // no appearance point
  frame(tap(20 + B::kLocation));
  EXPECT_EQ(m().delegate_idx, 1);
  EXPECT_EQ(shots(), before) << "ignored silently";
  gl().zukan_monster_dat_tbl[5] = 3;
  frame(tap(20 + B::kLocation));
  ASSERT_EQ(m().delegate_idx, 2) << "the map above the list";
  // The 1 added keeps every jump to a point numbered from 0 apart from 0, the value left once the
  // map is closed.
  EXPECT_EQ(gl().zukan_jump_flg, 1 + BattleDataTables::seisoku_point_tbl[3][2]);
  EXPECT_EQ(gl().fs().zukan_map_new_flg, 1);
  frame(tap(20 + B::kCueSearch));  // the buttons have no keys under the map
  EXPECT_EQ(sc().zukan.cursor(), p);
  frame(K::_KEY_DIR_SOFT1);
  EXPECT_EQ(m().delegate_idx, 1) << "back closes the map only";
  EXPECT_EQ(gl().zukan_jump_flg, 0);
  EXPECT_EQ(sc().zukan.cursor(), p);
}

TEST_F(BestiaryScreenTest, KeysWalkBetweenTheListAndTheButtonRow) {
  open();
  frame(K::_KEY_DIR_RIGHT, K::_KEY_DIR_RIGHT);
  EXPECT_EQ(gl().selGrp, 1);
  EXPECT_EQ(gl().selAsk, B::kNewSearch);
  frame(K::_KEY_DIR_RIGHT, K::_KEY_DIR_RIGHT);
  EXPECT_EQ(gl().selAsk, B::kCueSearch);
  frame(K::_KEY_DIR_SELECT, K::_KEY_DIR_SELECT);  // decide on Cue search
  // The list opened on row 0, which is the first heading, so Cue search goes on to the second.
  EXPECT_EQ(sc().zukan.cursor(), gl().mon_zukan_atama_tbl[1]);
  frame(K::_KEY_DIR_LEFT, K::_KEY_DIR_LEFT);
  frame(K::_KEY_DIR_LEFT, K::_KEY_DIR_LEFT);
  EXPECT_EQ(gl().selGrp, 0) << "left of New search is the list";
  // From the list, left enters the button row at its other end, on Location and not on New search.
  frame(K::_KEY_DIR_LEFT, K::_KEY_DIR_LEFT);
  EXPECT_EQ(gl().selGrp, 1);
  EXPECT_EQ(gl().selAsk, B::kLocation);
}

// ---- the data sheet

class BestiarySheetTest : public BestiaryScreenTest {
 protected:
  // Draws one sheet and returns its text. The queues are emptied first, or the glyphs of an
  // earlier call would be counted again. Glyphs in pure black are left out.
  std::string sheet(int mon, int mode) {
    r().req_init();
    r().g2d_req_init(1.0f);
    r().font_str_req_dict.clear();
    m().zukan_emy_status_draw(gl(), mon, 10, 18, mode);
    std::string s;
    for (const DrawnGlyph& g : queued_glyphs(r()))
      if (g.col.r != 0 || g.col.g != 0 || g.col.b != 0) s += g.ch;
    return s;
  }
  // Fills the monster's work record by column and zeroes the rest. Column 5 is -1, so the area is
  // unknown in each sheet; a drop of -1 means there is none.
  void work(int model, int hp, int exp, int energy, int32_t flags, int drop, int rare) {
    auto& d = gl().zukan_monster_dat_tbl;
    d.fill(0);
    d[0] = model;
    d[5] = -1;
    d[6] = hp;
    d[14] = exp;
    d[15] = energy;
    d[16] = drop;
    d[17] = rare;
    d[21] = flags;
  }
  static int count(const std::string& s, const std::string& what) {
    int n = 0;
    // Moving on by one character also counts overlapping matches: a run of nine dashes would hold
    // the eight-dash text twice.
    for (size_t k = s.find(what); k != std::string::npos; k = s.find(what, k + 1)) ++n;
    return n;
  }
  static constexpr int kMon = 10;
};

TEST_F(BestiarySheetTest, ValuesScaleByTheDifficultyAndTheTenfoldFlags) {
  // The tenfold flag and the difficulty multiply: 15 x 10 x 200 % = 300 and 25 x 10 x 150 % = 375.
  // Flag 0x1 is used with hit points, 0x800 with experience and energy. On difficulty 1 without
  // flags, 25 stays 25.
  struct Case {
    int diff, column, base;
    int32_t flags;
    int shown;
  };
  // Model 0: hit points 200 % on the hardest difficulty, experience 150 % on the one below.
  for (const Case& c : {Case{3, 6, 150, 0, 300}, Case{3, 6, 15, 0x1, 300}, Case{2, 14, 25, 0x800, 375},
                        Case{2, 15, 4, 0x800, 60}, Case{1, 14, 25, 0, 25}}) {
    gl().scr_flg[flg::kDifficulty] = static_cast<int8_t>(c.diff);
    // Only the column under test is filled, so a value taken from one of the other two would come
    // out as 0.
    work(0, c.column == 6 ? c.base : 0, c.column == 14 ? c.base : 0, c.column == 15 ? c.base : 0, c.flags, -1, -1);
    EXPECT_EQ(m().zukan_sheet_value(gl(), c.column), c.shown) << c.column << " " << c.base;
  }
}

TEST_F(BestiarySheetTest, WhatTheSheetShowsFollowsTheLevelAndTheMode) {
  work(0, 150, 25, 10, 0, -1, -1);
  level(kMon, 2);
  const std::string unclear = L("不明", "Unclear"), dashes = L("－－－－－－－－", "--------");
  std::string s = sheet(kMon, 99);
  EXPECT_EQ(count(s, L("なし", "Nothing")), 2) << "drops of -1 at level 2: " << s;
  EXPECT_EQ(count(s, unclear), 1) << "only the unknown area";
  // The record is the same as before; the level alone turns the values and both drops to
  // "Unclear".
  level(kMon, 0);
  s = sheet(kMon, 99);
  EXPECT_EQ(count(s, unclear), 6) << "met at level 0: hit points, experience, energy, both drops, the area";
  EXPECT_NE(s.find(L("捕獲サイズ　：", "Capture size: ")), std::string::npos);
  EXPECT_NE(s.find(L("小さい", "Small")), std::string::npos);
  EXPECT_EQ(count(sheet(kMon, 0), dashes), 0) << "from crafting: the full sheet";
  // kMon was never passed to met() and its level is 0, so mode 1 hides it, while mode 0 just above
  // drew the same monster in full.
  s = sheet(kMon, 1);
  EXPECT_EQ(count(s, dashes), 3) << "unmet and unknown in the bestiary: dashes";
  EXPECT_EQ(count(s, unclear), 0);
  EXPECT_EQ(count(sheet(-1, 1), dashes), 3) << "a hidden row";
}

TEST_F(BestiaryScreenTest, ADragBeforeTheModelLoadsCancelsIt) {
  const int p = monster_row(0), q = monster_row(1);
  met(mon_at(p));
  met(mon_at(q));
  level(mon_at(p), 2);
  cursor(p);
  open();
  ASSERT_EQ(gl().genCnt, B::kPreviewFrames);
  d().drag_ctrl_wait_set(0, 0);  // the area's start-up wait is over
  down(690, 400);
  frame();
  hold(690, 330);
  frame();
  EXPECT_EQ(m().drag_button_stat_chk(0), 1) << "the list slides";
  // Here 0 means cancelled, not loaded: only two frames have passed since opening.
  EXPECT_EQ(gl().genCnt, 0);
  up(690, 330);
  frame();
  none();
  for (int i = 0; i < 20; ++i) frame();
  EXPECT_EQ(gl().genCnt, 0) << "no model comes until the cursor moves again";
  // The slide may leave the cursor above or below q, so the walk goes either way. The limit of 20
  // ends it if q is never reached.
  for (int i = 0; i < 20 && sc().zukan.cursor() != q; ++i) {
    const int64_t k = sc().zukan.cursor() < q ? K::_KEY_DIR_DOWN : K::_KEY_DIR_UP;
    frame(k, k);
  }
  ASSERT_EQ(sc().zukan.cursor(), q);
  // The loop stops right after the frame that reached q, so exactly one frame has been counted.
  EXPECT_EQ(gl().genCnt, B::kPreviewFrames - 1);
}
