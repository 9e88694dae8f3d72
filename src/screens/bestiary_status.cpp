// A monster's data sheet in four lines inside a screen's header window:
// element, material number, hit points, experience and energy; the drops,
// the appearance area and the liked food; the capture element and size.
// Values show only once the bestiary holds the monster's complete data; a
// sheet of dashes stands for a monster nothing may be shown of.
#include <algorithm>
#include <string>
#include <string_view>

#include "battle/battle.h"
#include "core/game_system.h"
#include "core/hooks.h"
#include "core/saved_index.h"
#include "menu/menu.h"
#include "party/party.h"
#include "render/render.h"
#include "screens/screens.h"
#include "tables/tables.h"

namespace {

constexpr int32_t kWhite = 0xFFFFFF, kUnclearRed = 0xE00000;
constexpr int kShadow = 8;
constexpr int kHitsTenfold = 0x1, kGainsTenfold = 0x800;
constexpr int kDragon = 0x400, kNature = 0x8000, kBeast = 0x10000, kBird = 0x20000, kMaterial = 0x40000;
constexpr int kDigitStep = 15, kDashStep = 16;

constexpr size_t at(int i) { return static_cast<size_t>(i); }

std::string_view kind_name(int32_t flags, bool ja) {
  if (flags & kDragon) return ja ? "竜属" : "DRG";
  if (flags & kNature) return ja ? "自然属" : "NTL";
  if (flags & kBeast) return ja ? "獣属" : "BST";
  if (flags & kBird) return ja ? "鳥属" : "WNG";
  if (flags & kMaterial) return ja ? "物質属" : "MTR";
  return ja ? "自然属" : "NTL";
}

std::string_view size_name(int32_t size, bool ja) {
  if (size == 0) return ja ? "小さい" : "Small";
  if (size == 1) return ja ? "普通" : "Medium";
  return ja ? "大きい" : "Large";
}

}  // namespace

int Menu::zukan_sheet_value(GameLib& gl, int column) {
  const auto& d = gl.zukan_monster_dat_tbl;
  const int32_t flags = d[21];
  const int model = std::clamp(d[0] & 0xFF, 0, static_cast<int>(MonsterTables::emy_nanido_per_tbl.size()) - 1);
  const int diff = std::clamp<int>(gl.scr_flg[flg::kDifficulty], 0, 3);
  const auto& pct = MonsterTables::emy_nanido_per_tbl[at(model)][at(diff)];
  int64_t v = 0;
  if (column == 6) {
    v = int64_t{d[6]} * ((flags & kHitsTenfold) != 0 ? 10 : 1) * pct[0];
  } else {
    v = int64_t{d[at(column)]} * ((flags & kGainsTenfold) != 0 ? 10 : 1) * pct[column == 14 ? 6 : 7];
  }
  return static_cast<int>(std::clamp<int64_t>(v / 100, 0, 999'999'999));
}

void Menu::zukan_emy_status_draw(GameLib& gl, int mon, int x, int y, int mode) {
  Render& r = g.render;
  const bool ja = g.japan;
  BestiarySheetText& t = g.screens.zukan_sheet;
  if (mon != -1) g.battle.monster_set(gl, mon | 0x8000, 0);
  const int L = mon >= 0 ? g.party.monster_zukan_info(gl, mon) : 0;
  const int y1 = y + 8, y2 = y + 30, y3 = y + 50, y4 = y + 70;
  auto put = [&](std::string_view s, int px, int py, int32_t col) {
    r.__setColor(gl, col);
    gl.shadow_col = 0;
    r.drawString_sub(gl, s, px, py, kShadow);
  };
  auto labelled = [&](std::string_view label, std::string_view value, int px, int py) {
    t.line.assign(label);
    t.line += value;
    put(t.line, px, py, kWhite);
  };
  if (mon == -1 || (L == 0 && mode != 0 && mode != 99)) {
    const char* dashes = ja ? "－－－－－－－－" : "--------";
    const char* three = ja ? "－－－" : "---";
    put(ja ? "属性：－" : "El: －", x + 256, y1, kWhite);
    put(ja ? "素材No :－－" : "Mat no.:－－", x + 156, y1, kWhite);
    put(ja ? "ＨＰ" : "HP", x + 328, y1, kWhite);
    minus_draw_str(gl, x + 452, y1, 5, 0, kShadow, kDashStep);
    put(ja ? "ＥＸＰ" : "EXP", x + 490, y1, kWhite);
    minus_draw_str(gl, x + 626, y1, 5, 0, kShadow, kDashStep);
    put(ja ? "ENERGY" : "Energy", x + 712, y1, kWhite);
    minus_draw_str(gl, x + 862, y1, 5, 0, kShadow, kDashStep);
    put(ja ? "ドロップ　　：" : "Drop: ", x + 26, y2, kWhite);
    put(dashes, x + 164, y2, kWhite);
    put(ja ? "おおよその出現エリア：" : "General appearance area: ", x + 454, y2, kWhite);
    put(dashes, x + 700, y2, kWhite);
    put(ja ? "レアドロップ：" : "Rare drop: ", x + 26, y3, kWhite);
    put(dashes, x + 164, y3, kWhite);
    put(ja ? "捕獲属性　　：" : "Capture element: ", x + 26, y4, kWhite);
    put(three, x + 164, y4, kWhite);
    put(ja ? "捕獲サイズ　：" : "Capture size: ", x + 240, y4, kWhite);
    put(three, x + 378, y4, kWhite);
    r.__setColor(gl, kWhite);
    return;
  }
  const auto& d = gl.zukan_monster_dat_tbl;
  const int32_t flags = d[21];
  const bool human = Party::monster_human_chk(mon) != 0;
  const auto unclear = [&](int px, int py) { put(ja ? "不明" : "Unclear", px, py, kUnclearRed); };
  // line 1
  labelled(ja ? "属性：" : "El: ", BattleDataTables::monster_zoku_name(d[13], ja), x + 256, y1);
  const auto& groups = FeatureTables::gousei_group_tbl;
  const int group = mon < static_cast<int>(groups.size()) ? groups[at(mon)] : 0;
  labelled(ja ? "素材No :" : "Mat. no.: ", get_str_large_numL(gl, group + 1, 2), x + 156, y1);
  put(ja ? "ＨＰ" : "HP", x + 328, y1, kWhite);
  if (L == 2) {
    const int hp = zukan_sheet_value(gl, 6);
    r.__setColor(gl, kWhite);
    if (hp == 0) put("∞", x + 444, y1, kWhite);
    else r.draw_kazu_str_sub(gl, hp, 1, x + 452, y1, 1, kShadow, kDigitStep);
  } else {
    unclear(x + 424, y1);
  }
  put(ja ? "ＥＸＰ" : "EXP", x + 490, y1, kWhite);
  r.__setColor(gl, kWhite);
  if (L == 2) r.draw_kazu_str_sub(gl, zukan_sheet_value(gl, 14), 1, x + 658, y1, 1, kShadow, kDigitStep);
  else unclear(x + 606, y1);
  put(ja ? "ENERGY" : "Energy", x + 712, y1, kWhite);
  r.__setColor(gl, kWhite);
  if (L == 2) r.draw_kazu_str_sub(gl, zukan_sheet_value(gl, 15), 1, x + 878, y1, 1, kShadow, kDigitStep);
  else unclear(x + 842, y1);
  // lines 2 and 3: the drops and the area
  put(ja ? "ドロップ　　：" : "Drop: ", x + 26, y2, kWhite);
  put(ja ? "レアドロップ：" : "Rare drop: ", x + 26, y3, kWhite);
  for (int k = 0; k < 2; ++k) {
    const int item = d[at(16 + k)], py = k == 0 ? y2 : y3;
    if (L != 2) {
      unclear(x + 184, py);
    } else if (item < 0) {
      put(ja ? "なし" : "Nothing", x + 184, py, kWhite);
    } else {
      const int icon = get_item_icon(item);
      if (icon >= 0) r.draw_ptn_sub(gl, icon, x + 146, py, 25, 25, 0);
      put(ItemTables::item_name(item, ja), x + 164, py, kWhite);
    }
  }
  const bool trap = Party::monster_trap_only_chk(gl, mon) != 0;
  put(trap ? (ja ? "出現エリア【罠専用】：" : "Appearance area (traps only): ")
           : (ja ? "おおよその出現エリア：" : "General appearance area: "),
      x + 454, y2, kWhite);
  const int point = d[5];
  const auto& points = ja ? BattleDataTables::seisoku_point_name : BattleDataTables::e_seisoku_point_name;
  if (human || point == -1) put(ja ? "不明" : "Unclear", x + 700, y2, kWhite);
  else if (point >= 0 && point < static_cast<int>(points.size())) put(points[at(point)], x + 700, y2, kWhite);
  // line 4 and the ecology note, looked up once per monster shown
  if (t.mon != mon || t.ja != ja) {
    t.mon = mon;
    t.ja = ja;
    t.found = BattleDataTables::get_mon_setume(mon, ja, [&gl](int) { return gl.zukan_monster_dat_tbl[21]; }, t.like,
                                               t.place);
  }
  put(ja ? "捕獲属性　　：" : "Capture element: ", x + 26, y4, kWhite);
  put(ja ? "捕獲サイズ　：" : "Capture size: ", x + 240, y4, kWhite);
  if (human) {
    put(ja ? "－－－" : "---", x + 164, y4, kWhite);
    put(ja ? "－－－" : "---", x + 378, y4, kWhite);
    if (t.found != 0) {
      labelled(ja ? "好物　　　： " : "Likes:", t.like, x + 454, y3);
      labelled(ja ? "補足情報　： " : "Extra info:", t.place, x + 454, y4);
    } else {
      put(ja ? "好物　　　： －－－" : "Likes: －－－", x + 454, y3, kWhite);
      put(ja ? "補足情報　： －－－" : "Extra info: －－－", x + 454, y4, kWhite);
    }
  } else {
    put(kind_name(flags, ja), x + 164, y4, kWhite);
    put(size_name(d[1], ja), x + 378, y4, kWhite);
    if (t.found != 0) {
      labelled(ja ? "好物　　　： " : "Likes: ", t.like, x + 454, y3);
      labelled(ja ? "補足情報　： " : "Extra info: ", t.place, x + 454, y4);
    }
  }
  r.__setColor(gl, kWhite);
}
