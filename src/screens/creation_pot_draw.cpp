// The Creation Pot's drawing: the point box, the pot pages with their
// buttons and tabs, the confirmations, the creating sequence and results,
// the full message, the details page and the item lists.
#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include "core/core.h"
#include "core/game_system.h"
#include "core/saved_index.h"
#include "device/device.h"
#include "field/field_state.h"
#include "menu/menu.h"
#include "screens/creation_pot.h"
#include "party/party.h"
#include "render/render.h"
#include "script/script_state.h"
#include "tables/feature_tables.h"
#include "tables/item_tables.h"

namespace {

using FT = FeatureTables;
constexpr int32_t kWhite = 0xFFFFFF, kYellow = 0xFFFF00, kLightYellow = 0xFFF787, kCyan = 0x00FFFF;
constexpr int kPages = 3;
constexpr int kTicket = 536;
constexpr int kPageWidth = 960;  // a page's width; kPage is the page phase
constexpr int kTabX = 480, kTabY = 23, kTabW = 28, kTabStep = 36;

template <class T>
const T* at_or_null(const std::vector<T>& v, size_t i) {
  return i < v.size() ? &v[i] : nullptr;
}

}  // namespace

void CreationPot::dim(GameLib& gl) {
  (void)gl;
  g.render.fillRectRGB(0, 0, 960, 640, 0x7F000000u, 0, 0);
}

void CreationPot::point_box(GameLib& gl) {
  Render& r = g.render;
  r.window_draw(gl, 766, 0, 194, 62, 1, 4, 100);
  r.__setColor(gl, kWhite);
  if (cur_category(gl) == 2) {
    r.draw_ptn_sub(gl, 265, 792, 17, 100, 100, 0);
    r.draw_kazu_str_sub(gl, g.party.get_have_item_num(gl, kTicket, 0, 1), 1, 878, 21, 1, 8, 19);
    if (g.japan) r.drawString_sub(gl, "枚", 902, 21, 8);
  } else {
    r.draw_ptn_sub(gl, 264, 792, 20, 100, 100, 0);
    r.draw_kazu_str_sub(gl, g.core.sint_get(gl, gl.kakin_hensu, 0), 1, 902, 21, 1, 8, 19);
  }
}

void CreationPot::draw(GameLib& gl) {
  Render& r = g.render;
  const int step = gl.fs().selItm;
  if (step != kDetails && step != kLists && gl.menu_pos_add_x == 0) point_box(gl);
  if (step == kDetails) {
    details_draw(gl);
    return;
  }
  if (step == kLists) {
    lists_draw(gl);
    return;
  }
  if (step != kCreating && step != kFull && step != kDraw) pages_draw(gl);
  if ((step == kTicketAsk && gl.genFlg != 0 && gl.kakin_gatya_flg == 1) || step == kPointAsk) {
    if (gl.dialogFlg == 0) ask_draw(gl);
  }
  r.setFont(0, 24);
  if (step == kDraw || (step == kCreating && gl.genCnt == 0)) {
    r.__setColor(gl, kWhite);
    r.drawString_sub(gl, g.japan ? "生成中････" : "Creating･･･", 480, 47, 9);
  }
  if (step == kCreating || step == kDraw) creating_draw(gl);
  if (step == kFull) {
    dim(gl);
    r.window_draw(gl, 8, 205, 944, 230, 1, 5, 100);
    r.__setColor(gl, kWhite);
    r.drawString_sub(gl, g.japan ? "武器がいっぱいなので、これ以上生成釜に挑戦できません。"
                                 : "Weapons full: you can't try any more Creation Pots.",
                     480, 307, 9);
    r.draw_ptn_sub(gl, 204, 860, 355 + gl.sysTim / 4 - 5 * (gl.sysTim / 20), 100, 100, 0);
    g.device.sys_key_req(14, -g.core.screen_ofx, -g.core.screen_ofy, g.core.screen_width, g.core.screen_height, 1, 2);
  }
}

void CreationPot::page_draw(GameLib& gl, int page, int ofx) {
  Render& r = g.render;
  Menu& m = g.menu;
  const bool ja = g.japan;
  const bool ev = gl.ss().gatya_event_flg != 0;
  const int c = category(page);
  const bool keys_shown = gl.sys_save[sys::kPadCursorShown] != 0;
  const bool keys = gl.fs().selItm == kPage && gl.menu_pos_add_x == 0 && gl.dialogFlg == 0;
  r.draw_ptn_sub(gl, 391 + c, ofx + 120, 84, 100, 100, 0);
  for (int b = 0; b < 2; ++b) {
    const int x = ofx + 172, y = 390 + 120 * b;
    const bool lit = gl.selCurSubPos == b && keys_shown;
    if (c == 2) {
      m.draw_win_cur_area(gl, x, y, 616, 100, lit ? 0x4010 : 16, lit ? 4 : 0, 100, 0);
      r.__setColor(gl, lit ? kYellow : kWhite);
      r.drawString_sub(gl,
                       b == 0 ? (ja ? "生成チケット１枚で１回挑戦！" : "Try once, using 1 Creation Ticket!")
                              : (ja ? "生成チケット１０枚で１１回挑戦！" : "Try 11 times, using 10 Creation Tickets!"),
                       ofx + 480, b == 0 ? 428 : 548, 9);
    } else {
      const int ptn = c == 0 ? (b == 0 ? (ev ? 398 : 394) : 395) : (b == 0 ? (ev ? 398 : 396) : 397);
      const int alpha = ev && b == 1 ? 30 : lit ? r.icade_col_par_get() : 100;
      r.draw_ptn_sub2(gl, ptn, x, y, 100, 100, 0, alpha, 100, 0, 0, 0, 0, 0, 0);
    }
    if (keys && !(ev && b == 1)) g.device.sys_key_req(14 + b, x, y, 616, 100, 0, 0);
  }
}

void CreationPot::pages_draw(GameLib& gl) {
  Render& r = g.render;
  Menu& m = g.menu;
  const bool ja = g.japan;
  const bool ev = gl.ss().gatya_event_flg != 0;
  const bool keys_shown = gl.sys_save[sys::kPadCursorShown] != 0;
  const bool keys = gl.fs().selItm == kPage && gl.dialogFlg == 0;
  if (gl.menu_pos_add_x == 0) {
    r.setFont(0, 24);
    for (int u = 0; u < (ev ? 1 : 2); ++u) {
      const bool lit = u == gl.ss().selBtl && gl.selCurSubPos == 2 && keys_shown;
      r.window_draw(gl, 14 + 120 * u, 13, 116, 62, lit ? 0x4010 : 16, lit ? 4 : 0, 100);
      r.__setColor(gl, lit ? kYellow : kWhite);
      r.drawString_sub(gl, u == 0 ? (ja ? "説明" : "Details") : (ja ? "リスト" : "List"), 72 + 120 * u, 31, 9);
      if (keys) g.device.sys_key_req(16 + u, 14 + 120 * u, 13, 116, 62, 0, 0);
    }
  }
  const int sel = gl.menu_flick_jump_idx >= 0 ? gl.menu_flick_jump_idx : gl.itemIdxSta;
  m.page_window_draw(gl, kTabX, kTabY, kTabW, kTabStep, kPages, sel, gl.menu_flick_jump_idx >= 0 ? 0 : gl.menu_pos_add_x,
                     kPageWidth);
  m.drag_area_set(0, 0, 0, 960, 640, 0, 0, 1, 1, 960, 640, 0, 0);
  slide_draw(gl, kPages, false);
  if (!ev) arrows_draw(gl, 170, keys && gl.menu_pos_add_x == 0);
}

void CreationPot::slide_draw(GameLib& gl, int pages, bool lists) {
  Menu& m = g.menu;
  const int cur = std::clamp(gl.itemIdxSta, 0, pages - 1);
  const auto one = [&](int page, int ofx) {
    if (lists) list_page_draw(gl, page, ofx);
    else page_draw(gl, page, ofx);
  };
  if (gl.menu_pos_add_x == 0) {
    one(cur, 0);
    return;
  }
  const float z = m.page_slide_begin(gl);
  const int ofx = gl.menu_pos_add_x - g.core.screen_ofx;
  const int dir = gl.menu_pos_add_x > 0 ? -1 : 1;  // the neighbour on the side the page leaves
  const int other = gl.menu_flick_jump_idx >= 0 ? gl.menu_flick_jump_idx : ((cur + dir) % pages + pages) % pages;
  one(cur, ofx);
  one(std::clamp(other, 0, pages - 1), ofx + dir * kPageWidth);
  m.page_slide_end(gl, z);
}

void CreationPot::arrows_draw(GameLib& gl, int y, bool keys) {
  Render& r = g.render;
  const int t = gl.sysTim;
  r.draw_ptn_sub2(gl, 244, 10 + 4 * (t / 16) - t / 4, y, 100, 100, 0, 70, 100, 0, 0, 0, 0, 0, 0);
  r.draw_ptn_sub2(gl, 245, 900 + t / 4 - 4 * (t / 16), y, 100, 100, 0, 70, 100, 0, 0, 0, 0, 0, 0);
  if (!keys) return;
  g.device.sys_key_req(12, 10, y + 2, 50, 60, 0, 0);
  g.device.sys_key_req(13, 895, y + 2, 50, 60, 0, 0);
}

void CreationPot::ask_draw(GameLib& gl) {
  Render& r = g.render;
  const bool ja = g.japan;
  dim(gl);
  const std::string_view q[2] = {"", ""};
  const std::string_view ans[2] = {ja ? "キャンセル" : "Cancel", ja ? "挑戦する" : "Try"};
  g.menu.sel_window_draw_sub(gl, 8, 205, q, ans, {}, 2, gl.selEqu, 14, 1, 1, 0);
  const int c = cur_category(gl);
  const bool eleven = gl.gatya_renzoku_flg != 0;
  r.setFont(0, 24);
  if (c == 2) {
    r.__setColor(gl, kWhite);
    r.drawString_sub(gl, ja ? "生成チケットを消費して挑戦しますか？" : "Try, using Creation Ticket(s)?", 480, 227, 9);
    r.__setColor(gl, kYellow);
    r.drawString_sub(gl, ja ? "（挑戦するを選択するとチケットを消費します。）" : "(If you select 'Try', ticket(s) will be used.)",
                     480, 259, 9);
    return;
  }
  r.__setColor(gl, kWhite);
  if (gl.ss().gatya_event_flg != 0) {
    r.drawString_sub(gl, ja ? "挑戦しますか？" : "Do you want to try?", 480, 243, 9);
    return;
  }
  const std::string n = r.get_str_large_num(gl, price(gl, c, eleven), 1);
  scratch_ = eleven ? fill(ja ? "{0}ＭＲＰを消費して{1}回挑戦しますか？" : "Try {1} times, using {0} MRP?", n,
                           r.get_str_large_num(gl, 11, 1))
                    : fill(ja ? "{0}ＭＲＰを消費して１回挑戦しますか？" : "Try once, using {0} MRP?", n);
  r.drawString_sub(gl, scratch_, 480, 227, 9);
  r.__setColor(gl, kYellow);
  r.drawString_sub(gl, ja ? "（挑戦するを選択するとＭＲＰを消費します。）" : "If you select 'Try', MRP will be used.", 480, 259,
                   9);
}

void CreationPot::rarity_heading(std::string& out, std::string_view name) {
  while (!name.empty() && name.back() == ' ') name.remove_suffix(1);
  out.assign("【").append(name).append("】");
}

void CreationPot::creating_draw(GameLib& gl) {
  Render& r = g.render;
  Party& p = g.party;
  const bool ja = g.japan;
  const int c = cur_category(gl);
  const bool keys_shown = gl.sys_save[sys::kPadCursorShown] != 0;
  const int level = std::clamp(display_level(c, gl.gatya_rare), 0, 4);
  if (gl.fs().selItm == kCreating && gl.genCnt == 1) {
    dim(gl);
    r.window_draw(gl, 8, 205, 944, 230, 1, 5, 100);
    r.setFont(0, 24);
    r.__setColor(gl, kYellow);
    const auto& names = ja ? FT::gatya_rare_str_tbl : FT::e_gatya_rare_str_tbl;
    rarity_heading(scratch_, names[static_cast<size_t>(level)]);
    r.drawString_sub(gl, scratch_, 480, 227, 9);
    r.draw_ptn_sub(gl, 362 + level, 49, 281, 100, 100, 0);
    r.__setColor(gl, kWhite);
    if (c == 1) {
      const int n = line_count_;
      for (int i = 0; i < n; ++i) r.drawString_sub(gl, lines_[static_cast<size_t>(i)], 480, 295 + 32 * i - 16 * n, 9);
      r.drawString_sub(gl, ja ? "を手に入れました！" : " gained!", 480, 327, 9);
    } else if (line_count_ > 0) {
      r.drawString_sub(gl, lines_[0], 480, 279, 9);
      int w = 0, inst = -1;
      if (p.wep_list_entry(gl, gl.selUse, w, inst)) {
        const int slots = p.get_wep_slot_num(gl, inst);
        if (slots > 0) g.menu.wep_option_draw(gl, 540 - 60 * slots, 316, inst, 3);
        r.window_draw(gl, 6, 123, 948, 74, 4, 1, 100);
        r.setFont(0, 22);
        r.__setColor(gl, kWhite);
        const auto& desc = ja ? ItemTables::item_setumei_tbl : ItemTables::e_item_setumei_tbl;
        for (int k = 0; k < 2; ++k) {
          const size_t e = static_cast<size_t>(2 * w + k);
          if (e < desc.size()) r.drawString_sub(gl, r.get_quest_setumei_chg(gl, std::string(desc[e])), 480, 132 + 32 * k, 9);
        }
      }
    }
    r.draw_ptn_sub(gl, 204, 860, 355 + gl.sysTim / 4 - 5 * (gl.sysTim / 20), 100, 100, 0);
    g.device.sys_key_req(14, -g.core.screen_ofx, -g.core.screen_ofy, g.core.screen_width, g.core.screen_height, 1, 2);
  } else if (gl.fs().selItm == kCreating && gl.genCnt >= 2) {
    if (gl.dialogFlg == 0) {
      dim(gl);
      const std::string_view q[2] = {"", ""};
      const std::string_view ans[2] = {ja ? "キャンセル" : "Cancel", ja ? "挑戦する" : "Try"};
      g.menu.sel_window_draw_sub(gl, 8, 205, q, ans, {}, 2, gl.selPos, 14, 1, 1, 0);
      r.setFont(0, 24);
      r.__setColor(gl, kWhite);
      r.drawString_sub(gl, ja ? "続けて、挑戦しますか？" : "Do you want to continue?", 480, 227, 9);
      const bool eleven = gl.gatya_renzoku_flg != 0;
      if (c == 2) {
        scratch_ = eleven ? fill(ja ? "生成チケット{0}枚消費" : "(Use {0} Creation Ticket(s).)",
                                 r.get_str_large_num(gl, FT::gatya_10_price_tbl[0], 1))
                          : std::string(ja ? "生成チケット１枚消費" : "(Use 1 Creation Ticket.)");
      } else {
        scratch_ = fill(ja ? "{0}ＭＲＰ消費" : "(Use {0} MRP.)", r.get_str_large_num(gl, price(gl, c, eleven), 1));
      }
      r.__setColor(gl, kLightYellow);
      r.drawString_sub(gl, scratch_, 480, 259, 9);
    }
  } else if (gl.fs().selItm == kCreating) {
    if (gl.gatya_skip_flg != 0) {
      gl.not_flip_cnt = 1;
    } else {
      const bool lit = keys_shown;
      g.menu.draw_win_cur_area(gl, 750, 480, 200, 70, lit ? 0x4010 : 16, lit ? 4 : 0, 100, 18);
      r.__setColor(gl, lit ? kYellow : kWhite);
      r.drawString_sub(gl, ja ? "スキップ" : "Skip", 850, 502, 9);
    }
  }
  r.draw_2d_req_draw_sub(gl, 2);
}

void CreationPot::details_draw(GameLib& gl) {
  Render& r = g.render;
  const bool ja = g.japan;
  const int c = cur_category(gl);
  std::span<const std::string_view> lines;
  if (c == 0) lines = ja ? std::span<const std::string_view>(FT::gatya_help) : std::span<const std::string_view>(FT::e_gatya_help);
  else if (c == 1)
    lines = ja ? std::span<const std::string_view>(FT::gatya_ace_help) : std::span<const std::string_view>(FT::e_gatya_ace_help);
  else
    lines = ja ? std::span<const std::string_view>(FT::gatya_free_help)
               : std::span<const std::string_view>(FT::e_gatya_free_help);
  r.setFont(0, 22);
  r.__setColor(gl, kWhite);
  for (size_t i = 0; i < lines.size(); ++i) r.drawString_sub(gl, lines[i], 480, 76 + 30 * static_cast<int>(i), 9);
  if (gl.ss().gatya_event_flg != 0) {
    r.__setColor(gl, kYellow);
    r.drawString_sub(gl, ja ? "初回サービスの【武器生成】ではレアのアイテムしか当たりません。"
                            : "The first time you try 'Weapon Creation', you will only gain rare items.",
                     480, c == 0 ? 496 : 376, 9);
  }
  r.__setColor(gl, kWhite);
}

void CreationPot::lists_draw(GameLib& gl) {
  Render& r = g.render;
  Menu& m = g.menu;
  const int pages = std::max<int>(gl.mnuMax, 1);
  const int sel = gl.menu_flick_jump_idx >= 0 ? gl.menu_flick_jump_idx : gl.itemIdxSta;
  m.page_window_draw(gl, kTabX, kTabY, kTabW, kTabStep, pages, sel, gl.menu_flick_jump_idx >= 0 ? 0 : gl.menu_pos_add_x,
                     kPageWidth);
  r.window_draw(gl, 6, 64, 948, 570, 4, 1, 100);
  m.drag_area_set(0, 0, 0, 960, 640, 0, 0, 1, 1, 960, 640, 0, 0);
  slide_draw(gl, pages, true);
  if (pages >= 2) arrows_draw(gl, 288, true);
  r.set_font_type2(24);
  r.__setColor(gl, kWhite);
}

void CreationPot::list_page_draw(GameLib& gl, int page, int d) {
  Render& r = g.render;
  const bool ja = g.japan;
  const int V = d + 480, e = 0;
  const int c = category(gl.selEqu);
  const auto rank = static_cast<size_t>(std::max(gl.selOpt, 0));
  const auto& rare_names = ja ? FT::gatya_rare_str_tbl : FT::e_gatya_rare_str_tbl;
  const auto rare_name = [&](int g_) {
    const int k = std::clamp(c == 1 ? static_cast<int>(rank) + g_ : c == 0 ? g_ + 1 : g_, 0, 4);
    return std::string(rare_names[static_cast<size_t>(k)]);
  };
  const auto pct = [&](size_t table, size_t g_) -> int {
    const auto* t = at_or_null(FT::gatya_rare_tbl, table);
    const auto* row = t ? at_or_null(*t, rank) : nullptr;
    return row && g_ < row->size() ? (*row)[g_] : 0;
  };
  const auto header = [&](const std::string& s, int y) {
    r.set_font_type2(24);
    r.__setColor(gl, kYellow);
    r.drawString_sub(gl, s, V, y, 9);
  };
  const auto entry = [&](std::string_view s, int x, int y, int32_t col = kWhite) {
    r.set_font_type2(18);
    r.__setColor(gl, col);
    r.drawString_sub(gl, s, x, y, 8);
  };
  const auto num = [&](int n) { return r.get_str_large_num(gl, n, 1); };
  if (c == 1 || page == 0) {
    header(c == 1 ? (ja ? "出現する防具" : "Appearing armor") : (ja ? "出現する武器" : "Appearing weapons "), e + 74);
    int y = e + 100;
    int rec = 0;
    for (int g_ = 0; g_ < 4; ++g_) {
      const int count = gl.shop_price_list[static_cast<size_t>(g_)];
      const int table = c == 1 ? 3 : 0;
      if (count <= 0) {
        if (c == 1) {
          // a hidden group's records still take their places in the list
          const auto* t = at_or_null(FT::gatya_seed_item_tbl, rank);
          const auto* grp = t ? at_or_null(*t, static_cast<size_t>(g_)) : nullptr;
          if (grp) rec += static_cast<int>(grp->size());
        }
        continue;
      }
      header(rare_name(g_) + (ja ? (c == 1 ? "の出現確率【" : "出現確率【")
                                 : (c == 1 ? "appearance probability:【" : "appearance probability: 【")) +
                 num(pct(static_cast<size_t>(table), static_cast<size_t>(g_))) + (ja ? "％】" : "%】"),
             y);
      y += 28;
      for (int k = 0; k < count; ++k) {
        const int id = c == 1 ? gl.have_item_list[static_cast<size_t>(7 * (rec + k))]
                              : gl.have_item_list[static_cast<size_t>(20 * g_ + k)];
        if (k > 0 && k % 4 == 0) y += 28;
        entry(ItemTables::item_name(id, ja), d + 80 + 205 * (k % 4), y);
      }
      if (c == 1) rec += count;
      y += 28;
    }
    return;
  }
  if (page == 1) {
    header(ja ? "付与される効果" : "Applied effects", e + 76);
    const auto* groups = at_or_null(FT::gatya_op_tbl, rank);
    int y = e + 102;
    bool cyan = false;
    const auto& names = ja ? ItemTables::add_para_name : ItemTables::e_add_para_name;
    for (size_t z = 0; groups && z < groups->size(); ++z) {
      header((ja ? "付与確率【" : "Apply probability: 【") + num(pct(1, z)) + (ja ? "％】" : "%】"), y);
      y += 29;
      const auto& kinds = (*groups)[z];
      for (size_t k = 0; k < kinds.size(); ++k) {
        if (k > 0 && k % 3 == 0) y += 29;
        const int kind = kinds[k];
        const bool blue = kind >= 9 && kind <= 11;
        cyan = cyan || blue;
        const size_t at = static_cast<size_t>(std::max(kind - 1, 0));
        if (at < names.size()) entry(names[at], d + 280 + 200 * static_cast<int>(k % 3), y, blue ? kCyan : kWhite);
      }
      y += 29;
    }
    if (cyan) {
      r.set_font_type2(24);
      r.__setColor(gl, kCyan);
      r.drawString_sub(gl, ja ? "青文字の項目は、生成釜だけで付与される効果です。"
                              : "Items in blue are applied effects only available from Creation Pots.",
                       V, e + 516, 9);
    }
    return;
  }
  // Page 2: strength, sub-slot count and sub-slot level by rarity.
  const auto* atk = at_or_null(FT::gatya_atk_tbl, rank);
  const auto* opn = at_or_null(FT::gatya_op_num_tbl, rank);
  const auto* lvl = at_or_null(FT::gatya_op_lv_tbl, rank);
  const auto col_header = [&](const char* lj, const char* le, const char* rj, const char* re, int y) {
    r.set_font_type2(24);
    r.__setColor(gl, kYellow);
    r.drawString_sub(gl, ja ? lj : le, d + 350, y, 9);
    r.drawString_sub(gl, ja ? rj : re, d + 610, y, 9);
  };
  const auto cell = [&](const std::string& s, int x, int y) {
    r.set_font_type2(18);
    r.__setColor(gl, kWhite);
    r.drawString_sub(gl, s, x, y, 9);
  };
  col_header("付与される強さ", "Applied strength", "付与されるレア度", "Apply rarity", e + 96);
  for (size_t g_ = 0; atk && g_ < atk->size() && g_ < 4; ++g_) {
    cell(fill(ja ? "＋{0}" : "+{0}", num((*atk)[g_])), d + 350, e + 125 + 29 * static_cast<int>(g_));
    cell(rare_name(static_cast<int>(g_)), d + 610, e + 125 + 29 * static_cast<int>(g_));
  }
  col_header("付与サブスロットの数", "Number of applied sub-slots", "付与されるレア度", "Apply rarity", e + 270);
  for (size_t g_ = 0; opn && g_ < opn->size() && g_ < 4; ++g_) {
    cell(num((*opn)[g_]), d + 350, e + 299 + 29 * static_cast<int>(g_));
    cell(rare_name(static_cast<int>(g_)), d + 610, e + 299 + 29 * static_cast<int>(g_));
  }
  col_header("付与サブスロットのレベル", "Applied sub-slot level", "付与確率", "Probability ", e + 444);
  for (size_t k = 0; lvl && k < lvl->size() && k < 5; ++k) {
    const int p = pct(2, k);
    if (p <= 0) continue;  // a level that never comes leaves its row empty
    const int y = e + 473 + 29 * static_cast<int>(k);
    cell(num(p) + (ja ? "％" : "%"), d + 610, y);
    cell(num((*lvl)[k]), d + 350, y);
  }
}
