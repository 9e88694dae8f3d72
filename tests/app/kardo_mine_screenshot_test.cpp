// The hero walks into the pithead in the fenced yard of Kardo Island's old
// mine on the real renderer (offscreen, Mesa's software renderer): a new
// game begins in the town, the party is sent to Kardo Island below the
// pithead and walks up into it; the wipe closes, the mine loads and the
// hero stands in the pithead hall at the foot of the stairs, among the
// lanterns, the carts' rails and the head miner. Keeps kardo_mine_en.png
// and kardo_mine_ja.png in the test's working folder.
#include <gtest/gtest.h>

#include <string>

#include "core/core.h"
#include "core/game_system.h"
#include "core/phases.h"
#include "core/saved_index.h"
#include "field/field.h"
#include "offscreen_shot.h"

namespace {

offscreen::Shot descend(const std::string& lang, offscreen::WayIn& seen) {
  // Below the pithead in Kardo Island's mine yard.
  return offscreen::walk_up_into("kardo_mine_" + lang, lang, 6, 35, 7, 8, seen);
}

class KardoMineScreenshot : public ::testing::TestWithParam<const char*> {};

TEST_P(KardoMineScreenshot, ThePitheadLeadsDownIntoTheMine) {
  offscreen::WayIn seen;
  const auto shot = descend(GetParam(), seen);
  ASSERT_TRUE(shot.img);
  ASSERT_TRUE(seen.walking) << "Kardo Island was reached";
  ASSERT_GE(seen.arrival_x, 0) << "the mine was reached";
  // The hero arrives in the pithead hall, just above the stairs back up.
  EXPECT_GE(seen.arrival_x, 22 * 60);
  EXPECT_LE(seen.arrival_x, 25 * 60);
  EXPECT_GE(seen.arrival_y, 44 * 60);
  EXPECT_LE(seen.arrival_y, 47 * 60);
  const int blocks = shot.lit_blocks(40);
  EXPECT_GT(blocks, 60) << "the mine is drawn, not a black screen";
}

INSTANTIATE_TEST_SUITE_P(Languages, KardoMineScreenshot, ::testing::Values("en", "ja"));

}  // namespace
