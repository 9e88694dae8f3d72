// The link graph of the data set's world: from New Game's town, every map
// is reached by walking (the ways out of the maps' scripts), the warps of a
// map's own warp layer or the destination screen (the maps whose script
// opens the "Map" key lead to it, and it offers the destinations whose field
// has a map, and the town face's doors); every way out leads to a map that
// exists. A way to a field without a map is a dead end and fails.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "tables/world_tables.h"
#include "tools/map_source.h"
#include "tools/script_asm.h"

namespace {

using namespace mhtools;
using WT = WorldTables;

constexpr int kStartTown = 2;   // New Game's first field
constexpr int kDestinations = 0;  // the destination screen's field
constexpr int kWarpBack = -49;  // a way out that leads back where the party came from

std::string read(const std::filesystem::path& p) {
  std::ifstream f(p, std::ios::binary);
  std::stringstream s;
  s << f.rdbuf();
  return s.str();
}

struct World {
  std::map<int, MapSource> maps;
  std::map<int, std::string> scripts;  // by field
};

World load_world() {
  World w;
  for (const auto& p : std::filesystem::directory_iterator(map_source_dir())) {
    if (p.path().extension() != ".mhm") continue;
    std::vector<MapMessage> e;
    MapSource m = parse_map(read(p.path()), p.path().filename().string(), e);
    EXPECT_TRUE(e.empty()) << message_text(e);
    const std::string script = read(std::filesystem::path(script_source_dir()) / m.script_file);
    m.people = script_people(script, m.script_label, m.script_file, e);
    EXPECT_TRUE(e.empty()) << message_text(e);
    w.scripts[m.map] = script;
    w.maps.emplace(m.map, std::move(m));
  }
  return w;
}

// Whether the map's script opens the "Map" key (flag 138) somewhere.
bool opens_map_key(const std::string& script) {
  static const std::regex flag(R"(^\s*flag\s+138\s+1\b)", std::regex::multiline);
  return std::regex_search(script, flag);
}

struct Edge {
  int from, to;
  std::string how;
};

std::vector<Edge> edges_of(const World& w) {
  std::vector<Edge> out;
  for (const auto& [n, m] : w.maps) {
    for (const MapPerson& p : m.people)
      if (p.warp && p.h[11] != kWarpBack) out.push_back({n, p.h[11] / 4, m.script_file + ":" + std::to_string(p.line)});
    if (!m.warps.empty()) out.push_back({n, n, m.file + " warp layer"});
    if (opens_map_key(w.scripts.at(n))) out.push_back({n, kDestinations, m.script_file + " Map key"});
  }
  // The destination screen offers a visited destination only when its field
  // has a map (the game asks its data set the same question), so a
  // destination row without one is hidden, not a dead end.
  for (size_t k = 2; k < WT::world_map_data_tbl.size(); ++k) {
    const auto& pt = WT::world_point_tbl[k];
    const int field = WT::world_map_data_tbl[k][0];
    if (pt[0] < 0 || pt[2] < 0 || !w.maps.count(field)) continue;
    out.push_back({kDestinations, field, "destination " + std::to_string(k)});
  }
  for (size_t e = 0; e < WT::home_map_data_tbl.size(); ++e)
    if (WT::home_map_data_tbl[e][0] >= 0)
      out.push_back({kDestinations, WT::home_map_data_tbl[e][0], "town face entry " + std::to_string(e)});
  return out;
}

TEST(LinkGraph, EveryMapIsReachedFromTheStartTownAndEveryWayOutLeadsSomewhere) {
  const World w = load_world();
  ASSERT_TRUE(w.maps.count(kStartTown));
  const std::vector<Edge> edges = edges_of(w);
  // Every way out leads to a map of the data set (or to the destination screen).
  for (const Edge& e : edges)
    EXPECT_TRUE(e.to == kDestinations || w.maps.count(e.to)) << e.how << " leads to field " << e.to << ", which has no map";
  std::set<int> seen{kStartTown};
  std::vector<int> todo{kStartTown};
  while (!todo.empty()) {
    const int at = todo.back();
    todo.pop_back();
    for (const Edge& e : edges)
      if (e.from == at && seen.insert(e.to).second) todo.push_back(e.to);
  }
  for (const auto& [n, m] : w.maps) EXPECT_TRUE(seen.count(n)) << m.file << " is not reached from the start town";
  EXPECT_TRUE(seen.count(kDestinations)) << "the destination screen is not reached";
  // Every map is left again: a map with no way out at all is a trap for the party.
  for (const auto& [n, m] : w.maps) {
    bool leaves = false;
    for (const Edge& e : edges) leaves |= e.from == n && e.to != n;
    EXPECT_TRUE(leaves) << m.file << " has no way out";
  }
}

TEST(LinkGraph, ADestinationOrWayToAMissingFieldIsFound) {
  World w = load_world();
  ASSERT_TRUE(w.maps.count(4));
  // A way out of the meadows to Luka Island (field 22), which has no map.
  MapPerson p = w.maps.at(4).people.front();
  p.warp = true;
  p.h[11] = 22 * 4;
  w.maps.at(4).people.push_back(p);
  bool found = false;
  for (const Edge& e : edges_of(w)) found |= e.from == 4 && e.to == 22 && !w.maps.count(e.to);
  EXPECT_TRUE(found);
  // Destinations whose field has no map are not among the screen's ways.
  for (const Edge& e : edges_of(w)) {
    if (e.from != kDestinations) continue;
    EXPECT_TRUE(w.maps.count(e.to)) << e.how;
  }
}

}  // namespace
