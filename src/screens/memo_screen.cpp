/*
 * Shows the story log and the quest board as one page per entry, turned by flicks, arrows, page
 * tabs or a search. Input only sets a target and a direction in gl; the menu's flick control runs
 * the slide, and page_ changes when it reports the end. Each tab switch goes through quest_init,
 * which refills gl.have_item_list, the shared list that page_ indexes, and drops the cached pages.
 * Drawing gathers a page's texts once, replays them at the slide offset, and registers the touch
 * keys that the input code reads on a later frame.
 */
#include "screens/memo_screen.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include "core/core.h"
#include "core/game_system.h"
#include "core/saved_index.h"
#include "device/device.h"
#include "device/key_word.h"
#include "menu/menu.h"
#include "party/party.h"
#include "party/quest_index.h"
#include "render/render.h"
#include "tables/content/menu_notices.h"
#include "tables/tables.h"

namespace {

using K = KeyWord;
// A key registered by number with sys_key_req comes back in joyTrg as this bit, so key 14 is 1 <<
// 14. The shift is done in 64 bits to match joyTrg.
constexpr int64_t key_bit(int key) { return int64_t{1} << key; }
// While any of these joyCnt bits is held, taps on the tabs, the search button and the arrows are
// ignored.
constexpr int64_t kHeldBlocksTaps = 0x4C9;
constexpr int64_t kPrevArrow = key_bit(12), kNextArrow = key_bit(13);
// The tab keys are kTabKey + 0 and + 1, so 16 is in use too.
constexpr int kSearchKey = 14, kTabKey = 15;
constexpr int kSeCursor = 22, kSeDecide = 23;
constexpr int kTabsX = 127, kTabStep = 380, kTabW = 310;
constexpr int kPageTabX = 480, kPageTabY = 94, kPageTabW = 28, kPageTabStep = 36, kPage = 960;
constexpr int kPageX = 24, kPageY = 130;
constexpr int32_t kWhite = 0xFFFFFF, kOrange = 0xFFB000, kGreen = 0x00FF00, kRed = 0xFF432E, kYellow = 0xFFFF00,
                  kCyan = 0x00FFFF;
constexpr int kCentred = 9, kLeft = 8;
constexpr int kStoryPerTab = 10, kGuildPerTab = 5;
constexpr int kHuntTitleBase = 153;  // a hunt's base quest minus this is its sub-quest number

// The quests whose goal is a number of items: {quest, state flag, count, item}.
constexpr std::array<std::array<int, 4>, 3> kItemGoals{{{7, 407, 10, 469}, {25, 425, 3, 476}, {27, 427, 5, 478}}};

constexpr size_t at(int i) { return static_cast<size_t>(i); }

// Indexes here are often computed from an entry or a table row; one that falls outside the array
// reads as 0 instead of going out of bounds.
int hv(const GameLib& gl, int i) { return i >= 0 && i < static_cast<int>(gl.scr_hensu.size()) ? gl.scr_hensu[at(i)] : 0; }
int fv(const GameLib& gl, int i) { return i >= 0 && i < static_cast<int>(gl.scr_flg.size()) ? gl.scr_flg[at(i)] : 0; }
bool is_hunt(int e) { return e >= hunt::kBase && e < hunt::kBase + hunt::kSlots; }
int quest_state(const GameLib& gl, int q) { return q >= 0 && q < WorldTables::QUEST_MAX ? fv(gl, flg::kQuestState + q) : 0; }
// The base quest a hunt entry takes its name, texts and state from.
int base_quest(const GameLib& gl, int e) { return is_hunt(e) ? hv(gl, hunt::kTitle + e - hunt::kBase) : e; }

// The search resumes after the inserted text, so a value that contains the key is not replaced
// again and cannot loop for ever. The key must not be empty.
void replace_all(std::string& s, std::string_view key, std::string_view value) {
  for (size_t k = s.find(key); k != std::string::npos; k = s.find(key, k + value.size())) s.replace(k, key.size(), value);
}

}  // namespace

// ---------------------------------------------------------------- opening

void MemoScreen::enter(GameLib& gl) {
  Menu& m = g.menu;
  gl.selSys = kStory;
  gl.sftKeyChg = 3;
  gl.selOpt = 0;
  // 1 puts the focus on the page, 0 on the tab row. frame and quest_ctrl pass it back and forth.
  gl.selOptSta = 1;
  m.sel_ctrl_sub_init(gl, 1, 0, 2, 1, 0);
  // Needs selSys set above, since that picks the list to build.
  quest_init(gl);
  // Keeps menu_main_draw from drawing the party and gold panels over this screen; leave clears it
  // again.
  gl.sub_cock_draw_cancel_flg = 1;
}

// Rebuilds everything for the tab in gl.selSys: the list, the first page to show, the title and
// the slide state. show_quest_ is the copy that the rest of the class reads.
void MemoScreen::quest_init(GameLib& gl) {
  Party& p = g.party;
  show_quest_ = gl.selSys;
  gl.sftKeyChg = 3;
  gl.sftKeyChg2 = 0;
  page_ = 0;
  p.set_quest_list(gl, show_quest_ == kGuild ? 1 : 0);
  // Asked only after the list is filled. A negative answer falls back to page 0.
  const int top = p.get_top_quest_no(gl);
  page_ = std::max(top, 0);
  // On the board genCnt counts the hunts and the quests taken on, and search_offered reads it. On
  // the story tab it stays 0.
  gl.genCnt = 0;
  if (show_quest_ == kGuild)
    for (int i = 0; i < gl.have_item_list_max; ++i) {
      const int e = gl.have_item_list[at(i)];
      if (is_hunt(e) || quest_state(gl, e) == quest::kTaken) ++gl.genCnt;
    }
  const bool ja = g.japan;
  gl.menu_title = show_quest_ == kGuild ? (ja ? "クエスト" : "Quest") : (ja ? "STORY" : "Story");
  gl.menu_pos_spd_x = 0;
  gl.menu_pos_add_x = 0;
  gl.menu_flick_jump_idx = -1;
  g.menu.page_window_touch_init();
  // No entry is -1, so each cached page misses and is built again with the current quest states
  // and counts.
  for (Page& p : pages_) p.entry = -1;
}

// The board offers the search when at least one quest is under way. The story offers it on every
// page but the last: with 5 entries, on pages 0 to 3.
bool MemoScreen::search_offered(const GameLib& gl) const {
  if (show_quest_ == kGuild) return gl.genCnt >= 1;
  return page_ != gl.have_item_list_max - 1;
}

// ------------------------------------------------------------------ input

void MemoScreen::frame(GameLib& gl) {
  Menu& m = g.menu;
  const int64_t trg = gl.joyTrg;
  const int before = gl.selOpt;
  bool touched = false;
  // A tap on a tab ends the search for taps and uses up the frame, even when that tab is already
  // chosen. Choosing the other one gives the focus back to the page.
  if ((gl.joyCnt & kHeldBlocksTaps) == 0)
    for (int t = 0; t < 2; ++t)
      if ((trg & key_bit(kTabKey + t)) != 0) {
        touched = true;
        if (t != gl.selOpt) {
          g.device.snd_req_sub(kSeDecide, 1);
          m.sel_ctrl_sub_init(gl, 1, t, 2, 1, 1);
          gl.selOpt = t;
          gl.selOptSta = 1;
        }
        break;
      }
  // With the focus on the page, quest_ctrl has the frame to itself, and the tab comparison at the
  // end is not reached.
  if (!touched && gl.selOptSta == 1) {
    quest_ctrl(gl);
    return;
  }
  if (!touched) {
    // On the tab row, up and down return to the page; other input goes to sel_ctrl, which moves
    // between the tabs.
    if ((gl.joyCnt & (K::_KEY_DIR_UP | K::_KEY_DIR_DOWN)) != 0) {
      gl.selOptSta = 1;
    } else {
      gl.selOpt = m.sel_ctrl(gl);
    }
  }
  // The second test also catches a selSys that no longer matches the tab, so the list and the lit
  // tab cannot drift apart.
  if (gl.selOpt != before || gl.selOpt != gl.selSys) {
    gl.selSys = gl.selOpt;
    quest_init(gl);
  }
}

// Starts a slide. A target of -1 means the neighbouring page. Direction -1 goes forward and 1 goes
// back, because drawing finds the neighbour as page minus speed.
void MemoScreen::jump(GameLib& gl, int target, int dir) {
  gl.menu_flick_jump_idx = target;
  gl.menu_pos_add_x = 0;
  gl.menu_pos_spd_x = dir;
}

void MemoScreen::quest_ctrl(GameLib& gl) {
  Menu& m = g.menu;
  Device& d = g.device;
  const int n = gl.have_item_list_max;
  const int e = page_;
  const int64_t trg = gl.joyTrg, cnt = gl.joyCnt;
  int f = 0;
  if (n >= 2) {
    f = m.menu_flick_chk(gl, e, n - 1);
    // Result 3 jumps to the last page and 2 to the first. Any nonzero result skips the tabs,
    // buttons and arrow keys for this frame.
    if (f == 3) jump(gl, n - 1, n - 1 > e ? -1 : 1);
    else if (f == 2) jump(gl, 0, -1);
  }
  if (f == 0) {
    const bool guild = show_quest_ == kGuild;
    const int per = guild ? kGuildPerTab : kStoryPerTab;
    // Rounds up: 23 story entries at 10 to a tab make 3 tabs, and page 17 belongs to index 1.
    const int tabs = (n + per - 1) / per;
    const int t = n >= 1 ? m.page_window_touch_ctrl(kPageTabX, kPageTabY, kPageTabW, kPageTabStep, tabs, e / per) : 0;
    if (t >= 1 && t <= tabs) {
      const int target = (t - 1) * per;
      // Already on the first page of that group, so there is nothing to slide to and only the
      // touch state is reset.
      if (target == e) {
        m.page_window_touch_init();
      } else {
        d.snd_req_sub(kSeDecide, 1);
        jump(gl, target, target > e ? -1 : 1);
      }
    } else {
      if (t != 0) m.page_window_touch_init();
      const bool taps = (cnt & kHeldBlocksTaps) == 0;
      const bool search = ((taps && (trg & key_bit(kSearchKey)) != 0) || (trg & K::_KEY_DIR_SELECT) != 0);
      if (search && n >= 1 && search_offered(gl)) {
        // A negative result means that no matching quest was found; the press then has no effect.
        const int target = g.party.get_quest_no_end_num(gl, 0, page_, 1);
        if (target >= 0) {
          d.snd_req_sub(kSeDecide, 1);
          jump(gl, n < 2 ? e : target, -1);
        }
      } else if ((cnt & (K::_KEY_DIR_UP | K::_KEY_DIR_DOWN)) != 0) {
        // Hands the focus to the tab row, with the cursor on the tab being shown.
        d.snd_req_sub(kSeCursor, 1);
        gl.selOptSta = 0;
        gl.selOpt = gl.selSys;
        m.sel_ctrl_sub_init(gl, 1, gl.selSys, 2, 1, 1);
      } else if (n >= 2 && ((cnt & K::_KEY_DIR_LEFT) != 0 || (taps && (trg & kPrevArrow) != 0))) {
        d.snd_req_sub(kSeCursor, 1);
        // Going back from the first page wraps to the last, which needs an explicit target;
        // elsewhere -1 asks for the page next door. The right key mirrors this at the other end.
        if (e == 0) jump(gl, n - 1, 1);
        else jump(gl, -1, 1);
      } else if (n >= 2 && ((cnt & K::_KEY_DIR_RIGHT) != 0 || (taps && (trg & kNextArrow) != 0))) {
        d.snd_req_sub(kSeCursor, 1);
        if (e == n - 1) jump(gl, 0, -1);
        else jump(gl, -1, -1);
      }
    }
  }
  int page = page_;
  // Called every frame, with or without input, because it also carries a running slide forward.
  // Nonzero means that the page is to be taken over now.
  if (m.menu_flick_ctrl(gl, page, 1) != 0) {
    // A jump target wins over the neighbour. It must be cleared afterwards, or drawing would go on
    // treating it as a jump under way.
    if (gl.menu_flick_jump_idx >= 0) page = gl.menu_flick_jump_idx;
    gl.menu_flick_jump_idx = -1;
    // An empty list gives an upper bound of 0, so page_ never goes negative.
    page_ = std::clamp(page, 0, std::max(n - 1, 0));
  }
}

void MemoScreen::leave(GameLib& gl) {
  Menu& m = g.menu;
  // Puts back the grid cursor and the shared fields that enter and quest_init changed, then takes
  // the screen off the stack last.
  m.main_menu_cursor(gl);
  gl.sub_cock_draw_cancel_flg = 0;
  gl.genCnt = 0;
  gl.menu_title = g.japan ? "MENU" : "Menu";
  m.kill_menu();
}

// ---------------------------------------------------------------- page contents

int MemoScreen::rewards(const GameLib& gl, int entry, std::array<Reward, kMaxRewards>& out) const {
  // Fills out from the start and returns how many slots are in use.
  int n = 0;
  if (is_hunt(entry)) {
    const int j = entry - hunt::kBase;
    const int units = std::clamp(hv(gl, hunt::kItemCount + j), 0, hunt::kItemsPerHunt);
    for (int u = 0; u < units; ++u) {
      const int item = hv(gl, hunt::kItems + hunt::kItemsPerHunt * j + u);
      // A hunt lists its items one unit at a time, so equal ones are merged: 5, 5, 9 becomes two
      // of item 5 and one of item 9. Once out is full, a new item is dropped, but units of an item
      // already listed still count.
      auto it = std::find_if(out.begin(), out.begin() + n, [item](const Reward& r) { return r.item == item; });
      if (it != out.begin() + n) ++it->count;
      else if (n < kMaxRewards) out[at(n++)] = {item, 1};
    }
    return n;
  }
  if (entry < 0 || entry >= static_cast<int>(WorldTables::quest_housyu_tbl.size())) return 0;
  const auto pairs = WorldTables::quest_housyu_tbl[at(entry)];
  // The table is a flat run of item and count: 12, 3, 40, 1 means three of item 12 and one of item
  // 40. The k + 1 test ignores an unpaired last value.
  for (size_t k = 0; k + 1 < pairs.size() && n < kMaxRewards; k += 2) out[at(n++)] = {pairs[k], pairs[k + 1]};
  return n;
}

// Returns how many are left, or -1 if the entry has no countable goal under way. kind selects the
// wording: 0 to suppress, 1 to capture, 2 for items. It is left untouched when -1 is returned.
int MemoScreen::remaining(GameLib& gl, int entry, int& kind) const {
  if (is_hunt(entry)) {
    const int j = entry - hunt::kBase;
    kind = hv(gl, hunt::kBig + j) != 0 ? 1 : 0;
    return std::max(hv(gl, hunt::kCount + j) - hv(gl, hunt::kKills + j), 0);
  }
  for (const auto& row : WorldTables::sub_quest_mon_cnt) {
    if (row[0] != entry || fv(gl, row[1]) <= 0) continue;
    kind = row[5] != 0 ? 1 : 0;
    // A finished quest reports 0 whatever its counter says.
    if (fv(gl, row[1]) == quest::kDone) return 0;
    // Column 6 tells whether the counter lives in the flags or in the variables.
    const int have = row[6] != 0 ? fv(gl, row[3]) : hv(gl, row[3]);
    return std::max(row[2] - have, 0);
  }
  for (const auto& goal : kItemGoals) {
    if (goal[0] != entry || fv(gl, goal[1]) <= 0) continue;
    kind = 2;
    if (fv(gl, goal[1]) == quest::kDone) return 0;
    // Counts what the party holds now, so the figure can rise again if items are used. Quest 7
    // wants 10: holding 4 leaves 6, holding 12 leaves 0.
    return std::max(goal[2] - g.party.get_have_item_num(gl, goal[3], 0, 0), 0);
  }
  return -1;
}

// ---------------------------------------------------------------- drawing

void MemoScreen::draw(GameLib& gl) {
  Render& r = g.render;
  Menu& m = g.menu;
  const bool ja = g.japan;
  const bool cursor_shown = gl.sys_save[sys::kPadCursorShown] != 0;
  m.draw_menu_back(gl);
  // the two tabs
  const auto& labels = ja ? MenuTextTables::menu_sel_ans_str_tbl[29] : MenuTextTables::e_menu_sel_ans_str_tbl[29];
  r.set_font_type2(24);
  for (int i = 0; i < 2; ++i) {
    const int x = kTabsX + kTabStep * i;
    // The highlight needs both the focus on the tab row and a visible pad cursor; touch players
    // see only the frame around the current tab.
    const bool lit = i == gl.selOpt && gl.selOptSta == 0 && cursor_shown;
    r.window_draw(gl, x + 8, 556, kTabW, 70, lit ? 0x4010 : 16, lit ? 4 : 0, 100);
    g.device.sys_key_req(kTabKey + i, x + 8, 556, kTabW, 70, 1, 2);
    if (i == show_quest_) r.window_draw(gl, x + 2, 550, 322, 82, 256, 11, 100);
    r.__setColor(gl, lit ? kYellow : kWhite);
    gl.shadow_col = 0;
    if (at(i) < labels.size()) r.drawString_sub(gl, labels[at(i)], x + 163, 580, kCentred);
  }
  r.window_draw(gl, 24, 130, 916, 410, 4, 1, 100);
  const int n = gl.have_item_list_max;
  const int e = std::clamp(page_, 0, std::max(n - 1, 0));
  r.__setColor(gl, kWhite);
  if (n <= 0) {
    // The story log has its own word: no quest of the board stands in it.
    if (show_quest_ == kGuild)
      r.drawString_sub(gl, ja ? "受注しているクエストがありません。" : "No quests taken on.", 480, 329, kCentred);
    else
      r.drawString_sub(gl, menu_notice_content::kNoStoryYet.in(ja), 480, 329, kCentred);
    // An empty list stops here, so no drag area, search button or arrows are set up, and
    // draw_pages can rely on at least one entry.
    return;
  }
  const int per = show_quest_ == kGuild ? kGuildPerTab : kStoryPerTab;
  const int tabs = (n + per - 1) / per;
  // During a jump the target's tab lights up at once, before the page arrives.
  const int lit_tab = (gl.menu_flick_jump_idx >= 0 ? gl.menu_flick_jump_idx : e) / per;
  // the tab bar slides with the page only while the slide leaves the group
  int incoming = gl.menu_flick_jump_idx >= 0 ? gl.menu_flick_jump_idx : e - gl.menu_pos_spd_x;
  // Keeps the neighbour inside the list before the groups are compared. On story page 9 moving
  // forward, incoming is 10 and the group changes from 0 to 1, so the bar slides; from page 3 to 4
  // it stands still.
  incoming = std::clamp(incoming, 0, n - 1);
  const bool group_leaves = gl.menu_flick_jump_idx < 0 && incoming / per != e / per;
  m.page_window_draw(gl, kPageTabX, kPageTabY, kPageTabW, kPageTabStep, tabs,
                     group_leaves ? e / per : lit_tab, group_leaves ? gl.menu_pos_add_x : 0, kPage);
  r.__setColor(gl, kWhite);
  gl.shadow_col = 0;
  r.draw_kazu_str_sub(gl, e + 1, 1, 776, 94, 1, kLeft, 20);
  r.drawString_sub(gl, ja ? "／" : "/", 800, 94, kLeft);
  r.draw_kazu_str_sub(gl, n, 1, 864, 94, 1, kLeft, 20);
  draw_pages(gl);
  // A single page cannot be turned, so it gets no drag area, search button or arrows.
  if (n < 2) return;
  g.device.drag_area_set_sub(0, 0, 0, 960, 640, 0, 0, 960, 640, 0, 0, 1, 1, 960, 640, 0, 0);
  // The button and its touch key are both withheld during a slide, so it cannot be tapped half
  // way.
  if (gl.menu_pos_spd_x == 0 && search_offered(gl)) {
    const bool lit = gl.selOptSta == 1 && cursor_shown;
    r.window_draw(gl, 640, 15, 300, 60, lit ? 0x4010 : 16, lit ? 4 : 0, 100);
    g.device.sys_key_req(kSearchKey, 640, 15, 300, 60, 1, 2);
    r.set_font_type2(24);
    r.__setColor(gl, lit ? kYellow : kWhite);
    const char* label = show_quest_ == kGuild ? (ja ? "進行中のクエスト" : "Current quest(s)")
                                              : (ja ? "進行中検索" : "Current search");
    r.drawString_sub(gl, label, 790, 33, kCentred);
  }
  if (gl.selOptSta == 1) m.page_arrows_draw(gl);
  r.__setColor(gl, kWhite);
}

void MemoScreen::draw_pages(GameLib& gl) {
  Menu& m = g.menu;
  const int n = gl.have_item_list_max;
  // Needs n of at least 1, or the clamp bounds would be reversed; draw returns early for an empty
  // list.
  const int e = std::clamp(page_, 0, n - 1);
  if (gl.menu_pos_add_x == 0) {
    draw_page(gl, gl.have_item_list[at(e)], kPageX, kPageY);
    return;
  }
  const float z = m.page_slide_begin(gl);
  int other = gl.menu_flick_jump_idx >= 0 ? gl.menu_flick_jump_idx : e - gl.menu_pos_spd_x;
  // The double remainder wraps negative numbers too: going back from page 0 of 5 gives -1, which
  // becomes 4.
  other = (other % n + n) % n;
  const int ofx = gl.menu_pos_add_x - g.core.screen_ofx;
  draw_page(gl, gl.have_item_list[at(e)], kPageX + ofx, kPageY);
  // The incoming page sits one page width away on the side that the slide uncovers. With a screen
  // offset of 0 and a slide of 200, the current page is at x 224 and the other at -736.
  draw_page(gl, gl.have_item_list[at(other)], kPageX + ofx + (gl.menu_pos_add_x > 0 ? -kPage : kPage), kPageY);
  m.page_slide_end(gl, z);
}

// A page's texts and icons, gathered once when it is first shown (origin 0, 0).
void MemoScreen::build_page(GameLib& gl, int entry, Page& page) {
  Render& r = g.render;
  page.entry = entry;
  // The tab is part of the cache key, since the same entry number is laid out differently on the
  // two tabs.
  page.tab = show_quest_;
  page.items.clear();
  constexpr int X = 0, Y = 0;
  int size = 30;
  Menu& m = g.menu;
  const bool ja = g.japan;
  const bool guild = show_quest_ == kGuild;
  const bool hunt_page = is_hunt(entry);
  // From here q gives the name, texts and state, while entry still selects the hunt's own slot for
  // its monster, place, count and rewards.
  const int q = base_quest(gl, entry);
  const int state = quest_state(gl, q);
  // size is captured by reference, so each text takes the value in force at the call: 30 for the
  // title lines, 24 after that. The text is copied, which lets line_ be reused right away.
  auto put = [&](std::string_view s, int x, int y, int32_t col, int type) {
    page.items.push_back({std::string(s), x, y, col, type, size, -1});
  };
  // title
  if (guild) {
    line_ = ja ? "{0}クエスト{1}" : "{0} Quest {1}";
    replace_all(line_, "{0}", hunt_page ? (ja ? "サブ" : "Sub") : "");
    // Hunts are numbered from their base quest, so 155 gives 2; other quests by their place in the
    // board's order, counted from 1.
    const int no = hunt_page ? q - kHuntTitleBase : WorldTables::quest_narabi_pos(1, q) + 1;
    replace_all(line_, "{1}", m.get_str_large_numL(gl, std::max(no, 0), 2));
  } else {
    line_ = ja ? "メインストーリー{0}" : "Main story {0}";
    replace_all(line_, "{0}", m.get_str_large_numL(gl, std::max(WorldTables::quest_narabi_pos(0, q) + 1, 0), 2));
  }
  put(line_, X + 456, Y + 18, kOrange, kCentred);
  // A quest whose state is still 0 shows its number but not its name. Hunts always show theirs.
  if (hunt_page || state != 0) {
    r.get_pname_chg(gl, WorldTables::quest_name(q, ja), line_);
    put(line_, X + 456, Y + 63, kWhite, kCentred);
  }
  size = 24;
  const auto lines = WorldTables::quest_setumei(q, ja);
  if (guild) {
    if (state == quest::kReopened) put(ja ? "再受付可能" : "Can be taken on again", X + 86, Y + 13, kGreen, kCentred);
    else if (state == quest::kDone) put(ja ? "解決済み" : "Completed", X + 86, Y + 13, kRed, kCentred);
    put(ja ? "■依頼主" : "■ Requester", X + 356, Y + 109, kYellow, kCentred);
    put(ja ? "■場所" : "■ Location", X + 556, Y + 109, kCyan, kCentred);
    if (hunt_page) {
      const int j = entry - hunt::kBase;
      const int map = hv(gl, hunt::kHabitat + j);
      const auto& maps = ja ? WorldTables::quest_map_str : WorldTables::e_quest_map_str;
      const std::string_view map_name = map >= 0 && map < static_cast<int>(maps.size()) ? maps[at(map)] : "";
      for (int k = 0; k < 3 && k < static_cast<int>(lines.size()); ++k) {
        line_ = std::string(lines[at(k)]);
        // The same {0} stands for the place in the first line and for the number to defeat in the
        // second, so each line is filled in separately, before the general text conversion.
        if (k == 0) {
          replace_all(line_, "{0}", map_name);
          replace_all(line_, "{1}", BattleDataTables::monster_name(hv(gl, hunt::kMonster + j), ja));
        } else if (k == 1) {
          replace_all(line_, "{0}", m.get_str_large_numL(gl, hv(gl, hunt::kCount + j), 1));
        }
        put(r.get_quest_setumei_chg(gl, line_), X + 456, Y + 186 + 30 * k, kWhite, kCentred);
      }
      put(map_name, X + 586, Y + 139, kWhite, kCentred);
    } else {
      for (int k = 0; k < 3 && k < static_cast<int>(lines.size()); ++k)
        put(r.get_quest_setumei_chg(gl, std::string(lines[at(k)])), X + 456, Y + 186 + 30 * k, kWhite, kCentred);
      if (lines.size() > 4) {
        r.get_pname_chg(gl, lines[3], line_);
        put(line_, X + 356, Y + 139, kWhite, kCentred);
        put(lines[4], X + 556, Y + 139, kWhite, kCentred);
      }
    }
    // rewards
    put(ja ? "報酬" : "Reward", X + 456, Y + 282, kOrange, kCentred);
    shown_rewards_.fill({});
    const int count = rewards(gl, entry, shown_rewards_);
    for (int k = 0; k < count; ++k) {
      const Reward& w = shown_rewards_[at(k)];
      int ix, nx, cx, iy, ny;
      // More than three rewards go into two columns, filled left to right. With four, the last one
      // (k = 3) has its icon at 471, 342 and its name at 518, 344. Up to three share one centred
      // column.
      if (count > 3) {
        const int col = (k % 2) * 430;
        ix = X + 41 + col, nx = X + 88 + col, cx = X + 388 + col;
        iy = Y + 312 + 30 * (k / 2), ny = Y + 312 + 32 * (k / 2);
      } else {
        ix = X + 261, nx = X + 308, cx = X + 608;
        iy = Y + 312 + 30 * k, ny = Y + 312 + 32 * k;
      }
      const int icon = m.get_item_icon(w.item);
      // For an icon the size field holds the drawing scale, 40 here, instead of a font size. An
      // item with no icon still gets its name and count.
      if (icon >= 0) page.items.push_back({{}, ix, iy, 0, 0, 40, icon});
      put(ItemTables::item_name(w.item, ja), nx, ny, kWhite, kLeft);
      line_ = "×";
      line_ += m.get_str_large_numL(gl, w.count, 2);
      put(line_, cx, ny, kWhite, kLeft);
    }
  } else {
    // The story has no requester or rewards, so every line is shown, 30 apart.
    for (size_t k = 0; k < lines.size(); ++k)
      put(r.get_quest_setumei_chg(gl, std::string(lines[k])), X + 456, Y + 109 + 30 * static_cast<int>(k), kWhite,
          kCentred);
  }
  // what is left to do
  int kind = 0;
  const int left = remaining(gl, entry, kind);
  // 0 is still shown, as a goal that has been met; only -1 leaves the line out.
  if (left >= 0) {
    if (kind == 2) line_ = ja ? "残り個数：{0}" : "{0} remaining";
    else if (kind == 1) line_ = ja ? "残り捕獲数：{0}" : "{0} left to capture";
    else line_ = ja ? "残り討伐数：{0}" : "{0} left to suppress";
    replace_all(line_, "{0}", m.get_str_large_numL(gl, left, 1));
    put(line_, X + 800, Y + 63, kWhite, kCentred);
  }
}

// Draws from the cache when the entry and tab match and builds the page otherwise. Stored
// positions start at 0, 0, so the same page can be drawn at any slide offset by adding X and Y.
void MemoScreen::draw_page(GameLib& gl, int entry, int X, int Y) {
  Render& r = g.render;
  Page* page = nullptr;
  for (Page& p : pages_)
    if (p.entry == entry && p.tab == show_quest_) page = &p;
  if (page == nullptr) {
    // Slots are replaced in turn, not by last use. A slide draws two pages a frame, so with fewer
    // than two slots they would push each other out every time.
    page = &pages_[at(next_page_)];
    next_page_ = (next_page_ + 1) % static_cast<int>(pages_.size());
    build_page(gl, entry, *page);
  }
  gl.shadow_col = 0;
  for (const PageItem& it : page->items) {
    if (it.icon >= 0) {
      r.draw_ptn_sub(gl, it.icon, X + it.x, Y + it.y, it.size, it.size, 0);
      continue;
    }
    r.set_font_type2(it.size);
    r.__setColor(gl, it.col);
    r.drawString_sub(gl, it.text, X + it.x, Y + it.y, it.type);
  }
  // The loop leaves the last text's font and colour set, so both go back to the usual values for
  // whatever is drawn next.
  r.set_font_type2(24);
  r.__setColor(gl, kWhite);
}
