// What the tables hold against what the data set lets a player reach:
// every place lands on a built map; every guild request is offered (the
// board or a requester) and reported by a script; every story objective of
// the road (39-140) is begun and completed by a script; every fixed
// formation is fought (a script's battle code, an arena course or a trap);
// and every monster is met (an encounter group of a built map's area, a
// fought formation, a built map's trap) or given (the ending's bestiary
// page). What stays unreached is listed below with the reason; an entry
// that is not on a list fails the test, and so does a list entry that the
// data set now reaches (take it off the list).
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "tables/battle_data_tables.h"
#include "tables/feature_tables.h"
#include "tables/monster_tables.h"
#include "tables/world_tables.h"
#include "tools/map_source.h"
#include "tools/script_asm.h"

namespace {

using namespace mhtools;
using BT = BattleDataTables;
using WT = WorldTables;

constexpr int kNoArea = 255;
constexpr int kSingle = 0x4000;
constexpr int kFirstFormation = 250;
constexpr int kQuestFlags = 400;  // the state of quest q is flag 400 + q
constexpr int kBoardOffer = 120;  // variable 120 + q: the board offers guild request q
constexpr int kClearMonster = 226;  // the ending's bestiary page

// ---- What stays unreached, and why -----------------------------------------------

// Quest rows 30-38 are not guild requests of this world: the board never
// offers them and no event knows them.
const std::set<int> kUnusedQuestRows{30, 31, 32, 33, 34, 35, 36, 37, 38};

// Rows 297-329 are filler of the table's fixed size (a lone monster 0):
// ours, and meaningless.
constexpr int kFillerFormations = 297;

// Monsters that nothing meets: none. The strong beasts of no home (Musk
// Titan 18, Carmine Dragon 42, Gryphon 66, Minotaur 90, Nue 114, levels
// 61-71, and Nova Puff 123, level 87) are drawn by the hell course's first
// stage (groups 117 and 118); Selim's tide pools meet the Mystic Eye 203 and
// the Muck Crab 205, Sora's warren the Rabbit King 207 and Sora's western
// crags the ogres 87-89 and 164-166.
const std::set<int> kMonstersNotMet{};
// Monster rows 249-299 and 349-400 are placeholders the tables keep and the
// game never shows; rows 300-348 are the hard difficulty's records of
// 200-248, met where those are.
constexpr int kHardRecords = 300, kHardRecordsEnd = 349, kHardOffset = 100;

struct World {
  std::map<int, MapSource> maps;
  std::set<std::pair<int, int>> flag_writes;  // (flag, value) written by a script
  std::set<std::pair<int, int>> var_writes;   // (variable, value)
  std::set<int> formations;                   // started by a script's battle code
};

World load() {
  World w;
  for (const auto& p : std::filesystem::directory_iterator(map_source_dir())) {
    if (p.path().extension() != ".mhm") continue;
    std::ifstream f(p.path(), std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    std::vector<MapMessage> e;
    MapSource m = parse_map(s.str(), p.path().filename().string(), e);
    EXPECT_TRUE(e.empty()) << message_text(e);
    w.maps.emplace(m.map, std::move(m));
  }
  const std::regex flag_cmd(R"(^\s*flag\s+(\d+)\s+(-?\d+))"), var_cmd(R"(^\s*var\s+(\d+)\s+(-?\d+))");
  const std::regex flag_code(R"(%F\((\d+),(-?\d+)\)%)"), battle_code(R"(\\G\(G=0,P=(\d+)\))");
  // A requester's question takes a guild request on: %c(QUEST_SET=q)%.
  const std::regex quest_set(R"(%c\(QUEST_SET=(\d+)\)%)");
  for (const ScriptSource& src : script_sources()) {
    std::istringstream in(src.source);
    std::string line;
    while (std::getline(in, line)) {
      std::smatch m;
      if (std::regex_search(line, m, flag_cmd)) w.flag_writes.insert({std::stoi(m[1]), std::stoi(m[2])});
      if (std::regex_search(line, m, var_cmd)) w.var_writes.insert({std::stoi(m[1]), std::stoi(m[2])});
      for (auto it = std::sregex_iterator(line.begin(), line.end(), flag_code); it != std::sregex_iterator(); ++it)
        w.flag_writes.insert({std::stoi((*it)[1]), std::stoi((*it)[2])});
      for (auto it = std::sregex_iterator(line.begin(), line.end(), quest_set); it != std::sregex_iterator(); ++it)
        w.flag_writes.insert({kQuestFlags + std::stoi((*it)[1]), 1});
      for (auto it = std::sregex_iterator(line.begin(), line.end(), battle_code); it != std::sregex_iterator(); ++it)
        w.formations.insert(std::stoi((*it)[1]));
    }
  }
  return w;
}

std::vector<int> group_monsters(int grp) {
  std::vector<int> out;
  if (grp < 0 || grp >= static_cast<int>(BT::monster_group_tbl.size())) return out;
  const auto row = BT::monster_group_tbl[static_cast<size_t>(grp)];
  for (size_t k = 0; k < std::min<size_t>(4, row.size()); ++k)
    if (row[k] >= 0) out.push_back(row[k]);
  return out;
}

bool named(int monster) {
  return !BT::monster_name(monster, true).empty() && !BT::monster_name(monster, false).empty();
}

int field_of_place(int place) {
  if (place < 0 || place >= static_cast<int>(WT::scr_map_chg_tbl.size())) return -1;
  return WT::scr_map_chg_tbl[static_cast<size_t>(place)];
}

// Compares what is unreached with the list that may stay so.
void check_list(const std::string& what, const std::set<int>& unreached, const std::set<int>& allowed) {
  std::string extra, stale;
  for (int n : unreached)
    if (!allowed.count(n)) extra += " " + std::to_string(n);
  for (int n : allowed)
    if (!unreached.count(n)) stale += " " + std::to_string(n);
  EXPECT_TRUE(extra.empty()) << what << " that nothing in the data set reaches:" << extra;
  EXPECT_TRUE(stale.empty()) << what << " on the unreached list that the data set now reaches (take them off):" << stale;
}

// The formations the game fights: a script's battle code, the arena's
// course pools and the traps of built maps.
std::set<int> fought_formations(const World& w) {
  std::set<int> out = w.formations;
  for (const auto& course : FeatureTables::btl_guild_tbl)
    for (const auto& stage : course)
      for (int16_t grp : stage)
        if (grp >= 0) out.insert(grp);
  for (size_t r = 0; r < WT::trap_monster_tbl.size(); ++r) {
    const auto row = WT::trap_monster_tbl[r];
    if (w.maps.count(row[1]) && row[0] >= 0 && row[0] < kSingle) out.insert(row[0]);
  }
  return out;
}

TEST(Reachability, EveryPlaceLandsOnABuiltMap) {
  const World w = load();
  std::set<int> unreached;
  for (int p = 1; p < static_cast<int>(WT::scr_map_chg_tbl.size()); ++p)
    if (!w.maps.count(field_of_place(p))) unreached.insert(p);
  check_list("places", unreached, {});
}

TEST(Reachability, EveryGuildRequestIsOfferedAndReported) {
  const World w = load();
  std::set<int> unreached;
  for (int q = 0; q < WT::QUEST_GUILD_MAX; ++q) {
    const bool offered = w.var_writes.count({kBoardOffer + q, 1}) || w.flag_writes.count({kQuestFlags + q, 1});
    const bool reported = w.flag_writes.count({kQuestFlags + q, 2}) != 0;
    if (!offered || !reported) unreached.insert(q);
  }
  check_list("guild requests", unreached, kUnusedQuestRows);
}

TEST(Reachability, EveryStoryObjectiveOfTheRoadIsBegunAndCompleted) {
  const World w = load();
  std::set<int> unbegun, uncompleted;
  for (int q = 39; q <= 140; ++q) {
    if (!w.flag_writes.count({kQuestFlags + q, 1})) unbegun.insert(q);
    if (!w.flag_writes.count({kQuestFlags + q, 2})) uncompleted.insert(q);
  }
  check_list("story steps begun by no script", unbegun, {});
  check_list("story steps completed by no script", uncompleted, {});
}

TEST(Reachability, EveryFixedFormationIsFought) {
  const World w = load();
  const std::set<int> fought = fought_formations(w);
  std::set<int> unreached;
  for (int f = kFirstFormation; f < kFillerFormations; ++f)
    if (!group_monsters(f).empty() && !fought.count(f)) unreached.insert(f);
  check_list("fixed formations", unreached, {});
  for (int f = kFillerFormations; f < static_cast<int>(BT::monster_group_tbl.size()); ++f)
    EXPECT_EQ(group_monsters(f), std::vector<int>{0}) << "formation " << f << " is no longer filler: list it above";
}

TEST(Reachability, EveryMonsterIsMetOrGiven) {
  const World w = load();
  std::set<int> met{kClearMonster};
  for (const auto& [n, m] : w.maps) {
    std::set<int> areas;
    for (const auto& row : m.encounter)
      for (int a : row)
        if (a != kNoArea && a >= 0 && a < static_cast<int>(BT::map_monster_group_tbl.size())) areas.insert(a);
    for (int a : areas)
      for (int16_t grp : BT::map_monster_group_tbl[static_cast<size_t>(a)])
        for (int mon : group_monsters(grp)) met.insert(mon);
  }
  for (int f : fought_formations(w))
    for (int mon : group_monsters(f)) met.insert(mon);
  for (size_t r = 0; r < WT::trap_monster_tbl.size(); ++r) {
    const auto row = WT::trap_monster_tbl[r];
    if (w.maps.count(row[1]) && row[0] >= kSingle) met.insert(row[0] & 0x3FF);
  }
  std::set<int> unreached;
  for (int mon = 0; mon < MonsterTables::MONSTER_MAX; ++mon) {
    if (!named(mon) || BT::monster_name(mon, false) == "boss") continue;  // a placeholder row
    const bool hard = mon >= kHardRecords && mon < kHardRecordsEnd;
    if (!met.count(hard ? mon - kHardOffset : mon)) unreached.insert(hard ? mon - kHardOffset : mon);
  }
  check_list("monsters", unreached, kMonstersNotMet);
}

}  // namespace

// The battle's lesson charts mark each chart seen in a saved flag of their
// own, set in a player's first battles: a story flag on the same number
// reads as done before its event (Tiol's dam and jester, Vaska's switch
// and Morgan stood on them once). Two stay shared, each harmless: 106,
// Elna's cave boulder, is the training battle's chart, which no script
// starts; 117, the news of Tiol at the guild, is a chart no battle shows.
TEST(Reachability, NoStoryWritesALessonChartsFlag) {
  const World w = load();
  const std::set<int> shared{106, 117};
  for (const auto& row : FeatureTables::chart_chk_tbl) {
    if (shared.count(row[0]) != 0) continue;
    for (const auto& [flag, value] : w.flag_writes)
      EXPECT_NE(flag, row[0]) << "a script writes the lesson chart's flag " << flag << " (value " << value << ")";
  }
}
