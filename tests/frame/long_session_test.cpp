// A long session keeps what it holds flat: the meadows' battles one after
// another (walk, fight, a lost one retried), and after twenty of them the
// game holds as many textures, models and scene objects as after two.
// What a battle loads takes the place of what the battle before it
// loaded, and the field's pictures come back into the slots they had.
// The memory this stands for is measured by the long-session benchmark
// (bench/long_session_bench.cpp).
#include <gtest/gtest.h>

#include <algorithm>

#include "core/game_system.h"
#include "core/phases.h"
#include "platform/model.h"
#include "platform/scene.h"
#include "render/render.h"
#include "support/screen_tour.h"

namespace {

// The least of each kind held at the counts taken: what stays. Something
// the field shows for a while (a banner, a notice, an effect that plays out)
// is there at one count and gone at the next, while what a battle leaves
// behind is there at every count after it and raises the least.
struct Held {
  int counts = 0;
  long textures = 0, models = 0, objects = 0;
  void take(tour::Player& p) {
    // The model templates kept for a later read (at most kKeptModels) are
    // counted apart: which monsters a battle meets is random.
    const auto& kept = p.g().render.released_models;
    EXPECT_LE(kept.size(), Objects3D::kKeptModels);
    const long t = plat::Texture::live(), m = plat::Model::live() - static_cast<long>(kept.size());
    const long o = static_cast<long>(p.game.platform.scene().objects().size());
    textures = counts ? std::min(textures, t) : t;
    models = counts ? std::min(models, m) : m;
    objects = counts ? std::min(objects, o) : o;
    ++counts;
  }
};

TEST(LongSessionTest, TwentyBattlesHoldWhatTwoHold) {
  tour::Player p(tour::build_assets());
  ASSERT_TRUE(tour::to_meadows(p));
  // Counted back on the field after a won battle, where every session
  // stands alike; the battles differ from run to run (the random numbers
  // are seeded from the clock), so what the field shows for a while comes
  // and goes at different counts: the least held over a few battles is
  // compared.
  Held early, late;
  tour::Tally tally;
  ASSERT_TRUE(tour::grind(p, 20, tally, [&](const tour::Tally& t) {
    if (p.gl().gamPha == pha::kGameOver) return;
    if (t.battles >= 2 && t.battles <= 5) early.take(p);
    if (t.battles >= 15) late.take(p);
  })) << "the session got stuck after " << tally.battles << " battles";
  ASSERT_GE(early.counts, 2);
  ASSERT_GE(late.counts, 2) << "too few battles won to compare";
  // What a battle leaves behind grows with every battle (before the mend,
  // twelve scene objects a battle); a little room stays for a picture the
  // late field keeps for longer than any early count saw.
  EXPECT_LE(late.textures, early.textures + 2);
  EXPECT_LE(late.models, early.models);
  EXPECT_LE(late.objects, early.objects + 2);
}

}  // namespace
