// The built maps read through the game's own readers: every layer decodes
// to the cells of its source, and the cell queries answer walls, floors,
// upper-layer walls, stairs and holes as the tileset sources say.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/game_system.h"
#include "field/field.h"
#include "field/field_state.h"
#include "support/test_game.h"
#include "tables/world_tables.h"
#include "tools/map_source.h"

namespace {

using namespace mhtools;

std::string read(const std::filesystem::path& p) {
  std::ifstream f(p, std::ios::binary);
  std::stringstream ss;
  ss << f.rdbuf();
  return ss.str();
}

struct Built {
  std::map<char, Tileset> sets;
  std::map<int, MapSource> maps;
};

// The data set's sources, parsed and validated (boxes and scripts are the
// builder's own test's concern).
Built sources() {
  Built b;
  std::vector<MapMessage> e;
  for (const auto& p : std::filesystem::directory_iterator(map_source_dir()))
    if (p.path().extension() == ".mht") {
      Tileset ts = parse_tileset(read(p.path()), p.path().filename().string(), e);
      b.sets.emplace(ts.family, ts);
    }
  for (const auto& p : std::filesystem::directory_iterator(map_source_dir()))
    if (p.path().extension() == ".mhm") {
      MapSource m = parse_map(read(p.path()), p.path().filename().string(), e);
      validate_map(m, b.sets.at(m.family), {}, "", e);
      b.maps.emplace(m.map, std::move(m));
    }
  EXPECT_TRUE(e.empty()) << message_text(e);
  return b;
}

TEST(MapLoad, BuiltMapsReadBackThroughTheGamesReaders) {
  TestGame t;
  t.start();
  TempDir assets;
  ASSERT_GT(write_maps(assets.str()), 0);
  t.platform.resources().set_root(assets.str());
  gameSystem& g = t.g();
  GameLib& gl = t.gl();
  const Built b = sources();
  ASSERT_FALSE(b.maps.empty());  // every map of tools/maps, however many
  for (const auto& [num, m] : b.maps) {
    SCOPED_TRACE(m.file);
    const Tileset& ts = b.sets.at(m.family);
    g.field.gctrl_map_png_set(gl, num, 0);
    g.field.map_emy_tbl_get(gl, num, 0);
    g.field.gctrl_map_ptn_tbl_get(gl, num, 0);
    g.field.map_ex_ptn_tbl_get(gl, num, 0);
    g.field.gctrl_map_height_get(gl, num, 0);
    g.field.gctrl_map_stop_get(gl, num, 0);
    g.field.gctrl_map_worp_get(gl, num, 0);
    ASSERT_EQ(gl.fs().map_size_x, m.width);
    ASSERT_EQ(gl.fs().map_size_y, m.height);
    EXPECT_EQ(gl.fs().scr_stop_cnt, static_cast<int>(m.stops.size()));
    EXPECT_EQ(gl.fs().map_worp_cnt, static_cast<int>(m.warps.size()));
    for (size_t i = 0; i < m.stops.size(); ++i)
      EXPECT_EQ(gl.fs().scr_stop[i][2], m.stops[i].right * 60);
    for (size_t i = 0; i < m.warps.size(); ++i)
      for (int k = 0; k < 11; ++k) EXPECT_EQ(static_cast<uint8_t>(gl.fs().map_worp[i][static_cast<size_t>(k)]), m.warps[i].b[static_cast<size_t>(k)]);

    std::map<int, int> base_kind, upper_kind;
    for (const TileDef& d : ts.tiles) (d.upper ? upper_kind : base_kind)[d.number] = d.raw >= 34 ? d.raw - 34 : d.raw;
    const int walk = gl.fs().atrWlk[1];
    int floors = 0, walls = 0, covered = 0;
    for (int y = 0; y < m.height; ++y)
      for (int x = 0; x < m.width; ++x) {
        const int tile = m.base[static_cast<size_t>(y)][static_cast<size_t>(x)];
        const int up = m.upper1[static_cast<size_t>(y)][static_cast<size_t>(x)];
        ASSERT_EQ(gl.fs().map_data_put[static_cast<size_t>(x)][static_cast<size_t>(y)], tile < 0 ? 65535 : tile);
        ASSERT_EQ(gl.fs().map_ex_data[static_cast<size_t>(x)][static_cast<size_t>(y)], up);
        ASSERT_EQ(gl.fs().map_dat_height[static_cast<size_t>(x)][static_cast<size_t>(y)],
                  m.heights[static_cast<size_t>(y)][static_cast<size_t>(x)]);
        // none reads as -1; a map whose field row names no encounter layer has none (all 0)
        ASSERT_EQ(gl.fs().map_emy_data[static_cast<size_t>(x)][static_cast<size_t>(y)],
                  gl.fs().map_emy_flg ? m.encounter[static_cast<size_t>(y)][static_cast<size_t>(x)] : 0);
        int k = tile < 0 ? 20 : base_kind.at(tile);
        const bool base_walk = k != 20 && k != 22 && (k < 8 || k > 19);
        if (up >= 0 && base_walk) {
          k = upper_kind.at(up);
          ++covered;
        }
        const int code = g.field.map_data_get(gl, x, y);
        // The open sea's kind-3 tiles stop a walker (the world map's).
        if (k == 20 || k == 22 || (k == 3 && ts.unlisted_kind == 22)) {
          EXPECT_GE(code, walk) << x << ", " << y;
          ++walls;
        } else if (k < 8 || k > 19) {
          EXPECT_LT(code, walk) << x << ", " << y;
          ++floors;
        }
        if (k == 23) {
          EXPECT_TRUE(code >= gl.fs().atrWlkStiStart && code < gl.fs().atrWlk[23]);
        }
        if (k == 21) {
          EXPECT_TRUE(code >= gl.fs().atrWlk[21] && code <= gl.fs().atrWlk[3]);
        }
      }
    EXPECT_GT(floors, 0);
    EXPECT_GT(walls, 0);
    if (m.map != WorldTables::kWorldField) {  // the world map has no upper layer
      EXPECT_GT(covered, 0);
    }
    // Outside the map the query answers the blocked code.
    EXPECT_EQ(g.field.map_data_get(gl, m.width, 0), walk);
  }
}

}  // namespace
