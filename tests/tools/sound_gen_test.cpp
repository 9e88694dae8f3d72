#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <vector>

#include "platform/audio.h"
#include "platform/resources.h"
#include "support/test_game.h"
#include "tools/sound_gen.h"

namespace {

TEST(SoundGenTest, EveryPlayedRowGetsADistinctClipOfItsKind) {
  TempDir dir;
  ASSERT_EQ(mhtools::generate_sounds(dir.str()), mhtools::kSoundCount);
  plat::ResourceFolder folder;
  folder.set_root(dir.str());
  std::set<std::vector<uint8_t>> seen;
  for (int id = 0; id < mhtools::kSoundCount; ++id) {
    SCOPED_TRACE(mhtools::sound_name(id));
    auto bytes = folder.read(mhtools::sound_name(id), plat::ResourceKind::Sound);
    ASSERT_TRUE(bytes);
    auto fmt = plat::probe_clip(*bytes);
    ASSERT_TRUE(fmt);
    EXPECT_TRUE(seen.insert(*bytes).second) << "the same as another clip";
    if (id <= 9) {
      EXPECT_GE(fmt->length, 3.0);
      // A loop without a click: it starts and ends in silence.
      auto pcm = mhtools::synth_sound(id);
      EXPECT_LT(std::abs(pcm.front()), 50);
      EXPECT_LT(std::abs(pcm.back()), 50);
    } else if (id <= 13) {
      EXPECT_GT(fmt->length, 1.0);
      EXPECT_LT(fmt->length, 3.0);
    } else {
      EXPECT_LT(fmt->length, 1.0);
    }
  }
  EXPECT_EQ(mhtools::sound_name(41), "se_28");
  EXPECT_TRUE(mhtools::synth_sound(42).empty()) << "no voices";
}

}  // namespace
