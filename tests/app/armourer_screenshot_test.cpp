// The armourer's counter on the real renderer (offscreen, Mesa's software
// renderer) with the generated data set, played as a player would: New
// Game, the opening talked through, the road east to his counter, "Buy",
// the cursor onto the Wooden Sword, decide (how many), decide (the
// question). Keeps armourer_list_<lang>.png (the list with what each member
// would gain beside the portraits), armourer_count_<lang>.png (the quantity
// drum) and armourer_ask_<lang>.png (the purchase question) in the test's
// working folder.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "core/game_system.h"
#include "offscreen_shot.h"

namespace {

using offscreen::Shot;

// The frames kept, each drawn the frame before (see draw_this_frame).
constexpr int kList = 925, kCount = 945, kAsk = 985;

struct Counter {
  std::map<int, Shot> shots;
  int shop_sel_flg_at_ask = -1;
};

Counter visit(const std::string& lang) {
  Counter out;
  offscreen::GameRun run;
  run.name = "armourer_end_" + lang;
  run.lang = lang;
  run.max_frames = 1100;
  std::string in = offscreen::opening_input();
  // Up onto the main road, east along it and up to his counter.
  in += "600 key down up\n612 key up up\n630 key down right\n682 key up right\n690 key down up\n702 key up up\n";
  // His greeting, "Buy", his answer; the list opens.
  for (int f : {710, 740, 770, 800, 830, 870}) in += std::to_string(f) + " key down a\n" + std::to_string(f + 2) + " key up a\n";
  // The Wooden Sword (right of the Broadsword), how many, the question.
  in += "910 key down right\n912 key up right\n930 key down a\n932 key up a\n950 key down a\n952 key up a\n";
  run.input = in;
  long n = 0;
  run.after_update = [&](GSYS& gsys) {
    ++n;
    for (int k : {kList, kCount, kAsk}) {
      if (n == k - 1) offscreen::draw_this_frame(gsys);
      if (n == k) {
        const std::string name = std::string(k == kList ? "armourer_list_" : k == kCount ? "armourer_count_" : "armourer_ask_") + lang + ".png";
        if (auto img = offscreen::save_and_read(gsys.platform, name)) {
          Shot s;
          s.img = std::make_unique<plat::RgbaImage>(std::move(*img));
          out.shots[k] = std::move(s);
        }
        if (k == kAsk) out.shop_sel_flg_at_ask = gsys.game()->gameLibWork.shop_sel_flg;
      }
    }
    return n >= kAsk;
  };
  const Shot last = offscreen::take(run);
  if (!last.img) out.shots.clear();
  return out;
}

}  // namespace

void check(const std::string& lang) {
  const Counter c = visit(lang);
  if (c.shots.empty()) GTEST_SKIP() << "no offscreen window here";
  ASSERT_EQ(c.shots.size(), 3u) << lang;
  // One member: the portrait at 480 - 94 = 386, its figures' box 78 to the
  // right of it (464..574, 7..99), where "ATK +5" stands. The portrait
  // keeps to its own 78 pixels: no skin in the box, the face beside it.
  const Shot& list = c.shots.at(kList);
  EXPECT_LT(offscreen::skin_share(list, 464, 7, 574, 99), 0.01) << lang;
  EXPECT_GT(offscreen::skin_share(list, 386, 7, 464, 99), 0.15) << lang;
  EXPECT_GT(list.bright(464, 7, 574, 99, 450), 20) << lang;  // the figures
}

TEST(ArmourerScreenshot, CounterJa) { check("ja"); }
TEST(ArmourerScreenshot, CounterEn) { check("en"); }
