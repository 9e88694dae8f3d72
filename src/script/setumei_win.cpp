// Explanation windows: up to two framed panels beside a conversation, each
// showing a two-line title and a reward list with chances; the roll that
// draws the won rewards from a list and the award that adds them to the
// inventory; and the room left for the choice windows between the panels.
#include <algorithm>
#include <cstdio>

#include "core/core.h"
#include "core/game_system.h"
#include "party/party.h"
#include "render/render.h"
#include "script/script.h"
#include "tables/tables.h"

namespace {

constexpr int kItemAdd = 1;       // item_chk mode: add item_chk_cnt
constexpr int kItemNumMax = 699;  // highest reward item number a list may carry

}  // namespace

void Script::initSetumeiWinCtrl(GameLib& gl) {
  (void)gl;
  for (size_t i = 0; i < workSetumeiWinCtrl.size(); ++i) {
    if (!workSetumeiWinMade[i]) {
      workSetumeiWinCtrl[i] = SetumeiWinCtrl{};
      workSetumeiWinMade[i] = true;
    }
    workSetumeiWinCtrl[i].init();
  }
}

SetumeiWinCtrl* Script::getClassSetumeiWinCtrl(GameLib& gl, int num, int make) {
  (void)gl;
  SetumeiWinCtrl* free_one = nullptr;
  for (size_t i = 0; i < workSetumeiWinCtrl.size(); ++i) {
    if (!workSetumeiWinMade[i]) continue;
    SetumeiWinCtrl& c = workSetumeiWinCtrl[i];
    if (c.num == num) return &c;
    if (make == 1 && free_one == nullptr && c.num == -1) free_one = &c;
  }
  return free_one;
}

void Script::setSetumeiWinCtrl(GameLib& gl, const int32_t* para, int cnt, int ofx) {
  if (para == nullptr || cnt < 2) return;
  SetumeiWinCtrl* c = getClassSetumeiWinCtrl(gl, para[0], 1);
  if (c == nullptr) return;  // both windows in use: the request is ignored
  c->set(para, cnt, ofx);
}

void Script::clearSetumeiWinCtrl(GameLib& gl, int num) {
  if (num == -1) return;  // -1 marks a free window, not a table
  if (SetumeiWinCtrl* c = getClassSetumeiWinCtrl(gl, num, 0)) c->clear();
}

void Script::checkClearSetumeiWinCtrl(GameLib& gl) {
  (void)gl;
  for (size_t i = 0; i < workSetumeiWinCtrl.size(); ++i)
    if (workSetumeiWinMade[i] && workSetumeiWinCtrl[i].type == 0) workSetumeiWinCtrl[i].clear();
}

void Script::procSetumeiWinCtrl(GameLib& gl) {
  for (size_t i = 0; i < workSetumeiWinCtrl.size(); ++i)
    if (workSetumeiWinMade[i]) drawSetumeiWinCtrl(gl, workSetumeiWinCtrl[i]);
}

const SetumeiWinTbl* Script::getSetumeiWinTbl(int num) const { return WorldTables::getSetumeiWinTbl(num, g.japan); }

std::optional<SetumeiWinTbl> Script::cloneSetumeiTbl(int num) {
  const SetumeiWinTbl* t = WorldTables::getSetumeiWinTbl(num, true);
  if (t == nullptr) return std::nullopt;
  return t->CloneWinTbl();
}

void Script::drawSetumeiWinCtrl(GameLib& gl, const SetumeiWinCtrl& c) {
  const SetumeiWinTbl* t = getSetumeiWinTbl(c.num);
  if (t == nullptr) return;
  Render& r = g.render;
  const int keep = r.old_font_size;
  r.window_draw(gl, c.x, c.y, c.w, c.h, 1, 5, 100);

  r.setFont(0, c.fsize - 4);
  r.__setColor(gl, c.tcol);
  for (int line = 0; line < 2; ++line)
    r.drawStringCenter(t->title[static_cast<size_t>(line)], c.x + c.w / 2, c.y + c.tofy + line * c.tady);

  r.setFont(0, c.fsize - 8);
  r.__setColor(gl, c.fcol);
  int k = 0;
  for (size_t j = 0; j < t->item.size(); ++j) {
    const int item = t->item[j], rnd = t->rnd[j];
    if (item < 0 || item > kItemNumMax || rnd <= 0) continue;
    // A reward the item tables do not define has no name to show.
    if (!WorldTables::setumei_win_entry_shown(item, rnd)) continue;
    const int y = c.y + c.iofy + k * c.iady;
    r.drawString(ItemTables::item_name(item, g.japan), c.x + 26, y);
    char pct[16];
    std::snprintf(pct, sizeof pct, "%3d%%", rnd);
    r.drawString(pct, c.x + c.w - r.get_str_width(pct) - 26, y);
    ++k;
  }
  r.setFont(0, keep);
}

void Script::getSetumeiWinItem(GameLib& gl, int item_tbl_no) {
  const std::optional<SetumeiWinTbl> t = cloneSetumeiTbl(item_tbl_no);
  result_battle_get_item = SetumeiWinTbl{};
  result_battle_get_item.item.fill(0);
  result_battle_get_item.rnd.fill(0);
  if (!t) {
    battle_get_item = SetumeiWinTbl{};
    return;
  }
  battle_get_item = *t;
  size_t won = 0;
  for (size_t j = 0; j < battle_get_item.item.size(); ++j) {
    const int c = battle_get_item.rnd[j];
    if (c <= 0) continue;
    const int r = g.core.srnd(gl);
    if (r % 100 < c) {
      result_battle_get_item.item[won] = battle_get_item.item[j];
      result_battle_get_item.rnd[won] = 100;
      ++won;
    }
  }
}

void Script::setResultSetumeiWinItem(GameLib& gl) {
  for (size_t j = 0; j < result_battle_get_item.item.size(); ++j) {
    if (result_battle_get_item.rnd[j] <= 0) continue;
    g.party.item_chk(gl, result_battle_get_item.item[j], kItemAdd);
  }
}

// ---- room of the choice windows

int Script::getScrSelWakuX() {
  int x = -g.core.screen_ofx;
  const SetumeiWinCtrl& w0 = workSetumeiWinCtrl[0];
  if (workSetumeiWinMade[0] && w0.num != -1) x = std::max(x, w0.x + w0.w);
  return x;
}

int Script::getScrSelWakuW() {
  const SetumeiWinCtrl& w1 = workSetumeiWinCtrl[1];
  if (workSetumeiWinMade[1] && w1.num != -1) return w1.x - getScrSelWakuX();
  return g.core.screen_width;
}
