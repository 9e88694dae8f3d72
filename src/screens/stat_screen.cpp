/*
 * Runs the status screen, which shows one party member over two sliding pages, and the skill tab
 * opened from it. In both classes frame turns keys and touches into changes of GameLib fields, and
 * draw paints from those fields; StatusScreen::draw also registers the touch regions that its
 * frame reads as key bits. The two share show_chr, which is a place in the party and not a
 * character number, and the menu_pos and menu_flick_jump fields that drive a slide. The skill tab
 * reuses selGrp and selOpt, so its enter stores the page and member there and in selEqu, and its
 * leave must run to hand the page back and refresh the picture.
 */
#include "battle/battle_state.h"
#include "screens/screens.h"
#include "menu/menu_flags.h"
#include "screens/stat_screen.h"

#include <algorithm>
#include <array>

#include "core/core.h"
#include "core/game_system.h"
#include "core/saved_index.h"
#include "device/device.h"
#include "menu/menu.h"
#include "menu/screen_text.h"
#include "party/party.h"
#include "platform/platform.h"
#include "render/render.h"
#include "tables/tables.h"

namespace {

constexpr int64_t key_bit(int key) { return int64_t{1} << key; }
constexpr int64_t kUp = 0x1, kDown = 0x8, kRight = 0x40, kLeft = 0x80, kDecide = 0x400;
// These are bits 12 and 13, the touch regions that StatusScreen::draw puts over the two page
// arrows.
constexpr int64_t kPageLeft = 0x1000, kPageRight = 0x2000;
constexpr int64_t kHeldBlocksTaps = 0x4C9;
constexpr int kSeCursor = 22, kSeDecide = 23;
constexpr int kWhite = 0xFFFFFF;
// Offsets from (432, 8), indexed by character 0 to 4. Character 3 is drawn at (432, -82).
constexpr int kBustPlace[5][2] = {{0, 0}, {-45, 0}, {-32, -2}, {0, -90}, {46, 0}};
constexpr int kLastLevelWithNext = 97;  // stored level; from 98 (shown 99) the line shows dashes

using screen_text::lang;
using screen_text::Pen;

int hen(const GameLib& gl, int base, int c) { return gl.scr_hensu[static_cast<size_t>(base + c)]; }

// The clock digit at which the expression changes next.
int next_digit(int second) {
  // Gives the digit one below the current one, which the clock reaches nine seconds later: at
  // second 37 the answer is 6, reached at 46; at 40 it is 9, reached at 49.
  const int d = second % 10;
  return d == 0 ? 9 : d - 1;
}

void status_cursor(GameLib& gl) {
  gl.selNum = 0;
  gl.selVec = 0;
  gl.selMax = 1;
  gl.selXlen = 1;
  gl.selLoopMode = 0;
}

}  // namespace

int StatusScreen::chr(const GameLib& gl) const {
  // Turns the party place into a character number. The clamp keeps the read inside the party
  // order, but the number found there is not checked, so figures and draw test it themselves.
  return hen(gl, hensu::kPartyOrder, std::clamp<int>(gl.show_chr, 0, hensu::kPartyPlaces - 1));
}

StatusScreen::Figures StatusScreen::figures(GameLib& gl, int c) {
  Figures v;
  // A number outside 0 to 7 returns the default Figures, since the reads below would use it as an
  // offset into other script variables.
  if (c < 0 || c > 7) return v;
  const int stored = hen(gl, hensu::kLevel, c);
  v.level = stored + 1;
  if (stored <= kLastLevelWithNext) {
    // The figure is stored as two 16-bit words, low word first: 0x86A0 and 1 make 100000. The
    // unsigned casts stop a low word with its top bit set from spreading into the high half.
    const auto lo = static_cast<uint16_t>(hen(gl, hensu::kExpToNext, 2 * c));
    const auto hi = static_cast<uint16_t>(hen(gl, hensu::kExpToNext, 2 * c + 1));
    v.next = static_cast<int64_t>((uint32_t{hi} << 16) | lo);
  }
  v.hp = g.party.chr_para_get(gl, c, 6);
  v.hp_max = g.party.chr_para_get(gl, c, 8);
  v.hp_col = hp_colour(v.hp, v.hp_max);
  // STR to SPD capped at 999, ATK and DEF: the equipment screen's figures
  const auto f = g.screens.soubi.GetParametersList(gl, c);
  // The first two entries of the list are skipped. The rest must come to six in the order
  // draw_page labels them, from STR to DEF.
  std::copy(f.begin() + 2, f.end(), v.f.begin());
  return v;
}

// The division drops the remainder: with a maximum of 104 the limit is 20, so 19 is red and 20 is
// white. A maximum below 5 gives a limit of 0, so no HP of 0 or more turns red.
int32_t StatusScreen::hp_colour(int64_t hp, int64_t hp_max) { return hp < hp_max / 5 ? 0xFF432E : kWhite; }

// ---------------------------------------------------------------- opening

void StatusScreen::enter(GameLib& gl) {
  gl.sftKeyChg2 = 0;
  gl.sftKeyChg = 3;
  gl.show_chr_sel = 1;
  // show_chr has to be reset before menu_stat_img_set below, because chr(gl) picks the character
  // from it.
  gl.show_chr = 0;
  gl.selGrp = gl.selSys = gl.selOpt = 0;
  // 1 puts the focus on the page area and 0 on the member row; frame and draw both branch on it.
  gl.selOptSta = 1;
  status_cursor(gl);
  gl.genFlg = 0;
  // genCnt holds the clock digit at which draw changes the expression, so it needs a value before
  // the first draw.
  gl.genCnt = next_digit(g.platform.utc_now().second);
  gl.sub_cock_draw_cancel_flg = 1;
  g.menu.menu_stat_img_set(gl, chr(gl));
  gl.menu_title = lang(g.japan, "ステータス", "Status");
  g.menu.menu_flick_init(gl);
  g.menu.page_window_touch_init();
  open_skills_ = false;
}

// Call it after show_chr has its new value, as the picture is chosen through chr(gl). The flick
// and tab state is reset too, so nothing begun for the previous member carries on.
void StatusScreen::member_changed(GameLib& gl) {
  g.device.snd_req_sub(kSeCursor, 1);
  gl.selOpt = 0;
  g.menu.menu_stat_img_set(gl, chr(gl));
  g.menu.menu_flick_init(gl);
  g.menu.page_window_touch_init();
}

// ------------------------------------------------------------------ input

void StatusScreen::frame(GameLib& gl) {
  // While the lock is 1 the whole frame is skipped, including the slide step, so a slide under way
  // stands still.
  if (gl.scr_hensu[hensu::kSwitchLock] == 1) return;
  Menu& m = g.menu;
  const int64_t trg = gl.joyTrg, cnt = gl.joyCnt;
  const int before = gl.show_chr;
  // At least 1, because the wrap in the member row takes a remainder by this number.
  const int members = std::max<int>(gl.player_max, 1);
  bool touched_member = false;
  // Cleared each frame, so a tap on the icon counts for the frame it arrives in.
  open_skills_ = false;
  // 1. touch
  if ((cnt & kHeldBlocksTaps) == 0) {
    // Key 22 is the skill icon. The tap just sets the flag here; the tab opens further down,
    // provided no member was touched and no flick was found in the same frame.
    if (trg & key_bit(22)) {
      gl.selSys = 0;
      status_cursor(gl);
      gl.selOptSta = 1;
      open_skills_ = true;
    }
    // Members use keys 17 to 21. The limit of 5 matters, since a sixth would fall on key 22, the
    // skill icon.
    for (int p = 0; p < std::min(members, 5); ++p) {
      if (!(trg & key_bit(17 + p)) || p == gl.show_chr) continue;
      gl.show_chr = static_cast<int8_t>(p);
      gl.selOptSta = 1;
      touched_member = true;
    }
  }
  // 2. the member row
  if (gl.selOptSta == 0 || touched_member) {
    if (!touched_member) {
      // Adding members - 1 steps back without going negative: with 4 members, place 0 goes to 3.
      if (trg & kLeft) gl.show_chr = static_cast<int8_t>((gl.show_chr + members - 1) % members);
      else if (trg & kRight) gl.show_chr = static_cast<int8_t>((gl.show_chr + 1) % members);
      else if (trg & (kUp | kDown)) {
        g.device.snd_req_sub(kSeCursor, 1);
        gl.selOptSta = 1;
        gl.selSys = 0;
        status_cursor(gl);
      }
    }
    // With a single member left and right come back to the same place, so there is no sound and no
    // reload.
    if (gl.show_chr != before) member_changed(gl);
    return;
  }
  // 3. the page area
  const int fr = m.menu_flick_chk(gl, gl.selGrp, 1);
  // 3 heads for the second page and 2 for the first. Tabs, keys and the icon are looked at when
  // the result is 0.
  if (fr == 3) {
    gl.menu_flick_jump_idx = 1;
    gl.menu_pos_spd_x = 1;
  } else if (fr == 2) {
    gl.menu_flick_jump_idx = 0;
    gl.menu_pos_spd_x = -1;
  } else if (fr == 0) {
    const int tab = m.page_window_touch_ctrl(480, 18, 28, 36, 2, gl.selGrp);
    // Tabs count from 1 and 0 means none. Tab 2 on page 0 sets target 1 and speed -1; a touch on
    // the current tab just resets the touch state.
    if (tab != 0 && tab - 1 != gl.selGrp) {
      g.device.snd_req_sub(kSeDecide, 1);
      gl.menu_flick_jump_idx = tab - 1;
      gl.menu_pos_spd_x = tab - 1 > gl.selGrp ? -1 : 1;
      m.page_window_touch_init();
    } else if (tab != 0) {
      m.page_window_touch_init();
    } else if ((trg & kDecide) || open_skills_) {
      g.device.snd_req_sub(kSeDecide, 1);
      g.menu.menu_stat_skill_init(gl);
      return;
    } else if (trg & (kUp | kDown)) {
      g.device.snd_req_sub(kSeCursor, 1);
      gl.selOptSta = 0;
    } else if ((cnt & kLeft) || (trg & kPageLeft)) {
      g.device.snd_req_sub(kSeCursor, 1);
      gl.menu_pos_spd_x = 1;
      // Left on page 0 has no page before it, so a jump to page 1 makes it go round. From page 1
      // the slide itself steps to page 0 and no target is needed.
      if (gl.selGrp == 0) gl.menu_flick_jump_idx = 1;
    } else if ((cnt & kRight) || (trg & kPageRight)) {
      g.device.snd_req_sub(kSeCursor, 1);
      gl.menu_pos_spd_x = -1;
      if (gl.selGrp == 1) gl.menu_flick_jump_idx = 0;
    }
  }
  // 4. the slide
  int page = gl.selGrp;
  if (m.menu_flick_ctrl(gl, page, 1) != 0) {
    // A pending target wins over the stepped page. It must then be cleared, or draw would keep
    // marking it in the tabs and later slides would end on it.
    gl.selGrp = gl.menu_flick_jump_idx >= 0 ? gl.menu_flick_jump_idx : std::clamp(page, 0, 1);
    gl.menu_flick_jump_idx = -1;
  }
}

// ---------------------------------------------------------------- drawing

void StatusScreen::draw(GameLib& gl) {
  Render& r = g.render;
  Menu& m = g.menu;
  Core& c = g.core;
  Pen pen{r, gl};
  const bool ja = g.japan;
  const int ch = chr(gl);
  m.draw_menu_back(gl);
  // 1. page tabs
  if (gl.menu_flick_jump_idx >= 0) m.page_window_draw(gl, 480, 18, 28, 36, 2, gl.menu_flick_jump_idx, 0, 960);
  else m.page_window_draw(gl, 480, 18, 28, 36, 2, gl.selGrp, gl.menu_pos_add_x, 960);
  // 2. expression
  const int second = g.platform.utc_now().second;
  // Moving genCnt on at once limits the change to one per match, though many draws fall in the
  // same second. genFlg goes round 0 to 3.
  if (second % 10 == gl.genCnt) {
    gl.genFlg = (gl.genFlg + 1) % 4;
    gl.genCnt = next_digit(second);
  }
  // 3. bust-up
  if (m.menu_stat_img_set_flg != 0) {
    pen.text(lang(ja, "Ｎｏｗ Ｌｏａｄｉｎｇ", "Now Loading..."), 664, 300, 24, kWhite, true);
  } else if (ch >= 0 && ch <= 4) {
    // A character above 4 has no entry in kBustPlace, so the place stays empty.
    m.menu_bup_draw(gl, 432 + kBustPlace[ch][0], 8 + kBustPlace[ch][1], ch, gl.genFlg, 0, 100);
  }
  // 4. the flick area
  g.device.drag_area_set_sub(0, -c.screen_ofx, -c.screen_ofy, c.screen_width, c.screen_height, -c.screen_ofx,
                             -c.screen_ofy, c.screen_width, c.screen_height, 0, 0, 0, 0, 0, 0, 0, 0);
  // 5. name
  pen.text(m.get_chr_name(gl, ch), 199, 22, 30, kWhite, true);
  r.set_font_type2(24);
  // 6. the skill icon
  const bool page_focus = gl.selOptSta == 1;
  const bool held = (gl.joy & key_bit(22)) != 0;
  const int bright = gl.sys_save[sys::kPadCursorShown] != 0 && gl.selSys == 0 && page_focus ? r.icade_col_par_get() : 100;
  // While held, the icon is drawn at 120 percent. On a 72-pixel region that adds about 14 pixels,
  // so moving it 7 up and left keeps it centred; the touch region does not grow.
  if (held) r.draw_ptn_sub2(gl, 59, 868 - 7, 46 - 7, 120, 120, 0, 100, bright, 0, 0, 0, 0, 0, 0);
  else r.draw_ptn_sub2(gl, 59, 868, 46, 100, 100, 0, 100, bright, 0, 0, 0, 0, 0, 0);
  g.device.sys_key_req(22, 868, 46, 72, 72, 1, 2);
  // 7. portraits
  const int n = gl.player_max;
  for (int p = 0; p < n && p < 5; ++p) {
    // Centres the row on x 235 with 90 pixels a portrait: four members start at 55, 145, 235 and
    // 325, and the last ends at 415.
    const int x = 235 + 90 * p - 45 * n, y = 564;
    const int pc = hen(gl, hensu::kPartyOrder, p);
    const bool shown = p == gl.show_chr;
    const int grey = shown && !page_focus && gl.sys_save[sys::kPadCursorShown] != 0 ? 2 : 0;
    r.menu_bup_draw_sub(gl, x, y, pc, 3, 0, grey, 0, -1);
    // Keys 17 + p are the bits frame tests for a member, so the two numberings have to change
    // together.
    g.device.sys_key_req(17 + p, x, y, 90, 66, 1, 2);
    if (shown) r.window_draw(gl, x, y, 90, 66, 256, 11, 100);
  }
  // 8. the page panel
  const int off = gl.menu_pos_add_x;
  if (off == 0 && gl.menu_pos_spd_x == 0) {
    draw_page(gl, gl.selGrp, 56);
  } else {
    // Both pages are drawn between two flush and init pairs. The second pair puts the plain
    // setting back, so the arrows are not drawn under the values meant for the panel.
    r.req_flush(1);
    r.g2d_req_init(1.0f, 26, 0, 400, 640, 0, 0);
    draw_page(gl, gl.selGrp, 56 + off);
    const int other = gl.menu_flick_jump_idx >= 0 ? gl.menu_flick_jump_idx : 1 - gl.selGrp;
    // The other page sits 960 to the side being uncovered: with off 300 the pages start at 356 and
    // -604, with off -300 at -244 and 716.
    if (other == 0 || other == 1) draw_page(gl, other, 56 + off + (off > 0 ? -960 : 960));
    r.req_flush(1);
    r.g2d_req_init(1.0f);
  }
  r.set_font_type2(24);
  // 9. page arrows
  if (page_focus) {
    // b runs 0 to 3, one step every four ticks. It is taken from the left arrow's x and added to
    // the right one's, so both move outwards together.
    const int b = (gl.sysTim / 4) % 4;
    r.draw_ptn_sub2(gl, 244, 10 - b, 288, 100, 100, 0, 70, 100, 0, 0, 0, 0, 0, 0);
    r.draw_ptn_sub2(gl, 245, 900 + b, 288, 100, 100, 0, 70, 100, 0, 0, 0, 0, 0, 0);
    g.device.sys_key_req(12, 10, 290, 50, 60, 1, 2);
    g.device.sys_key_req(13, 895, 290, 50, 60, 1, 2);
  }
}

// Each x hangs on x0, so a slide can draw this twice with different offsets. Page 0 shows the
// figures, and any other number falls through to the profile.
void StatusScreen::draw_page(GameLib& gl, int page, int x0) {
  Render& r = g.render;
  Menu& m = g.menu;
  Pen pen{r, gl};
  const bool ja = g.japan;
  const int ch = chr(gl);
  const auto number = [&](int64_t v, int x, int y, int32_t col) {
    r.set_font_type2(24);
    r.__setColor(gl, col);
    gl.shadow_col = 0;
    r.draw_kazu_str_sub(gl, v, 1, x, y, 1, 8, 22);
  };
  if (page == 0) {
    const int vx = x0 + 266;
    const Figures v = figures(gl, ch);
    pen.text(lang(ja, "ＬＶ", "Lv"), x0 + 4, 101, 24, kWhite, false);
    number(v.level, vx, 101, kWhite);
    pen.text(lang(ja, "ＮＥＸＴ", "Next"), x0 + 8, 141, 24, kWhite, false);
    // A negative figure stands for no next level and is drawn as dashes, so the default of
    // Figures::next has to stay negative.
    if (v.next >= 0) number(v.next, vx, 141, kWhite);
    else m.minus_draw_str(gl, vx, 141, 7, 1, 8, 22);
    pen.text(lang(ja, "ＨＰ", "HP"), x0 + 8, 181, 24, kWhite, false);
    number(v.hp, vx, 181, v.hp_col);
    m.stat_gage_draw_sub(gl, v.hp, v.hp_max, x0 + 197, 206, 0, 100, 100);
    static constexpr const char* kJa[6] = {"ＳＴＲ", "ＶＩＴ", "ＩＮＴ", "ＳＰＤ", "ＡＴＫ", "ＤＥＦ"};
    static constexpr const char* kEn[6] = {"STR", "VIT", "INT", "SPD", "ATK", "DEF"};
    for (int j = 0; j < 6; ++j) {
      // Rows are 40 apart throughout: SPD falls on 421, ATK on 461 and DEF on 501.
      const int y = j < 4 ? 301 + 40 * j : 461 + 40 * (j - 4);
      pen.text(ja ? kJa[j] : kEn[j], x0 + 8, y, 24, kWhite, false);
      number(v.f[static_cast<size_t>(j)], vx, y, kWhite);
    }
    return;
  }
  // page 1: the profile, kept for the five main characters
  const auto& T = g.tables;
  pen.text(lang(ja, "身長", "Height"), x0 + 8, 161, 24, kWhite, false);
  pen.text(lang(ja, "体重", "Weight "), x0 + 8, 201, 24, kWhite, false);
  const int vx = x0 + (ja ? 89 : 119);
  static constexpr int32_t kLabelCol[3] = {0xFFFC00, 0xFF8CAF, 0x00FFF0};
  const bool known = ch >= 0 && ch <= 4;
  if (known) {
    const auto& row = (ja ? T.personal_data : T.e_personal_data)[static_cast<size_t>(ch)];
    // The height is stored without its unit, which is added here; the weight in row[4] is drawn as
    // stored. line_ is reused below, so it has to be drawn before the next text is built.
    line_.assign(row[3]);
    line_ += ja ? "ｃｍ" : "cm";
    pen.text(line_, vx, 161, 24, kWhite, false);
    pen.text(row[4], vx, 201, 24, kWhite, false);
  } else {
    m.minus_draw_str(gl, vx + 66, 161, 3, 1, 8, 22);
    m.minus_draw_str(gl, vx + 66, 201, 3, 1, 8, 22);
  }
  for (int j = 0; j < 3; ++j) {
    const auto& idx = ja ? T.personal_data_idx : T.e_personal_data_idx;
    pen.text(idx[static_cast<size_t>(j)], x0 + 8, 283 + 88 * j, 24, kLabelCol[j], false);
    if (known) {
      const auto& row = (ja ? T.personal_data : T.e_personal_data)[static_cast<size_t>(ch)];
      r.get_pname_chg(gl, row[static_cast<size_t>(j)], line_);
      pen.text(line_, x0 + 8, 327 + 88 * j, 24, kWhite, false);
    } else {
      m.minus_draw_str(gl, x0 + 8 + 22 * 6, 327 + 88 * j, 7, 1, 8, 22);
    }
  }
}

// ----------------------------------------------------------------- return

void StatusScreen::leave(GameLib& gl) {
  gl.sftKeyChg2 = 0;
  gl.selOpt = 0;
  gl.show_chr_sel = 0;
  // The main menu's cursor replaces the one-entry cursor set in enter, so it must be in place
  // before the menu is closed.
  g.menu.main_menu_cursor(gl);
  g.render.image_delete(gl, 4);
  // Cleared along with the deleted image, as a flag left set would make draw show the loading
  // text.
  g.menu.menu_stat_img_set_flg = 0;
  gl.sub_cock_draw_cancel_flg = 0;
  gl.genFlg = 0;
  gl.menu_title = lang(g.japan, "MENU", "Menu");
  g.menu.kill_menu();
}

// ============================================================ the skill tab

void StatusSkillTab::rebuild(GameLib& gl) {
  // Fills the lists for the member at show_chr and puts the tab cursor on the first entry.
  // use_zoku_set has to run before selMax is read from use_zoku_max.
  const int c = gl.scr_hensu[static_cast<size_t>(hensu::kPartyOrder + std::clamp<int>(gl.show_chr, 0, 5))];
  g.party.use_zoku_set(gl, c, 4);
  g.party.use_skill_list_set(gl, 0, c, 4);
  gl.selGrp = 0;
  gl.selVec = 1;
  gl.selXlen = 1;
  gl.selMax = gl.use_zoku_max;
  gl.selNum = 0;
  gl.selLoopMode = 0;
}

void StatusSkillTab::enter(GameLib& gl) {
  // rebuild sets selGrp to 0, so the status page has to be stored first; leave takes it back from
  // selEqu.
  gl.selEqu = gl.selGrp;
  gl.have_item_list_max = 0;
  gl.selUse = 0;
  gl.itemIdx = gl.itemIdxSta = 0;
  // Remembers the member shown on entry, which leave compares with show_chr.
  gl.selOpt = gl.show_chr;
  gl.menu_title = lang(g.japan, "魔法・スキル", "Magic/Skills");
  g.menu.menu_flick_init(gl);
  g.menu.page_window_touch_init();
  // selPos is 0 for the member row, 1 for the list and 2 for the tab row. The list takes the focus
  // if rebuild found entries; an empty one leaves it on the members.
  gl.selPos = 0;
  rebuild(gl);
  if (gl.have_item_list_max > 0) gl.selPos = 1;
}

void StatusSkillTab::frame(GameLib& gl) {
  Menu& m = g.menu;
  const int64_t trg = gl.joyTrg, cnt = gl.joyCnt;
  // Read once for the frame. That holds because the branch that calls rebuild returns before n is
  // used again.
  const int n = gl.have_item_list_max;
  const int members = std::max<int>(gl.player_max, 1);
  const int before = gl.show_chr;
  bool touched_member = false;
  // 1. touch
  if ((cnt & kHeldBlocksTaps) == 0 && gl.menu_pos_add_x == 0) {
    if ((trg & key_bit(14)) && gl.selPos == 0 && n > 0) gl.selPos = 1;
    for (int r = 0; r < kPage; ++r) {
      // The last page may be part full, so a tap on a row past the end of the list is passed over.
      // Rows use keys from 20 and members from 28, so kPage must not exceed 8.
      if (!(trg & key_bit(20 + r)) || gl.itemIdxSta + r >= n) continue;
      if (gl.itemIdxSta + r != gl.itemIdx) g.device.snd_req_sub(kSeCursor, 1);
      gl.itemIdx = gl.itemIdxSta + r;
      gl.selPos = 1;
    }
    for (int p = 0; p < std::min(members, 4); ++p) {
      if (!(trg & key_bit(28 + p)) || p == gl.show_chr) continue;
      gl.show_chr = static_cast<int8_t>(p);
      gl.selPos = 1;
      touched_member = true;
    }
  }
  // Taken before this frame can start a slide, so it tells of one already under way. The tab and
  // member rows are shut during a slide and control falls to the slide step below.
  const bool sliding = gl.menu_pos_spd_x != 0;
  // 2. the tab row
  if (gl.selPos == 2 && !sliding) {
    // With an empty list there is nothing to go down to, so both directions lead to the member
    // row.
    if (n == 0 && (trg & (kUp | kDown))) {
      g.device.snd_req_sub(kSeCursor, 1);
      gl.selPos = 0;
    } else if (trg & kUp) {
      g.device.snd_req_sub(kSeCursor, 1);
      gl.selPos = 0;
    } else if (trg & kDown) {
      g.device.snd_req_sub(kSeCursor, 1);
      gl.selPos = 1;
      gl.itemIdx = gl.itemIdxSta;
    }
    return;
  }
  // 3. the member row
  if ((gl.selPos == 0 || touched_member) && !sliding) {
    if (!touched_member) {
      if (trg & kLeft) gl.show_chr = static_cast<int8_t>((gl.show_chr + members - 1) % members);
      else if (trg & kRight) gl.show_chr = static_cast<int8_t>((gl.show_chr + 1) % members);
      else if ((trg & kUp) && n > 0) {
        g.device.snd_req_sub(kSeCursor, 1);
        gl.selPos = 1;
        // Going up from the members lands on the left column of the last visible row. With start 0
        // and 4 items, x is (0 - 3 + 7) & ~1 = 4 and the cursor goes to 2; with 8 or more items x
        // is 0 and it goes to 6.
        const int x = (gl.itemIdxSta - std::min(n - 1, gl.itemIdxSta + 6) + 7) & ~1;
        gl.itemIdx = gl.itemIdxSta + 6 - x;
      } else if ((trg & kDown) && n > 0) {
        g.device.snd_req_sub(kSeCursor, 1);
        gl.selPos = 1;
        gl.itemIdx = gl.itemIdxSta;
      }
    }
    if (gl.show_chr != before) {
      g.device.snd_req_sub(kSeCursor, 1);
      m.menu_flick_init(gl);
      m.page_window_touch_init();
      // The old position may lie past the end of the new member's list, so both indexes go to 0
      // before the rebuild.
      gl.itemIdx = gl.itemIdxSta = 0;
      rebuild(gl);
      // After a touch the focus goes to the list, or to the tab row if this member has nothing in
      // it. After left or right it stays on the member row.
      if (touched_member) gl.selPos = gl.have_item_list_max > 0 ? 1 : 2;
    }
    return;
  }
  // 4. the list, or a slide under way
  if (gl.selPos != 1 && !sliding) return;
  const int last = last_page_start(n);
  const int fr = m.menu_flick_chk(gl, gl.itemIdxSta, last);
  if (fr == 3) {
    gl.menu_flick_jump_idx = last;
    gl.menu_pos_spd_x = last > gl.itemIdxSta ? 1 : -1;
  } else if (fr == 2) {
    gl.menu_flick_jump_idx = 0;
    gl.menu_pos_spd_x = -1;
  } else if (fr == 0) {
    // The page count rounds up: 17 entries make 3 pages. Tab 3 then means start index 16.
    const int tab = m.page_window_touch_ctrl(480, 184, 28, 36, (n + 7) / 8, gl.itemIdxSta / 8);
    if (tab != 0 && 8 * (tab - 1) != gl.itemIdxSta) {
      g.device.snd_req_sub(kSeDecide, 1);
      gl.menu_flick_jump_idx = 8 * (tab - 1);
      gl.menu_pos_spd_x = 8 * (tab - 1) > gl.itemIdxSta ? -1 : 1;
      m.page_window_touch_init();
    } else if (tab != 0) {
      m.page_window_touch_init();
    } else if (!touched_member && !(trg & kDecide)) {
      const int was = gl.itemIdx;
      int idx = gl.itemIdx, start = gl.itemIdxSta;
      m.item_csr_ctrl3(gl, 4, n, 2, idx, start);
      gl.itemIdx = idx;
      gl.itemIdxSta = start;
      // An up or down press that moved neither the cursor nor the page has reached the edge of the
      // list, so the focus leaves for the member row. In battle it stays.
      if (gl.itemIdx == was && (trg & (kUp | kDown)) && !gl.bs().battle_flg && gl.menu_pos_spd_x == 0) {
        g.device.snd_req_sub(kSeCursor, 1);
        gl.selPos = 0;
      }
    }
  }
  // the slide step
  int start = gl.itemIdxSta;
  if (m.menu_flick_ctrl(gl, start, kPage) != 0) {
    if (gl.menu_flick_jump_idx >= 0) {
      gl.itemIdxSta = gl.menu_flick_jump_idx;
      // A jump may name the entry to land on; without one the cursor takes the first entry of the
      // page. Both targets are then cleared so the next slide starts fresh.
      gl.itemIdx = gl.menu_flick_jump_csr >= 0 ? gl.menu_flick_jump_csr : gl.menu_flick_jump_idx;
      gl.menu_flick_jump_idx = gl.menu_flick_jump_csr = -1;
    } else {
      // In an ordinary step the cursor keeps its row: from page start 0 to 8, entry 3 becomes 11.
      // If the list has 10 entries, the clamp below brings it to 9.
      const int moved = start - gl.itemIdxSta;
      gl.itemIdxSta = std::clamp(start, 0, last);
      gl.itemIdx += moved;
    }
  }
  // The test for n is needed because std::clamp is undefined when the upper bound is below the
  // lower, as -1 would be for an empty list.
  if (n > 0) gl.itemIdx = std::clamp(gl.itemIdx, 0, n - 1);
}

void StatusSkillTab::draw(GameLib& gl) {
  Menu& m = g.menu;
  // In battle just the skill list is drawn, without the menu background or the party row.
  if (gl.bs().battle_flg) {
    m.chr_skill_draw(gl, 1);
    return;
  }
  m.draw_menu_back(gl);
  m.chr_skill_draw(gl, 4);
  if ((gl.mnuFlg & mnuf::kSkillUse) == 0) {
    // The member cursor shows while the member row has the focus and the pad cursor is on; -1
    // stands for no cursor.
    const int cur = gl.selPos == 0 && gl.sys_save[sys::kPadCursorShown] != 0 ? gl.show_chr : -1;
    m.party_stat_draw(gl, cur, gl.show_chr, 1, 2, 0, 1);
  }
}

void StatusSkillTab::leave(GameLib& gl) {
  gl.selPos = 0;
  gl.selGrp = gl.selEqu;
  gl.menu_title = lang(g.japan, "ステータス", "Statuses");
  status_cursor(gl);
  // StatusScreen::enter is not called from here, so the picture loaded earlier would still show
  // the old member. It is loaded again if the member changed in this tab.
  if (gl.show_chr != gl.selOpt) {
    const int c = gl.scr_hensu[static_cast<size_t>(hensu::kPartyOrder + std::clamp<int>(gl.show_chr, 0, 5))];
    g.menu.menu_stat_img_set(gl, c);
  }
  g.menu.kill_menu();
}
