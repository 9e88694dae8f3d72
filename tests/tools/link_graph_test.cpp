// The link graph of the data set's world: from New Game's town, every map
// is reached by walking (the ways out of the maps' scripts), the warps of a
// map's own warp layer or the destination screen (the maps whose script
// opens the "Map" key lead to it, and it offers the destinations whose field
// has a map, the town face's doors and the places of taken guild quests);
// every way out leads to a map that exists, and the screen sets the party
// down on a cell of its map. A way to a field without a map is a dead end
// and fails.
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
  // A taken guild quest is a row of the destination screen that travels to
  // its place; the board offers a quest only where that place has a map.
  for (int q = 0; q < WT::QUEST_GUILD_MAX; ++q) {
    const int k = WT::quest_map_data_tbl[static_cast<size_t>(q)][0];
    if (k < 2 || k >= static_cast<int>(WT::world_map_data_tbl.size())) continue;
    const int field = WT::world_map_data_tbl[static_cast<size_t>(k)][0];
    if (w.maps.count(field)) out.push_back({kDestinations, field, "guild quest " + std::to_string(q)});
  }
  return out;
}

// Where the destination screen sets the party down: a destination's row, a
// town face entry's, a guild quest's place. Each cell must lie on its map,
// on a drawn cell inside one of the map's stop areas, or the party arrives
// where it cannot stand.
struct Arrival {
  int field, x, y;
  std::string how;
};

std::vector<Arrival> arrivals_of(const World& w) {
  std::vector<Arrival> out;
  for (size_t k = 2; k < WT::world_map_data_tbl.size(); ++k) {
    const auto& r = WT::world_map_data_tbl[k];
    if (w.maps.count(r[0])) out.push_back({r[0], r[1], r[2], "destination " + std::to_string(k)});
  }
  for (size_t e = 0; e < WT::home_map_data_tbl.size(); ++e) {
    const auto& r = WT::home_map_data_tbl[e];
    if (r[0] >= 0) out.push_back({r[0], r[1], r[2], "town face entry " + std::to_string(e)});
  }
  return out;
}

std::string arrival_fault(const World& w, const Arrival& a) {
  const auto it = w.maps.find(a.field);
  if (it == w.maps.end()) return "field " + std::to_string(a.field) + " has no map";
  const MapSource& m = it->second;
  if (a.x < 0 || a.y < 0 || a.x >= m.width || a.y >= m.height)
    return "cell " + std::to_string(a.x) + "," + std::to_string(a.y) + " lies off " + m.file;
  if (m.base[static_cast<size_t>(a.y)][static_cast<size_t>(a.x)] < 0)
    return "cell " + std::to_string(a.x) + "," + std::to_string(a.y) + " of " + m.file + " is empty";
  for (const StopArea& s : m.stops)
    if (a.x >= s.left && a.x < s.right && a.y >= s.top && a.y < s.bottom) return "";
  return "cell " + std::to_string(a.x) + "," + std::to_string(a.y) + " of " + m.file + " lies outside its stop areas";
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

TEST(LinkGraph, TheDestinationScreenSetsThePartyDownOnItsMaps) {
  const World w = load_world();
  int checked = 0;
  for (const Arrival& a : arrivals_of(w)) {
    EXPECT_EQ(arrival_fault(w, a), "") << a.how;
    ++checked;
  }
  EXPECT_GT(checked, 0);
  // Every guild quest the board can offer (its place has a map) travels to
  // a destination row of the screen.
  for (int q = 0; q < WT::QUEST_GUILD_MAX; ++q) {
    const int k = WT::quest_map_data_tbl[static_cast<size_t>(q)][0];
    EXPECT_TRUE(k >= 0 && k < static_cast<int>(WT::world_map_data_tbl.size())) << "guild quest " << q << " names destination " << k;
  }
  // The check names a cell off the map, and one outside the stop areas.
  ASSERT_TRUE(w.maps.count(4));
  const MapSource& meadows = w.maps.at(4);
  EXPECT_NE(arrival_fault(w, {4, meadows.width, 3, "past the edge"}).find("lies off"), std::string::npos);
  World walled = w;
  walled.maps.at(4).stops = {{0, 0, 1, 1, 0}};
  EXPECT_NE(arrival_fault(walled, {4, 10, 25, "fenced"}).find("outside its stop areas"), std::string::npos);
}

TEST(LinkGraph, ADestinationOrWayToAMissingFieldIsFound) {
  World w = load_world();
  ASSERT_TRUE(w.maps.count(4));
  // A way out of the meadows to Garm Island's cave (field 21), its map taken
  // out of this world: every field row has its map now.
  w.maps.erase(21);
  MapPerson p = w.maps.at(4).people.front();
  p.warp = true;
  p.h[11] = 21 * 4;
  w.maps.at(4).people.push_back(p);
  bool found = false;
  for (const Edge& e : edges_of(w)) found |= e.from == 4 && e.to == 21 && !w.maps.count(e.to);
  EXPECT_TRUE(found);
  // Destinations whose field has no map are not among the screen's ways.
  for (const Edge& e : edges_of(w)) {
    if (e.from != kDestinations) continue;
    EXPECT_TRUE(w.maps.count(e.to)) << e.how;
  }
}

}  // namespace
