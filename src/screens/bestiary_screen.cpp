/*
 * Builds the bestiary's rows once on opening, then turns input into a cursor row and a first shown
 * row, and draws the list, sheet, model and buttons from them. A cursor move frees the old model
 * and starts a countdown in genCnt; the new model is read when it reaches zero. The field selGrp
 * tells whether the list (0) or the buttons (1) have the focus, and selAsk names the button.
 * Choosing the location sets zukan_jump_flg, which stays nonzero while the map is up, and the map
 * screen draws itself through the list's draw().
 */
#include "field/field.h"
#include "screens/bestiary_screen.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "battle/battle.h"
#include "core/core.h"
#include "core/game_system.h"
#include "core/driver_work.h"
#include "core/hooks.h"
#include "core/saved_index.h"
#include "device/device.h"
#include "device/key_word.h"
#include "field/field_state.h"
#include "menu/menu.h"
#include "menu/model_preview.h"
#include "party/party.h"
#include "render/render.h"
#include "tables/monster_model_names.h"
#include "tables/tables.h"

namespace {

using K = KeyWord;
constexpr int64_t key_bit(int key) { return int64_t{1} << key; }
constexpr int64_t kHeldBlocksTaps = 0x4C9;
constexpr int kSeCursor = 22, kSeDecide = 23;
constexpr int kButtonKey = 20;  // touch keys 20..22: the three buttons
constexpr int kPreviewIndex = 0, kObjBase = 9, kTexBase = 108;
// The pitch of 74 is the row height of 66 plus a gap of 8.
constexpr int kListX = 534, kListY = 122, kRowW = 320, kRowH = 66, kRowPitch = 74;
constexpr int kBarX = 892, kBarY = 198, kBarH = 324, kBarStart = 228, kBarTravel = 264;
constexpr int kMapSheet = 1;
constexpr int32_t kWhite = 0xFFFFFF, kYellow = 0xFFFF00, kGrey = 0x949494, kTrapRed = 0xE01010;

constexpr size_t at(int i) { return static_cast<size_t>(i); }

}  // namespace

// ---------------------------------------------------------------- preview models

void Menu::zukan_mon_img_get(GameLib& gl, int w, int idx, float sx, float sy, float sz) {
  (void)gl;
  Render& r = g.render;
  // The low byte of w is the model number and the next byte the texture variant: 0x0205 gives
  // model 5, variant 2. A negative w loads nothing.
  const int n = w < 0 ? -1 : (w & 0xFF), c = (w >> 8) & 0xFF;
  if (n < 0) return;
  const int slot = idx + kObjBase;
  r.fbx_data_read(slot, MonsterModelNames::model(n));
  // Boss models wear no picture of their own.
  if (n < MonsterModelNames::kBossFirst) r.makeTexture_png_sub(slot, idx + kTexBase, MonsterModelNames::texture(n, c), 0, 1, 1);
  // The slot can be empty after the read, so the scale is applied only to an existing object.
  if (r.cobj(slot)) r.M_postScale(slot, sx, sy, sz);
}

// Takes the same idx as zukan_mon_img_get and frees the same slots: idx 0 is model slot 9 and
// texture slot 108.
void Menu::zukan_mon_img_del(GameLib& gl, int idx) {
  (void)gl;
  Render& r = g.render;
  r.deleteModelObjectRec(idx + kObjBase);
  r.deleteTexRec(idx + kTexBase);
  r.keep_read_tex_name_reset();
  g.gsys.res_unload_req_flg = 1;
}

// ---------------------------------------------------------------- opening

int BestiaryScreen::first_row(int cur, int n) { return std::max(0, cur + kRows < n ? cur : n - kRows); }

// Headings and hidden rows are both stored as negative values, so one sign test covers them; a row
// outside the list also gives -1.
int BestiaryScreen::row_monster(int row) const {
  if (row < 0 || row >= rows_max_) return -1;
  const int v = rows_[at(row)];
  return v >= 0 ? v : -1;
}

void BestiaryScreen::enter(GameLib& gl) {
  Core& c = g.core;
  Party& p = g.party;
  open_ = true;
  rows_max_ = 0;
  gl.genCnt = 0;
  gl.selAsk = 0;
  idx_ = 0;
  sta_ = 0;
  gl.selGrp = 0;
  // No monster's work counts as loaded until preview_request() writes its number here.
  gl.zukan_monster_group_tbl[0] = -1;
  g.menu.zukan_atama_init(gl);
  const auto order = BattleDataTables::zukan_order(g.japan);
  const auto& names = g.japan ? BattleDataTables::monster_name_tbl : BattleDataTables::e_monster_name_tbl;
  const int cap = static_cast<int>(rows_.size());
  // Starts with empty names, so headings and hidden rows keep an empty one and names_ stays in
  // step with rows_.
  names_.assign(std::min<size_t>(order.size(), rows_.size()), std::string_view{});
  for (int16_t e : order) {
    if (rows_max_ >= cap) break;
    const int i = rows_max_++;
    int16_t row = e;
    int badge = 0;
    if (e >= 0) {
      // Each monster owns two neighbouring bits: 2 * e for met and 2 * e + 1 for entry read.
      // Monster 7 uses bits 14 and 15. The badge is set for one that is met but not yet read.
      const bool met = Party::bestiary_monster(e) &&
                       c.byte_bit_get(gl, gl.scr_flg, flg::kBestiaryBits, flg::kBestiaryBytes, 2 * e) != 0;
      if (met) {
        badge = c.byte_bit_get(gl, gl.scr_flg, flg::kBestiaryBits, flg::kBestiaryBytes, 2 * e + 1) == 0 ? 1 : 0;
      } else if (p.monster_zukan_info(gl, e) == 0) {
        row = -1;  // a hidden entry
      }
      if (row >= 0 && e < static_cast<int>(names.size())) {
        gl.menu_one_page_data[at(i)] = std::string(names[at(e)]);
        names_[at(i)] = names[at(e)];
      }
    }
    rows_[at(i)] = row;
    // shop_price_list serves here as the badge column, and new_search() looks for its 1s.
    gl.shop_price_list[at(i)] = badge;
  }
  const int n = rows_max_;
  // The kept row may come from the other language's longer order (or a
  // damaged save): it stays within this list.
  const int kept = gl.scr_hensu[hensu::kBestiaryCursor];
  idx_ = n > 0 ? std::clamp(kept, 0, n - 1) : 0;
  // With 20 rows, a kept cursor of 5 is shown at the top, while 17 gives first row 14 so that the
  // page stays full. A list shorter than a page starts at 0.
  sta_ = first_row(idx_, n);
  // Passing false leaves the entry unread: opening the list on a monster does not count as moving
  // to it.
  if (row_monster(idx_) >= 0) preview_request(gl, false);
  g.menu.drag_button_init(0, 1, 373, 61, n, kRows, 1, sta_);
  gl.sub_cock_draw_cancel_flg = 1;
  const PreviewCamera cam = preview_camera();
  cam_ = cam.pos;
  rot_ = cam.rot;
  fov_ = cam.fov;
  Render& r = g.render;
  r._cam = cam_;
  r._rot = rot_;
  r.field_of_view = fov_;
}

// The row under the cursor is a monster: its work is loaded and its model
// waits a few frames; a cursor that moved there reads the entry.
void BestiaryScreen::preview_request(GameLib& gl, bool moved) {
  // On a heading or hidden row the countdown is cancelled, so a model requested for an earlier row
  // is not loaded late.
  const int mon = row_monster(idx_);
  if (mon < 0) {
    gl.genCnt = 0;
    return;
  }
  gl.zukan_monster_group_tbl[0] = static_cast<int16_t>(mon);
  g.battle.monster_set(gl, mon | 0x8000, 0);
  // Each move restarts the count, so quick scrolling loads no model for the rows passed over. A
  // request made in frame() is counted down once in that same frame, and the load comes four
  // frames later.
  gl.genCnt = kPreviewFrames;
  if (moved && Party::bestiary_monster(mon))
    g.core.byte_bit_set(gl, gl.scr_flg, flg::kBestiaryBits, flg::kBestiaryBytes, 2 * mon + 1, 1);
}

void BestiaryScreen::preview_load(GameLib& gl) { g.render._cam = monster_preview_load(g, gl, kPreviewIndex); }

bool BestiaryScreen::location_ok(GameLib& gl) const {
  // Column 5 belongs to whichever monster was loaded last, so that monster must be the cursor's.
  // The first test is needed as well: before any load the table holds -1, which would equal the -1
  // of a heading.
  return row_monster(idx_) >= 0 && gl.zukan_monster_group_tbl[0] == row_monster(idx_) &&
         gl.zukan_monster_dat_tbl[5] != -1;
}

// ------------------------------------------------------------------ input

void BestiaryScreen::frame(GameLib& gl) {
  Menu& m = g.menu;
  Device& d = g.device;
  // Input and the model countdown both stand still during a transition, including the frame in
  // which its end is noticed.
  if (gl.efe_draw_flg != 0) {
    if ((gl.efe_draw_flg & Transitions::kEnded) != 0) gl.efe_draw_flg = 0;
    return;
  }
  const int n = rows_max_;
  const int64_t trg = gl.joyTrg;
  bool chosen = false;
  if ((gl.joyCnt & kHeldBlocksTaps) == 0)
    for (int b = 0; b < 3; ++b)
      if ((trg & key_bit(kButtonKey + b)) != 0) {
        // A tap sets the button but leaves selGrp alone, so the list keeps the focus.
        gl.selAsk = b;
        chosen = true;
        break;
      }
  const int old = idx_;
  const bool bar_held = (gl.joy & K::_KEY_DIR_ANA_ALL3) != 0;
  if (bar_held && m.drag_button_stat_chk(0) == 0) {
    const int p = m.get_analog_item_bar_cur_pos(gl, 0, kBarStart, kBarTravel);
    // Dragging the bar keeps the cursor at the same place on the page: cursor 8 with first row 5
    // becomes 13 when the first row moves to 10. The inner max keeps the clamp's bounds in order
    // for an empty list.
    const int dist = idx_ - sta_;
    sta_ = MenuInput::analog_item_start_idx_move(p, kBarTravel, n, kRows, 1, kRowPitch);
    idx_ = std::clamp(sta_ + dist, 0, std::max(n - 1, 0));
    m.drag_button_idx_chk(0, sta_);
  } else {
    idx_ = m.item_list_ctrl_on(gl, idx_, sta_, 0, 0, 0);
    // The complement binds before the OR, so the select bit is cleared only if it was not in trg
    // before item_list_ctrl_on ran. A real press survives.
    gl.joyTrg &= ~K::_KEY_DIR_SELECT | trg;  // a row tap only moves the cursor
  }
  const int64_t cnt = gl.joyCnt;
  // The arrow keys act only if neither a tap nor the bar moved the cursor in this frame. Left and
  // right are excluded because they change the focus below.
  if (idx_ == old && m.drag_button_stat_chk(0) == 0 && gl.selGrp == 0 &&
      (gl.joy & (K::_KEY_DIR_LEFT | K::_KEY_DIR_RIGHT)) == 0 && (cnt & (K::_KEY_DIR_LEFT | K::_KEY_DIR_RIGHT)) == 0 &&
      n > 0) {
    m.item_csr_ctrl_on(gl, idx_, sta_, kRows, n, 1);
    m.drag_button_idx_chk(0, sta_);
  }
  if (m.drag_button_stat_chk(0) != 0) {
    gl.genCnt = 0;  // no model loads while the list slides
  } else if (idx_ != old) {
    // The old model goes first, since the next one is read into the same slot. A button chosen in
    // the same frame as a cursor move is dropped.
    m.zukan_mon_img_del(gl, kPreviewIndex);
    preview_request(gl, true);
  } else if (chosen || (gl.selGrp == 1 && (trg & K::_KEY_DIR_SELECT) != 0)) {
    act(gl);
  } else if (gl.selGrp == 1) {
    // List and buttons form a ring: going right leads from the list to buttons 0, 1 and 2 and back
    // to the list, and going left runs the other way.
    if ((cnt & K::_KEY_DIR_LEFT) != 0) {
      if (gl.selAsk == kNewSearch) gl.selGrp = 0;
      else --gl.selAsk;
      d.snd_req_sub(kSeCursor, 1);
    } else if ((cnt & K::_KEY_DIR_RIGHT) != 0) {
      if (gl.selAsk == kLocation) gl.selGrp = 0;
      else ++gl.selAsk;
      d.snd_req_sub(kSeCursor, 1);
    }
  } else if ((cnt & K::_KEY_DIR_LEFT) != 0) {
    gl.selGrp = 1;
    gl.selAsk = kLocation;
    d.snd_req_sub(kSeCursor, 1);
  } else if ((cnt & K::_KEY_DIR_RIGHT) != 0) {
    gl.selGrp = 1;
    gl.selAsk = kNewSearch;
    d.snd_req_sub(kSeCursor, 1);
  }
  if (gl.genCnt > 0 && --gl.genCnt == 0) preview_load(gl);
}

void BestiaryScreen::act(GameLib& gl) {
  switch (gl.selAsk) {
    case kNewSearch: new_search(gl); break;
    case kCueSearch: cue_search(gl); break;
    default: location(gl); break;
  }
}

void BestiaryScreen::new_search(GameLib& gl) {
  g.device.snd_req_sub(kSeDecide, 1);
  const int n = rows_max_;
  int found = -1;
  // Searches from the row after the cursor to the end, then from the top to the row before it. The
  // cursor's own row is left out, and with no hit only the sound has played.
  for (int i = idx_ + 1; i < n && found < 0; ++i)
    if (gl.shop_price_list[at(i)] == 1) found = i;
  for (int i = 0; i < idx_ && found < 0; ++i)
    if (gl.shop_price_list[at(i)] == 1) found = i;
  if (found < 0) return;
  idx_ = found;
  // Keeps the last page full: with 20 rows, a hit on 16 shows from row 14.
  sta_ = found + kRows > n ? std::max(0, n - kRows) : found;
  g.menu.drag_button_idx_chk(0, sta_);
  gl.not_flip_cnt = 1;
  g.menu.zukan_mon_img_del(gl, kPreviewIndex);
  // The next frame() takes the new row as its old one and sees no move, so the preview has to be
  // requested here.
  preview_request(gl, true);
}

void BestiaryScreen::cue_search(GameLib& gl) {
  g.device.snd_req_sub(kSeDecide, 1);
  g.menu.zukan_mon_img_del(gl, kPreviewIndex);
  gl.genCnt = 0;
  const auto& heads = gl.mon_zukan_atama_tbl;
  if (heads.empty()) return;
  // The first heading is the default, which wraps the search round from the last one. Taking the
  // first larger entry finds the nearest heading only if the table is in ascending order.
  int pos = heads[0];
  for (int16_t h : heads)
    if (h > idx_) {
      pos = h;
      break;
    }
  const int n = rows_max_;
  if (pos >= n) return;
  idx_ = pos;
  sta_ = pos + kRows > n ? std::max(0, n - kRows) : pos;
  g.menu.drag_button_idx_chk(0, sta_);
  gl.not_flip_cnt = 1;
}

void BestiaryScreen::location(GameLib& gl) {
  if (!location_ok(gl)) return;  // a heading, a hidden row or no known point
  const int h = gl.zukan_monster_dat_tbl[5];
  const auto& pts = BattleDataTables::seisoku_point_tbl;
  if (h < 0 || h >= static_cast<int>(pts.size())) return;
  g.device.snd_req_sub(kSeDecide, 1);
  gl.fs().zukan_map_new_flg = 1;
  // The added 1 keeps the flag nonzero even for a column value of 0, because draw() reads zero as
  // no map.
  gl.zukan_jump_flg = 1 + pts[at(h)][2];
  gl.genFlg = 0;
  g.menu.menu_zukan_map_init(gl);
}

void BestiaryScreen::leave(GameLib& gl) {
  // During a transition the close is refused and the screen stays open.
  if (gl.efe_draw_flg != 0) {
    gl.menu_ret_snd_cancel_flg = 1;
    return;
  }
  gl.genCnt = 0;
  gl.sftKeyChg2 = 0;
  gl.sub_cock_draw_cancel_flg = 0;
  Menu& m = g.menu;
  m.zukan_mon_img_del(gl, kPreviewIndex);
  m.main_menu_cursor(gl);
  // Saved as a row number, not a monster, which is why enter() clamps it to the list it builds.
  gl.scr_hensu[hensu::kBestiaryCursor] = static_cast<int16_t>(idx_);
  open_ = false;
  m.kill_menu();
}

// ---------------------------------------------------------------- drawing

void BestiaryScreen::draw(GameLib& gl) {
  Render& r = g.render;
  Menu& m = g.menu;
  const bool ja = g.japan;
  const bool map_open = gl.zukan_jump_flg != 0;
  const int mon = row_monster(idx_);
  // Without a row the value is -3, which hides the number and the sheet below. A hidden row,
  // stored as -1, still shows its number.
  const int row = idx_ >= 0 && idx_ < rows_max_ ? rows_[at(idx_)] : -3;
  m.draw_menu_back(gl);
  // The list first: its clipped layer is flushed before the rest is drawn.
  r.set_font_type2(24);
  draw_rows(gl);
  if (mon >= 0) {
    const int level = g.party.monster_zukan_info(gl, mon);
    // Zero means that no load is pending, not that a model exists, hence the null test. Only level
    // 2 shows the model or the loading text.
    if (gl.genCnt == 0) {
      plat::SceneObject* o = r.cobj(kObjBase + kPreviewIndex);
      if (level == 2 && o != nullptr) draw_monster_preview(r, o, r._cam);
    } else if (level == 2) {
      r.set_font_type2(24);
      r.__setColor(gl, kWhite);
      gl.shadow_col = 0;
      r.drawString_sub(gl, "Now Loading...", 280, 320, 9);
    }
  }
  r.window_draw(gl, 10, 18, 938, 96, 4, 1, 100);
  if (row > -3) {
    r.set_font_type2(18);
    r.__setColor(gl, kWhite);
    gl.shadow_col = -1;
    r.drawString_sub(gl, ja ? "Ｎｏ．" : "No. ", 38, 26, 0);
    r.draw_kazu_str_sub(gl, m.zukan_no_get(gl, idx_), 3, 110, 26, 0, 0, 13);
    if (mon >= 0 && Party::monster_trap_only_chk(gl, mon) != 0) {
      r.set_font_type2(16);
      r.__setColor(gl, kTrapRed);
      r.drawString_sub(gl, ja ? "【罠】" : "【Trap】", 117, 27, 0);
    }
    const int shown = mon >= 0 ? mon : -1;
    const bool met = mon >= 0 && g.core.byte_bit_get(gl, gl.scr_flg, flg::kBestiaryBits, flg::kBestiaryBytes, 2 * mon) != 0;
    m.zukan_emy_status_draw(gl, shown, 10, 18, met ? 99 : 1);
    // The sheet loads the work of the shown monster, which is the cursor's.
  }
  r.set_font_type2(24);
  draw_buttons(gl, map_open);
  // 370 is five pitches of 74, so 20 rows give 1480 - 370 = 1110. Counting at least five rows
  // keeps the value from going negative.
  m.draw_item_bar_analog(gl, kBarX, kBarY, kBarH, std::max<int>(rows_max_, 5) * kRowPitch - 370, kRowPitch,
                         sta_ * kRowPitch);
  // Drawn last so that the map covers the list and its buttons.
  if (map_open) g.field.world_map_show(gl);
}

void BestiaryScreen::draw_rows(GameLib& gl) {
  Menu& m = g.menu;
  const int n = rows_max_;
  // The drag area repeats the list's x, width, row size and pitch; change them together, or
  // touches will not match the rows drawn.
  g.device.drag_area_set_sub(0, kListX, 72, kRowW, 544, kListX, 72, kRowW, 544, 0, 50, kRows, 1, kRowW, kRowH, 0,
                             kRowPitch);
  // Row kind 9: headings, hidden rows and names with their NEW badges.
  m.item_list_draw(gl, kListX, kListY, kRowW, kRowH, 0, kRowPitch, rows_.data(), names_, sta_,
                   kRows, n, 1, idx_, gl.selGrp == 0 ? 0 : -2, 9, -1);
}

void BestiaryScreen::draw_buttons(GameLib& gl, bool map_open) {
  Render& r = g.render;
  Menu& m = g.menu;
  const bool ja = g.japan;
  const bool cursor_shown = gl.sys_save[sys::kPadCursorShown] != 0;
  const std::string_view labels[3] = {ja ? "ＮＥＷ検索" : "New search", ja ? "頭出し検索" : "Cue search",
                                      ja ? "出現場所" : "Location(s)"};
  r.set_font_type2(24);
  gl.shadow_col = 0;
  for (int i = 0; i < 3; ++i) {
    const int cx = 96 + 170 * i;
    // The highlight also depends on the pad cursor setting, though selGrp and selAsk keep their
    // values without it.
    const bool sel = gl.selGrp == 1 && gl.selAsk == i && cursor_shown;
    const int mode = sel ? (map_open ? 8 : 0x4008) : 8;
    // While the map is open the buttons are passed key 0 instead of 20 to 22, the keys that
    // frame() reads.
    m.draw_win_cur_area(gl, cx - 82, 542, 164, 66, mode, sel ? 4 : 0, 100, map_open ? 0 : kButtonKey + i);
    // This is the test on which location() returns at once, so a grey button does nothing when
    // chosen.
    if (i == kLocation && !location_ok(gl)) r.setColor(kGrey >> 16, (kGrey >> 8) & 0xFF, kGrey & 0xFF, 127);
    else r.__setColor(gl, sel ? kYellow : kWhite);
    gl.shadow_col = 0;
    r.drawString_sub(gl, labels[i], cx, 559, 9);
  }
  r.__setColor(gl, kWhite);
}

// ---------------------------------------------------------------- the appearance map

void BestiaryMapScreen::enter(GameLib& gl) {
  g.field.world_map_show_init(gl);
  gl.genFlg = 0;
  gl.selOpt = 0;
  // The list's draw() tests this same counter, so the model is not drawn until frame() has counted
  // it down.
  gl.genCnt = 3;
  gl.not_flip_cnt = 1;
}

void BestiaryMapScreen::frame(GameLib& gl) {
  if (gl.genCnt > 0) --gl.genCnt;
}

void BestiaryMapScreen::leave(GameLib& gl) {
  g.render.image_delete(gl, kMapSheet);
  // Clearing the flag ends the map for the list's draw(), which then gives the buttons their touch
  // keys again.
  gl.zukan_jump_flg = 0;
  gl.fs().zukan_map_new_flg = 0;
  g.menu.kill_menu();
}
