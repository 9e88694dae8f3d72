// Cobwebs: webs spanning cells with no floor. A map's webs come in areas of
// whole cells; each cell keeps its own record: the web piece it has
// (ptn_mem, 255 none), the piece shown (ptn, 255 while the web is hidden),
// and a timer that makes a web of a timed area tremble after a step on it.
// A shown web carries the player over the gap (no fall) and slows him; a
// hidden one blocks people once and shows itself (the collision probe).
#include <algorithm>

#include "core/game_lib.h"
#include "field/field.h"

namespace {

constexpr int kCell = 60;
constexpr uint8_t kNone = 255;
constexpr int8_t kTimedArea = 1;  // an area whose webs tremble when walked on
constexpr int8_t kShrinking = 2;

bool shown(const COBWEB_TCB& t) { return static_cast<uint8_t>(t.ptn) != kNone; }

// The piece of a cell by its place in the area: corners, edges and the
// middle of a 3 x 3 sheet, numbered 3..11 row by row.
int8_t piece(int col, int cols, int row, int rows) {
  const auto part = [](int i, int n) { return n < 2 ? 1 : i == 0 ? 0 : i == n - 1 ? 2 : 1; };
  return static_cast<int8_t>(3 + 3 * part(row, rows) + part(col, cols));
}

// The area holding pixel (x, y), -1 none.
int area_at(const GameLib& gl, int x, int y) {
  const int n = std::clamp<int>(gl.cobweb_ctrl_cnt, 0, Field::kCobwebAreas);
  for (int a = 0; a < n; ++a) {
    const COBWEB_CTRL& c = gl.cobweb_ctrl_work[static_cast<size_t>(a)];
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
    COBWEB_CTRL& c = gl.cobweb_ctrl_work[static_cast<size_t>(n++)];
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
  gl.cobweb_ctrl_cnt = static_cast<int8_t>(n);
  gl.cobweb_mag_lock = COBWEB_TCB{};
}

COBWEB_TCB* Field::cobweb_tcb_get(GameLib& gl, int a, int cx, int cy) {
  if (a < 0 || a >= std::clamp<int>(gl.cobweb_ctrl_cnt, 0, kCobwebAreas)) return nullptr;
  COBWEB_CTRL& c = gl.cobweb_ctrl_work[static_cast<size_t>(a)];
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
  if (a < 0 || gl.cobweb_ctrl_work[static_cast<size_t>(a)].typ != kTimedArea) return -1;
  COBWEB_TCB* t = cobweb_tcb_get(gl, a, x / kCell, y / kCell);
  if (t && shown(*t) && t->act != kShrinking) t->timer = kCobwebTimer;
  return -1;
}

int Field::cobweb_speed_down_chk(GameLib& gl, int x, int y) {
  const COBWEB_TCB* t = pos_cobweb_tcb_get(gl, x + 30, y + 59);
  if (!t || !shown(*t) || t->act == kShrinking) return -1;
  gl.cobweb_mag_lock = *t;
  return 0;
}
