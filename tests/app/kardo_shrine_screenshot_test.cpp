// The hero walks through the open stone gate of Kardo Island's shrine into
// the shrine on the real renderer (offscreen, Mesa's software renderer): a
// new game begins in the town with the way to the shrine under way (so the
// gate stands open), the party is sent to Kardo Island on the path before
// the gate and walks up into it; the wipe closes, the shrine loads and the
// hero stands in its entry hall above the stairs back. Keeps
// kardo_shrine_en.png and kardo_shrine_ja.png in the test's working folder.
#include <gtest/gtest.h>

#include <string>

#include "core/core.h"
#include "core/game_system.h"
#include "core/phases.h"
#include "core/saved_index.h"
#include "field/field.h"
#include "offscreen_shot.h"

namespace {

offscreen::Shot climb(const std::string& lang, offscreen::WayIn& seen) {
  // "To the Shrine" under way: the gate is open; the party stands before it.
  return offscreen::walk_up_into("kardo_shrine_" + lang, lang, 6, 103, 18, 7, seen,
                                 [](GameLib& gl) { gl.scr_flg[459] = 1; });
}

class KardoShrineScreenshot : public ::testing::TestWithParam<const char*> {};

TEST_P(KardoShrineScreenshot, TheOpenGateLeadsIntoTheShrine) {
  offscreen::WayIn seen;
  const auto shot = climb(GetParam(), seen);
  ASSERT_TRUE(shot.img);
  ASSERT_TRUE(seen.walking) << "Kardo Island was reached";
  ASSERT_GE(seen.arrival_x, 0) << "the shrine was reached";
  // The hero arrives in the entry hall, just above the stairs back.
  EXPECT_GE(seen.arrival_x, 18 * 60);
  EXPECT_LE(seen.arrival_x, 21 * 60);
  EXPECT_GE(seen.arrival_y, 38 * 60);
  EXPECT_LE(seen.arrival_y, 41 * 60);
  const int blocks = shot.lit_blocks(40);
  EXPECT_GT(blocks, 60) << "the shrine is drawn, not a black screen";
}

INSTANTIATE_TEST_SUITE_P(Languages, KardoShrineScreenshot, ::testing::Values("en", "ja"));

}  // namespace
