// The drawn data set: every pattern has a picture inside its own cut, the
// raw monster sheets stay indexed for the palette swap, the numbered look is
// still there for checking the tables, and the smooth figures keep the
// nodes, sub-meshes and clips the game uses.
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/model.h"
#include "platform/png_io.h"
#include "render/asset_fixture.h"
#include "tables/layout_tables.h"
#include "tables/sheet_tables.h"
#include "tools/art.h"
#include "tools/art_tiles.h"
#include "tools/paint.h"
#include "tools/model_gen.h"

namespace {

using mhtools::Rect;

bool opaque_inside(const mhtools::Canvas& c, const Rect& r) {
  for (int y = r.y; y < r.y + r.h; ++y)
    for (int x = r.x; x < r.x + r.w; ++x)
      if (c.at(x, y).a > 0) return true;
  return false;
}

TEST(ArtSheets, EveryPatternHasAPictureInItsCutAndNothingStraysFarOutside) {
  for (const mhtools::SheetSpec& s : mhtools::sheet_catalogue()) {
    const size_t n = mhtools::pattern_count(s);
    if (n == 0 || s.raw) continue;
    const mhtools::Canvas c = mhtools::draw_art_sheet(s);
    int w, h;
    mhtools::sheet_size(s, w, h);
    ASSERT_EQ(c.width(), w) << s.file;
    ASSERT_EQ(c.height(), h) << s.file;
    for (size_t i = 0; i < n; ++i)
      EXPECT_TRUE(opaque_inside(c, mhtools::pattern_rect(s, i))) << s.file << " pattern " << i;
    // Beyond the two pixels of edge padding around the cuts, the sheet is clear.
    std::vector<uint8_t> near(size_t(w) * size_t(h), 0);
    for (size_t i = 0; i < n; ++i) {
      const Rect r = mhtools::pattern_rect(s, i);
      for (int y = std::max(0, r.y - 2); y < std::min(h, r.y + r.h + 2); ++y)
        for (int x = std::max(0, r.x - 2); x < std::min(w, r.x + r.w + 2); ++x) near[size_t(y) * size_t(w) + size_t(x)] = 1;
    }
    int strays = 0;
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x)
        if (!near[size_t(y) * size_t(w) + size_t(x)] && c.at(x, y).a != 0) ++strays;
    EXPECT_EQ(strays, 0) << s.file;
  }
}

TEST(ArtSheets, StatusPatchesFitTheFigureWhereTheWindowLaysThem) {
  // The status window lays each eye or mouth patch over the body with its
  // corner at the character's place in stat_hyoujyou_ofs_tbl: the patch's
  // edge must be the figure's own pixels there (no box, no second face),
  // and its middle a different face.
  for (int ch = 0; ch < 5; ++ch) {
    const std::string file = "set1_01" + std::to_string(2 + ch);
    const mhtools::SheetSpec& s = *mhtools::find_sheet(file);
    const mhtools::Canvas c = mhtools::draw_art_sheet(s);
    const auto& o = LayoutTables::stat_hyoujyou_ofs_tbl[static_cast<size_t>(ch)];
    for (int idx : {2, 3, 4, 5, 6, 7, 9, 10, 11}) {
      const Rect r = mhtools::pattern_rect(s, static_cast<size_t>(idx));
      const int px = idx >= 9 ? o[2] : o[0], py = idx >= 9 ? o[3] : o[1];
      const auto differs = [&](int x, int y) {
        const mhtools::Rgba a = c.at(r.x + x, r.y + y), b = c.at(px + x, py + y);
        return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > 6;
      };
      int edge = 0, middle = 0;
      for (int y = 0; y < r.h; ++y)
        for (int x = 0; x < r.w; ++x) {
          const bool on_edge = x == 0 || y == 0 || x == r.w - 1 || y == r.h - 1;
          if (differs(x, y)) ++(on_edge ? edge : middle);
        }
      EXPECT_EQ(edge, 0) << file << " patch " << idx;
      EXPECT_GT(middle, 20) << file << " patch " << idx;
    }
  }
}

TEST(ArtSheets, StretchedWindowFillsKeepTheirColourAtTheEdges) {
  // A 10x10 fill picture is stretched over a whole window; the padding
  // around it repeats its border so the window's edges do not fade into
  // transparency.
  const mhtools::Canvas c = mhtools::draw_art_sheet(*mhtools::find_sheet("set_006"));
  const auto& t = SheetTables::sys00_ptn;
  const Rect r{t[4 * 120], t[4 * 120 + 1], t[4 * 120 + 2], t[4 * 120 + 3]};
  for (auto [x, y] : {std::pair{r.x - 1, r.y + 5}, {r.x + r.w, r.y + 5}, {r.x + 5, r.y - 1}, {r.x + 5, r.y + r.h}})
    EXPECT_EQ(c.at(x, y).a, 255) << x << "," << y;
}

TEST(ArtSheets, HelpStripsEndShortOfTheTextBesideThem) {
  // A help strip lies at x 22 and the page's text starts at x 463: the
  // strip's last 17 pixels (x 455 on) stay clear, so picture and text never
  // touch, while the rest of the strip carries the picture.
  for (const char* file : {"set_004", "set_012", "set_013"}) {
    const mhtools::SheetSpec& s = *mhtools::find_sheet(file);
    const mhtools::Canvas c = mhtools::draw_art_sheet(s);
    for (size_t i = 0; i < mhtools::pattern_count(s); ++i) {
      const Rect r = mhtools::pattern_rect(s, i);
      ASSERT_EQ(r.w, 450) << file;
      EXPECT_FALSE(opaque_inside(c, Rect{r.x + r.w - mhtools::kHelpStripClear, r.y, mhtools::kHelpStripClear, r.h}))
          << file << " strip " << i;
      EXPECT_TRUE(opaque_inside(c, Rect{r.x + r.w - mhtools::kHelpStripClear - 4, r.y, 4, r.h})) << file << " strip " << i;
    }
  }
}

TEST(ArtSheets, CannonAmmunitionShowsTheMonsterOfItsModel) {
  // Pattern 408 + model is the captured monster in the cannon strip: the
  // same creature in the same colours as its turn-bar icon (210 + model),
  // not an item's picture.
  const mhtools::SheetSpec& strip = *mhtools::find_sheet("set_024");
  const mhtools::SheetSpec& sys = *mhtools::find_sheet("set_006");
  const mhtools::Canvas a = mhtools::draw_art_sheet(strip), b = mhtools::draw_art_sheet(sys);
  const auto mean = [](const mhtools::Canvas& c, const Rect& r) {
    double s[3] = {0, 0, 0};
    int n = 0;
    for (int y = r.y; y < r.y + r.h; ++y)
      for (int x = r.x; x < r.x + r.w; ++x)
        if (c.at(x, y).a > 200) s[0] += c.at(x, y).r, s[1] += c.at(x, y).g, s[2] += c.at(x, y).b, ++n;
    return std::array<double, 3>{s[0] / std::max(n, 1), s[1] / std::max(n, 1), s[2] / std::max(n, 1)};
  };
  for (int model : {0, 3, 7, 12, 25}) {
    const auto m1 = mean(a, mhtools::pattern_rect(strip, static_cast<size_t>(4 + model)));
    const auto m2 = mean(b, mhtools::pattern_rect(sys, static_cast<size_t>(210 + model)));
    for (int k = 0; k < 3; ++k) EXPECT_NEAR(m1[k], m2[k], 24) << "model " << model << " channel " << k;
  }
}

TEST(ArtSheets, SystemPatternsAreEdgedWithTheirOwnPixelsNotTheirNeighbours) {
  // The 2D cameras sit half a pixel off the grid, so a pattern drawn even at
  // its own size shows half of the pixel beside each edge: a pixel shared
  // with a neighbour drew that neighbour's edge as a faint line (the mark at
  // the top right of framed buttons). Only the digits' fixed row is packed
  // one pixel apart.
  const mhtools::Canvas c = mhtools::draw_art_sheet(*mhtools::find_sheet("set_006"));
  const auto& t = SheetTables::sys00_ptn;
  for (size_t i = 12; i < t.size() / 4; ++i) {
    const Rect r{t[4 * i], t[4 * i + 1], t[4 * i + 2], t[4 * i + 3]};
    int foreign = 0;
    for (int y = r.y; y < r.y + r.h; ++y) {
      if (r.x > 0 && !(c.at(r.x - 1, y) == c.at(r.x, y))) ++foreign;
      if (r.x + r.w < c.width() && !(c.at(r.x + r.w, y) == c.at(r.x + r.w - 1, y))) ++foreign;
    }
    for (int x = r.x; x < r.x + r.w; ++x) {
      if (r.y > 0 && !(c.at(x, r.y - 1) == c.at(x, r.y))) ++foreign;
      if (r.y + r.h < c.height() && !(c.at(x, r.y + r.h) == c.at(x, r.y + r.h - 1))) ++foreign;
    }
    EXPECT_EQ(foreign, 0) << "pattern " << i;
  }
}

TEST(ArtSheets, RawMonsterSheetsAreIndexedDrawingsThatTakeAPalette) {
  for (int img : {0, 13, 40}) {
    const mhtools::SheetSpec& s = *mhtools::find_sheet("set_" + std::to_string(9999 + img));
    const auto idx = mhtools::art_raw_indices(s);
    ASSERT_EQ(idx.size(), 64u * 64u);
    std::array<int, 256> used{};
    for (uint8_t v : idx) ++used[v];
    for (int v = mhtools::kRawColours; v < 256; ++v) EXPECT_EQ(used[size_t(v)], 0) << "index " << v;
    EXPECT_GT(used[0], 0) << "transparent surroundings";
    EXPECT_GT(used[1], 200) << "the body";
    EXPECT_GT(used[2], 50) << "the outline";
    EXPECT_EQ(idx[0], 0) << "a clear corner";
  }
  // Written with the art look, the file's own palette is the default ramp and
  // a swapped palette recolours the body.
  const auto png = mhtools::sheet_png(*mhtools::find_sheet("set_9999"), mhtools::Look::Art);
  auto patched = png;
  const auto pal = mhtools::art_palette_bytes(7);
  ASSERT_EQ(pal.size(), size_t(3 * mhtools::kRawColours));
  ASSERT_TRUE(plat::patch_png_palette(patched, pal));
  const auto img = plat::read_png_rgba(patched);
  ASSERT_TRUE(img);
  const auto idx = mhtools::art_raw_indices(*mhtools::find_sheet("set_9999"));
  const size_t body = static_cast<size_t>(std::find(idx.begin(), idx.end(), 1) - idx.begin());
  ASSERT_LT(body, idx.size());
  EXPECT_EQ(img->pixels[4 * body], pal[3]);
  EXPECT_EQ(img->pixels[4 * body + 1], pal[4]);
  EXPECT_EQ(img->pixels[4 * body + 2], pal[5]);
  EXPECT_NE(mhtools::art_palette_bytes(7), mhtools::art_palette_bytes(8));
}

TEST(ArtSheets, TheNumberedLookRemainsForCheckingTables) {
  TempDir dir;
  ASSERT_GT(mhtools::generate_assets(dir.str(), mhtools::Look::Numbered), 0);
  const std::string path = dir.str() + "/set_025.png";
  std::ifstream f(path, std::ios::binary);
  std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
  const auto img = plat::read_png_rgba(bytes);
  ASSERT_TRUE(img);
  const uint8_t* p = &img->pixels[(size_t(1 + 29 - 3) * size_t(img->width) + size_t(175 + 80 - 3)) * 4];
  EXPECT_EQ((mhtools::Rgba{p[0], p[1], p[2], p[3]}), mhtools::pattern_colour(401));
}

TEST(ArtFigures, SmoothFiguresKeepTheNodesSubMeshesAndClipsOfTheBoxFigure) {
  for (const mhtools::ModelSpec& spec :
       {mhtools::party_spec(0), mhtools::party_spec(3), mhtools::monster_spec(0, "mon/mon00"),
        mhtools::monster_spec(5, "mon/mon05"), mhtools::monster_spec(27, "mon/boss27")}) {
    std::string err;
    auto m = plat::Model::from_glb(mhtools::figure_glb(spec), spec.name, &err);
    ASSERT_TRUE(m) << spec.name << ": " << err;
    for (const char* n : {"shadow", "weapon", "body", "head", "arm_r"}) EXPECT_GE(m->find_node(n), 0) << spec.name << " " << n;
    ASSERT_EQ(m->meshes().size(), 1u);
    const plat::Mesh& mesh = *m->meshes()[0].mesh;
    EXPECT_EQ(mesh.submeshes.size(), 4u) << spec.name;
    for (const auto& sub : mesh.submeshes) EXPECT_FALSE(sub.indices.empty()) << spec.name;
    EXPECT_GT(mesh.vertices.size(), 500u) << spec.name << ": built from smooth surfaces, not boxes";
    // Standing on the ground: feet at y 0, nothing below (the ghosts, family 4, float).
    float lowest = 1e9f;
    for (const auto& v : mesh.vertices) lowest = std::min(lowest, v.y);
    EXPECT_NEAR(lowest, 0.f, 0.06f) << spec.name;
    for (const mhtools::ClipSpec& c : spec.clips) EXPECT_TRUE(m->clip(c.name)) << spec.name << " " << c.name;
  }
}

}  // namespace

namespace {

// The clouds drifting over the field are a veil the people show through;
// the well stands on the square's cobbles, not on a patch of grass.
TEST(ArtSheets, FieldCloudsAreAVeilAndTheWellStandsOnCobbles) {
  for (const char* f : {"set1_023", "set1_024"}) {
    const mhtools::Canvas c = mhtools::draw_art_sheet(*mhtools::find_sheet(f));
    int most = 0;
    for (int y = 0; y < c.height(); ++y)
      for (int x = 0; x < c.width(); ++x) most = std::max<int>(most, c.at(x, y).a);
    EXPECT_GT(most, 40) << f << ": the cloud is there";
    EXPECT_LE(most, 128) << f << ": no more than half opaque";
  }
  mhtools::paint::Surface s(60, 60);
  ASSERT_TRUE(mhtools::draw_tile_art(s.cr(), "well", 'w'));
  const mhtools::Canvas c = s.canvas();
  for (auto [x, y] : {std::pair{2, 57}, {57, 57}, {2, 2}, {57, 2}}) {
    const auto p = c.at(x, y);
    EXPECT_FALSE(p.g > p.r + 25 && p.g > p.b + 25) << "green grass at " << x << "," << y;
  }
}

}  // namespace
