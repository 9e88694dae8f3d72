// The world map overview against the world map (field 33) it shows: each
// place's icon stands on the way in that leads there, the overview's
// picture shows sea where the map has sea and land where it has land, and
// a cell's place on the overview (where the party, the parked vehicles and
// the icons are drawn) falls on that cell of the picture, in the full view
// and in the warp's town list alike.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "built_map.h"
#include "field/world_map_screen.h"
#include "tables/sheet_tables.h"
#include "tables/world_tables.h"
#include "tools/art.h"

namespace {

using WT = WorldTables;

// The sea and the shallows: the two sea tiles of the world map's tileset.
bool sea_at(const built_map::Loaded& w, int x, int y) {
  const int t = w.m.base[static_cast<size_t>(y)][static_cast<size_t>(x)];
  return t == 1 || t == 2;
}

// The picture paints the sea blue, and no land in a blue.
bool blue(const mhtools::Rgba& p) { return p.b > p.r + 40; }

TEST(WorldOverview, EachPlaceStandsOnTheWayInThatLeadsThere) {
  const built_map::Loaded w = built_map::load(WT::kWorldField);
  int ways = 0;
  for (const mhtools::MapPerson& p : w.m.people) {
    if (!p.warp) continue;
    const int x = p.h[4], y = p.h[5], dest = p.h[15];
    SCOPED_TRACE("way in at " + std::to_string(x) + "," + std::to_string(y) + " to place " + std::to_string(dest));
    ASSERT_GE(dest, 0);
    ASSERT_LT(dest, static_cast<int>(WT::map_jump_pos_tbl.size()));
    EXPECT_EQ(WT::map_jump_pos_tbl[static_cast<size_t>(dest)][0], x);
    EXPECT_EQ(WT::map_jump_pos_tbl[static_cast<size_t>(dest)][1], y);
    ++ways;
  }
  EXPECT_GE(ways, 16) << "the northern islands' four, the southern islands' and the Aether Domain's foot";
  // Every place the overview shows an icon for stands on an island.
  for (size_t k = 0; k < WT::map_jump_pos_tbl.size(); ++k) {
    const auto& pt = WT::world_point_tbl[k];
    if (pt[0] < 0 || pt[1] < 0 || pt[2] < 0) continue;
    const int x = WT::map_jump_pos_tbl[k][0], y = WT::map_jump_pos_tbl[k][1];
    ASSERT_TRUE(x >= 0 && y >= 0 && x < w.m.width && y < w.m.height) << "place " << k;
    EXPECT_FALSE(sea_at(w, x, y)) << "place " << k << " at " << x << "," << y;
  }
}

TEST(WorldOverview, ThePictureShowsTheMapWhereTheOverviewPutsItsCells) {
  const built_map::Loaded w = built_map::load(WT::kWorldField);
  char name[16];
  std::snprintf(name, sizeof name, "set_%03d", WT::world_map_img_tbl[0]);
  const mhtools::SheetSpec* s = mhtools::find_sheet(name);
  ASSERT_NE(s, nullptr) << name;
  const mhtools::Canvas c = mhtools::draw_art_sheet(*s);
  // The overview's picture is pattern 444, the first cut of its table.
  const int pw = SheetTables::worldmap_ptn[2], ph = SheetTables::worldmap_ptn[3];
  ASSERT_TRUE(c.width() >= pw && c.height() >= ph);
  struct View {
    bool town;
    float x0, y0, sx, sy;  // the picture's place and scale on the screen
  };
  const View views[] = {{false, 10, 122, 938.0f / static_cast<float>(pw), 496.0f / static_cast<float>(ph)},
                        {true, 140, 6, 0.8f, 0.8f}};
  for (const View& v : views) {
    int wrong = 0, land = 0;
    std::string first;
    for (int y = 0; y < w.m.height; ++y)
      for (int x = 0; x < w.m.width; ++x) {
        const WorldMapScreen::Spot p = WorldMapScreen::overview_pos(x * 60 + 30, y * 60 + 30, pw, ph, v.town);
        const int px = static_cast<int>((static_cast<float>(p.x) - v.x0) / v.sx);
        const int py = static_cast<int>((static_cast<float>(p.y) - v.y0) / v.sy);
        ASSERT_TRUE(px >= 0 && py >= 0 && px < pw && py < ph) << x << "," << y << (v.town ? " in the town list" : "");
        const bool sea = sea_at(w, x, y);
        land += sea ? 0 : 1;
        if (blue(c.at(px, py)) != sea) {
          if (wrong++ == 0) first = std::to_string(x) + "," + std::to_string(y);
        }
      }
    EXPECT_GT(land, 300) << "the islands' cells";
    EXPECT_EQ(wrong, 0) << "cells whose picture is not their kind, the first at " << first
                        << (v.town ? " in the town list" : "");
  }
}

}  // namespace
