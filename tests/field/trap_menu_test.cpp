// The trap menu driven by scripted keys and taps: set a trap from the
// device-and-bait grid, select and decide slots by taps, scrap a trap
// (its materials are lost), go and check a trap, and the refusals.
#include <string>
#include <tuple>
#include <vector>

#include "field/field_state.h"
#include "trap_fixture.h"

namespace {

constexpr int64_t kUp = 0x1, kDown = 0x8, kRight = 0x40, kBack = 0x100, kSelect = 0x400;
constexpr int64_t tap(int key) { return int64_t{1} << key; }

class TrapMenuTest : public TrapFixture {
 protected:
  void SetUp() override {
    TrapFixture::SetUp();
    f().menu_trap_init(gl());
    gl().itemIdx = 0;
  }
  // One frame of the menu with these triggered keys and new presses.
  void key(int64_t trg, int64_t cnt = 0) {
    gl().dialogFlg = 0;
    gl().joy = 0;
    gl().joyTrg = trg;
    gl().joyCnt = cnt;
    f().menu_trap_ctrl(gl());
  }
  int cell(int j) { return gl().have_item_list[static_cast<size_t>(j)]; }
  int mark(int j) { return gl().shop_price_list[static_cast<size_t>(j)]; }
};

TEST_F(TrapMenuTest, SetATrapFromTheGridThenScrapIt) {
  give(45, 2);
  give(47, 1);
  give(49, 1);
  give(51, 3);
  ASSERT_EQ(gl().fs().map_trap_menu_flg, 1);
  key(tap(14));  // a tap on the selected empty slot decides
  ASSERT_EQ(gl().selUse, 1) << gl().diaStr;
  EXPECT_EQ(std::vector<int>({cell(0), cell(1), cell(2), cell(3), cell(4), cell(5)}),
            (std::vector<int>{45, 49, 47, 51, -1, -1}));
  EXPECT_EQ(mark(0) + mark(1), 2) << "the first of each column is chosen";
  key(tap(14 + 2));  // choose the large trap
  EXPECT_EQ(mark(0), 0);
  EXPECT_EQ(mark(2), 1);
  key(tap(14 + 4));  // an empty cell has no button: nothing changes
  EXPECT_EQ(gl().menu_csr, 2);
  key(tap(24));  // the Set button
  EXPECT_EQ(gl().selOdr, 1);
  EXPECT_EQ(gl().selAsk, 1);
  key(kSelect);
  EXPECT_EQ(gl().selOdr, 2);
  EXPECT_EQ(slot_map(0), kMap);
  EXPECT_EQ(slot_device(0), 47);
  EXPECT_EQ(slot_bait(0), 49);
  EXPECT_EQ(var(hensu::kTrapDestinations + 6), 120);
  EXPECT_EQ(own(47), 0);
  EXPECT_EQ(own(49), 0);
  EXPECT_EQ(own(45), 2);
  key(tap(14));  // the done message closes to the list
  EXPECT_EQ(gl().selUse, 0);
  EXPECT_EQ(gl().selOdr, 0);

  // Scrap: question, the third answer, yes.
  key(kSelect);
  EXPECT_EQ(gl().selOdr, 1);
  key(0, kRight);
  key(0, kRight);
  EXPECT_EQ(gl().selAsk, 2);
  key(kSelect);
  EXPECT_EQ(gl().selOdr, 3);
  EXPECT_EQ(gl().selEqu, 0);
  key(0, kRight);
  key(kSelect);
  EXPECT_EQ(gl().selOdr, 2);
  EXPECT_EQ(slot_map(0), -1);
  EXPECT_EQ(own(47), 0) << "scrapping loses the materials";
  key(kSelect);
  EXPECT_EQ(gl().selOdr, 0);
  key(kBack);
  EXPECT_EQ(gl().fs().map_trap_menu_flg, 0);
}

TEST_F(TrapMenuTest, FirstTapSelectsSecondTapDecides) {
  give(45, 1);
  give(48, 1);
  key(tap(14 + 3));
  EXPECT_EQ(gl().itemIdx, 3);
  EXPECT_EQ(gl().selUse, 0);
  key(tap(14 + 3));
  EXPECT_EQ(gl().selUse, 1);
  key(kBack);
  EXPECT_EQ(gl().selUse, 0);
  EXPECT_EQ(gl().fs().map_trap_menu_flg, 1);
  key(0, kUp);
  EXPECT_EQ(gl().itemIdx, 2);
  key(0, kDown);
  key(0, kDown);
  key(0, kDown);
  key(0, kDown);
  EXPECT_EQ(gl().itemIdx, 0) << "wraps after slot 5";
}

TEST_F(TrapMenuTest, GoAndCheckStartsTheWarpEffect) {
  f().trap_data_set(gl(), 0, kMap, 180, 180, 46, 48);
  key(kSelect);
  key(0, kRight);
  EXPECT_EQ(gl().selAsk, 1);
  key(kSelect);
  EXPECT_EQ(gl().selOdr, 4);
  key(tap(27));  // No: back to the question
  EXPECT_EQ(gl().selOdr, 1);
  key(kSelect);
  key(tap(28));  // Yes
  EXPECT_EQ(gl().fs().map_effect_mode, 5);
  EXPECT_EQ(gl().selOdr, 4) << "the menu waits for the warp";
  key(kBack);
  EXPECT_EQ(gl().selOdr, 4);
}

TEST_F(TrapMenuTest, Refusals) {
  // {field map, device held, bait held, the player's cell x, expected message}
  const std::vector<std::tuple<int, int, int, int, std::string>> cases = {
      {4, 0, 1, 120, "You don't have enough trap material!"},
      {4, 1, 0, 120, "You don't have enough trap material!"},
      {1, 1, 1, 120, "Can't be set in this area!"},
      {4, 1, 1, 60, "Can't be set in this area!"},
      {4, 1, 1, 0, "Can't be set in the current location!"},
  };
  for (const auto& [field, device, bait, x, msg] : cases) {
    var(hensu::kFieldMap) = static_cast<int16_t>(field);
    give(46, device);
    give(50, bait);
    place(0, x, x == 60 ? 60 : 120);
    gl().diaStr.clear();
    key(kSelect);
    EXPECT_EQ(gl().diaStr, msg) << "field " << field << " x " << x;
    EXPECT_EQ(gl().selUse, 0);
    EXPECT_EQ(slot_map(0), -1);
  }
}

}  // namespace
