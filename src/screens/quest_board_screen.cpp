// The quest board screen: its list, details, questions and drawing.
#include "core/draw_requests.h"
#include "core/window_flags.h"
#include "screens/quest_board_screen.h"

#include <algorithm>
#include <cstdio>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/core.h"
#include "core/game_system.h"
#include "device/device.h"
#include "menu/menu.h"
#include "party/party.h"
#include "party/quest_index.h"
#include "render/render.h"
#include "screens/screens.h"
#include "tables/tables.h"

namespace {

// Runs the quest board as a small state machine held in gl.selUse: the list leads to the details,
// these to a question or a result, and back. enter builds the rows once, frame moves between the
// states, and draw paints the list with the details or question over it. idx_ is the cursor and
// sta_ the first shown row; entry turns the cursor into a quest entry and row_of turns that into
// the row of the text and rank tables. press and confirm are where the party's quests change.
constexpr int64_t key_bit(int key) { return int64_t{1} << key; }
constexpr int64_t kUp = 1, kDown = 8, kRight = 64, kLeft = 128;
constexpr int64_t kSoft1 = 0x100, kSelect = 0x400;
constexpr int64_t kDirs = kUp | kDown | kRight | kLeft;
// Bit numbers within joyTrg. Rows and buttons both start at 14, and selUse decides the reading:
// bit 14 is the first shown row in the list but the left button on the details page. The tabs use
// 24 and 25.
constexpr int kKeyBtn0 = 14, kKeyRow0 = 14, kKeyTab0 = 24;
constexpr int kSndCursor = 22, kSndDecide = 23;
constexpr int kMapSlot = 1, kMapPtn = 444, kMapSheet = 11;
constexpr int kMarkPtn = 303, kArrowPtn = 204;
constexpr int kRowX = 495, kRowY = 100, kRowW = 382, kRowH = 62;
constexpr int kBarX = 910, kBarY = 188, kBarH = 280;
constexpr int kFirstGiveUp = 25;  // quests below this cannot be given up
// The two 69s index different tables: kButtonsTaken a row of button labels, kAskGiveUp a row of
// question texts.
constexpr int kButtonsTaken = 69, kButtonsFree = 68, kAskGiveUp = 69, kAskTakeOn = 71;

// Replaces each {0} with a, then each {1} with b. The search resumes behind the inserted text, so
// a value that contains its own key cannot loop forever. The 3 is the length of a key.
std::string fill_in(std::string s, const std::string& a, const std::string& b) {
  for (const auto& [key, val] : {std::pair<std::string, const std::string&>{"{0}", a}, {"{1}", b}}) {
    for (size_t at = s.find(key); at != std::string::npos; at = s.find(key, at + val.size())) s.replace(at, 3, val);
  }
  return s;
}

void font(Render& r, int size) {
  r.old_font_size = size;
  r.set_font_type2(size);
}

}  // namespace

// Answers -1 for an empty board or a cursor outside the list, so callers must allow for a negative
// entry.
int QuestBoardScreen::entry(const GameLib&) const {
  if (rows_max_ <= 0 || idx_ < 0 || idx_ >= rows_max_) return -1;
  return rows_[static_cast<size_t>(idx_)];
}

// Scrolls just far enough to put row i last among the visible ones. With six visible rows and ten
// entries, row 8 gives a first row of 3, while row 2 leaves it at 0. An empty board gives 0 for
// both.
void QuestBoardScreen::show_row(int i) {
  idx_ = rows_max_ > 0 ? std::clamp(i, 0, rows_max_ - 1) : 0;
  sta_ = std::max(idx_ - (kVisibleRows - 1), 0);
}

// A hunt entry stands for a slot, and its text row is stored in scr_hensu: kBase + 2 reads kTitle
// + 2. Other entries, -1 included, are returned unchanged. The party's calls take the entry, the
// name and rank lookups take this row.
int QuestBoardScreen::row_of(const GameLib& gl, int e) const {
  if (e >= hunt::kBase && e < hunt::kBase + hunt::kSlots) return gl.scr_hensu[static_cast<size_t>(hunt::kTitle + e - hunt::kBase)];
  return e;
}

bool QuestBoardScreen::taken_on(const GameLib& gl, int e) const { return g.party.quest_hen_idx_get(gl, e) >= 0; }

void QuestBoardScreen::enter(GameLib& gl) {
  gl.selUse = gl.selAsk = gl.genCnt = gl.selOpt = gl.selOptSta = 0;
  idx_ = sta_ = 0;
  gl.genFlg = 0;
  gl.sftKeyChg = 3;
  gl.sftKeyChg2 = 0;
  // The count must be known before the drag list is set up with it. Neither press nor confirm
  // rebuilds the rows, so entries keep their places while the board is open.
  rows_max_ = static_cast<int16_t>(g.party.quest_list_make(gl, rows_.data()));
  g.menu.drag_button_init(0, 1, 373, 61, rows_max_, kVisibleRows, 1, sta_);
  g.shared_data.sys_window_flg |= winf::kTopWindow;
  gl.scr_hensu[hensu::kWorldMapWord] = 0;
  g.render.image_ptn_set_name_png(gl, "set", kMapSlot, Tables::worldmap_ptn, kMapPtn, kMapSheet, -1);
  gl.auto_quest_lock_flg = 1;
  // No row key is remembered yet, so the first tap on a row plays the cursor sound.
  gl.selEqu = -1;
  result_.clear();
  closed_ = false;
}

// Undoes what enter set up: the map image, the quest lock and the top window flag. It also sets
// the script variables with which the event goes on. close_hosted comes last, and leave and frame
// return without touching the state again.
void QuestBoardScreen::close(GameLib& gl) {
  gl.scr_hensu[hensu::kEventKind] = 44;
  gl.scr_hensu[hensu::kScriptState] = 1;
  gl.scr_hensu[hensu::kChoiceIndex] = 1;
  gl.not_flip_cnt = 3;
  g.render.image_delete(gl, kMapSlot);
  gl.genFlg = 0;
  gl.genCnt = 0;
  gl.auto_quest_lock_flg = 0;
  g.shared_data.sys_window_flg &= ~winf::kTopWindow;
  closed_ = true;
  g.screens.close_hosted(*this);
}

// Goes one step back. Either question returns to the details without changing the party's quests,
// the details and the result return to the list, and the list itself closes the board.
void QuestBoardScreen::leave(GameLib& gl) {
  g.device.snd_req_sub(kSndDecide, 1);
  switch (gl.selUse) {
    case kTakeOnAsk: gl.selUse = kDetails; break;
    case kResult: gl.selUse = kList; break;
    case kDetails: gl.selUse = kList; break;
    case kGiveUpAsk: gl.selUse = kDetails; break;
    default: close(gl); break;
  }
}

void QuestBoardScreen::open_details(GameLib& gl) {
  g.device.snd_req_sub(kSndDecide, 1);
  gl.selUse = kDetails;
  // Button 1 takes on or gives up the quest, button 0 returns to the list. The cursor starts on 1
  // for a free quest but on 0 for one already taken on, so a second press of decide does not head
  // for giving it up. selOptSta records which case it is for press and for the button labels.
  gl.selAsk = 1;
  gl.genFlg = 0;
  gl.genCnt = 0;
  if (taken_on(gl, entry(gl))) {
    gl.selOptSta = 1;
    gl.selAsk = 0;
  } else {
    gl.selOptSta = 0;
  }
}

void QuestBoardScreen::press(GameLib& gl) {
  g.device.snd_req_sub(kSndDecide, 1);
  if (gl.selAsk == 0) {
    gl.selUse = kList;
    return;
  }
  const int item = entry(gl);
  // Both numbers are needed: for a hunt, e is its text row, which the rank and give-up checks use,
  // while item is what the party accepts.
  const int e = row_of(gl, item);
  const bool ja = g.japan;
  // selUse stays at the details, so that page is active again once dialogFlg has been cleared;
  // until then frame ignores input.
  const auto refuse = [&](const char* jtext, const char* etext) {
    gl.dialogFlg = 5;
    g.menu.dialog(gl, ja ? jtext : etext);
  };
  if (gl.selOptSta == 1) {
    if (e < kFirstGiveUp) refuse("このクエストはキャンセルできません！", "You can't give up on this quest!");
    else {
      gl.selUse = kGiveUpAsk;
      gl.selOpt = 0;
    }
    return;
  }
  const auto& qd = WorldTables::quest_data_tbl;
  // The first value of the quest's row is the rank it needs. A missing or empty row counts as 0.
  const int min_rank = e >= 0 && e < static_cast<int>(qd.size()) && !qd[static_cast<size_t>(e)].empty()
                           ? qd[static_cast<size_t>(e)][0]
                           : 0;
  // The checks run in order and the first that fails gives the message, so a full quest list is
  // reported before a low rank. A rank equal to the required one passes: 3 is enough for 3.
  if (g.party.get_accept_quest(gl) >= quest::kSlots) {
    refuse("これ以上受けられません！", "You can't take on any more requests!");
  } else if (min_rank > gl.scr_hensu[hensu::kHunterRank]) {
    refuse("ハンターランクが足りません！", "Your hunter rank isn't high enough!");
  } else if (e >= kFirstGiveUp) {
    // Row 25 and up are taken on at once. Row 24 and below go through the question instead, as
    // they cannot be given up later.
    g.party.quest_accept(gl, item);
    result_ = ja ? "クエストを受けました。" : "Quest taken on.";
    gl.selUse = kResult;
  } else {
    gl.selUse = kTakeOnAsk;
    gl.selOpt = 0;
  }
}

// Answer 1 carries out the question, any other returns to the details. press sets selOpt to 0
// first, so deciding without moving the cursor declines. selUse still names the question here and
// must be read before it is overwritten below. Slots and rank are not checked again, so press has
// to come first.
void QuestBoardScreen::confirm(GameLib& gl, int answer) {
  gl.selOpt = answer;
  g.device.snd_req_sub(kSndDecide, 1);
  if (answer != 1) {
    gl.selUse = kDetails;
    return;
  }
  const bool ja = g.japan;
  if (gl.selUse == kGiveUpAsk) {
    g.party.quest_cancel(gl, entry(gl));
    result_ = ja ? "クエストを諦めました。" : "Quest given up.";
  } else {
    g.party.quest_accept(gl, entry(gl));
    result_ = ja ? "クエストを受けました。" : "Quest taken on.";
  }
  gl.selUse = kResult;
}

void QuestBoardScreen::frame(GameLib& gl) {
  // Requested before the early returns, so the board is still asked for while a dialog holds the
  // input.
  gl.cptDrw |= cpt::kShop;
  if (gl.dialogFlg != 0) return;
  const int64_t trg = gl.joyTrg, held = gl.joyCnt;
  if (trg & kSoft1) {
    leave(gl);
    return;
  }
  // Row, button and tab keys are ignored in the list and details while a direction or decide is
  // held.
  const bool free_hands = (held & (kDirs | kSelect)) == 0;
  const int n = rows_max_;
  switch (gl.selUse) {
    case kList: {
      // A released row key other than the last one is remembered with the
      // cursor sound.
      if (free_hands) {
        for (int k = 0; k < kVisibleRows; ++k) {
          if ((trg & key_bit(kKeyRow0 + k)) == 0) continue;
          if (kKeyRow0 + k != gl.selEqu) {
            gl.selEqu = kKeyRow0 + k;
            g.device.snd_req_sub(kSndCursor, 1);
          }
          break;
        }
      }
      // The list: a drag or a tap on drag list 0 or a row key moves the
      // cursor (a tap on the row under it decides); the scroll bar sets the
      // first row and the cursor keeps its place among the rows; at rest the
      // cursor keys move it.
      Menu& m = g.menu;
      // Kept to tell whether the cursor moved in this frame. If it did, the steps below skip the
      // cursor keys and the decision, so one input cannot both move and open.
      const int old = idx_;
      idx_ = m.item_list_ctrl_on(gl, idx_, sta_, 0, kVisibleRows, 0);
      if ((gl.joy & KeyWord::_KEY_DIR_ANA_ALL3) && m.drag_button_stat_chk(0) == 0 && n > 0) {
        // The bar runs from y 188 to 468; 30 is cut off at both ends, leaving 220 of travel from y
        // 218.
        const int p = m.get_analog_item_bar_cur_pos(gl, 0, kBarY + 30, kBarH - 60);
        const int st = Menu::analog_item_start_idx_move(p, kBarH - 60, n, kVisibleRows, 1, kRowH);
        // Shifts the cursor by as much as the first row moved, so sta_ must still hold the old
        // value. From first row 2 and cursor 4, a new first row of 5 gives cursor 7, again the
        // third row shown. The test for n > 0 keeps the clamp's range valid.
        idx_ = std::clamp(idx_ + st - sta_, 0, n - 1);
        sta_ = st;
        m.drag_button_idx_chk(0, sta_);
      }
      const bool at_rest = m.drag_button_stat_chk(0) == 0;
      if (idx_ == old && at_rest && n > 0) {
        m.item_csr_ctrl_on(gl, idx_, sta_, kVisibleRows, n, 1);
        m.drag_button_idx_chk(0, sta_);
      }
      // Decide on an empty board opens nothing.
      if (at_rest && idx_ == old && (gl.joyTrg & kSelect) && n > 0) open_details(gl);
      return;
    }
    // genCnt tells where the cursor is: 1 on the tabs, 0 on the two buttons. genFlg is the open
    // tab and selAsk the chosen button. A tap on a button decides at once, without a first tap to
    // select it.
    case kDetails: {
      if (free_hands) {
        for (int i = 0; i < 2; ++i) {
          if (trg & key_bit(kKeyBtn0 + i)) {
            gl.selAsk = i;
            press(gl);
            return;
          }
          if (trg & key_bit(kKeyTab0 + i)) {
            gl.genFlg = static_cast<int8_t>(i);
            g.device.snd_req_sub(kSndDecide, 1);
            return;
          }
        }
      }
      if (gl.genCnt == 1) {
        if (trg & (kLeft | kRight)) {
          g.device.snd_req_sub(kSndCursor, 1);
          if (gl.selOptSta == 0) gl.genFlg = static_cast<int8_t>(gl.genFlg == 0 ? 1 : 0);
          else gl.genFlg = static_cast<int8_t>((trg & kRight) ? (gl.genFlg + 1) % 3 : (gl.genFlg + 2) % 3);
        } else if ((trg & (kUp | kDown)) && gl.genFlg == 0) {
          gl.genCnt = 0;
          g.device.snd_req_sub(kSndCursor, 1);
        }
      } else {
        if ((trg & kSelect) && gl.genFlg == 0) press(gl);
        else if (trg & (kLeft | kRight)) {
          gl.selAsk = gl.selAsk == 0 ? 1 : 0;
          g.device.snd_req_sub(kSndCursor, 1);
        } else if ((trg & (kUp | kDown)) && gl.genFlg == 0) {
          gl.genCnt = 1;
          g.device.snd_req_sub(kSndCursor, 1);
        }
      }
      return;
    }
    case kGiveUpAsk:
    case kTakeOnAsk:
      // A tap answers directly with its button's number; decide answers with the cursor in selOpt.
      if (trg & key_bit(kKeyBtn0)) confirm(gl, 0);
      else if (trg & key_bit(kKeyBtn0 + 1)) confirm(gl, 1);
      else if (trg & kSelect) confirm(gl, gl.selOpt);
      else if (trg & (kLeft | kRight)) {
        gl.selOpt = gl.selOpt == 0 ? 1 : 0;
        g.device.snd_req_sub(kSndCursor, 1);
      }
      return;
    case kResult:
      // draw_details registers key 14 over the whole 960 by 640 screen for a result, so a tap
      // anywhere closes it. It leads to the list, and open_details then works out afresh whether
      // the quest is taken on.
      if (trg & (kSelect | key_bit(kKeyBtn0))) {
        g.device.snd_req_sub(kSndDecide, 1);
        gl.selUse = kList;
      }
      return;
    default: gl.selUse = kList; return;
  }
}

// Finds the quest's map, for a hunt from its slot's habitat, and marks it on the small world map.
// A map without a valid point gets no mark.
void QuestBoardScreen::draw_map_mark(GameLib& gl) {
  if (rows_max_ <= 0) return;
  Render& r = g.render;
  const int e = entry(gl);
  int map = -1;
  if (e >= hunt::kBase && e < hunt::kBase + hunt::kSlots) map = gl.scr_hensu[static_cast<size_t>(hunt::kHabitat + e - hunt::kBase)];
  else if (e >= 0 && e < static_cast<int>(WorldTables::quest_map_data_tbl.size()))
    map = WorldTables::quest_map_data_tbl[static_cast<size_t>(e)][0];
  const int dest = WorldTables::map_land_chg(map, WorldTables::LAND_QUEST);
  if (dest < 0 || dest >= static_cast<int>(WorldTables::world_point_tbl.size())) return;
  const auto& pt = WorldTables::world_point_tbl[static_cast<size_t>(dest)];
  const int w = r.get_ptn_width(gl, kMarkPtn), h = r.get_ptn_height(gl, kMarkPtn);
  // The map is drawn at 45 percent from (18, 152) and the mark at 80 percent, so w * 80 / 200 is
  // half its drawn width. A point at x 400 with a mark 50 wide gives 180 - 20 + 18 = 178. The 1800
  // in the next line lowers the mark by a further 18 pixels.
  const int x = pt[0] * 45 / 100 - w * 80 / 200 + 18;
  const int y = (pt[1] * 45 + 1800) / 100 - h * 80 / 200 + 152;
  r.draw_ptn_sub(gl, kMarkPtn, x, y, 80, 80, 0);
}

void QuestBoardScreen::draw_list(GameLib& gl) {
  // Six quest rows of the scrolling list over the drag area of list 0.
  g.device.drag_area_set_sub(0, kRowX, 50, kRowW, 472, kRowX, 50, kRowW, 472, 0, kRowY - 50, kVisibleRows, 1, kRowW,
                             kRowH, 0, kRowH);
  // Rows are 62 apart but 60 high, which leaves a gap of 2 between them. The first is at y 100, 50
  // below the top of the drag area.
  g.menu.item_list_draw(gl, kRowX, kRowY, kRowW, kRowH - 2, 0, kRowH, rows_.data(), {}, sta_, kVisibleRows, rows_max_, 1,
                        idx_, 0, 13, -1);
  g.render.__setColor(gl, 0xFFFFFF);
}

void QuestBoardScreen::draw_details(GameLib& gl) {
  Render& r = g.render;
  const bool ja = g.japan;
  const int item = entry(gl);
  const int row = row_of(gl, item);
  const bool is_hunt = item >= hunt::kBase;
  r.fillRect_halfRGB(0, 0, 960, 640, 0x000000, 0x7f, 0);
  for (int i = 0; i < 2; ++i) {
    const int x = 38 + 226 * i;
    const bool lit = gl.genFlg == i;
    // Under a question or a result the tabs become plain windows without keys 24 and 25.
    if (gl.selUse == kDetails) g.menu.draw_win_cur_area(gl, x, 134, 280, 54, 1, lit ? 4 : 2, 100, kKeyTab0 + i);
    else r.window_draw(gl, x, 134, 280, 54, 1, lit ? 4 : 2, 100);
    r.__setColor(gl, lit ? 0xFFFF00 : 0xFFFFFF);
    font(r, 24);
    r.drawString_sub(gl, i == 0 ? (ja ? "クエスト詳細" : "Quest details") : (ja ? "クエスト報酬" : "Quest reward"),
                     178 + 226 * i, 149, 9);
  }
  r.window_draw(gl, 8, 185, 944, 270, 1, 2, 100);
  if (gl.genFlg != 0) {
    // Rewards: a quest's pairs, or a hunt's items merged with their counts.
    std::vector<std::pair<int, int>> rows;
    if (is_hunt) {
      const int j = item - hunt::kBase;
      // The stored count is limited to the slot's own block of items, so the loop cannot read into
      // the next hunt's.
      const int cnt = std::clamp<int>(gl.scr_hensu[static_cast<size_t>(hunt::kItemCount + j)], 0, hunt::kItemsPerHunt);
      for (int k = 0; k < cnt; ++k) {
        const int it = gl.scr_hensu[static_cast<size_t>(hunt::kItems + hunt::kItemsPerHunt * j + k)];
        // Equal items become one row: 7, 7, 9 is shown as two of item 7 and one of item 9, in
        // order of first appearance.
        auto at = std::find_if(rows.begin(), rows.end(), [&](const auto& p) { return p.first == it; });
        if (at != rows.end()) ++at->second;
        else rows.emplace_back(it, 1);
      }
    } else if (item >= 0 && item < static_cast<int>(WorldTables::quest_housyu_tbl.size())) {
      const auto pairs = WorldTables::quest_housyu_tbl[static_cast<size_t>(item)];
      // The table is a flat run of item and count. The k + 1 test leaves out a last item that has
      // no count.
      for (size_t k = 0; k + 1 < pairs.size(); k += 2) rows.emplace_back(pairs[k], pairs[k + 1]);
    }
    r.__setColor(gl, 0xFFFFFF);
    font(r, 24);
    for (size_t k = 0; k < rows.size() && k < 10; ++k) {
      const int y = 214 + 30 * static_cast<int>(k);
      r.draw_ptn_sub(gl, g.menu.get_item_icon(rows[k].first), 161, y - 2, 40, 40, 0);
      r.drawString_sub(gl, std::string(ItemTables::item_name(rows[k].first, ja)), 208, y, 8);
      r.drawString_sub(gl, "×" + r.get_str_large_num(gl, rows[k].second, 2), 608, y, 8);
    }
  } else {
    r.__setColor(gl, 0xFFFF00);
    font(r, 28);
    r.drawString_sub(gl, r.get_pname_chg(gl, WorldTables::quest_name(row, ja)), 480, 212, 9);
    r.__setColor(gl, 0xFFFFFF);
    font(r, 24);
    const auto lines = WorldTables::quest_setumei(row, ja);
    for (int k = 0; k < 3 && k < static_cast<int>(lines.size()); ++k) {
      std::string line(lines[static_cast<size_t>(k)]);
      // A hunt's text is a template: the first line takes the habitat and monster names, the
      // second the number to hunt. A habitat or monster number outside its table is filled in as
      // empty text.
      if (is_hunt) {
        const int j = item - hunt::kBase;
        const int hab = gl.scr_hensu[static_cast<size_t>(hunt::kHabitat + j)];
        const int mon = gl.scr_hensu[static_cast<size_t>(hunt::kMonster + j)];
        const auto& maps = ja ? WorldTables::quest_map_str : WorldTables::e_quest_map_str;
        const auto& mons = ja ? BattleDataTables::monster_name_tbl : BattleDataTables::e_monster_name_tbl;
        if (k == 0)
          line = fill_in(line, hab >= 0 && hab < static_cast<int>(maps.size()) ? std::string(maps[static_cast<size_t>(hab)]) : "",
                      mon >= 0 && mon < static_cast<int>(mons.size()) ? std::string(mons[static_cast<size_t>(mon)]) : "");
        else if (k == 1)
          line = fill_in(line, r.get_str_large_num(gl, gl.scr_hensu[static_cast<size_t>(hunt::kCount + j)], 1), "");
      }
      r.drawString_sub(gl, g.render.get_quest_setumei_chg(gl, line), 480, 240 + 28 * k, 9);
    }
    const int brow = gl.selOptSta == 1 ? kButtonsTaken : kButtonsFree;
    const auto labels = ja ? MenuTextTables::menu_sel_ans_str_tbl[brow] : MenuTextTables::e_menu_sel_ans_str_tbl[brow];
    for (int i = 0; i < 2; ++i) {
      const int x = 127 + 380 * i;
      const bool lit = gl.selAsk == i && gl.genCnt == 0;
      if (gl.selUse == kDetails && gl.dialogFlg == 0) g.menu.draw_win_cur_area(gl, x, 336, 310, 70, 1, lit ? 4 : 2, 100, kKeyBtn0 + i);
      else r.window_draw(gl, x, 336, 310, 70, 1, lit ? 4 : 2, 100);
      // Matches the refusal in press. The button is only greyed, not disabled: pressing it brings
      // up the message.
      const bool grey = i == 1 && gl.selOptSta == 1 && row < kFirstGiveUp;
      r.__setColor(gl, grey ? 0x949494 : 0xFFFFFF);
      font(r, 28);
      if (static_cast<size_t>(i) < labels.size()) r.drawString_sub(gl, std::string(labels[static_cast<size_t>(i)]), 282 + 380 * i, 360, 9);
    }
    r.__setColor(gl, 0xFFFFFF);
  }
  if (gl.selUse == kResult) {
    r.window_draw(gl, 8, 205, 944, 230, 1, 2, 100);
    font(r, 28);
    r.drawString_sub(gl, result_, 480, 307, 9);
    // The arrow steps down one pixel every 4 counts of sysTim, from y 355 to 359, then starts
    // again after 20.
    r.draw_ptn_sub(gl, kArrowPtn, 902, 355 + (gl.sysTim / 4) % 5, 100, 100, 0);
    g.device.sys_key_req(kKeyBtn0, 0, 0, 960, 640, 0, 0);
  } else if (gl.selUse == kGiveUpAsk || gl.selUse == kTakeOnAsk) {
    const int prow = gl.selUse == kGiveUpAsk ? kAskGiveUp : kAskTakeOn;
    const auto lines = ja ? MenuTextTables::menu_sel_str_tbl[prow] : MenuTextTables::e_menu_sel_str_tbl[prow];
    const auto& ans = MenuTextTables::ask(ja);
    g.menu.sel_window_draw_sub(gl, 8, 205, lines, ans, {}, 2, gl.selOpt, kKeyBtn0, 1, 1, 0);
  }
}

void QuestBoardScreen::draw(GameLib& gl) {
  Render& r = g.render;
  const bool ja = g.japan;
  g.menu.draw_menu_back(gl);
  r.window_draw(gl, 11, 10, 184, 56, 1, 2, 100);
  r.__setColor(gl, 0xFFFFFF);
  font(r, 28);
  r.drawString_sub(gl, ja ? "クエスト" : "Quests", 96, 26, 9);
  r.window_draw(gl, 10, 144, 452, 324, 1, 2, 100);
  r.draw_ptn_sub(gl, kMapPtn, 18, 152, 45, 45, 0);
  draw_map_mark(gl);
  r.window_draw(gl, 468, 10, 481, 56, 1, 2, 100);
  r.drawString_sub(gl, ja ? "クエスト一覧" : "Quest List", 564, 26, 9);
  r.window_draw(gl, 11, 572, 936, 38, 1, 2, 100);
  font(r, 22);
  r.drawString_sub(gl, ja ? "クエストを選ぶと詳細が確認できます。" : "Select a quest to check its details.", 12, 582, 8);
  // The scroll bar: a range of max(entries, 5) x 64 - 320, the knob at the
  // first shown row x 62.
  const int entries = rows_max_;
  // Ten entries give a range of 320, and a first row of 4 puts the knob at 248. With five entries
  // or fewer the range is 0.
  g.menu.draw_item_bar_analog(gl, kBarX, kBarY, kBarH, std::max(entries, 5) * 64 - 320, 64, sta_ * 62);
  draw_list(gl);
  // Drawn after the list because it darkens the whole screen first. Questions and results go
  // through here too, with the details still visible behind them.
  if (gl.selUse != kList) draw_details(gl);
  font(r, 24);
  g.menu.time_gold_draw(gl, 840, 491, -1);  // the rank window alone
}
