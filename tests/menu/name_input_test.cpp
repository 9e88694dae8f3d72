// Character names: the stored glyph places and their round trip, damaged
// and refused records, and the name input's keypad driven by taps: multi-tap
// entry, commits, Delete, the place limit, the kanji page and deciding.
#include <string>

#include "core/saved_index.h"
#include "menu_input_fixture.h"
#include "tables/tables.h"

namespace {

using N = NameInput;
constexpr int64_t tap(int key) { return int64_t{1} << key; }
constexpr int64_t kBack = 0x100, kDecide = 0x400;
// Keypad cells (row * 5 + column) as touch keys.
constexpr int cell(int row, int col) { return 14 + row * 5 + col; }

class NameInputTest : public MenuInputTest {
 protected:
  void SetUp() override {
    MenuInputTest::SetUp();
    auto& v = gl().scr_hensu;
    for (int p = 0; p < hensu::kPartyPlaces; ++p) v[static_cast<size_t>(hensu::kPartyOrder + p)] = -1;
    v[hensu::kPartyOrder] = 0;
    v[hensu::kPartyOrder + 1] = 1;
    m().name_data_set(gl(), "レオン", 0);
    m().name_str_set(gl(), 0);
    d().touch_mode = 1;
  }
  NameInput& in() { return sc().name_input; }
  void frame(int64_t trg = 0) {
    gl().joyTrg = trg;
    gl().joyCnt = 0;
    m().name_input_ctrl(gl(), 0);
    sc().name_input.draw(gl());
    gl().joyTrg = 0;
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) frame();
  }
  // Opens the input on the hero and empties the name with Delete.
  void open_empty() {
    m().name_input_init(gl(), 0);
    ASSERT_EQ(gl().selGrp, N::kKeypad);
    for (int i = 0; i < 12 && in().idx() > 0; ++i) frame(tap(cell(3, 0)));
    ASSERT_EQ(in().idx(), 0);
    EXPECT_FALSE(in().decide_lit()) << "an emptied name cannot be decided";
  }
  std::string text() { return FeatureTables::name_glyphs_to_text(in().places()); }
};

TEST_F(NameInputTest, StoredNamesRoundTripAndDamagedPlacesReadEmpty) {
  const char* names[] = {"ABC", "あいうえお", "Aあ", "ー", ""};
  for (const char* n : names) {
    SCOPED_TRACE(n);
    N::name_data_set(gl(), n, 2);
    EXPECT_EQ(N::stored_name(gl(), 2), n);
  }
  N::name_data_set(gl(), "あいうえお", 2);
  const auto p = N::stored_places(gl(), 2);
  for (int k = 0; k < 10; ++k) EXPECT_EQ(p[static_cast<size_t>(k)], k % 2 == 0 ? 67 + k / 2 : -1) << k;
  // An all-0xFF record is an empty name; ー is glyph 147; 目 is stored as 306.
  for (int b = 0; b < 20; ++b) gl().scr_flg[static_cast<size_t>(flg::kNameGlyphs + 40 + b)] = -1;
  EXPECT_EQ(N::stored_name(gl(), 2), "");
  EXPECT_EQ(FeatureTables::name_str_tbl[147], "ー");
  N::name_data_set(gl(), "目", 3);
  EXPECT_EQ(N::stored_places(gl(), 3)[0], 306);
  // A glyph number past the table (a damaged save) is an empty place.
  gl().scr_flg[static_cast<size_t>(flg::kNameGlyphs + 60)] = 0x50;
  gl().scr_flg[static_cast<size_t>(flg::kNameGlyphs + 61)] = 0x01;  // 336
  EXPECT_EQ(N::stored_places(gl(), 3)[0], -1);
  // Characters without a stored record are refused and left alone.
  gl().ply_name_tbl[6] = "keep";
  const auto past = static_cast<size_t>(flg::kNameGlyphs + 120);
  const int8_t before = gl().scr_flg[past];
  N::name_data_set(gl(), "ABC", 6);
  m().name_str_set(gl(), 6);
  EXPECT_EQ(gl().ply_name_tbl[6], "keep");
  EXPECT_EQ(gl().scr_flg[past], before) << "nothing written past the stored names";
}

TEST_F(NameInputTest, EveryDefaultNameFitsTheGlyphTable) {
  for (int c = 0; c < 4; ++c)
    for (bool ja : {true, false}) {
      const std::string n = t.g().tables.chr_name(c, ja);
      N::name_data_set(gl(), n, c);
      EXPECT_EQ(N::stored_name(gl(), c), n) << c << " " << ja;
    }
}

TEST_F(NameInputTest, MultiTapCyclesCommitsAndDigitsRepeat) {
  struct Case {
    const char* what;
    std::vector<int> keys;  // -1: the commit timer runs out
    const char* name;
  };
  const Case cases[] = {
      {"ABC three times", {cell(0, 1), cell(0, 1), cell(0, 1)}, "C"},
      {"ABC then DEF", {cell(0, 1), cell(0, 2)}, "AD"},
      {"ABC, a pause, ABC", {cell(0, 1), -1, cell(0, 1)}, "AA"},
      {"1 twice", {cell(2, 0), cell(0, 1), cell(0, 1)}, "11"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    open_empty();
    frame(tap(cell(0, 0)));  // upper case
    for (int k : c.keys) {
      if (k < 0) frames(21);
      else frame(tap(k));
    }
    EXPECT_EQ(text(), c.name);
  }
}

TEST_F(NameInputTest, DeleteRemovesOnlyTheWaitingGlyph) {
  open_empty();
  frame(tap(cell(0, 0)));
  frame(tap(cell(0, 1)));  // A
  frames(21);
  EXPECT_EQ(in().idx(), 1);
  EXPECT_TRUE(in().decide_lit());
  frame(tap(cell(0, 2)));  // D waits
  frame(tap(cell(3, 0)));
  EXPECT_EQ(text(), "A");
  EXPECT_EQ(in().idx(), 1);
  // A, then あ committed: Delete takes both places of あ.
  frame(tap(cell(0, 4)));  // hiragana
  frame(tap(cell(0, 1)));
  frames(21);
  EXPECT_EQ(in().idx(), 3);
  frame(tap(cell(3, 0)));
  EXPECT_EQ(text(), "A");
  EXPECT_EQ(in().idx(), 1);
}

TEST_F(NameInputTest, ASixthFullWidthGlyphOpensTheLimitMessage) {
  open_empty();
  for (int i = 0; i < 5; ++i) {
    frame(tap(cell(0, 2)));  // か
    frames(21);
  }
  EXPECT_EQ(in().idx(), 10);
  frame(tap(cell(0, 2)));
  EXPECT_EQ(gl().selGrp, N::kLimit);
  frame(tap(14));
  EXPECT_EQ(gl().selGrp, N::kKeypad);
  EXPECT_EQ(text(), "かかかかか");
}

TEST_F(NameInputTest, KanjiPageWrapsOverThreePagesAndTwoTapsLeaveTheSecond) {
  open_empty();
  frame(tap(cell(2, 4)));  // 漢字
  ASSERT_EQ(gl().selOptSta, 1);
  EXPECT_EQ(gl().selSys, 0);
  const int next = 15, prev = 14, close = 16, first_cell = 18;
  frame(tap(next));
  frame(tap(next));
  EXPECT_EQ(gl().selSys, 30);
  frame(tap(next));
  EXPECT_EQ(gl().selSys, 0) << "entries 45..59 are never offered";
  frame(tap(prev));
  EXPECT_EQ(gl().selSys, 30);
  frame(tap(first_cell));
  frame(tap(first_cell + 1));
  EXPECT_EQ(text(), FeatureTables::name_str_tbl[262 + 31]) << "the second replaces the first";
  // Back keeps the page position; Close resets it.
  frame(kBack);
  EXPECT_EQ(gl().selOptSta, 0);
  frame(tap(cell(2, 4)));
  EXPECT_EQ(gl().selSys, 30);
  frame(tap(close));
  EXPECT_EQ(gl().selSys, 0);
}

TEST_F(NameInputTest, DecidingStoresTheNameAndEndsTheMessageGame) {
  gl().scr_hensu[hensu::kMessageGameState] = 3;
  open_empty();
  frame(tap(cell(0, 0)));
  frame(tap(cell(0, 1)));
  frames(21);              // A committed: Decide is lit
  frame(tap(cell(0, 2)));  // D waiting: part of the decided name
  frame(tap(cell(3, 4)));
  ASSERT_EQ(gl().selGrp, N::kDecideAsk);
  EXPECT_EQ(gl().selAsk, 1);
  frame(tap(15));
  EXPECT_EQ(gl().ply_name_tbl[0], "AD");
  EXPECT_EQ(N::stored_name(gl(), 0), "AD");
  EXPECT_EQ(gl().scr_hensu[hensu::kMessageGameState], 1);
  EXPECT_EQ(gl().not_flip_cnt, 1);
}

TEST_F(NameInputTest, QuittingKeepsTheOldName) {
  m().name_input_init(gl(), 0);
  frame(tap(cell(0, 1)));  // あ after レオン
  frame(kBack);
  ASSERT_EQ(gl().selGrp, N::kQuitAsk);
  frame(kBack);  // back: the keypad again
  EXPECT_EQ(gl().selGrp, N::kKeypad);
  frame(kBack);
  frame(kDecide);  // "Use original name"
  EXPECT_EQ(gl().ply_name_tbl[0], "レオン");
  EXPECT_EQ(N::stored_name(gl(), 0), "レオン");
}

}  // namespace
