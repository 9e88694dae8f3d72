// The Creation Pot's control: entering, the pot pages, the checks before a
// draw, the confirmations, the creating sequence, the results, the continue
// question, the full message and the item lists.
#include "screens/creation_pot.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>

#include "core/core.h"
#include "core/game_system.h"
#include "core/saved_index.h"
#include "device/device.h"
#include "field/field_state.h"
#include "menu/menu.h"
#include "party/party.h"
#include "render/render.h"
#include "screens/screens.h"
#include "script/script_state.h"
#include "tables/feature_tables.h"
#include "tables/item_tables.h"
#include "tables/sheet_tables.h"

namespace {

using FT = FeatureTables;
constexpr int64_t kUp = 0x1, kDown = 0x8, kRight = 0x40, kLeft = 0x80;
constexpr int64_t kSoft1 = 0x100, kSelect = 0x400, kScUp = 0x1000, kScDn = 0x2000;
// Taps are read only while none of these bits is set in joyCnt, so a held direction or select key
// cannot also be taken as a tap on the page.
constexpr int64_t kHeldBlocksTaps = kUp | kDown | kLeft | kRight | kSelect;
constexpr int kSndCursor = 22, kSndDecide = 23;
constexpr int kPages = 3;
constexpr int kTicket = 536;
// Cursor rows 0 and 1 are the single and the eleven-fold draw. Row 2 holds the two tabs, where
// selBtl picks the details (0) or the lists (1).
constexpr int kTabRow = 2;
constexpr int kSkipTap = 4;  // the skip button, key 18
// The rarity animation of level L: its rising glow, then its bloom.
constexpr int kRiseEffect = 256, kBloomEffect = 261;
constexpr int kReqPointShop = 0x4000000;
constexpr int kPotSlot = 48, kButtonSlot = 58;
constexpr int kPayTickets = 1, kPayPoints = 2;
constexpr int kTabX = 480, kTabY = 23, kTabW = 28, kTabStep = 36;
// Story words that raise the weapon pot's level.
constexpr int kLevel2Word = hensu::kCannonLevel, kLevel1Word = hensu::kStoryWord21;

}  // namespace

// Replaces the first occurrence of each placeholder, wherever it stands, so a text may name {1}
// before {0}. With b left empty, a {1} in the text is erased.
std::string CreationPot::fill(std::string s, const std::string& a, const std::string& b) {
  size_t at = s.find("{0}");
  if (at != std::string::npos) s.replace(at, 3, a);
  at = s.find("{1}");
  if (at != std::string::npos) s.replace(at, 3, b);
  return s;
}

int CreationPot::category(int page) {
  // The clamp keeps any page number inside the table row: page 3 reads the entry of page 2, page
  // -1 that of page 0.
  return FT::gatya_category_tbl[1][static_cast<size_t>(std::clamp(page, 0, kPages - 1))];
}

// Valid while itemIdxSta holds a pot page. In the item lists the same field counts list pages, so
// lists_build parks the pot page in selEqu and works from that.
int CreationPot::cur_category(const GameLib& gl) const { return category(gl.itemIdxSta); }

// The result is in points for categories 0 and 1 and in tickets otherwise. The eleven-fold table
// is not in category order: entry 0 is the ticket pot, 1 the weapons, 2 the armour. In the
// single-draw table entries 0 to 2 are the weapon levels and entry 3 is the armour.
int CreationPot::price(const GameLib& gl, int c, bool eleven) {
  switch (c) {
    case 0:
      // One draw pays the entry of the pot's level (selOpt when it is paid).
      return eleven ? FT::gatya_10_price_tbl[1]
                    : FT::gatya_price_tbl[static_cast<size_t>(std::clamp(gl.ss().kakin_gatya_level, 0, 2))];
    case 1: return eleven ? FT::gatya_10_price_tbl[2] : FT::gatya_price_tbl[3];
    default: return eleven ? FT::gatya_10_price_tbl[0] : 1;
  }
}

bool CreationPot::animation_runs(const GameLib& gl) const {
  // Each queued part of the animation counts until its effect object ends
  // (or its template is missing); a part still waiting in the queue runs too.
  return g.render.req_efe_idx > 0 || std::any_of(gl.draw_2d_req_efe_tbl.begin(), gl.draw_2d_req_efe_tbl.end(),
                                                 [](const auto& e) { return e[0] != -1; });
}

void CreationPot::stop_animation(GameLib& gl) {
  Render& r = g.render;
  r.draw_2d_req_init(gl);
  // Clamped to 0..4 so that the two effect ranges stay apart: level 2 destroys "ef258" and
  // "ef263", and level 4 ends at "ef260" and "ef265".
  const int level = std::clamp(display_level(cur_category(gl), gl.gatya_rare), 0, 4);
  for (const int first : {kRiseEffect, kBloomEffect}) {
    char name[8];
    std::snprintf(name, sizeof name, "ef%d", first + level);
    r.efe_obj_destroy_named(name);
  }
}

// ---- entering --------------------------------------------------------------------------------

void CreationPot::enter(GameLib& gl) {
  Render& r = g.render;
  gl.kakin_gatya_flg = 1;
  gl.selSys = 0;
  gl.selOpt = 0;
  gl.selCurSubPos = 0;
  gl.ss().selBtl = 0;
  gl.fs().selItm = kPage;
  gl.selUse = 1;
  gl.itemIdxSta = 0;
  if (r.chk_use_image(gl, kPotSlot) == 0)
    r.image_ptn_set_name_png(gl, "set", kPotSlot, SheetTables::sys03_ptn, 391, 20, SheetStore::kNoPalette);
  if (r.chk_use_image(gl, kButtonSlot) == 0)
    r.image_ptn_set_name_png(gl, "set", kButtonSlot, SheetTables::sys04_ptn, 394, 26, SheetStore::kNoPalette);
  const auto& h = gl.scr_hensu;
  // The higher level is tested first and wins whatever the other word says. With 70 in the first
  // word the level is 2; with 69 and 45 it is 1; with 69 and 44 it is 0.
  gl.ss().kakin_gatya_level = h[kLevel2Word] >= 70 ? 2 : h[kLevel1Word] >= 45 ? 1 : 0;
  if (gl.kakin_shop_flg == 0) {
    // A shop of a message game has no main menu to stack the save screen
    // on: the pot opens at once (every draw still saves the game).
    gl.selSys = 1;
    gl.selGrp = 1;
    g.menu.menu_flick_init(gl);
    g.menu.page_window_touch_init();
    return;
  }
  g.menu.menu_save_init(gl);  // the save screen returns to the pot page or to the top list
}

// ---- one frame -------------------------------------------------------------------------------

void CreationPot::frame(GameLib& gl) {
  // selItm is the step, and each step's handler sets the next one, which then runs from the
  // following frame.
  switch (gl.fs().selItm) {
    case kPage: page_ctrl(gl); return;
    case kTicketAsk:
      if (gl.genFlg != 0) ask_ctrl(gl);
      else page_ctrl(gl);
      return;
    case kPointAsk: ask_ctrl(gl); return;
    // ask_ctrl only sets this step, so the draw and its payment happen one frame after "Try" is
    // decided.
    case kDraw: play(gl); return;
    case kCreating:
      // Within this step genCnt is the phase: 0 the animation, 1 the result, 2 the continue
      // question. The full message reuses the same field as its countdown.
      if (gl.genCnt == 0) creating_ctrl(gl);
      else if (gl.genCnt == 1) result_ctrl(gl);
      else continue_ctrl(gl);
      return;
    case kFull:
      if (gl.genCnt > 0) {
        --gl.genCnt;  // a short lock, so the key that ended the result does not close it
        return;
      }
      if ((gl.joyTrg & (kSoft1 | kSelect | (int64_t{1} << 14))) != 0) {
        g.device.snd_req_sub(kSndDecide, 1);
        back_to_page(gl);
      }
      return;
    case kDetails:
      if (gl.joyTrg & kSoft1) {
        g.device.snd_req_sub(kSndDecide, 1);
        gl.fs().selItm = kPage;
        gl.kakin_gatya_flg = 1;
      }
      return;
    case kLists: lists_ctrl(gl); return;
    default: return;
  }
}

// Only starts the slide. The page index keeps its old value until land sees the slide finish and
// takes the target from menu_flick_jump_idx.
void CreationPot::slide_to(GameLib& gl, int page, int dir) {
  gl.menu_flick_jump_idx = page;
  gl.menu_pos_add_x = 0;
  gl.menu_pos_spd_x = dir;
}

// Swipes are looked at first, then the page tabs, then the keys if asked for, and the first that
// acts ends the check. On true the callers ignore their own keys for that frame.
bool CreationPot::turn(GameLib& gl, int& cur, int pages, bool keys) {
  Menu& m = g.menu;
  Device& d = g.device;
  const int last = pages - 1;
  if (pages < 2) return false;
  const int f = m.menu_flick_chk(gl, cur, last);
  if (f == 2) {
    slide_to(gl, 0, -1);  // past the last page: the first, as toward a next page
    return true;
  }
  if (f == 3) {
    slide_to(gl, last, 1);  // before the first: the last, as toward a previous page
    return true;
  }
  if (f != 0) return true;
  const int t = m.page_window_touch_ctrl(kTabX, kTabY, kTabW, kTabStep, pages, cur);
  // The touch result counts tabs from 1. On page 0 a touch on the third tab gives t = 3 and slides
  // to page 2 with direction -1; the tab of the current page starts no slide.
  if (t >= 1 && t <= pages && t - 1 != cur) {
    d.snd_req_sub(kSndDecide, 1);
    slide_to(gl, t - 1, t - 1 < cur ? 1 : -1);
    return true;
  }
  if (t != 0) m.page_window_touch_init();
  // The pot pages pass false here because page_ctrl reads left and right itself: on the tab row
  // they switch the tab instead of the page.
  if (!keys) return false;
  const int64_t trg = gl.joyTrg;
  if (trg & (kScUp | kLeft)) {
    d.snd_req_sub(kSndCursor, 1);
    slide_to(gl, cur == 0 ? last : cur - 1, 1);
    return true;
  }
  if (trg & (kScDn | kRight)) {
    d.snd_req_sub(kSndCursor, 1);
    slide_to(gl, cur == last ? 0 : cur + 1, -1);
    return true;
  }
  return false;
}

// The end of a slide lands on its target page.
static void land(Menu& m, GameLib& gl, int& cur, int pages) {
  int page = cur;
  if (m.menu_flick_ctrl(gl, page, 1) == 0) return;
  // A slide with a set target lands there, and the target is reset to -1 so that it is not used
  // again by the next slide.
  if (gl.menu_flick_jump_idx >= 0) {
    page = gl.menu_flick_jump_idx;
    gl.menu_flick_jump_idx = -1;
  }
  // The second modulo brings negative pages back into range: of 3 pages, -1 becomes 2 and 3
  // becomes 0.
  cur = ((page % pages) + pages) % pages;
}

void CreationPot::page_ctrl(GameLib& gl) {
  Device& d = g.device;
  // During the event draw the page cannot be turned, the eleven-fold draw and the lists cannot be
  // chosen, and back does nothing.
  const bool ev = gl.ss().gatya_event_flg != 0;
  const bool busy = !ev && turn(gl, gl.itemIdxSta, kPages, false);
  if (!busy) {
    const int64_t trg = gl.joyTrg;
    const int tap = (gl.joyCnt & kHeldBlocksTaps) == 0 ? d.get_sc_key_idx(trg) : -1;
    bool decide = false;
    // Taps 0 and 1 are the draw buttons, 2 and 3 the tabs. A tap moves the cursor and decides in
    // the same frame, and it takes precedence over the back key.
    if (tap == 0 || (tap == 1 && !ev)) {
      gl.selCurSubPos = static_cast<int16_t>(tap);
      decide = true;
    } else if (tap == 2 || (tap == 3 && !ev)) {
      gl.selCurSubPos = kTabRow;
      gl.ss().selBtl = tap - 2;
      decide = true;
    }
    if (!decide && (trg & kSoft1)) {
      if (ev) return;  // the event draw cannot be left
      d.snd_req_sub(kSndDecide, 1);
      gl.selSys = 0;
      gl.kakin_gatya_flg = 0;
      gl.sftKeyChg = 4;
      gl.selGrp = gl.selNum = 1;
      gl.selVec = 0, gl.selMax = 2, gl.selXlen = 1, gl.selLoopMode = 0;
      g.screens.close_hosted(*this);
      return;
    }
    if (decide || (trg & kSelect)) {
      d.snd_req_sub(kSndDecide, 1);
      if (gl.selCurSubPos == 0 || gl.selCurSubPos == 1) {
        choose(gl, gl.selCurSubPos == 1);
      } else if (gl.ss().selBtl == 1 && !ev) {
        lists_build(gl);
      } else {
        gl.fs().selItm = kDetails;
      }
      return;
    }
    const int was = gl.selCurSubPos;
    if (!ev && (trg & (kLeft | kScUp))) {
      // On the tab row left and right toggle between the two tabs, while the scroll keys still
      // turn the page from there.
      if (was == kTabRow && (trg & kLeft)) {
        gl.ss().selBtl ^= 1;
        d.snd_req_sub(kSndCursor, 1);
      } else {
        gl.selCurSubPos = 0;
        d.snd_req_sub(kSndCursor, 1);
        slide_to(gl, gl.itemIdxSta == 0 ? kPages - 1 : gl.itemIdxSta - 1, 1);
      }
    } else if (!ev && (trg & (kRight | kScDn))) {
      if (was == kTabRow && (trg & kRight)) {
        gl.ss().selBtl ^= 1;
        d.snd_req_sub(kSndCursor, 1);
      } else {
        gl.selCurSubPos = 0;
        d.snd_req_sub(kSndCursor, 1);
        slide_to(gl, gl.itemIdxSta == kPages - 1 ? 0 : gl.itemIdxSta + 1, -1);
      }
    } else if (trg & kUp) {
      // Up and down wrap over the three rows. In the event draw row 1 is stepped over, so the
      // cursor goes between 0 and 2.
      int n = was == 0 ? kTabRow : was - 1;
      if (ev && n == 1) n = 0;
      gl.selCurSubPos = static_cast<int16_t>(n);
    } else if (trg & kDown) {
      int n = was == kTabRow ? 0 : was + 1;
      if (ev && n == 1) n = kTabRow;
      gl.selCurSubPos = static_cast<int16_t>(n);
    }
    // Turning the page also moves the cursor to row 0 but has played its sound already, hence the
    // test for up or down. Coming to the tab row this way starts on the details tab.
    if (gl.selCurSubPos != was && (trg & (kUp | kDown))) {
      if (gl.selCurSubPos == kTabRow) gl.ss().selBtl = 0;
      d.snd_req_sub(kSndCursor, 1);
    }
  }
  // Runs on busy frames too, since this call is what moves a slide on and finally changes the
  // page.
  if (!ev) land(g.menu, gl, gl.itemIdxSta, kPages);
}

// ---- choosing and paying ---------------------------------------------------------------------

std::string CreationPot::refusal(GameLib& gl, int c, bool eleven, std::string& sub) {
  Party& p = g.party;
  Render& r = g.render;
  const bool ja = g.japan;
  const bool ev = gl.ss().gatya_event_flg != 0;
  sub.clear();
  const int draws = eleven ? 11 : 1;
  const int cost = price(gl, c, eleven);
  // Returns the dialog's first line and puts the price in sub. In the eleven-fold texts {0} is the
  // number of draws and {1} the cost; in the single texts {0} is the cost.
  auto short_points = [&](const char* pot_ja, const char* pot_en) {
    const std::string n = r.get_str_large_num(gl, cost, 1), k = r.get_str_large_num(gl, 11, 1);
    if (eleven) sub = ja ? fill(std::string(pot_ja) + "{0}回で{1}ＭＲＰ必要です。", k, n)
                         : fill(std::string(pot_en) + " {1} MRP needed for {0} times.", k, n);
    else sub = ja ? fill(std::string(pot_ja) + "１回で{0}ＭＲＰ必要です。", n)
                  : fill(std::string(pot_en) + " {0} MRP needed for 1 time.", n);
    return std::string(ja ? "ＭＲＰが足りません！" : "You don't have enough MRP!");
  };
  // The whole series must fit beforehand. With a limit of 100, eleven draws are allowed at 89
  // weapons and refused at 90.
  const auto room = [&] { return p.get_have_wep_num(gl) + draws <= p.get_now_wep_have_max(gl); };
  const int32_t balance = g.core.sint_get(gl, gl.kakin_hensu, 0);
  if (c == 0 || c == 2) {
    if ((c == 2 || !ev) && !room()) return ja ? "武器が持ちきれません！" : "You can't carry all the weapons!";
  }
  if (c == 0 && !ev && balance < cost) return short_points("【武器生成】", "(Weapon Creation)");
  if (c == 1 && !ev) {
    // Zero means everything fits. Otherwise the low 16 bits are an item number and the high bits a
    // count: 0x10005 names item 5 alone, 0x20005 names item 5 followed by "etc.".
    const int v = p.get_have_seed_max(gl, 1, draws);
    if (v != 0) {
      const std::string name(ItemTables::item_name(v & 0xFFFF, ja));
      const bool several = (v >> 16) > 1;
      sub = ja ? "可能性があります！" : "(Maybe...!)";
      return name + (ja ? (several ? "等が持ちきれなくなる" : "が持ちきれなくなる")
                        : (several ? ", etc. can't all be carried!" : " can't all be carried!"));
    }
    if (balance < cost) return short_points("【防具生成】", "(Armor Creation)");
  }
  if (c == 2 && p.get_have_item_num(gl, kTicket, 0, 1) < cost)
    return ja ? "生成チケットが足りません！" : "You don't have enough Creation Tickets!";
  return {};
}

void CreationPot::choose(GameLib& gl, bool eleven) {
  const int c = cur_category(gl);
  if (eleven && gl.ss().gatya_event_flg != 0) return;  // the event draw has one draw only
  // Checked before any field is changed, so after a refusal the page stands as it was.
  if (refused(gl, c, eleven)) return;
  gl.kakin_gatya_flg = c == 2 ? kPayTickets : kPayPoints;
  gl.selOpt = 0;
  // The confirmation's cursor, starting on "Try".
  gl.selEqu = 1;
  gl.selOdr = 0;
  gl.gatya_renzoku_flg = eleven ? 1 : 0;
  gl.kakin_gatya_mode = 0;
  // The ticket confirmation needs genFlg set, because frame runs the pot page in that step while
  // it is 0. The point confirmation has a step of its own and does not depend on the flag.
  if (c == 2) {
    gl.fs().selItm = kTicketAsk;
    gl.genFlg = 1;
  } else {
    gl.fs().selItm = kPointAsk;
    gl.genFlg = 0;
  }
  if (c == 1) gl.kakin_gatya_mode = 1;
  if (c == 0) gl.selOpt = gl.ss().kakin_gatya_level;
}

// Leaves gatya_renzoku_flg as it is; choose sets it anew for the next draw.
void CreationPot::back_to_page(GameLib& gl) {
  gl.fs().selItm = kPage;
  gl.kakin_gatya_flg = 1;
  gl.genFlg = 0;
  gl.selEqu = 0;
}

bool CreationPot::refused(GameLib& gl, int c, bool eleven) {
  std::string sub;
  const std::string msg = refusal(gl, c, eleven, sub);
  if (msg.empty()) return false;
  gl.dialogFlg = 4;  // the whole screen darkened
  gl.diaSubStr = sub;
  g.menu.dialog(gl, msg);
  gl.not_flip_cnt = 1;
  return true;
}

// The caller owns the cursor, selEqu for the confirmation and selPos for the continue question. It
// must start as 0 or 1, since left and right flip it with an exclusive or.
int CreationPot::cancel_or_try(GameLib& gl, int32_t& cursor) {
  Device& d = g.device;
  const int64_t trg = gl.joyTrg;
  const int tap = (gl.joyCnt & kHeldBlocksTaps) == 0 ? d.get_sc_key_idx(trg) : -1;
  if (tap == 0 || tap == 1) {
    cursor = tap;  // a tap decides at once
  } else if (trg & kSoft1) {
    cursor = 0;
  } else if ((trg & kSelect) == 0) {
    if (trg & (kLeft | kRight)) {
      cursor ^= 1;
      d.snd_req_sub(kSndCursor, 1);
    }
    return -1;
  }
  d.snd_req_sub(kSndDecide, 1);
  return cursor == 1 ? 1 : 0;
}

void CreationPot::ask_ctrl(GameLib& gl) {
  const int a = cancel_or_try(gl, gl.selEqu);
  if (a < 0) return;
  gl.genFlg = 0;
  if (a == 0) {
    gl.gatya_renzoku_flg = 0;
    back_to_page(gl);
    return;
  }
  gl.genCnt = 0;
  gl.fs().selItm = kDraw;
}

void CreationPot::play(GameLib& gl) {
  // The fields are set for the animation phase before the draw, and back_to_page overrides the
  // step if the draw is refused. Clearing the skip flag here gives each new draw or series its
  // animation again.
  gl.genCnt = 0;
  gl.fs().selItm = kCreating;
  gl.selEqu = 0;
  gl.gatya_skip_flg = 0;
  int place = 0;
  const int r = g.party.gatya_play(gl, gl.kakin_gatya_flg, place, 0);
  if (r < 0) {
    // The pot refused (nothing was drawn or paid): back to its page.
    gl.gatya_renzoku_flg = 0;
    back_to_page(gl);
    return;
  }
  // A result of 0 or more is the rarity index. The place is kept in selUse, where build_result
  // looks up what to show.
  gl.selUse = place;
  gl.gatya_rare = static_cast<int16_t>(r);
}

// ---- creating and the results ----------------------------------------------------------------

void CreationPot::restart_animation(GameLib& gl) {
  Render& r = g.render;
  r.draw_2d_req_init(gl);
  const int level = display_level(cur_category(gl), gl.gatya_rare);
  // The request number follows the shown level, not the raw rarity: rarity 1 is level 2 and
  // request 5165 in the weapon pot, but level 1 and request 5164 in the lottery.
  r.draw_2d_req(gl, 5163 + std::clamp(level, 0, 4), g.core.screen_ofx + 480, g.core.screen_ofy + 320);
}

void CreationPot::creating_ctrl(GameLib& gl) {
  Device& d = g.device;
  // When the animation has ended by itself no key is needed, and the result follows in the same
  // frame.
  if (animation_runs(gl)) {
    const int64_t trg = gl.joyTrg;
    const bool skip = (trg & (kSoft1 | kSelect)) != 0 ||
                      ((gl.joyCnt & kHeldBlocksTaps) == 0 && d.get_sc_key_idx(trg) == kSkipTap);
    if (!skip) return;
    d.snd_req_sub(kSndDecide, 1);
    stop_animation(gl);
    gl.gatya_skip_flg = 1;  // the rest of this series shows without the animation
  }
  gl.genCnt = 1;
  // The lines are built once here, on the change to the result phase, and kept until the next
  // result replaces them.
  build_result(gl);
}

void CreationPot::build_result(GameLib& gl) {
  Party& p = g.party;
  const bool ja = g.japan;
  line_count_ = 0;
  if (cur_category(gl) == 1) {
    auto& data = gl.generate_data;
    // generate_data holds the item count at 0 and pairs of item and number from index 2, so item 1
    // is at 4 and its number at 5. For a series the saved set selUse is copied in first; a single
    // draw reads the array as it stands.
    if (gl.gatya_renzoku_flg != 0) {
      const auto k = static_cast<size_t>(std::clamp(gl.selUse, 0, 10));
      // For the armour pot renzoku_wep_idx_save holds the number of items in a set, while for the
      // other pots it holds a weapon's list position. The limit of 9 keeps the lines within
      // lines_.
      const int n = std::clamp(gl.renzoku_wep_idx_save[k], 0, 9);
      data[0] = static_cast<int16_t>(n);
      for (int i = 0; i < n; ++i) {
        data[static_cast<size_t>(2 + 2 * i)] = gl.renzoku_item_no_save[k][static_cast<size_t>(i)];
        data[static_cast<size_t>(3 + 2 * i)] = gl.renzoku_item_num_save[k][static_cast<size_t>(i)];
      }
    }
    const int n = std::clamp<int>(data[0], 0, 9);
    for (int i = 0; i < n; ++i)
      lines_[static_cast<size_t>(line_count_++)] = ItemTables::item_name(data[static_cast<size_t>(2 + 2 * i)], ja);
    return;
  }
  int w = 0, inst = -1;
  // Turns the list position into the item number and the weapon's own instance, which carries the
  // level. If there is no such entry the result has no lines.
  if (!p.wep_list_entry(gl, gl.selUse, w, inst)) return;
  const int lv = p.get_wep_param(gl, inst, 1);
  std::string name(ItemTables::item_name(w, ja));
  if (lv >= 1) name += (ja ? "＋" : "+") + g.render.get_str_large_num(gl, lv, 1);
  const std::string atk = g.render.get_str_large_num(gl, p.get_have_wep_atk(gl, gl.selUse, 3), 1);
  lines_[0] = fill(ja ? "{0}を手に入れました！攻撃値{1}" : "{0} gained! Attack value {1}", name, atk);
  line_count_ = 1;
}

// Closes the pot and clears the shop and event flags together, then writes the message game's
// state and kind to the story variables so that the game counts as ended.
void CreationPot::end_event(GameLib& gl) {
  g.screens.close_hosted(*this);
  gl.selSys = 0;
  gl.kakin_gatya_flg = 0;
  gl.kakin_shop_flg = 0;
  gl.ss().gatya_event_flg = 0;
  gl.genFlg = 0;
  gl.scr_hensu[hensu::kMessageGameState] = 1;
  gl.scr_hensu[hensu::kMessageGameKind] = 0;
  gl.not_flip_cnt = 1;
  gl.cptDrw &= ~kReqPointShop;
}

void CreationPot::result_ctrl(GameLib& gl) {
  Device& d = g.device;
  Party& p = g.party;
  if ((gl.joyTrg & (kSoft1 | kSelect | (int64_t{1} << 14))) == 0) return;
  d.snd_req_sub(kSndDecide, 1);
  const int c = cur_category(gl);
  // gatya_renzoku_idx is the next result of the series to show. Result 0 came from play, so 1 to
  // 10 remain; after the tenth the index is 11 and the code below runs.
  if (gl.gatya_renzoku_flg != 0 && gl.gatya_renzoku_idx >= 1 && gl.gatya_renzoku_idx <= 10) {
    const auto idx = static_cast<size_t>(gl.gatya_renzoku_idx);
    gl.gatya_rare = gl.renzoku_wep_rare_save[idx];
    gl.genFlg = 0;
    gl.genCnt = 0;
    gl.selEqu = 0;
    gl.fs().selItm = kCreating;
    // The armour pot needs the number of the saved set, the other pots the weapon's list position,
    // as build_result reads selUse differently for them.
    gl.selUse = c == 1 ? static_cast<int>(idx) : gl.renzoku_wep_idx_save[idx];
    // After a skip no animation is requested, so creating_ctrl can go straight on to the result.
    if (gl.gatya_skip_flg == 0) restart_animation(gl);
    ++gl.gatya_renzoku_idx;
    return;
  }
  // Tested before the full check, so the event ends without the full message or the continue
  // question.
  if (gl.ss().gatya_event_flg != 0) {
    end_event(gl);
    return;
  }
  // Asks whether even one more draw would fit. The lottery counts against the weapon limit, like
  // the weapon pot.
  const bool full = c == 1 ? p.get_have_seed_max(gl, 1, 1) != 0 : p.get_have_wep_num(gl) >= p.get_now_wep_have_max(gl);
  if (full) {
    gl.genFlg = 1;
    gl.fs().selItm = kFull;
    gl.genCnt = 5;
    gl.sftKeyChg = 3;
    return;
  }
  gl.genCnt = 2;
  gl.selPos = 1;
}

void CreationPot::continue_ctrl(GameLib& gl) {
  const int a = cancel_or_try(gl, gl.selPos);
  if (a < 0) return;
  if (a == 0) {
    gl.sftKeyChg = 3;
    gl.gatya_renzoku_flg = 0;
    back_to_page(gl);
    return;
  }
  // The last draw changed the balance and the room, so both are checked again, for eleven draws if
  // the series flag is still set.
  if (refused(gl, cur_category(gl), gl.gatya_renzoku_flg != 0)) return;  // the question stays
  // "Try" draws again at once with the same pot, payment and count.
  gl.genFlg = 0;
  play(gl);
}

// ---- the item lists --------------------------------------------------------------------------

void CreationPot::lists_build(GameLib& gl) {
  gl.fs().selItm = kLists;
  gl.selAsk = 0;
  gl.selOdr = 0;
  gl.menu_pos_add_x = gl.menu_pos_spd_x = 0;
  // Must come before itemIdxSta is cleared below: this is the pot page that back returns to.
  gl.selEqu = gl.itemIdxSta;
  gl.menu_flick_jump_idx = -1;
  g.menu.page_window_touch_init();
  gl.itemIdx = gl.itemIdxSta = 0;
  gl.have_item_list_max = 0;
  gl.mnuMax = 1;
  const int c = category(gl.selEqu);
  // selOpt is the table row. Weapon level 0 and the armour pot both use row 1, but of different
  // tables; the lottery uses row 0 of the weapon table.
  gl.selOpt = c == 1 ? 1 : c == 0 ? gl.ss().kakin_gatya_level + 1 : 0;
  // shop_price_list is reused here for the number of entries in each of up to 16 rarity groups,
  // not for prices.
  std::fill_n(gl.shop_price_list.begin(), 16, 0);
  const auto r = static_cast<size_t>(gl.selOpt);
  if (c == 1) {
    const auto& t = FT::gatya_seed_item_tbl;
    if (r >= t.size()) return;
    int rec = 0;
    for (size_t i = 0; i < t[r].size() && i < 16; ++i) {
      for (const auto& set : t[r][i]) {
        if (7 * (rec + 1) > static_cast<int>(gl.have_item_list.size())) break;
        // Armour records lie one after another, 7 values each, with the set's two values first and
        // -1 in the rest. Record 2 starts at index 14.
        const auto at = static_cast<size_t>(7 * rec);
        std::fill_n(gl.have_item_list.begin() + static_cast<ptrdiff_t>(at), 7, int16_t{-1});
        gl.have_item_list[at] = set[0];
        gl.have_item_list[at + 1] = set[1];
        ++rec;
      }
      const auto& pct = FT::gatya_rare_tbl;
      if (pct.size() > 3 && r < pct[3].size() && i < pct[3][r].size() && pct[3][r][i] >= 1)
        gl.shop_price_list[i] = static_cast<int32_t>(t[r][i].size());
    }
    gl.have_item_list_max = static_cast<int16_t>(rec);
    return;
  }
  const auto& t = FT::gatya_item_tbl;
  if (r < t.size() && !t[r].empty()) {
    const auto& groups = t[r][0];
    for (size_t i = 0; i < groups.size() && i < 16; ++i) {
      const size_t n = std::min<size_t>(groups[i].size(), 20);
      if (20 * (i + 1) > gl.have_item_list.size()) break;
      // Here each group has a fixed block of 20 places: group 2 with 5 items fills 40 to 44. The
      // places after them are not cleared, so the count in shop_price_list tells how many are
      // valid.
      std::copy_n(groups[i].begin(), n, gl.have_item_list.begin() + static_cast<ptrdiff_t>(20 * i));
      gl.shop_price_list[i] = static_cast<int32_t>(n);
      gl.have_item_list_max = static_cast<int16_t>(20 * (i + 1));
    }
  }
  // The weapon and lottery lists have three pages. The armour list returned earlier with one, for
  // which turn does nothing.
  gl.mnuMax = 3;
}

void CreationPot::lists_ctrl(GameLib& gl) {
  const bool busy = turn(gl, gl.itemIdxSta, gl.mnuMax, true);
  // Back is not read while a slide is being handled. On leaving, the slide's offset, speed and
  // target are cleared so that the pot page does not inherit them.
  if (!busy && (gl.joyTrg & kSoft1)) {
    g.device.snd_req_sub(kSndDecide, 1);
    gl.fs().selItm = kPage;
    gl.kakin_gatya_flg = 1;
    gl.itemIdxSta = gl.selEqu;  // the pot page as it was when the tab was chosen
    gl.menu_pos_add_x = gl.menu_pos_spd_x = 0;
    gl.menu_flick_jump_idx = -1;
    return;
  }
  if (gl.mnuMax >= 2) land(g.menu, gl, gl.itemIdxSta, gl.mnuMax);
}
