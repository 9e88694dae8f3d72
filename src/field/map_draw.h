#pragma once
// Map layer drawing and the field view: for each viewport the tile layers
// interleaved with the character passes, the marker, the balloons and the
// overlays; the cell loop with sub-cell scrolling, culling, animation,
// hidden floors, filler and out-of-map tiles; and the three tile blits.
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
  };
  AniFrame ani_frame_[3];
  const AniFrame& ani_frame(int family, int list, int32_t tim);
};
