#pragma once
// Map layer drawing and the field view: for each viewport the tile layers
// interleaved with the character passes, the marker, the balloons and the
// overlays; the cell loop with sub-cell scrolling, culling, animation,
// hidden floors, filler and out-of-map tiles; and the three tile blits.
#include <array>
#include <cstdint>
#include <vector>

#include "render/primitives.h"

class gameSystem;
struct GameLib;

class MapDraw {
 public:
  explicit MapDraw(gameSystem& g) : g(g) {}

  // One tile blit as the blit routines received it (tests record them).
  struct MapBlit {
    int kind;  // 0 base layer, 1 upper layers, 2 mini map
    int tile, x, y, u, v, w, h;
  };
  // When set, every tile blit that passes the culling is appended here.
  std::vector<MapBlit>* map_blit_log = nullptr;

  void gctrl_v2_ctrl_draw(GameLib& gl);
  void gctrl_scr_map_write(GameLib& gl, int x, int y, int pass);
  void gctrl_map_write(GameLib& gl, int mode, int wx, int wy, int sx, int sy, int cells_x, int cells_y, int pass);
  void drawImageMap(GameLib& gl, int tile, int x, int y, int u, int v, int w, int h);
  void drawImageMapUP(GameLib& gl, int tile, int x, int y, int u, int v, int w, int h);
  void drawImageMapSml(GameLib& gl, int tile, int x, int y, int u, int v, int w, int h);
  void drawAtPointMapBuff_WriteScale(int tex, int x, int y, int u, int v, int w, int h, int dw, int dh, int mode);

  // The field layer counts as zoomed (its zoom is not 1, or the normal-zoom switch is on).
  bool field_zoomed() const;
  // The zoom of the mini map's small cells (set by the mini map).
  int mini_map_zoom = 4;

 private:
  gameSystem& g;
  // Culling shared by the base and upper blits; false: wholly outside the view.
  bool map_cell_visible(const GameLib& gl, int x, int y, int w, int h) const;
  struct View {
    int bottom, top, left;
    bool shows(int x, int y, int w, int h) const { return !(y >= bottom || y + h < top || x + w < left); }
  };
  View view_edges(const GameLib& gl) const;
  // The base layer's sheet, looked up once for the cells of a pass.
  struct BaseSheet {
    View view{0, 0, 0};
    int slot = -1, haba = 17;
    Primitives2D::SheetWriter writer;
  };
  BaseSheet base_sheet(GameLib& gl);
  void base_blit(GameLib& gl, const BaseSheet& b, int t, int x, int y, int u, int v, int w, int h);
  void upper_blit(GameLib& gl, const View& view, int t, int x, int y, int u, int v, int w, int h);
  void log_blit(int kind, int tile, int x, int y, int u, int v, int w, int h) {
    if (map_blit_log != nullptr) map_blit_log->push_back({kind, tile, x, y, u, v, w, h});
  }
  // The tile shown this frame for each code of a tile list of the drawn
  // map's family, by list: made when the family changes (a map load), its
  // animated codes worked out again when the frame changes.
  struct AniFrame {
    int family = -1;
    int32_t tim = 0;
    std::vector<int32_t> shown;
    std::vector<int32_t> animated;  // the codes that have entries
    std::vector<uint8_t> moves;     // by code below shown's size: 1 for the animated ones
    bool animates(int t) const { return t >= 0 && static_cast<size_t>(t) < moves.size() && moves[static_cast<size_t>(t)] != 0; }
  };
  AniFrame ani_frame_[3];
  const AniFrame& ani_frame(int family, int list, int32_t tim);

  // What one pass's cells are drawn with, besides the cells themselves.
  struct Pass {
    int pass = 0;
    bool anim = false;
    const AniFrame* ani = nullptr;
    int cover = 0;
    BaseSheet base;
  };
  // One cell's tile (before its animation) through the pass's blit.
  void cell_blit(GameLib& gl, const Pass& p, int t, int i, int j, int x, int y, int u, int v, int w, int h);

  // The quads of a tile layer's pass as the walk over its cells wrote them,
  // kept while the scroll position, the cells and everything else the walk
  // reads stay the same: a frame that finds them unchanged copies them into
  // the layer and walks again only the animated cells (through the blits,
  // in their place among the others).
  struct QuadsKey {
    int32_t v[40] = {};
    float f[24] = {};
    bool operator==(const QuadsKey&) const = default;
  };
  struct KeptQuads {
    bool valid = false;
    QuadsKey key;
    bool seen_valid = false;
    QuadsKey seen;  // the last frame's, kept or not
    // The cells the walk read: columns ci0 to ci1 (exclusive), rows cj0 to
    // cj1, a column's cells after each other, as the map keeps them.
    int ci0 = 0, ci1 = 0, cj0 = 0, cj1 = 0;
    std::vector<uint8_t> cells;
    // Runs of quads in order (n > 0: n quads from `first` of the lists
    // below, of one kind and texture) and animated cells (n == 0: `first`
    // names one in anim).
    struct Run {
      int32_t first, n, flg, tno;
    };
    std::vector<Run> runs;
    std::vector<glm::vec2> corners, uv;
    std::vector<plat::Rgba8> col;
    struct Cell {
      int t, i, j, x, y, u, v, w, h;
    };
    std::vector<Cell> anim;
    bool map_tex = false;  // the walk named the base sheet as the map's texture
  };
  std::array<KeptQuads, 8> kept_;  // by viewport and pass
  bool map_tex_named_ = false;
  QuadsKey quads_key(GameLib& gl, const Pass& p, const int (&walk)[22]) const;
  // The cells of the window the walk read, as bytes in the map's lists.
  const uint8_t* cell_column(const GameLib& gl, int pass, int i, size_t& bytes) const;
  bool cells_unchanged(const GameLib& gl, const KeptQuads& k, int pass) const;
  void keep_cells(const GameLib& gl, KeptQuads& k, int pass);
  // Takes the requests of the walk's runs (layer numbers, up to last) as kept runs.
  bool keep_requests(KeptQuads& k, int last);
  std::vector<KeptQuads::Run> walked_runs_;
};
