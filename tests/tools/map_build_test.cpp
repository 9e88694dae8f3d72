// The map builder: the traps its validator refuses (tables of bad sources),
// the bytes of the layer files it writes, the attribute codes the game
// derives from its tilesets, and the maps of the data set.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "tables/content/box_records.h"
#include "tables/world_tables.h"
#include "tools/map_source.h"
#include "tools/script_asm.h"

namespace {

using namespace mhtools;
using Bytes = std::vector<uint8_t>;

// A small tileset of the meadows' family (map 4's table row names every layer).
const std::string kTiles =
    "tileset l\n"
    "base 0 floor grass\n"
    "base 1 wall water\n"
    "base 2 solid bush\n"
    "base 3 hedge_top fence_top\n"
    "base 4 stairs stairs\n"
    "base 5 hole hole\n"
    "base 6 sea pit\n"
    "upper 0 wall barrel\n"
    "upper 1 floor tree_crown\n"
    "upper 148 floor anim\n";

// A 4 x 3 map: water border on the left column, grass elsewhere.
std::string small_map(const std::string& extra = "", const std::string& base = "~,,,\n~,,,\n~,,,\n",
                      const std::string& size = "4 3") {
  return "map 4\nfamily l\nsize " + size + "\nlegend\n, grass\n~ water\nB barrel\nc tree_crown\nf fence_top\nend\n" +
         "base\n" + base + "end\n" + extra;
}

std::string read(const std::filesystem::path& p) {
  std::ifstream f(p, std::ios::binary);
  std::stringstream ss;
  ss << f.rdbuf();
  return ss.str();
}

Tileset tiles(const std::string& text = kTiles) {
  std::vector<MapMessage> e;
  Tileset ts = parse_tileset(text, "t.mht", e);
  EXPECT_TRUE(e.empty()) << message_text(e);
  return ts;
}

// Parses and validates a map source; the messages.
std::vector<MapMessage> check(const std::string& src, const std::vector<std::array<int, 2>>& boxes = {},
                              const std::string& script = "") {
  std::vector<MapMessage> e;
  MapSource m = parse_map(src, "m.mhm", e);
  if (e.empty()) validate_map(m, tiles(), boxes, script, e);
  return e;
}

bool has(const std::vector<MapMessage>& e, const std::string& text, int line = -1) {
  for (const auto& m : e)
    if (m.text.find(text) != std::string::npos && (line < 0 || m.line == line)) return true;
  return false;
}

TEST(MapBuild, TilesetValidatorRefusesTheFormatsTraps) {
  struct Case {
    const char* what;
    std::string src;
    std::string message;
    int line;
  };
  const std::vector<Case> cases = {
      {"all floor", "tileset l\nbase 0 floor grass\nbase 1 floor path\n", "no kind-20 wall", 0},
      {"kind 1", "tileset l\nbase 0 floor grass\nbase 1 wall water\nbase 2 1 rock\n", "kind 1 is refused", 4},
      {"two holes", "tileset l\nbase 0 floor g\nbase 1 wall w\nbase 2 hole h1\nbase 3 hole h2\n", "exactly one kind-21", 0},
      {"sea, no hole", "tileset l\nbase 0 floor g\nbase 1 wall w\nbase 2 sea s\n", "exactly one kind-21", 0},
      {"hole, no sea", "tileset l\nbase 0 floor g\nbase 1 wall w\nbase 2 hole h\n", "needs a kind-3 tile", 0},
      {"partial, no 22", "tileset l\nbase 0 floor g\nbase 1 wall w\nbase 2 hedge_left f\n", "kind-22", 0},
      {"tile past the sheet", "tileset l\nbase 0 floor g\nbase 289 wall w\n", "0..288", 3},
      {"unknown kind", "tileset l\nbase 0 flor g\nbase 1 wall w\n", "unknown kind", 2},
      {"kind past 23", "tileset l\nbase 0 24 g\nbase 1 wall w\n", "unknown kind", 2},
      {"tile twice", "tileset l\nbase 0 floor g\nbase 0 wall w\n", "given twice", 3},
      {"no family", "base 0 floor g\nbase 1 wall w\n", "no family", 0},
      {"bad family", "tileset q\nbase 0 floor g\nbase 1 wall w\n", "family letter", 1},
  };
  for (const Case& c : cases) {
    std::vector<MapMessage> e;
    parse_tileset(c.src, "t.mht", e);
    EXPECT_TRUE(has(e, c.message, c.line)) << c.what << ":\n" << message_text(e);
  }
  // The same rules hold for what is allowed: one hole with sea, partial cells with a solid tile.
  std::vector<MapMessage> e;
  parse_tileset("tileset l\nbase 0 floor g\nbase 1 wall w\nbase 2 hole h\nbase 3 sea s\nbase 4 hedge_left f\nbase 5 solid b\n",
                "t.mht", e);
  EXPECT_TRUE(e.empty()) << message_text(e);
}

TEST(MapBuild, MapValidatorRefusesTheFormatsTraps) {
  const std::string stop = "stop 0 0 4 3\n";
  std::string many_stops, many_warps;
  for (int i = 0; i < 51; ++i) many_stops += stop;
  for (int i = 0; i < 103; ++i) many_warps += "warp 1 0 0 1 1 1 2 0 1 1\n";
  const std::string wide(256, ',');
  struct Case {
    const char* what;
    std::string src;
    std::string message;
    int line;
    std::vector<std::array<int, 2>> boxes;
  };
  const std::vector<Case> cases = {
      {"size past 255", small_map(stop, wide + "\n", "256 1"), "1..255", 3, {}},
      {"short row", small_map(stop, "~,,,\n~,,\n~,,,\n"), "has 3 characters", 13, {}},
      {"missing row", small_map(stop, "~,,,\n~,,,\n"), "has 2 rows", 11, {}},
      {"legend dot", "map 4\nfamily l\nsize 1 1\nlegend\n. grass\nend\nbase\n.\nend\nstop 0 0 1 1\n", "empty cell", 5, {}},
      {"not in legend", small_map(stop, "~,,,\n~,x,\n~,,,\n"), "'x' is not in the legend", 13, {}},
      {"upper in base", small_map(stop, "~,,,\n~,B,\n~,,,\n"), "is an upper tile", 13, {}},
      {"base in upper", small_map(stop + "upper1\n....\n.,..\n....\nend\n"), "is a base tile", 19, {}},
      {"height 0", small_map(stop + "heights\n1111\n1101\n1111\nend\n"), "0 reads as 14", 19, {}},
      {"encounter area", small_map(stop + "encounter\n0000\n00#0\n0000\nend\n"), "areas are 0..9, A..Z", 19, {}},
      {"no stop area", small_map(), "no stop area", 0, {}},
      {"walkable outside", small_map("stop 0 0 4 2\n"), "cell (1, 2) lies outside every stop area", 14, {}},
      {"fence outside", small_map("stop 0 0 3 3\n", "~,,f\n~,,~\n~,,~\n"), "cell (3, 0) lies outside", 12, {}},
      {"51 stop areas", small_map(many_stops), "more than 50 stop areas", 66, {}},
      {"stop past the map", small_map("stop 0 0 5 3\n"), "inside the map", 16, {}},
      {"103 warps", small_map(stop + many_warps), "more than 102 warps", 119, {}},
      {"warp off the map", small_map(stop + "warp 3 2 0 2 1 1 1 1 1 1\n"), "inside the map", 17, {}},
      {"warp into water", small_map(stop + "warp 1 1 0 1 1 1 0 1 1 1\n"), "cannot be stood on", 17, {}},
      {"warp onto a warp", small_map(stop + "warp 1 0 0 1 1 1 2 0 1 1\nwarp 2 0 0 1 1 1 1 0 1 1\n"), "onto the warp of line 18", 17, {}},
      {"box on water", small_map(stop), "box at (0, 1)", 0, {{0, 1}}},
      {"box off the map", small_map(stop), "box at (4, 0)", 0, {{4, 0}}},
      {"wrong family", "map 5\nfamily l\nsize 1 1\nlegend\n, grass\nend\nbase\n,\nend\nstop 0 0 1 1\n", "family 'd'", 0, {}},
      {"no warp file", "map 2\nfamily l\nsize 2 1\nlegend\n, grass\nend\nbase\n,,\nend\nstop 0 0 2 1\nwarp 0 0 0 1 1 1 1 0 1 1\n",
       "names no warp file", 11, {}},
      {"no encounter file", "map 1\nfamily l\nsize 1 1\nlegend\n, grass\nend\nbase\n,\nend\nstop 0 0 1 1\nencounter\n1\nend\n",
       "no encounter-group file", 0, {}},
      {"bad map", "map 34\n", "1..33", 1, {}},
      // The meadows' family animates upper-layer-2 tile 148 through 149, 150 and 151.
      {"animated tile", "map 4\nfamily l\nsize 1 1\nlegend\n, grass\nA anim\nend\nbase\n,\nend\nupper2\nA\nend\nstop 0 0 1 1\n",
       "tile 148 is animated by the game through tiles the tileset does not draw: 149 150 151", 0, {}},
      {"unknown line", small_map(stop + "stairs 1 1\n"), "unknown line", 17, {}},
  };
  for (const Case& c : cases) {
    const auto e = check(c.src, c.boxes);
    EXPECT_TRUE(has(e, c.message, c.line)) << c.what << ":\n" << message_text(e);
  }
  const auto ok = check(small_map(stop + "upper1\n....\n.c..\n.B..\nend\nwarp 1 0 0 1 1 1 3 2 1 1\n"), {{3, 0}});
  EXPECT_TRUE(ok.empty()) << message_text(ok);
  // A map whose row names no encounter-group file is fine without areas.
  EXPECT_FALSE(has(check("map 1\nfamily l\nsize 1 1\nlegend\n, grass\nend\nbase\n,\nend\nstop 0 0 1 1\n", {}),
                   "no encounter-group file"));
  // A wall on upper layer 1 over grass blocks the cell for boxes too.
  EXPECT_TRUE(has(check(small_map(stop + "upper1\n....\n....\n.B..\nend\n"), {{1, 2}}), "box at (1, 2)"));
}

TEST(MapBuild, ScriptCharactersAreCheckedAgainstTheMap) {
  const std::string src = small_map("stop 0 0 4 3\nscript s.mhs people\n");
  const auto script = [](const std::string& blocks) {
    return "@1 entry\n  yield\n@55 people\n.list chars\n" + blocks + ".end\n";
  };
  struct Case {
    const char* what;
    std::string blocks;
    std::string message;
    int line;
  };
  const std::vector<Case> cases = {
      {"pixel (0, 0)", "  block 1 3 0 0 0 0 1 1 0 0 0 0 0 0 0\n", "pixel (0, 0)", 5},
      {"on water", "  block 1 3 0 1 1 0 1 1 0 0 0 0 0 0 0\n  block 1 3 0 0 2 0 1 1 0 0 0 0 0 0 0\n", "(0, 2) is off the map", 6},
      {"off the map", "  block 1 3 0 9 1 0 1 1 0 0 0 0 0 0 0\n", "(9, 1) is off the map", 5},
      {"on a box", "  block 1 3 0 2 2 0 1 1 0 0 0 0 0 0 0\n", "stands on a treasure box", 5},
      {"warp byte 3", "  wblock 0 0 200 1 1 1 1 1 1 0 16 0 0 0 0\n", "208..223", 5},
      {"warp off the map", "  wblock 0 0 208 7 1 1 1 1 1 0 16 0 0 0 0\n", "warp point lies off the map", 5},
      {"no end", "  block 1 3 0 1 1 0 1 1 0 0 0 0 0 0 0\n", "has no .end", 0},
  };
  for (const Case& c : cases) {
    std::string s = script(c.blocks);
    if (std::string(c.what) == "no end") s = "@55 people\n.list chars\n" + c.blocks;
    const auto e = check(src, {{2, 2}}, s);
    EXPECT_TRUE(has(e, c.message, c.line)) << c.what << ":\n" << message_text(e);
  }
  // A fine placement moves a character off pixel (0, 0); a warp block is no character.
  const auto ok = check(src, {}, script("  block 1 3 0 0 0 0 1 1 5 0 0 0 0 0 0\n  wblock 0 0 208 0 0 1 1 1 1 0 16 0 0 0 0\n"));
  EXPECT_TRUE(has(ok, "(0, 0) is off the map or not on a floor")) << message_text(ok);
  EXPECT_FALSE(has(ok, "pixel (0, 0)"));
  EXPECT_TRUE(has(check(src, {}, "@1 x\n  yield\n"), "no label 'people'"));
}

TEST(MapBuild, WritesTheLayerFilesByteForByte) {
  std::vector<MapMessage> e;
  MapSource m = parse_map(
      "map 4\nfamily l\nsize 3 2\nlegend\n, grass\n~ water\nB barrel\nend\n"
      "base\n,~,\n,.,\nend\nupper1\nB..\n...\nend\nupper2\n..B\n...\nend\n"
      "heights\n123\n45f\nend\nencounter\n01K\nz.5\nend\n"
      "stop 0 0 3 2\nstop 1 0 2 1\nwarp 0 0 3 1 1 2 2 1 1 1\n",
      "m.mhm", e);
  ASSERT_TRUE(e.empty()) << message_text(e);
  const Tileset ts = tiles("tileset l\nbase 0 floor grass\nbase 1 wall water\nupper 7 wall barrel\n");
  validate_map(m, ts, {}, "", e);
  ASSERT_TRUE(e.empty()) << message_text(e);
  const auto files = map_layer_files(m);
  // Map 4's row names all seven layers.
  ASSERT_EQ(files.size(), 7u);
  EXPECT_EQ(files.at("l_map00_mp"), (Bytes{3, 0, 2, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0xFF, 0xFF, 0, 0}));
  EXPECT_EQ(files.at("l_map00_1_mp"), (Bytes{3, 0, 2, 0, 7, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}));
  EXPECT_EQ(files.at("l_map00_2_mp"), (Bytes{3, 0, 2, 0, 0xFF, 0xFF, 0xFF, 0xFF, 7, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}));
  // Heights: 6 cells in 3 bytes, high nibble first; cell (0, 1) is the low nibble of the second byte.
  EXPECT_EQ(files.at("l_map00_3_mp"), (Bytes{3, 2, 0x12, 0x34, 0x5F}));
  EXPECT_EQ(files.at("l_map00_ms_mp"), (Bytes{3, 0, 2, 0, 0, 1, 20, 61, 255, 5}));
  EXPECT_EQ(files.at("l_map00_st_mp"), (Bytes{2, 0, 0, 0, 0, 3, 0, 2, 0, 1, 0, 0, 0, 2, 0, 1, 0}));
  EXPECT_EQ(files.at("l_map00_wp_mp"), (Bytes{1, 0, 0, 3, 1, 1, 2, 2, 1, 0, 1, 1}));
  // The attribute file: 123 unread bytes, then one raw byte per tile (upper tile v at v + 289).
  const Bytes attr = ts.attribute_file();
  ASSERT_EQ(attr.size(), 123u + 1500u);
  EXPECT_EQ(attr[123], 0);
  EXPECT_EQ(attr[124], 20);
  EXPECT_EQ(attr[123 + 289 + 7], 20);
  EXPECT_EQ(attr[123 + 2], 20);  // tiles not listed are walls
}

TEST(MapBuild, AttributeCodesFollowTheGamesRenumbering) {
  // Tiles 0, 1 and 2 with raw attributes 0, 34 and 23.
  Bytes f(123 + 3, 0);
  f[123] = 0, f[124] = 34, f[125] = 23;
  const AttributeRuns r = attribute_runs(f);
  EXPECT_EQ(r.code[2], 0);
  EXPECT_EQ(r.code[0], 1);
  EXPECT_EQ(r.code[1], 0x4002);
  EXPECT_EQ(r.end[0], 2);
  EXPECT_EQ(r.count[0], 2);
  EXPECT_EQ(r.end[23], 1);
  EXPECT_EQ(r.code[3], -1);
  // Without kind 1 the first kind-20 code ends the walkable run.
  Bytes g(123 + 3, 0);
  g[124] = 20, g[125] = 20;
  EXPECT_EQ(attribute_runs(g).end[1], 1);
}

// Every tileset of the data set reads as its sources say: floors walkable,
// walls not, the one hole starting the no-floor range, stairs in the stair
// run, partial cells in their group.
TEST(MapBuild, DataSetTilesetsGiveTheCodesTheirKindsNeed) {
  int checked = 0;
  for (const auto& p : std::filesystem::directory_iterator(map_source_dir())) {
    if (p.path().extension() != ".mht") continue;
    std::vector<MapMessage> e;
    const Tileset ts = parse_tileset(read(p.path()), p.path().filename().string(), e);
    ASSERT_TRUE(e.empty()) << message_text(e);
    const AttributeRuns r = attribute_runs(ts.attribute_file());
    const int walk = r.end[1];
    for (const TileDef& d : ts.tiles) {
      const int c = r.code[static_cast<size_t>(d.number + (d.upper ? 289 : 0))] & 0xFFF;
      const int k = d.raw >= 34 ? d.raw - 34 : d.raw;
      SCOPED_TRACE(ts.file + " " + d.art);
      // The open sea's two kind-3 tiles stop a walker (the world map's).
      if (k == 20 || k == 22 || (k == 3 && ts.unlisted_kind == 22)) EXPECT_GE(c, walk);
      else if (k >= 8 && k <= 19) {
        EXPECT_GT(c, r.end[22]);
        EXPECT_LE(c, r.end[static_cast<size_t>(k)]);
      } else {
        EXPECT_LT(c, walk);
      }
      if (k == 21) {
        EXPECT_EQ(c, r.end[21]);
        EXPECT_LE(c, r.end[3]);
      }
      if (k == 23) {
        EXPECT_GE(c, r.stairs_start);
        EXPECT_LT(c, r.end[23]);
      }
    }
    // An empty base cell reads tile 1499: blocked.
    EXPECT_GE(r.code[1499] & 0xFFF, walk);
    ++checked;
  }
  EXPECT_EQ(checked, 6);  // the families w, l, d, m, j and o (the world map's)
}

TEST(MapBuild, ScriptWarpsMustLeadToABuiltMapAndAFreeCell) {
  const auto map = [](int n, const std::string& blocks) {
    std::vector<MapMessage> e;
    MapSource m = parse_map(small_map("stop 0 0 4 3\nscript s.mhs people\n"), "m.mhm", e);
    validate_map(m, tiles(), {}, "@55 people\n.list chars\n" + blocks + ".end\n", e);
    EXPECT_TRUE(e.empty()) << message_text(e);
    m.map = n;
    m.file = "field_" + std::to_string(n);
    return m;
  };
  struct Case {
    const char* what;
    std::string blocks;
    std::string message;
  };
  const std::vector<Case> cases = {
      {"unbuilt field", "  wblock 0 0 208 1 1 1 1 1 1 0 28 0 0 0 0\n", "field 7, which has no map source"},
      {"off the target", "  wblock 0 0 208 1 1 1 1 9 1 0 20 0 0 0 0\n", "arrives off the map"},
      {"onto its warp", "  wblock 0 0 208 1 1 1 1 3 2 0 20 0 0 0 0\n", "arrives on a warp point"},
  };
  for (const Case& c : cases) {
    std::map<int, MapSource> maps;
    maps.emplace(4, map(4, c.blocks));
    maps.emplace(5, map(5, "  wblock 0 0 208 3 2 1 1 2 0 0 16 0 0 0 0\n"));
    std::vector<MapMessage> e;
    validate_links(maps, e);
    EXPECT_TRUE(has(e, c.message, 3)) << c.what << ":\n" << message_text(e);
  }
  // Field 0, the destination screen, is always there without a map source.
  std::map<int, MapSource> maps;
  maps.emplace(4, map(4, "  wblock 0 0 208 1 1 1 1 3 2 0 0 0 0 0 0\n"));
  std::vector<MapMessage> e;
  validate_links(maps, e);
  EXPECT_TRUE(e.empty()) << message_text(e);
}

// The maps of the data set: valid, connected by their script warps, each
// with people and at least two treasure boxes; the town is larger than one
// screen.
TEST(MapBuild, DataSetMapsAreValidAndConnected) {
  std::map<char, Tileset> sets;
  std::map<int, MapSource> maps;
  for (const auto& p : std::filesystem::directory_iterator(map_source_dir())) {
    std::vector<MapMessage> e;
    if (p.path().extension() == ".mht") {
      Tileset ts = parse_tileset(read(p.path()), p.path().filename().string(), e);
      sets.emplace(ts.family, ts);
    }
    ASSERT_TRUE(e.empty()) << message_text(e);
  }
  for (const auto& p : std::filesystem::directory_iterator(map_source_dir())) {
    if (p.path().extension() != ".mhm") continue;
    std::vector<MapMessage> e;
    MapSource m = parse_map(read(p.path()), p.path().filename().string(), e);
    ASSERT_TRUE(e.empty()) << message_text(e);
    std::vector<std::array<int, 2>> boxes;
    const auto& box = box_content::tbox_data;
    for (size_t r = 0; box[r] != -1; r += 14)
      if (box[r] == m.map) boxes.push_back({box[r + 1], box[r + 2]});
    if (m.map != WorldTables::kWorldField) {  // the world map holds no box
      EXPECT_GE(boxes.size(), 2u) << m.file;
    }
    validate_map(m, sets.at(m.family), boxes, read(std::filesystem::path(script_source_dir()) / m.script_file), e);
    ASSERT_TRUE(e.empty()) << message_text(e);
    int people = 0;
    for (const auto& c : m.people) people += c.warp ? 0 : 1;
    EXPECT_GE(people, 4) << m.file;  // the party and at least two others
    maps.emplace(m.map, std::move(m));
  }
  ASSERT_EQ(maps.size(), 33u);
  std::vector<MapMessage> e;
  validate_links(maps, e);
  EXPECT_TRUE(e.empty()) << message_text(e);
  ASSERT_TRUE(maps.count(2));  // New Game's first field
  EXPECT_GT(maps.at(2).width * 60, 960);
  EXPECT_GT(maps.at(2).height * 60, 640);
  std::set<std::pair<int, int>> links;
  for (const auto& [n, m] : maps)
    for (const auto& c : m.people) {
      if (!c.warp) continue;
      const int to = c.h[11] / 4;
      if (c.h[11] == 0) {  // the destination screen
        links.insert({n, 0});
        continue;
      }
      ASSERT_TRUE(maps.count(to)) << m.file << " leads to field " << to;
      const MapSource& t = maps.at(to);
      const int x = c.h[8], y = c.h[9];
      ASSERT_TRUE(x < t.width && y < t.height) << m.file;
      EXPECT_NE(t.base[static_cast<size_t>(y)][static_cast<size_t>(x)], -1);
      links.insert({n, to});
    }
  // Town <-> meadows <-> cave, meadows <-> ruins, meadows <-> forest <-> tower;
  // Base Island's pier leads to the destination screen or aboard to Kardo
  // Island or Selim Island, whose piers lead back; Kardo Island's gate <->
  // its shrine and its old mine; Selim Island's gate and the passage's door
  // <-> its ruins, its timber door <-> its old passage; Norn Island's town
  // <-> its western cave; Vaska Island <-> its shrine and its western cave;
  // Tiol Island's ruins' mouth and the passage's two mouths <-> its ruins
  // and its passage; Garm Island's town <-> its lava cave; Garm Island's
  // jetty, Luka Island's landing stage and the piers of Milo, Sora, Peto and
  // Yuno Islands and the Aether Domain's south shore lead back to the
  // destination screen; the Umbra Domain's landing leads there too, its gate
  // <-> its depths <-> its deepest place, whose rift leads out to the landing.
  // Base Island's quay and the quays and shores of Kardo, Selim, Norn,
  // Vaska, Tiol, Garm, Luka, Milo, Sora, Peto and Yuno Islands and of the
  // Aether Domain's cape lead out onto the world map (33), whose ways in lead
  // to each of them, to the Umbra Domain's landing and to Elna Island's town.
  EXPECT_EQ(links, (std::set<std::pair<int, int>>{{1, 0}, {1, 6}, {1, 9}, {1, 33}, {2, 4}, {3, 4}, {4, 2}, {4, 3}, {4, 5},
                                                   {4, 31}, {5, 4}, {6, 1}, {6, 7}, {6, 8}, {6, 33}, {7, 6}, {8, 6}, {9, 1},
                                                   {9, 10}, {9, 11}, {9, 33}, {10, 9}, {11, 9}, {12, 13}, {12, 33}, {13, 12},
                                                   {14, 15}, {14, 16}, {14, 33}, {15, 14}, {16, 14}, {17, 18}, {17, 19},
                                                   {17, 33}, {18, 17}, {19, 17}, {20, 0}, {20, 21}, {20, 33}, {21, 20},
                                                   {22, 0}, {22, 23}, {23, 22}, {23, 24}, {24, 22}, {24, 23}, {25, 0},
                                                   {25, 33}, {26, 0}, {26, 33}, {27, 0}, {27, 33}, {28, 0}, {28, 33}, {29, 0},
                                                   {29, 33}, {30, 0}, {30, 33}, {31, 4}, {31, 32}, {32, 31}, {33, 1}, {33, 2},
                                                   {33, 6}, {33, 9}, {33, 12}, {33, 14}, {33, 17}, {33, 20}, {33, 22},
                                                   {33, 25}, {33, 26}, {33, 27}, {33, 28}, {33, 29}, {33, 30}}));
}

}  // namespace
