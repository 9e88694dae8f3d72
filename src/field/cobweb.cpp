// Cobwebs: webs spanning cells with no floor. A map's webs come in areas of
// whole cells; each cell keeps its own record: the web piece it has
// (ptn_mem, 255 none), the piece shown (ptn, 255 while the web is hidden),
// and a timer that makes a web of a timed area tremble after a step on it.
// A shown web carries the player over the gap (no fall) and slows him; a
// hidden one blocks people once and shows itself (the collision probe).
#include <algorithm>
#include <array>

#include "core/core.h"
#include "core/game_lib.h"
#include "core/game_system.h"
#include "field/field.h"
#include "field/field_state.h"
#include "render/render.h"
#include "tables/tables.h"

namespace {

constexpr int kCell = 60;
constexpr uint8_t kNone = 255;
constexpr int8_t kTimedArea = 1;  // an area whose webs tremble when walked on
constexpr int8_t kShrinking = 2;

// The web sheet: its 60 x 60 pieces 3..11 three to a row, in image slot
// Field::kWebSlot.
constexpr int kWebSlot = Field::kWebSlot;
constexpr int kWebSheet = 31;  // "set1_031"
constexpr int kFirstPiece = 3;
// Drawing kinds of an area: 0 the web sheet, 1 one cut of the object
// sheet, any other a character image's fixed cut.
constexpr int kObjectSheet = 7, kObjectCut = 433;
// A trembling web sways two pixels left and right on alternate frames
// while its timer is above 3.
constexpr std::array<int, 2> kShake{-2, 2};
constexpr int kStillBelow = 4;

bool shown(const COBWEB_TCB& t) { return static_cast<uint8_t>(t.ptn) != kNone; }

// The piece of a cell by its place in the area: corners, edges and the
// middle of a 3 x 3 sheet, numbered 3..11 row by row.
int8_t piece(int col, int cols, int row, int rows) {
  const auto part = [](int i, int n) { return n < 2 ? 1 : i == 0 ? 0 : i == n - 1 ? 2 : 1; };
  return static_cast<int8_t>(3 + 3 * part(row, rows) + part(col, cols));
}

// The area holding pixel (x, y), -1 none.
int area_at(const GameLib& gl, int x, int y) {
  const int n = std::clamp<int>(gl.fs().cobweb_ctrl_cnt, 0, Field::kCobwebAreas);
  for (int a = 0; a < n; ++a) {
    const COBWEB_CTRL& c = gl.fs().cobweb_ctrl_work[static_cast<size_t>(a)];
    if (x >= c.posX && x < c.posX + c.sizX && y >= c.posY && y < c.posY + c.sizY) return a;
  }
  return -1;
}

}  // namespace

void Field::cobweb_set(GameLib& gl, const std::vector<COBWEB_DAT>& rows) {
  int n = 0;
  for (const COBWEB_DAT& d : rows) {
    if (n == kCobwebAreas) break;
    if (d.posX < 0 || d.posY < 0 || d.sizX < kCell || d.sizY < kCell) continue;
    COBWEB_CTRL& c = gl.fs().cobweb_ctrl_work[static_cast<size_t>(n++)];
    c.typ = d.typ;
    c.ini = d.ini;
    c.ptntyp = d.ptntyp;
    c.mapX = static_cast<int16_t>(d.posX / kCell);
    c.mapY = static_cast<int16_t>(d.posY / kCell);
    c.cntX = static_cast<int16_t>(d.sizX / kCell);
    c.cntY = static_cast<int16_t>(d.sizY / kCell);
    // the area is whole cells from the cell holding its origin
    c.posX = static_cast<int16_t>(c.mapX * kCell);
    c.posY = static_cast<int16_t>(c.mapY * kCell);
    c.sizX = static_cast<int16_t>(c.cntX * kCell);
    c.sizY = static_cast<int16_t>(c.cntY * kCell);
    c.tcb.assign(static_cast<size_t>(c.cntX) * static_cast<size_t>(c.cntY), COBWEB_TCB{});
    for (int row = 0; row < c.cntY; ++row)
      for (int col = 0; col < c.cntX; ++col) {
        COBWEB_TCB& t = c.tcb[static_cast<size_t>(row * c.cntX + col)];
        t.ptn_mem = piece(col, c.cntX, row, c.cntY);
        t.ptn = d.ini != 0 ? t.ptn_mem : static_cast<int8_t>(kNone);
        t.par = 100;
      }
  }
  gl.fs().cobweb_ctrl_cnt = static_cast<int8_t>(n);
  gl.fs().cobweb_mag_lock = COBWEB_TCB{};
}

COBWEB_TCB* Field::cobweb_tcb_get(GameLib& gl, int a, int cx, int cy) {
  if (a < 0 || a >= std::clamp<int>(gl.fs().cobweb_ctrl_cnt, 0, kCobwebAreas)) return nullptr;
  COBWEB_CTRL& c = gl.fs().cobweb_ctrl_work[static_cast<size_t>(a)];
  const int col = cx - c.mapX, row = cy - c.mapY;
  if (col < 0 || col >= c.cntX || row < 0 || row >= c.cntY) return nullptr;
  const auto i = static_cast<size_t>(row * c.cntX + col);
  return i < c.tcb.size() ? &c.tcb[i] : nullptr;
}

COBWEB_TCB* Field::pos_cobweb_tcb_get(GameLib& gl, int x, int y) {
  if (x < 0 || y < 0) return nullptr;
  return cobweb_tcb_get(gl, area_at(gl, x, y), x / kCell, y / kCell);
}

bool Field::cobweb_over(GameLib& gl, int mx, int my) {
  const COBWEB_TCB* t = mx < 0 || my < 0 ? nullptr : pos_cobweb_tcb_get(gl, mx * kCell, my * kCell);
  return t && shown(*t);
}

int Field::cobweb_timer_chk(GameLib& gl, int x, int y) {
  const int a = x < 0 || y < 0 ? -1 : area_at(gl, x, y);
  if (a < 0 || gl.fs().cobweb_ctrl_work[static_cast<size_t>(a)].typ != kTimedArea) return -1;
  COBWEB_TCB* t = cobweb_tcb_get(gl, a, x / kCell, y / kCell);
  if (t && shown(*t) && t->act != kShrinking) t->timer = kCobwebTimer;
  return -1;
}

int Field::cobweb_speed_down_chk(GameLib& gl, int x, int y) {
  const COBWEB_TCB* t = pos_cobweb_tcb_get(gl, x + 30, y + 59);
  if (!t || !shown(*t) || t->act == kShrinking) return -1;
  gl.fs().cobweb_mag_lock = *t;
  return 0;
}

void Field::cobweb_img_set(GameLib& gl) {
  g.render.image_ptn_set_name_png(gl, "set1", kWebSlot, {}, -1, kWebSheet, SheetStore::kNoPalette);
}

void TopObj::cobweb_draw(GameLib& gl) {
  const int n = std::clamp<int>(gl.fs().cobweb_ctrl_cnt, 0, Field::kCobwebAreas);
  if (n == 0) return;
  Render& r = g.render;
  Field& f = g.field;
  // The trembling runs down once a frame (the first view's pass).
  const bool tick = gl.fs().v2_scr_idx == 0;
  const int ofx = g.core.screen_ofx, ofy = g.core.screen_ofy;
  const int tex = r.slot_tex(kWebSlot);
  for (int a = 0; a < n; ++a) {
    COBWEB_CTRL& c = gl.fs().cobweb_ctrl_work[static_cast<size_t>(a)];
    if (tick)
      for (COBWEB_TCB& t : c.tcb)
        if (t.timer > 0) --t.timer;
    if (c.posX >= gl.fs().scr_max_x || gl.fs().scr_min_x >= static_cast<int16_t>(c.posX + c.sizX) || c.posY >= gl.fs().scr_max_y ||
        gl.fs().scr_min_y >= static_cast<int16_t>(c.posY + c.sizY))
      continue;
    // Placed as the map's cells are (the side margins of a wide screen included).
    const int ox = c.posX - gl.fs().scr_x - ofx, oy = c.posY - gl.fs().scr_y - ofy;
    const int depth = (c.posY - gl.fs().scr_y) / kCell;
    for (int row = 0; row < c.cntY; ++row) {
      const int y = oy + kCell * row;
      if (y < -ofy - (kCell - 1) || y > 639 + ofy) continue;
      for (int col = 0; col < c.cntX; ++col) {
        const int x = ox + kCell * col;
        if (x < -ofx - (kCell - 1) || x > 959 + ofx) continue;
        const COBWEB_TCB* t = f.cobweb_tcb_get(gl, a, c.mapX + col, c.mapY + row);
        if (!t || !shown(*t)) continue;
        int zoom = 100, dx = 0, dy = 0;
        if (t->act == kShrinking) {
          zoom = t->par;
          dx = (100 - zoom) * kCell / 200;
          dy = (100 - zoom) * kCell / 100;
        } else if (t->timer >= kStillBelow) {
          dx = kShake[static_cast<size_t>(gl.sysTim & 1)];
        }
        if (c.ptntyp == 0) {
          const int p = static_cast<uint8_t>(t->ptn) - kFirstPiece;
          if (p < 0) continue;
          r.SprReq(tex, x + dx, y + dy, p % 3 * kCell, p / 3 * kCell, kCell, kCell, 0, 0, zoom, zoom, 0, depth, 0);
        } else if (c.ptntyp == 1) {
          f.draw_chr_sub_sub(gl, kObjectSheet, x, y, kObjectCut, depth, 100, zoom, zoom);
        } else if (c.ptntyp > 0 && c.ptntyp < static_cast<int>(WorldTables::chr_ptn_idx_tbl.size()) &&
                   c.ptntyp < static_cast<int>(gl.image_ptn.size())) {
          const size_t k = static_cast<size_t>(c.ptntyp);
          f.draw_chr_sub_sub(gl, WorldTables::chr_ptn_idx_tbl[k][1], x + dx / 2, y + dy / 2, gl.image_ptn[k] & 0x7FFF,
                             depth, 100, zoom, zoom);
        }
      }
    }
  }
}
