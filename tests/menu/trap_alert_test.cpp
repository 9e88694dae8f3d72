// The HUD's trap alert: picture 270 at 60 % over the trap button once a set
// trap's wait is over, bobbing with the frame clock and moved while the
// trap key is held; nothing over the button while every trap still waits.
#include <vector>

#include "core/game_system.h"
#include "core/saved_index.h"
#include "field/field.h"
#include "menu_draw_fixture.h"
#include "platform/utc_clock.h"
#include "tables/tables.h"

namespace {

constexpr int kButton = 83, kAlert = 270;

class TrapAlertTest : public MenuDrawFixture {
 protected:
  void SetUp() override {
    MenuDrawFixture::SetUp();
    ptn(kButton, 0, 0, 68, 68);
    ptn(kAlert, 100, 0, 40, 40);
    t.platform.utc_clock().set({2026, 5, 4, 10, 0, 0});
    t.g().field.trap_data_init(gl());
  }
  int16_t& hv(int i) { return gl().scr_hensu[static_cast<size_t>(i)]; }
  // A small trap (3 minutes) set in slot k just now.
  void set_now(int k) {
    hv(hensu::kTrapDestinations + k) = 9;
    hv(hensu::kTrapData + k) = 45;
    const int parts[6] = {0, 0, 10, 2026, 5, 4};  // second, minute, hour, year, month, day
    for (int p = 0; p < 6; ++p) hv(hensu::kTrapData + 6 * (p + 1) + k) = static_cast<int16_t>(parts[p]);
  }
  // The alert quads drawn by one frame of the trap button (24 x 24 at 60 %).
  std::vector<Quad> alerts() {
    begin();
    t.g().menu.trap_button_draw(gl(), 100);
    std::vector<Quad> out;
    for (const Quad& q : quads())
      if (q.x1 - q.x0 < 30) out.push_back(q);
    return out;
  }
};

TEST_F(TrapAlertTest, ShowsOnlyOnceASetTrapIsReady) {
  EXPECT_TRUE(alerts().empty()) << "no trap set";
  set_now(3);
  EXPECT_TRUE(alerts().empty()) << "the trap still waits";
  t.platform.utc_clock().advance(180);
  const auto a = alerts();
  ASSERT_EQ(a.size(), 1u) << "the wait is over";
  EXPECT_FLOAT_EQ(a[0].x1 - a[0].x0, 24);
  EXPECT_FLOAT_EQ(a[0].y1 - a[0].y0, 24);
}

TEST_F(TrapAlertTest, BobsWithTheClockAndMovesWhileTheKeyIsHeld) {
  set_now(0);
  hv(hensu::kTrapsReady) = 1;
  const Core& c = t.g().core;
  const float x = static_cast<float>(c.screen_ofx + 885), y = static_cast<float>(195 - c.screen_ofy);
  // {sysTim, key held, dx, dy}: the bob steps every 6 frames through
  // 0, -1, -2, -1, 0, 1, 2, 1; the held key moves it by (32 - 38) / 2.
  struct Case {
    int tim;
    bool held;
    float dx, dy;
  };
  for (const Case& k : {Case{0, false, 0, 0}, Case{12, false, 0, -2}, Case{35, false, 0, 1}, Case{48, false, 0, 0},
                        Case{30, true, -3, -3 + 1}}) {
    SCOPED_TRACE(k.tim);
    gl().sysTim = k.tim;
    gl().joy = k.held ? t.g().tables.key_idx_flg_tbl[18] : 0;
    const auto a = alerts();
    ASSERT_EQ(a.size(), 1u);
    EXPECT_FLOAT_EQ(a[0].x0, x + k.dx);
    EXPECT_FLOAT_EQ(a[0].y0, y + k.dy);
  }
}

}  // namespace
