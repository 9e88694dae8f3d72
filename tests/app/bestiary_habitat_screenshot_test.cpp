// The bestiary's appearance map shows the habitat on land, on the real
// renderer (offscreen, Mesa's software renderer) with the generated data
// set, played as a player would: a game whose bestiary holds one monster of
// each of the habitats below, read; New Game, the opening talked through,
// the Menu key, entry 4, "Location(s)". Keeps bestiary_habitat_<h>_<lang>.png
// in the test's working folder.
#include <gtest/gtest.h>

#include <string>

#include "core/core.h"
#include "core/game_system.h"
#include "core/hooks.h"
#include "core/saved_index.h"
#include "field/world_map_screen.h"
#include "menu/menu.h"
#include "offscreen_shot.h"
#include "party/party.h"
#include "screens/screens.h"
#include "tables/tables.h"

namespace {
using offscreen::Shot;

std::string key(int f, const char* k) {
  return std::to_string(f) + " key down " + k + "\n" + std::to_string(f + 1) + " key up " + k + "\n";
}

struct Map {
  Shot shot;
  int monster = -1;
  bool open = false;
  int habitat = -1;
};

// The first listed monster of habitat h is met and read, with the cursor on it.
Map take(int habitat, const std::string& lang) {
  Map out;
  offscreen::GameRun run;
  run.name = "bestiary_habitat_" + std::to_string(habitat) + "_" + lang;
  run.lang = lang;
  run.max_frames = 900;
  std::string in = offscreen::opening_input() + key(600, "menu");
  for (int i = 0; i < 4; ++i) in += key(640 + 6 * i, "right");  // entry 4
  in += key(670, "a") + key(730, "left") + key(740, "a");       // Location(s)
  run.input = in;
  long n = 0;
  run.before_update = [&](GSYS& gsys) {
    if (n != 590) return;
    gameSystem& g = *gsys.game();
    GameLib& gl = g.gameLibWork;
    const auto order = BattleDataTables::zukan_order(g.japan);
    for (size_t i = 0; i < order.size() && out.monster < 0; ++i) {
      const int m = order[i];
      if (m < 0 || !Party::bestiary_monster(m)) continue;
      g.hooks.battle->monster_set(gl, m | 0x8000, 0);
      if (gl.zukan_monster_dat_tbl[5] != habitat) continue;
      out.monster = m;
      gl.scr_hensu[hensu::kBestiaryCursor] = static_cast<int16_t>(i);
      g.party.mon_zukan_set(gl, m, 1);
      auto& w = gl.scr_hensu[static_cast<size_t>(hensu::kMonsterInfo + m / 2)];
      w = static_cast<int16_t>(static_cast<uint16_t>(w) | (2 << (m % 2 == 0 ? 0 : 8)));
      g.core.byte_bit_set(gl, gl.scr_flg, flg::kBestiaryBits, flg::kBestiaryBytes, 2 * m + 1, 1);
    }
  };
  run.after_update = [&](GSYS& gsys) {
    const GameLib& gl = gsys.game()->gameLibWork;
    out.open = gl.zukan_jump_flg != 0;
    out.habitat = gl.zukan_monster_dat_tbl[5];
    return ++n >= 790;
  };
  out.shot = offscreen::take(run);
  return out;
}

bool land(const offscreen::Px& p) { return p.g > p.b + 20 || p.r > p.b + 20; }

void check(int habitat, const std::string& lang) {
  const Map m = take(habitat, lang);
  if (!m.shot.img) GTEST_SKIP() << "no offscreen window here";
  ASSERT_GE(m.monster, 0) << "a monster of habitat " << habitat;
  ASSERT_TRUE(m.open) << lang;
  EXPECT_EQ(m.habitat, habitat);
  // The habitat's place on the shown picture (969 x 689, drawn 938 x 496 at
  // (10, 122)): the middle of its land's cell on the world map. The ground
  // round it, where the marker stands, is land, not sea.
  const int L = WorldTables::map_land_chg(habitat, WorldTables::LAND_QUEST);
  ASSERT_GE(L, 0);
  const auto& cell = WorldTables::map_jump_pos_tbl[static_cast<size_t>(L)];
  const WorldMapScreen::Spot s = WorldMapScreen::overview_pos(cell[0] * 60 + 30, cell[1] * 60 + 30, 969, 689, false);
  const int x = s.x, y = s.y;
  int ground = 0, samples = 0;
  for (int dy = -6; dy <= 6; dy += 3)
    for (int dx = -6; dx <= 6; dx += 3, ++samples) ground += land(m.shot.at(x + dx, y + dy));
  EXPECT_GT(ground * 10, samples * 8) << lang << ": habitat " << habitat << " at (" << x << ", " << y << ") lies on land";
}

// The meadows on the big island; the underground passage of an island of its own.
TEST(BestiaryHabitatScreenshotTest, TheElnaMeadowsLieOnLandJa) { check(4, "ja"); }
TEST(BestiaryHabitatScreenshotTest, TheTiolPassageLiesOnLandEn) { check(19, "en"); }

}  // namespace
