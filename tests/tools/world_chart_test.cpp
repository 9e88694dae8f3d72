// The world map read as a sea chart: every island the world-map points
// name lies on it with a way in that leads to the point's landing (the
// cell and facing the destination screen lands on), reached on foot from a
// beach the ship can put the party on and from ground the airship can land
// on, without crossing another way in; and the island's own field leads
// back out onto the world map, from a cell its landing reaches on foot,
// onto the path beside that way in.
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <deque>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "built_map.h"
#include "tables/world_tables.h"
#include "tools/map_source.h"

namespace {

using namespace mhtools;
using WT = WorldTables;
using Cell = std::pair<int, int>;

constexpr int kToWorld = WT::kWorldField * 4;

struct Field : built_map::Loaded {
  int kind(int x, int y) const {
    if (x < 0 || y < 0 || x >= m.width || y >= m.height) return 20;
    const int t = m.base[static_cast<size_t>(y)][static_cast<size_t>(x)];
    int raw = ts.unlisted_kind;
    for (const TileDef& d : ts.tiles)
      if (!d.upper && d.number == t) raw = d.raw;
    return raw % 34;
  }
  bool walkable(int x, int y) const {
    const int k = kind(x, y);
    const bool upper = !m.upper1.empty() && m.upper1[static_cast<size_t>(y)][static_cast<size_t>(x)] != -1;
    return !upper && (k == 0 || k == 2 || k == 23 || (k >= 4 && k <= 7));
  }
  bool sea(int x, int y) const { return kind(x, y) == 3; }
  int tile(int x, int y) const { return m.base[static_cast<size_t>(y)][static_cast<size_t>(x)]; }
};

Field load(int field) { return {built_map::load(field)}; }

// The cells walked to from `from` on foot; a way in other than `from`
// stops the walk (stepping on it would leave the map).
std::set<Cell> walk(const Field& f, Cell from) {
  std::set<Cell> ways;
  for (const MapPerson& p : f.m.people)
    if (p.warp)
      for (int dy = 0; dy < p.h[7]; ++dy)
        for (int dx = 0; dx < p.h[6]; ++dx) ways.insert({p.h[4] + dx, p.h[5] + dy});
  std::set<Cell> seen{from};
  std::deque<Cell> q{from};
  while (!q.empty()) {
    const auto [x, y] = q.front();
    q.pop_front();
    for (const auto& [dx, dy] : std::array<Cell, 4>{{{1, 0}, {-1, 0}, {0, 1}, {0, -1}}}) {
      const Cell n{x + dx, y + dy};
      if (seen.count(n) || !f.walkable(n.first, n.second) || ways.count(n)) continue;
      seen.insert(n);
      q.push_back(n);
    }
  }
  return seen;
}

const MapPerson* way_to(const Field& f, int to4, int x, int y) {
  for (const MapPerson& p : f.m.people)
    if (p.warp && p.h[11] == to4 && p.h[8] == x && p.h[9] == y) return &p;
  return nullptr;
}

TEST(WorldChart, EveryIslandHasAWayInAndAWayBack) {
  struct Island {
    const char* name;
    int point;  // its world-map point: the landing the way in leads to
    bool back;  // its field leads back out onto the world map
  };
  const Island islands[] = {
      {"Kardo Island", 6, true},         {"Selim Island", 9, true},       {"Norn Island", 12, true},
      {"Vaska Island, west", 14, true},  {"Vaska Island, east", 15, true}, {"Tiol Island, east", 17, true},
      {"Tiol Island, west", 19, true},   {"Garm Island", 20, true},        {"the Umbra Domain", 22, false},
      {"Luka Island", 25, true},         {"Milo Island", 26, true},        {"Sora Island", 27, true},
      {"Peto Island", 28, true},         {"Yuno Island", 29, true},        {"Elna Island's town", 2, false},
      {"the Aether Domain's foot", 30, true},
  };
  const Field world = load(WT::kWorldField);
  for (const Island& is : islands) {
    SCOPED_TRACE(is.name);
    const auto& row = WT::world_map_data_tbl[static_cast<size_t>(is.point)];
    const int field = row[0];
    const MapPerson* in = way_to(world, field * 4, row[1], row[2]);
    ASSERT_NE(in, nullptr) << "no way in to field " << field << " at its landing";
    EXPECT_EQ(in->h[10], row[3]) << "the landing's facing";
    EXPECT_EQ(in->h[15], is.point) << "the destination it marks visited";
    const Cell gate{in->h[4], in->h[5]};

    // Ashore from the ship and down from the airship, then on foot to it.
    std::set<Cell> island;
    for (const auto& [dx, dy] : std::array<Cell, 4>{{{1, 0}, {-1, 0}, {0, 1}, {0, -1}}})
      if (world.walkable(gate.first + dx, gate.second + dy)) {
        const auto w = walk(world, {gate.first + dx, gate.second + dy});
        island.insert(w.begin(), w.end());
      }
    bool beach = false, meadow = false;
    for (const auto& [x, y] : island) {
      beach = beach || world.sea(x + 1, y) || world.sea(x - 1, y) || world.sea(x, y + 1) || world.sea(x, y - 1);
      const int t = world.tile(x, y);
      meadow = meadow || (t >= 22 && t <= 47);
    }
    EXPECT_TRUE(beach) << "no shore the ship can leave the party on";
    EXPECT_TRUE(meadow) << "no ground the airship can land on";

    // Out again from the island's field, next to the way in.
    const Field isle = load(field);
    const MapPerson* out = nullptr;
    for (const MapPerson& p : isle.m.people)
      if (p.warp && p.h[11] == kToWorld && island.count({p.h[8], p.h[9]}) &&
          std::abs(p.h[8] - gate.first) + std::abs(p.h[9] - gate.second) == 1)
        out = &p;
    if (!is.back) {
      EXPECT_EQ(out, nullptr);
      continue;
    }
    ASSERT_NE(out, nullptr) << "no way out of field " << field << " onto the world map beside the way in";
    const auto ashore = walk(isle, {row[1], row[2]});
    bool reached = false;
    for (const auto& [dx, dy] : std::array<Cell, 4>{{{1, 0}, {-1, 0}, {0, 1}, {0, -1}}})
      reached = reached || ashore.count({out->h[4] + dx, out->h[5] + dy});
    EXPECT_TRUE(reached) << "the way out at " << out->h[4] << "," << out->h[5] << " is not walked to from the landing";
  }
}

}  // namespace
