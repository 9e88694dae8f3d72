// The EN gauge, the enemy window and the monsters' display names.
#include "battle/status_panels.h"

#include <algorithm>
#include <array>

#include "battle/battle.h"
#include "battle/battle_state.h"
#include "battle/combatant_flags.h"
#include "core/core.h"
#include "core/game_lib.h"
#include "core/game_system.h"
#include "core/saved_index.h"
#include "menu/menu.h"
#include "party/party.h"
#include "render/render.h"
#include "tables/tables.h"

namespace {

// The index is not checked, so callers must rule out negative and too large values first.
template <class A>
auto& at(A& a, int i) {
  return a[static_cast<size_t>(i)];
}

// The enemy window's place by area - 5 for areas 5..10 (0 top left, 1 top
// right, 2 bottom left, 3 bottom right).
constexpr std::array<int, 6> kPlace{1, 3, 0, 0, 2, 0};
constexpr int kSeparator = 310, kNoElementIcon = 74, kLampFrame = 334, kNoCapture = 350;
constexpr int kMonsterBox = 999, kMonsterBoxLast = 1004;

}  // namespace

// Returns -1 for areas without a cell, which callers must test before deriving a position. Areas
// 7, 8 and 10 all give cell 0.
int BattleStatusPanels::enemy_window_place(int area) {
  return area >= 5 && area <= 10 ? kPlace[static_cast<size_t>(area - 5)] : -1;
}

// The fallen test comes first, so a monster out of HP shows red whatever its gauge says. Otherwise
// 49 gives blue, 50 and 74 yellow, and 75 red.
uint32_t BattleStatusPanels::capture_lamp_colour(int gauge, bool fallen) {
  if (fallen) return 0xFF0000;
  if (gauge < 25) return 0x00FF00;
  if (gauge < 50) return 0x0000FF;
  if (gauge <= 74) return 0xFFFF00;
  return 0xFF0000;
}

// The first matching bit wins, so 0x400 hides the others. Without any of the bits the marker is
// the same as for 0x8000.
int BattleStatusPanels::capture_marker(int32_t flags) {
  if ((flags & 0x400) != 0) return 348;
  if ((flags & 0x8000) != 0) return 345;
  if ((flags & 0x10000) != 0) return 346;
  if ((flags & 0x20000) != 0) return 347;
  if ((flags & 0x40000) != 0) return 349;
  return 345;
}

void BattleStatusPanels::energy_gage_draw(GameLib& gl, int x, int y) {
  Render& r = g.render;
  g.menu.stat_gage_draw2(gl, gl.btl_energy_write, g.party.get_energy_max(gl), x + 11, y + 4, 5, 240);
  r.set_font_type2(20);
  r.__setColor(gl, 0xFFFFFF);
  r.drawString_sub(gl, "EN", x + 250, y + 2, 8);
  r.draw_kazu_str_sub(gl, gl.btl_energy_write, 1, x + 366, y + 2, 1, 8, 12);
  // The font size is shared renderer state, so it goes back to 24 for whatever is drawn next.
  r.set_font_type2(24);
}

void BattleStatusPanels::stat_emy_hp_draw2(GameLib& gl, int64_t num, int64_t num_max, int zoku, int x, int y, int idx) {
  (void)idx;
  const auto& icons = FeatureTables::mon_zoku_icon_tbl;
  // Element 0 and values beyond the table fall back to the plain icon, which also keeps the lookup
  // in range.
  const int icon = zoku > 0 && zoku < static_cast<int>(icons.size()) ? icons[static_cast<size_t>(zoku)] : kNoElementIcon;
  g.render.draw_ptn_sub(gl, icon, x - 40, y - 4, 27, 27, 0);
  g.menu.stat_gage_draw2(gl, num, num_max, x + 50, y, 0, 100);
}

void BattleStatusPanels::emy_stat_draw(GameLib& gl, int x, int y) {
  Render& r = g.render;
  Battle& b = g.battle;
  r.window_draw(gl, x, y, 414, 112, 0x800, 8, 100);
  const int pw = r.get_ptn_width(gl, kSeparator), ph = r.get_ptn_height(gl, kSeparator);
  // A pattern without a size would divide by zero below. The scales stretch it to 196 by 6
  // whatever its own size: a width of 49 gives 4.
  if (pw > 0 && ph > 0) {
    const float sx = 196.f / static_cast<float>(pw), sy = 6.f / static_cast<float>(ph);
    for (int dx : {3, 205}) r.draw_ptn_sub2f(gl, kSeparator, x + dx, y + 50, sx, sy, 0, 100, 100, 0, 0, 0, 0, 0, 0);
  }
  const int last = std::min<int>(gl.bs().btl_chr_max, kCannonSlot);
  for (int idx = std::max<int>(gl.bs().btl_ply_max, 0); idx < last; ++idx) {
    const int m = idx - gl.bs().btl_ply_max;
    if (m < 0 || m >= kMonsterSlots) continue;
    // A monster whose real HP has run out stays while its shown HP drains.
    const bool fallen = at(gl.bs().btl_chr_hp, idx) < 1;
    if (fallen && at(gl.bs().btl_chr_hp_write, idx) < 1) continue;
    const int p = enemy_window_place(at(gl.bs().btl_chr_area, idx));
    if (p < 0) continue;  // the back row (areas 11..13) has no cell
    // Cells run left to right, then down: cell 3 sits 208 to the right and 54 below the window's
    // corner.
    const int cx = x + (p % 2) * 208, cy = y + (p / 2) * 54;
    // A caught or leaving monster shows an empty gauge, though its stored HP stays as it is,
    // unless bcombo_ply_flg is set.
    const bool hidden = ((at(gl.bs().btl_chr_flg2, idx) & bcf2::kCaught) != 0 || (at(gl.bs().btl_chr_flg, idx) & bcf::kLeaving) != 0) &&
                        gl.bs().bcombo_ply_flg == 0;
    const int64_t hp = hidden ? 0 : at(gl.bs().btl_chr_hp_write, idx);
    stat_emy_hp_draw2(gl, hp, at(gl.bs().btl_chr_hp_max, idx), at(gl.bs().btl_mst_zoku, m), cx + 46, cy + 8, idx);
    r.__setColor(gl, 0xFFFFFF);
    level_.assign("Lv");
    level_.append(std::to_string(at(gl.bs().btl_emy_lv, m)));
    r.drawString_sub(gl, level_, cx + 26, cy + 8, 8);
    const int32_t stat = at(gl.bs().btl_chr_stat, idx);
    // The icons below take the name's place: a name drawn beside them ran
    // under them ("M" and a heart over "irage").
    if (stat == 0 && (at(gl.bs().btl_chr_flg3, idx) & 0xC000400) == 0 && (at(gl.bs().btl_chr_flg2, idx) & 0x1C098) == 0 &&
        !g.menu.btl_stat_ptn_any(gl, idx, stat))
      r.drawString_sub(gl, at(gl.bs().btl_mon_name, m), cx + 26, cy + 33, 8);
    g.menu.btl_stat_ptn_draw(gl, idx, cx + 28, cy + 24, stat);
    if (b.hokaku_emy_chk(gl, m) != 0) {
      r.draw_ptn_sub(gl, capture_marker(at(gl.bs().monster_dat_tbl, m)[21]), cx + 6, cy + 30, 65, 65, 0);
      const uint32_t col = capture_lamp_colour(b.get_hokaku_gage_num(gl, idx), fallen);
      // The lamp's colour goes down first and the frame over it. A monster that cannot be captured
      // gets the same frame with the no-capture pattern on top.
      r.fillRectRGB(cx + 78, cy + 8, 14, 14, 0xFF000000u | col, 0, 0);
      r.draw_ptn_sub(gl, kLampFrame, cx + 75, cy + 6, 100, 100, 0);
    } else {
      r.draw_ptn_sub(gl, kLampFrame, cx + 75, cy + 6, 100, 100, 0);
      r.draw_ptn_sub(gl, kNoCapture, cx + 75, cy + 6, 100, 100, 0);
    }
  }
}

// The returned view points into name_, so the next call overwrites it; copy the text to keep it. A
// slot that holds no monster gives an empty name.
std::string_view BattleStatusPanels::emy_name_get_sub(GameLib& gl, int idx, int mode) {
  name_.clear();
  const int m = idx - gl.bs().btl_ply_max;
  if (idx < gl.bs().btl_ply_max || idx >= kBattleSlots || m < 0 || m >= kMonsterSlots) return name_;
  const int n = at(gl.bs().btl_emy_no, m);
  // Numbers 999 to 1004 take the box name only while the slot's btl_chr_agl is 0; otherwise the
  // monster's own name is used.
  if (n >= kMonsterBox && n <= kMonsterBoxLast && at(gl.bs().btl_chr_agl, idx) == 0)
    name_.assign(BattleDataTables::hako_name(n, g.japan));
  else
    name_.assign(at(gl.bs().btl_mon_name, m));
  // Only a non-zero mode adds the training level, counted from 1 for display: a stored level of 0
  // reads as Lv1. Number 999 never gets the suffix.
  if (mode != 0 && training_no(gl.scr_hensu[hensu::kMessageGameParam]) && n != kMonsterBox) {
    name_.append(g.japan ? "ＬＶ" : "Lv");
    name_.append(g.render.get_str_large_num(gl, int64_t{gl.bs().btl_toppa_klv} + 1, 1));
  }
  return name_;
}
