// The monsters' models in the generated data set: every model, colour
// picture and shadow that the battle's loaders ask for, for every monster of
// the monster table, is written under the name they ask for; the pictures
// carry the model's own colours in variant 0; and the battle loads a boss
// model and a coloured monster from them.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "battle/battle_harness.h"
#include "platform/png_io.h"
#include "render/render.h"
#include "tables/monster_model_names.h"
#include "tables/tables.h"
#include "tools/model_gen.h"

namespace {

using N = MonsterModelNames;

TEST(MonsterModels, EveryNameTheBattleLoadersAskForIsGenerated) {
  TempDir dir;
  ASSERT_GT(mhtools::write_models(dir.str()), 0);
  std::set<std::string> missing;
  const auto need = [&](const std::string& name, const char* ext) {
    if (!name.empty() && !std::filesystem::exists(dir.path() / (name + ext))) missing.insert(name + ext);
  };
  int bosses = 0;
  for (const auto& row : MonsterTables::monster_dat_tbl2) {
    const int n = row[0] & 0xFF, c = (row[0] >> 8) & 0xFF;
    need(N::model(n), ".glb");
    if (n < N::kBossFirst) {
      need(N::texture(n, c), ".png");
      need(N::texture(n, mhtools::kGoldColour), ".png");  // the special rule's colour
    } else {
      ++bosses;
    }
    for (bool special : {false, true}) need(N::shadow(n, special), ".glb");
  }
  EXPECT_GT(bosses, 0) << "the table holds boss monsters";
  std::string list;
  for (const std::string& s : missing) list += " " + s;
  EXPECT_TRUE(missing.empty()) << "missing:" << list;
}

// A picture's pixel (x, y) as 0xRRGGBB.
uint32_t pixel(const plat::RgbaImage& im, int x, int y) {
  const uint8_t* p = &im.pixels[(static_cast<size_t>(y) * static_cast<size_t>(im.width) + static_cast<size_t>(x)) * 4];
  return uint32_t{p[0]} << 16 | uint32_t{p[1]} << 8 | p[2];
}

TEST(MonsterModels, ColourPicturesBandTheBodyTheAccentAndWhite) {
  for (int n : {0, 7, 19}) {
    const auto own = plat::read_png_rgba(mhtools::monster_texture_png(n, 0));
    ASSERT_TRUE(own) << n;
    const mhtools::ModelSpec spec = mhtools::monster_spec(n, "m");
    EXPECT_TRUE(spec.banded) << n;
    EXPECT_EQ(pixel(*own, 4, 4), spec.color) << n << ": variant 0 is the model's own body";
    EXPECT_EQ(pixel(*own, 12, 4), spec.accent) << n << ": and its accent";
    EXPECT_EQ(pixel(*own, 20, 4), 0xFFFFFFu) << n;
    const auto other = plat::read_png_rgba(mhtools::monster_texture_png(n, 1));
    ASSERT_TRUE(other);
    EXPECT_NE(pixel(*other, 4, 4), spec.color) << n << ": another variant another colour";
  }
  EXPECT_FALSE(mhtools::monster_spec(26, "b").banded) << "boss models wear no picture: colours in the vertices";
}

TEST(MonsterModels, TheBattleLoadsBossesAndColouredMonstersFromTheDataSet) {
  BattleHarness h;
  ASSERT_GT(mhtools::write_models(h.assets.str()), 0);
  h.build({1, 2});  // monsters 1 and 2: model 0 in colours 1 and 2
  Render& r = h.g().render;
  GameLib& gl = h.gl();
  for (int m = 0; m < 2; ++m) {
    EXPECT_NE(r.cobj(9 + m), nullptr) << m;
    EXPECT_EQ(r.keep_read_tex_name[static_cast<size_t>(108 + m)], N::texture(0, 1 + m)) << m;
    EXPECT_NE(r.texture_at(108 + m), nullptr) << m << ": the picture loads";
  }
  h.b().btl_mon_fbx_road(gl, 26, 0, 2, 2);
  EXPECT_NE(r.cobj(11), nullptr) << "boss model 26 is " << N::model(26);
}

}  // namespace
