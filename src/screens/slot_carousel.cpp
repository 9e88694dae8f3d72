// The slot carousel that the save and load screens share: opening, paging,
// the two-button confirmation, the frame and the slot card.
#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include "core/core.h"
#include "core/game_system.h"
#include "device/device.h"
#include "menu/menu.h"
#include "screens/save_load_screen.h"
#include "screens/title_screen.h"
#include "party/party.h"
#include "render/render.h"
#include "tables/content/menu_notices.h"
#include "tables/tables.h"

namespace {

// The shift is done in int64_t, so key numbers above 30 still give a valid mask; key 18 gives
// 0x40000.
constexpr int64_t key_bit(int key) { return int64_t{1} << key; }
constexpr int64_t kBack = 0x100, kSoft2 = 0x200;
// Keys 18 and 19 are the two touch regions that ask_window registers, so ask_step can see a tap on
// them after that window has been drawn.
constexpr int64_t kAskKeys = key_bit(18) | key_bit(19);
constexpr int64_t kDirDecide = 0x4C9;
constexpr int kSndCursor = 22, kSndDecide = 23;
constexpr int kCardX = 480, kCardY = 66, kPage = 960;
constexpr int kTabX = 480, kTabY = 83, kTabW = 28, kTabStep = 36;
constexpr int kMoneyPtn = 263;

constexpr int32_t kWhite = 0xFFFFFF, kOrange = 0xFFB000, kYellow = 0xFFFF00, kGrey = 0x949494;

// The remainder of a negative number is negative in C++, so kSlots is added and the remainder
// taken again: -1 becomes kSlots - 1, and kSlots becomes 0.
int wrap_slot(int s) { return ((s % SlotCarousel::kSlots) + SlotCarousel::kSlots) % SlotCarousel::kSlots; }

}  // namespace

bool SlotCarousel::slot_used(const GameLib& gl, int s) {
  if (s < 0 || s >= kSlots) return false;
  // Word 0 is 0 for an empty slot, else bit 0 and a two-bit mark: any other
  // value is no header the game writes, and the slot is not offered.
  const int w = gl.sav_tmp_dat[static_cast<size_t>(s)][0];
  // Leaves 1, 3, 5 and 7. For example 5 is binary 101, a used slot with mark 2, while 4 has a mark
  // but no used bit and is refused.
  return w >= 1 && w <= 7 && (w & 1) != 0;
}

int SlotCarousel::neighbour_slot(const GameLib& gl) {
  // A pending jump wins over the offset's direction, because the page sliding in is then the jump
  // target and may be several slots away.
  if (gl.menu_flick_jump_idx >= 0) return wrap_slot(gl.menu_flick_jump_idx);
  // Wrapped, so the ends show the slot the carousel comes round to.
  return wrap_slot(gl.menu_pos_add_x > 0 ? gl.menu_csr - 1 : gl.menu_csr + 1);
}

// Puts back the cursor that open_common stored. There is one set of bk_ fields, so a second
// open_common before this call would overwrite the first caller's cursor.
void SlotCarousel::restore_cursor(GameLib& gl) {
  gl.selNum = gl.bk_selNum;
  gl.selVec = gl.bk_selVec;
  gl.selMax = gl.bk_selMax;
  gl.selXlen = gl.bk_selXlen;
  gl.selLoopMode = gl.bk_selLoopMode;
}

void SlotCarousel::system_menu_cursor(GameLib& gl) { TitleScreen::menu_cursor_back(gl); }

void SlotCarousel::open_common(GameLib& gl, int title_phase) {
  gl.bk_selNum = gl.selNum;
  gl.bk_selVec = gl.selVec;
  gl.bk_selMax = gl.selMax;
  gl.bk_selXlen = gl.selXlen;
  gl.bk_selLoopMode = gl.selLoopMode;
  gl.sftKeyChg = 3;
  // The remembered slot is taken as it stands here. open_list does the range check on menu_csr, so
  // it has to come after this.
  gl.menu_csr = gl.menu_idx_start = gl.sys_save[sys::kLastSlot];
  g.device.save_item_make(gl);
  // From the title the screen is entered by moving gamPha to the caller's phase; otherwise gamPha
  // stays and just the draw-cancel flag is raised.
  if (gl.title_jump == 1) {
    gl.sftKeyChg2 = 0;
    gl.gamPha = title_phase;
  } else {
    gl.sub_cock_draw_cancel_flg = 1;
  }
}

void SlotCarousel::open_list(GameLib& gl, int screen, int list_state) {
  gl.selSys = screen;
  // list_step reads no choice while selGrp is 0 unless title_jump is set, so this 1 is what opens
  // the list to input.
  gl.selGrp = 1;
  gl.genFlg = 0;
  gl.selEqu = kSlots;
  // A remembered slot of -1 or 7 sends both the cursor and the slide's start index to 0; the two
  // must agree, since list_step compares tabs and jumps with menu_idx_start.
  if (gl.menu_csr < 0 || gl.menu_csr > 4) gl.menu_csr = gl.menu_idx_start = 0;
  g.menu.menu_flick_init(gl);
  g.menu.page_window_touch_init();
  gl.sys_menu_pha = static_cast<int16_t>(list_state);
}

void SlotCarousel::ask_cursor(GameLib& gl) {
  gl.selAsk = 0;
  gl.selVec = 1;
  gl.selMax = 2;
  gl.selXlen = 1;
  gl.selNum = 0;
  gl.selLoopMode = 0;
}

// Runs one frame of the list and returns the chosen slot, or -1 for none. Flick or tab first sets
// up a jump, then the choice is read, and the slide advances last, so a jump begun here moves in
// the same frame.
int SlotCarousel::list_step(GameLib& gl) {
  Menu& m = g.menu;
  // 1. a flick past either end jumps round; without a flick, the page tabs
  const int fr = m.menu_flick_chk(gl, gl.menu_csr, kSlots - 1);
  if (fr == 3) {
    gl.menu_flick_jump_idx = kSlots - 1;
    gl.menu_pos_add_x = 0;
    // A jump from slot 0 to the last gets speed 1. With a positive offset draw_common puts the
    // incoming card on the left, so the carousel appears to go round backwards.
    gl.menu_pos_spd_x = gl.menu_idx_start < kSlots - 1 ? 1 : -1;
  } else if (fr == 2) {
    gl.menu_flick_jump_idx = 0;
    gl.menu_pos_add_x = 0;
    gl.menu_pos_spd_x = gl.menu_idx_start < 0 ? 1 : -1;
  } else if (fr == 0) {
    const int t = m.page_window_touch_ctrl(kTabX, kTabY, kTabW, kTabStep, kSlots, gl.menu_csr);
    // Tabs count from 1 and 0 means no touch. With menu_idx_start 0, t = 3 gives target 2 and
    // speed -1; t = 1 is the slot already shown and just resets the touch state.
    if (t >= 1 && t <= kSlots && t != gl.menu_idx_start + 1) {
      g.device.snd_req_sub(kSndDecide, 1);
      const int target = std::min(t - 1, kSlots - 1);
      gl.menu_flick_jump_idx = target;
      gl.menu_pos_add_x = 0;
      gl.menu_pos_spd_x = gl.menu_idx_start < target ? -1 : 1;
    } else if (t != 0) {
      m.page_window_touch_init();
    }
  }
  // 2. the choice
  if (gl.genCnt != 0 || (gl.selGrp == 0 && gl.title_jump == 0))
    gl.menu_sel = -1;
  else
    gl.menu_sel = m.menu_proc(gl, 0, 0, 0, 0, -1, kSlots);
  // 3. the slide
  m.menu_proc_flick(gl);
  // 4. a choice counts unless back or the second soft key came with it
  if (gl.menu_sel == -1 || (gl.joyTrg & (kBack | kSoft2)) != 0) return -1;
  // menu_sel keeps the menu's value even when a back key turned the result into -1, so the return
  // value is the one to act on.
  return gl.menu_sel;
}

// Returns true once the question is decided, with the button in answer. In touch mode the first
// tap decides; otherwise a first tap selects and a second on the same button decides.
bool SlotCarousel::ask_step(GameLib& gl, int32_t& answer, bool read_cursor) {
  Device& d = g.device;
  // Taps are ignored while any direction or decide key is held, so one frame cannot both move the
  // cursor and press a button.
  if ((gl.joyCnt & kDirDecide) == 0 && (gl.joyTrg & kAskKeys) != 0) {
    const int k = d.get_sc_key_idx(gl.joyTrg & kAskKeys) - 4;
    if (k == answer) return true;  // a tap on the button already chosen decides
    answer = k;
    gl.selVec = 1;
    gl.selXlen = 1;
    gl.selMax = 2;
    // The cursor has two entries, so a k of 2 or more puts it on the first; answer keeps k itself.
    gl.selNum = k < 2 ? k : 0;
    gl.selLoopMode = 0;
    if (d.touch_mode != 0) return true;
    d.snd_req_sub(kSndCursor, 1);
    return false;
  }
  // Here answer follows the pad cursor but the result stays false: confirming with a key is left
  // to the caller. With read_cursor false, answer is untouched.
  if (read_cursor) answer = g.menu.sel_ctrl(gl);
  return false;
}

void SlotCarousel::dim(GameLib& gl) {
  (void)gl;
  g.render.fillRectRGB(0, 0, 960, 640, 0x7F000000u, 0, 0);
}

void SlotCarousel::ask_window(GameLib& gl, std::span<const std::string_view> lines,
                              std::span<const std::string_view> buttons, int sel) {
  constexpr int kX = 8, kY = 205;
  // The lines arrive as views, so shown_ takes its own copies. Entries past the end of lines are
  // emptied, which clears text left by a longer question.
  for (size_t i = 0; i < shown_.size(); ++i) shown_[i] = i < lines.size() ? std::string(lines[i]) : std::string{};
  g.menu.sel_window_draw_sub(gl, kX, kY, lines, buttons, {}, 2, sel, -1, 0, 0, 0);
  // Key 19 covers x 135 to 445 and key 18 x 515 to 825. Both hang on kX and kY, so they move along
  // with the window.
  g.device.sys_key_req(19, kX + 127, kY + 123, 310, 70, 1, 2);
  g.device.sys_key_req(18, kX + 507, kY + 123, 310, 70, 1, 2);
}

void SlotCarousel::draw_common(GameLib& gl) {
  Render& r = g.render;
  Core& c = g.core;
  Menu& m = g.menu;
  r.window_draw(gl, 6, 66, 948, 456, 4, 1, 100);
  // During a jump the tabs mark the target at once with offset 0; in an ordinary slide the mark
  // follows menu_pos_add_x.
  if (gl.menu_flick_jump_idx >= 0)
    m.page_window_draw(gl, kTabX, kTabY, kTabW, kTabStep, kSlots, gl.menu_flick_jump_idx, 0, kPage);
  else
    m.page_window_draw(gl, kTabX, kTabY, kTabW, kTabStep, kSlots, gl.menu_csr, gl.menu_pos_add_x, kPage);
  m.drag_area_set(0, 0, 0, 960, 640, 0, 0, 1, 1, 960, 640, 0, 0);

  if (gl.menu_pos_add_x == 0) {
    save_item_draw(gl, std::clamp(gl.menu_csr, 0, kSlots - 1), kCardX, kCardY, gl.menu_csr);
  } else {
    // The value from page_slide_begin has to go back to page_slide_end, and both cards must be
    // drawn between the two calls.
    const float z = m.page_slide_begin(gl);
    const int cur = std::clamp(gl.menu_csr, 0, kSlots - 1);
    save_item_draw(gl, cur, kCardX + gl.menu_pos_add_x - c.screen_ofx, kCardY - c.screen_ofy, cur);
    const int other = neighbour_slot(gl);
    // The neighbour lies one page to the side being uncovered. Before the screen offset, an offset
    // of 200 puts the current card at 680 and the other at -280; -200 gives 280 and 1240.
    const int ox = kCardX + gl.menu_pos_add_x + (gl.menu_pos_add_x > 0 ? -kPage : kPage);
    save_item_draw(gl, other, ox - c.screen_ofx, kCardY - c.screen_ofy, other);
    m.page_slide_end(gl, z);
  }
  m.page_arrows_draw(gl);
}

void SlotCarousel::save_item_draw(GameLib& gl, int idx, int x, int y, int sel) {
  (void)sel;
  if (idx < 0 || idx >= kSlots) return;
  Render& r = g.render;
  Device& d = g.device;
  Menu& m = g.menu;
  const bool ja = g.japan;
  const auto& h = gl.sav_tmp_dat[static_cast<size_t>(idx)];
  const bool used = slot_used(gl, idx);
  // Speed counts as well as offset, so the button, its touch region and the party row vanish as
  // soon as a slide is set going.
  const bool still = gl.menu_pos_add_x == 0 && gl.menu_pos_spd_x == 0;
  const bool cursor_shown = gl.sys_save[sys::kPadCursorShown] != 0;
  const bool list_state = gl.sys_menu_pha == kLoadList || gl.sys_menu_pha == kSaveList;
  gl.shadow_col = 0;
  r.old_font_size = 24;
  r.set_font_type2(24);

  // 1. the card's button
  if (still) {
    int style = 16, alpha = 100;
    int32_t col = kWhite;
    // With selSys 0 an empty slot keeps its normal button, since it can be saved into; with other
    // values it is greyed.
    if (gl.selSys != 0 && !used) {
      style = 8;
      alpha = 50;
      col = kGrey;
    } else if (cursor_shown) {
      col = kYellow;
      if (list_state) style = 16400;
    }
    r.window_draw(gl, 326, y + 354, 310, 70, style, 3, alpha);
    const int pha = gl.gamPha, s = gl.sys_menu_pha;
    // Key 18 is also one of ask_window's buttons, so the region depends on the phase and list
    // state. It does not depend on used: a greyed button still registers.
    const bool keyed = gl.genCnt == 0 && (pha == 16 || (s == kLoadList && (pha == 13 || pha == 21 || pha == 34)) ||
                                          (s == kSaveList && (pha == 13 || pha == 25)));
    if (keyed) d.sys_key_req(18, 326, y + 354, 310, 70, 1, 2);
    r.__setColor(gl, col);
    r.drawString_sub(gl, gl.selSys != 1 ? (ja ? "セーブをする" : "Save") : (ja ? "ロードをする" : "Load"), x, y + 379, 9);
  }

  // 2. the party of the slot shown
  if (still && used && idx == std::clamp(gl.menu_csr, 0, kSlots - 1)) {
    // Words 8 to 11 hold the party places. They are counted before drawing because the left edge
    // of the row depends on how many are filled.
    int members = 0;
    for (int k = 0; k < 4; ++k)
      if (!GameSave::party_place_empty(h[static_cast<size_t>(8 + k)])) ++members;
    if (members > 0) {  // a card shows no row for a party of none
      const int base = Menu::party_row_x(members);
      for (int k = 0; k < 4; ++k) {
        const int c = h[static_cast<size_t>(8 + k)];
        if (GameSave::party_place_empty(static_cast<int16_t>(c))) continue;
        // Set before ply_stat_one_draw so that it names the place being drawn; after the loop it
        // still holds the last filled place.
        gl.save_item_chr_idx = k;
        m.ply_stat_one_draw(gl, base + 158 * k, 538, c, 10, 0);
        r.window_draw(gl, base + 158 * k, 538, 158, 92, 16, 11, 100);
      }
    }
  }

  // 3. labels
  r.__setColor(gl, kOrange);
  r.drawString_sub(gl, gl.menu_one_page_data[static_cast<size_t>(idx)], x, y + 64, 9);
  r.drawString_sub(gl, ja ? "進行中のＳＴＯＲＹ" : "Current story", x, y + 150, 9);
  r.drawString_sub(gl, ja ? "プレイ時間" : "Play time", x, y + 278, 9);

  // 4. an empty slot
  if (!used) {
    r.__setColor(gl, kWhite);
    r.drawString_sub(gl, ja ? "－－－－－－－－－－" : "---------", x, y + 218, 9);
    r.time_draw(gl, x + 66, y + 302, 1, -1, -1, -1);
    return;
  }

  // A header word that names no table entry shows dashes.
  const std::string_view dashes = ja ? "－－－" : "---";
  // 5. place and money
  r.__setColor(gl, kWhite);
  // The place comes from save data, so it is checked against the table size before it is used as
  // an index.
  const int place = h[1];
  const auto& places = ja ? WorldTables::quest_map_str : WorldTables::e_quest_map_str;
  r.drawString_sub(gl, place >= 0 && place < static_cast<int>(places.size()) ? places[static_cast<size_t>(place)] : dashes,
                   x, y + 98, 9);
  r.draw_ptn_sub(gl, kMoneyPtn, x + 257, y + 349, 100, 100, 0);
  r.draw_kazu_str_sub(gl, g.core.sint_get(gl, h, 6), 1, x + 437, y + 356, 1, 8, 19);

  // 6. the story quest in progress
  const int quest = h[4];
  if (quest >= 0) {
    const int type = Party::get_quest_type(quest);
    // The position counts from 0 and is shown from 1, so pos 0 reads as number 1. A negative
    // position or an empty name gives dashes instead.
    const int pos = WorldTables::quest_narabi_pos(type, quest);
    const std::string_view name = WorldTables::quest_name(quest, ja);
    if (pos >= 0 && !name.empty()) {
      r.drawString_sub(gl, std::string(ja ? "ＮＯ．" : "No. ") + r.get_str_large_num(gl, pos + 1, 1), x, y + 184, 9);
      r.get_pname_chg(gl, name, quest_line_);
      r.drawString_sub(gl, quest_line_, x, y + 218, 9);
    } else {
      r.drawString_sub(gl, dashes, x, y + 218, 9);
    }
  } else {
    // No story quest yet: the line says so instead of staying blank.
    r.drawString_sub(gl, menu_notice_content::kNoStoryYet.in(ja), x, y + 218, 9);
  }

  // 7. play time
  r.time_draw(gl, x + 66, y + 302, 1, h[2], (static_cast<uint16_t>(h[3]) >> 8) & 0xFF, h[3] & 0xFF);

  // 8. mark and difficulty
  r.__setColor(gl, kOrange);
  // Bits 1 and 2 of word 0 carry the mark: 3 gives mark 1 and a diamond, 5 gives mark 2 and a
  // square, 7 gives mark 3 and a diamond, 1 gives none.
  const int mark = (h[0] >> 1) & 3;
  if (mark == 1 || mark == 3) r.drawString_sub(gl, "◆", x - 100, y + 64, 8);
  else if (mark == 2) r.drawString_sub(gl, "■", x - 100, y + 64, 8);
  // The font is set again because the draws above may have changed it, and str_getWidth below has
  // to measure the label in the size it is drawn in.
  r.old_font_size = 24;
  r.set_font_type2(24);
  const std::string_view label = ja ? "難易度：" : "Difficulty level: ";
  r.drawString_sub(gl, label, x - 450, y + 356, 8);
  const auto& rows = ja ? MenuTextTables::opt_dat_str : MenuTextTables::e_opt_dat_str;
  const auto& row = rows[static_cast<size_t>(FeatureTables::opt_dat_idx_nor[6])];
  // Values other than 0 to 2, or past the end of the row, show dashes. The text starts at the
  // label's measured width, so it fits either language.
  const int diff = h[64];
  r.__setColor(gl, kWhite);
  r.drawString_sub(gl, diff >= 0 && diff <= 2 && diff < static_cast<int>(row.size()) ? row[static_cast<size_t>(diff)] : dashes,
                   x - 450 + r.str_getWidth(label), y + 356, 8);
}
