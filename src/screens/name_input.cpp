// Character names: the stored glyph places and the name input's keypad,
// kanji page, questions and member choice.
#include "screens/name_input.h"

#include <algorithm>

#include "core/game_system.h"
#include "core/saved_index.h"
#include "device/device.h"
#include "menu/menu.h"
#include "party/party.h"
#include "render/render.h"
#include "screens/screens.h"
#include "tables/tables.h"

namespace {

using FT = FeatureTables;
constexpr int64_t kUp = 0x1, kDown = 0x8, kRight = 0x40, kLeft = 0x80, kBack = 0x100, kDecide = 0x400;
constexpr int64_t kDirs = kUp | kDown | kLeft | kRight;
// The four direction bits and Decide together: 0x400 + 0x80 + 0x40 + 0x8 + 0x1. Back (0x100) is
// left out. Tap handling is skipped while one of these bits is set in joyCnt, so pad input wins
// over a tap in the same frame.
constexpr int64_t kDirDecide = 0x4C9;
constexpr int kKey0 = 14;
constexpr int64_t bit(int key) { return int64_t{1} << key; }
// A mask of n neighbouring key bits: keys_from(14, 25) covers bits 14 to 38, one per keypad cell,
// and n = 0 gives an empty mask. The range goes past bit 31, so the shift must stay 64-bit.
constexpr int64_t keys_from(int first, int n) { return ((int64_t{1} << n) - 1) << first; }
constexpr int kSndCursor = 22, kSndDecide = 23;
constexpr int kReqNameInput = 0x10000;
constexpr int kMessageEnded = 1;
constexpr int kAskMember = 30, kAskDecide = 31, kAskQuit = 32;
constexpr int kCols = 5, kRows = 5;
constexpr int32_t kWhite = 0xFFFFFF, kYellow = 0xFFFF00, kGrey = 0x949494, kBlack = 0x000000;
// Rows start at y 94, 204, 314, 424 and 534, each cell 86 high. The kanji page places its side
// buttons at 204 and 424 to match rows 1 and 3, and the cursor moves in kanji_ctrl rely on that
// alignment.
constexpr int kRowY0 = 94, kRowStep = 110, kCellH = 86;
constexpr int kSideW = 167, kLeftX = 24, kRightX = 769, kGlyphW = 155;
constexpr std::array<int, 3> kGlyphX{240, 402, 564};
// Kanji page keys: previous page, next page, close, delete, then the cells.
constexpr int kKanjiPrev = 0, kKanjiNext = 1, kKanjiClose = 2, kKanjiDelete = 3;
// The four side buttons take the first keys on the kanji page, so its fifteen glyph cells use keys
// 18 to 32. kanji_ctrl subtracts the same 4 when it turns a tap into a cell.
constexpr int kKanjiCellKey0 = kKey0 + 4;

size_t at(int i) { return static_cast<size_t>(i); }

}  // namespace

// ---- the stored form --------------------------------------------------------------------------

std::array<int16_t, NameInput::kPlaces> NameInput::stored_places(const GameLib& gl, int c) {
  std::array<int16_t, kPlaces> out;
  out.fill(-1);
  if (c < 0 || c >= kStoredChars) return out;
  // Each record is 20 bytes: ten places of two bytes, low byte first. name_data_set writes the
  // same layout, so the two must change together.
  const int base = flg::kNameGlyphs + 20 * c;
  for (int k = 0; k < kPlaces; ++k) {
    // The bytes go through uint8_t so that the sign is not extended. Glyph 200 is stored as the
    // bytes -56 and 0; joined without the cast they would give -56, and the place would read as
    // empty.
    const auto lo = static_cast<uint8_t>(gl.scr_flg[at(base + 2 * k)]);
    const auto hi = static_cast<uint8_t>(gl.scr_flg[at(base + 2 * k + 1)]);
    const auto v = static_cast<int16_t>(lo | (hi << 8));
    // A number the glyph table does not hold (a damaged save) is an empty place.
    out[at(k)] = v >= 0 && v < FT::kNameGlyphs ? v : int16_t{-1};
  }
  return out;
}

void NameInput::name_data_set(GameLib& gl, std::string_view name, int c) {
  if (c < 0 || c >= kStoredChars) return;
  const auto slots = FT::name_text_to_glyphs(name);
  const int base = flg::kNameGlyphs + 20 * c;
  for (int k = 0; k < kPlaces; ++k) {
    // An empty place, -1, becomes 0xFFFF and so two bytes of 0xFF, which stored_places joins back
    // to -1.
    const auto v = static_cast<uint16_t>(slots[at(k)]);
    gl.scr_flg[at(base + 2 * k)] = static_cast<int8_t>(v & 0xFF);
    gl.scr_flg[at(base + 2 * k + 1)] = static_cast<int8_t>(v >> 8);
  }
}

std::string NameInput::stored_name(const GameLib& gl, int c) {
  const auto p = stored_places(gl, c);
  return FT::name_glyphs_to_text(p);
}

int NameInput::get_input_info(int glyph, int& button) {
  button = -1;
  int page = -1;
  // The glyph numbers of pages 0 and 1 are split over two ranges each, so a page cannot be worked
  // out by division: glyph 20 and glyph 230 are both on page 0. A negative glyph matches no range
  // and gives page -1.
  if ((glyph >= 0 && glyph <= 25) || (glyph >= 229 && glyph <= 240)) page = 0;
  else if ((glyph >= 26 && glyph <= 51) || (glyph >= 241 && glyph <= 261)) page = 1;
  else if (glyph >= 52 && glyph <= 66) page = 2;
  else if (glyph >= 67 && glyph <= 147) page = 3;
  else if (glyph >= 148 && glyph <= 228) page = 4;
  else if (glyph >= 262) page = 5;
  if (page < 0 || page == 2 || page == 5) return page;
  const auto& keys = FT::name_input_btn_tbl[at(page)];
  // The first button that holds the glyph wins. enter compares this page and button pair to tell a
  // repeated tap from a tap on another button.
  for (size_t b = 0; b < keys.size(); ++b)
    if (std::find(keys[b].begin(), keys[b].end(), glyph) != keys[b].end()) {
      button = static_cast<int>(b);
      break;
    }
  return page;
}

// ---- opening, loading and ending --------------------------------------------------------------

void NameInput::init(GameLib& gl, int chr) {
  // These GameLib fields are shared selection state that this screen reuses. Zeroing selGrp also
  // selects kMember, the state that stays when no character is given.
  gl.selGrp = gl.selEqu = gl.show_chr = gl.selOpt = gl.selOptSta = 0;
  gl.genCnt = gl.genFlg = gl.selUse = gl.selSys = 0;
  cell_ = 0;
  on_flg_ = cnt_ = end_chk_ = 0;
  // finish sets this back to 0, so every way of ending the screen has to go through finish.
  g.shared_data.key_spr_not_draw = 1;
  gl.sftKeyChg = 3;
  gl.player_max = static_cast<int8_t>(std::clamp(g.party.player_num_get(gl), 0, 4));
  gl.selVec = 1;
  gl.selMax = gl.player_max;
  gl.selXlen = 1;
  gl.selLoopMode = 0;
  gl.selNum = 0;
  input_chr_ = chr;
  // With no character given, nothing is loaded yet: member_ctrl calls load once a member is
  // chosen, and only then do target_ and input_ belong to this opening.
  if (chr == -1) return;
  // The member shown is the character's party place; the name edited and
  // stored is always the character's own.
  for (int p = 0; p < gl.player_max; ++p)
    if (gl.scr_hensu[at(hensu::kPartyOrder + p)] == chr) gl.show_chr = static_cast<int8_t>(p);
  gl.selGrp = kKeypad;
  load(gl, chr);
}

void NameInput::load(GameLib& gl, int chr) {
  target_ = chr;
  // The places as stored, closed up: a gap or a damaged place cannot leave
  // a glyph beyond the insertion place.
  const auto slots = FT::name_text_to_glyphs(stored_name(gl, chr));
  input_.fill(-1);
  idx_ = 0;
  // idx_ counts the places in use, including the second half of a wide glyph, which holds -1
  // itself. A narrow glyph followed by a wide one fills places 0 to 2: place 2 is counted because
  // place 1 is wide, so idx_ ends at 3.
  for (int k = 0; k < kPlaces; ++k) {
    input_[at(k)] = slots[at(k)];
    if (slots[at(k)] != -1 || (k > 0 && FT::name_glyph_wide(slots[at(k - 1)]))) ++idx_;
  }
  end_chk_ = 1;
  // Japanese opens on the first of the two pages behind the right column, English on page 0; the
  // English keypad has no cell that leads to page 3.
  page_ = g.japan ? 3 : 0;
  cnt_ = 0;
  gl.genCnt = 0;
}

void NameInput::finish(GameLib& gl, bool soft_keys) {
  // Ending the message game, undoing init's settings and leaving the hosted stack belong together.
  // The member choice passes soft_keys false and leaves sftKeyChg as it is; the questions pass
  // true. Callers return straight after this call.
  gl.scr_hensu[hensu::kMessageGameState] = kMessageEnded;
  gl.scr_hensu[hensu::kMessageGameKind] = 0;
  gl.not_flip_cnt = 1;
  g.shared_data.key_spr_not_draw = 0;
  if (soft_keys) gl.sftKeyChg = 0;
  g.screens.close_hosted(*this);
}

void NameInput::open_limit(GameLib& gl) {
  g.device.snd_req_sub(kSndDecide, 1);
  // Only selGrp changes, so the name, the waiting glyph and its countdown stand still under the
  // notice. selOptSta is kept too, so closing the notice returns to the kanji page if that was
  // open.
  gl.selGrp = kLimit;
}

// ---- entering and deleting --------------------------------------------------------------------

void NameInput::write_glyph(GameLib& gl, int place, int glyph) {
  input_[at(place)] = static_cast<int16_t>(glyph);
  // A wide glyph owns two places and its second one is kept at -1. Callers check that place + 1 is
  // still inside the name before writing one.
  if (FT::name_glyph_wide(glyph)) input_[at(place + 1)] = -1;
  g.device.snd_req_sub(kSndDecide, 1);
  // The glyph is written but idx_ stays on it, which is what waiting() tests. Until the countdown
  // runs out in keypad_ctrl, another tap on the same button can replace it; each write starts the
  // countdown again.
  gl.genCnt = kCommitFrames;
  on_flg_ = 1;
}

void NameInput::enter(GameLib& gl, int page, int button) {
  const auto& keys = FT::name_input_btn_tbl[at(page)];
  if (button < 0 || button >= static_cast<int>(keys.size())) return;
  const auto& glyphs = keys[at(button)];
  if (glyphs.empty()) return;
  const int first = glyphs[0];
  // Pages 3 and up need two free places, the others one. With idx_ at 9, a button on page 0 is
  // still accepted while one on page 3 opens the notice.
  if (page >= 3 ? idx_ + 1 >= kPlaces : idx_ >= kPlaces) {
    open_limit(gl);
    return;
  }
  // Nothing is waiting, so the button's first glyph starts a new place. The extra width test
  // covers a wide glyph on a page below 3, which the check above lets through with one place left.
  if (!waiting()) {
    if (FT::name_glyph_wide(first) && idx_ + 1 >= kPlaces) {
      open_limit(gl);
      return;
    }
    cnt_ = 0;
    write_glyph(gl, idx_, first);
    return;
  }
  const int w = input_[at(idx_)];
  int bw = -1, bn = -1;
  const int pw = get_input_info(w, bw);
  // cnt_ was counted on the button tapped before, which may hold more glyphs than this one, so it
  // is clamped before indexing.
  const int pn = get_input_info(glyphs[at(std::min<int>(cnt_, static_cast<int>(glyphs.size()) - 1))], bn);
  // Same page and same button: step to the button's next glyph in the same place. With three
  // glyphs cnt_ runs 0, 1, 2, 0. Pages 2 and 5 report button -1 and never cycle, so tapping such a
  // button twice enters its glyph twice.
  if (pw == pn && pw != 2 && pw != 5 && bw == bn && bw >= 0) {
    cnt_ = (cnt_ + 1) % static_cast<int>(glyphs.size());
    write_glyph(gl, idx_, glyphs[at(cnt_)]);
    return;
  }
  // Another button commits the waiting glyph at once, without its countdown. If a wide glyph waits
  // at place 8, o becomes 10 and the notice opens; idx_ has not moved yet, so the waiting glyph
  // stays as it was.
  const int o = idx_ + (FT::name_glyph_wide(w) ? 2 : 1);
  if (o >= kPlaces || (o + 1 >= kPlaces && FT::name_glyph_wide(first))) {
    open_limit(gl);
    return;
  }
  idx_ = o;
  cnt_ = 0;
  write_glyph(gl, o, first);
}

void NameInput::erase(GameLib& gl) {
  if (!any_used()) return;
  // A waiting glyph is removed where it stands, since idx_ has not passed it. Its countdown must
  // be cleared with it, or keypad_ctrl would later run a commit for a glyph that is gone.
  if (waiting()) {
    input_[at(idx_)] = -1;
    gl.genCnt = 0;
    cnt_ = 0;
  } else {
    // idx_ is above 0 here: at 0 with nothing waiting, any_used() is false and the method has
    // returned. If the place before the cleared one holds a wide glyph, the cleared place was its
    // second half, so the glyph goes too: a narrow and a wide glyph take idx_ from 3 to 1.
    input_[at(--idx_)] = -1;
    if (idx_ > 0 && FT::name_glyph_wide(input_[at(idx_ - 1)])) input_[at(--idx_)] = -1;
  }
  if (!any_used()) end_chk_ = 0;
  on_flg_ = 1;
  g.device.snd_req_sub(kSndDecide, 1);
}

// ---- control ----------------------------------------------------------------------------------

void NameInput::frame(GameLib& gl) {
  // The drawing request is made again on each frame call, whatever the state.
  gl.cptDrw |= kReqNameInput;
  switch (gl.selGrp) {
    case kMember: member_ctrl(gl); break;
    case kKeypad: keypad_ctrl(gl); break;
    case kDecideAsk:
    case kQuitAsk: ask_ctrl(gl); break;
    default:
      // The limit notice: Back, Decide or a tap closes it. draw lays key kKey0 over the whole
      // screen for this. The Decide button lights again only on the keypad, not when the kanji
      // page is underneath.
      if ((gl.joyTrg & (kBack | kDecide | bit(kKey0))) != 0) {
        g.device.snd_req_sub(kSndDecide, 1);
        gl.selGrp = kKeypad;
        end_chk_ = gl.selOptSta == 0 && any_used() ? 1 : 0;
      }
      break;
  }
}

void NameInput::member_ctrl(GameLib& gl) {
  Device& d = g.device;
  const int n = gl.player_max;
  bool decide = (gl.joyTrg & kDecide) != 0;
  if ((gl.joyCnt & kDirDecide) == 0 && (gl.joyTrg & keys_from(kKey0, std::max(n, 0))) != 0) {
    const int p = d.get_sc_key_idx(gl.joyTrg & keys_from(kKey0, n));
    if (p < 0 || p >= n) return;
    const bool again = p == gl.show_chr;
    gl.show_chr = static_cast<int8_t>(p);
    gl.selNum = p;
    // Outside touch mode the first tap only moves the cursor, and a second tap on the same member
    // decides. In touch mode one tap does both. The questions and the keypad cells follow the same
    // rule.
    if (d.touch_mode == 0 && !again) {
      d.snd_req_sub(kSndCursor, 1);
      return;
    }
    decide = true;
  } else if (!decide && (gl.joyTrg & kBack) != 0) {
    d.snd_req_sub(kSndDecide, 1);
    finish(gl, false);
    return;
  } else if (!decide && n >= 2) {
    gl.show_chr = static_cast<int8_t>(g.menu.sel_ctrl(gl));
  }
  if (!decide || n <= 0) return;
  d.snd_req_sub(kSndDecide, 1);
  gl.selGrp = kKeypad;
  gl.selEqu = 0;
  cell_ = 0;
  // show_chr is a place in the party, while load wants a character number, so the party order
  // translates it.
  load(gl, gl.scr_hensu[at(hensu::kPartyOrder + std::clamp<int>(gl.show_chr, 0, 3))]);
}

void NameInput::ask_ctrl(GameLib& gl) {
  Device& d = g.device;
  bool act = false;
  if ((gl.joyCnt & kDirDecide) == 0 && (gl.joyTrg & keys_from(kKey0, 2)) != 0) {
    const int k = d.get_sc_key_idx(gl.joyTrg & keys_from(kKey0, 2));
    if (k < 0 || k > 1) return;
    const bool again = k == gl.selAsk;
    gl.selAsk = k;
    if (d.touch_mode == 0 && !again) {
      d.snd_req_sub(kSndCursor, 1);
      return;
    }
    act = true;
  } else if ((gl.joyTrg & kBack) != 0) {
    // In both questions answer 0 returns to the keypad and answer 1 carries the question out.
    gl.selAsk = 0;  // Back answers the first, cancelling answer
    act = true;
  } else if ((gl.joyTrg & kDecide) != 0) {
    act = true;
  } else if ((gl.joyCnt & (kLeft | kRight)) != 0) {
    gl.selAsk = gl.selAsk == 0 ? 1 : 0;
    d.snd_req_sub(kSndCursor, 1);
    return;
  }
  if (!act) return;
  d.snd_req_sub(kSndDecide, 1);
  if (gl.selAsk == 0) {
    gl.selGrp = kKeypad;
    end_chk_ = any_used() ? 1 : 0;
    return;
  }
  if (gl.selGrp == kDecideAsk) {
    // The places go through text and back into glyphs on the way to the record, the same path load
    // takes when it reads them. The record is written before name_str_set is called for the
    // character.
    name_data_set(gl, FT::name_glyphs_to_text(places()), target_);
    g.menu.name_str_set(gl, target_);
    // When the player chose the member, the screen starts over at the member choice so that
    // another can be renamed. With a character given by the script, the name input ends.
    if (input_chr_ == -1) {
      init(gl, -1);
      return;
    }
    finish(gl, true);
    return;
  }
  // Quitting stores nothing. Back at the member choice the edited places are simply left, since
  // load refills them for the next member.
  if (input_chr_ == -1) {
    gl.selGrp = kMember;
    end_chk_ = 0;
    return;
  }
  finish(gl, true);
}

void NameInput::keypad_ctrl(GameLib& gl) {
  Device& d = g.device;
  const bool kanji = gl.selOptSta != 0;
  // 1. a tap on a keypad cell
  if (!kanji && (gl.joyCnt & kDirDecide) == 0 && (gl.joyTrg & keys_from(kKey0, kRows * kCols)) != 0) {
    // Taps come before the countdown, so a tap in the countdown's last frame can still cycle the
    // waiting glyph instead of finding it committed. The kanji page reads its own keys in
    // kanji_ctrl.
    const int n = d.get_sc_key_idx(gl.joyTrg & keys_from(kKey0, kRows * kCols));
    if (n >= 0 && n < kRows * kCols) {
      const bool again = n == cell_;
      cell_ = n;
      if (d.touch_mode != 0 || again) cell_act(gl, n);
      else d.snd_req_sub(kSndCursor, 1);
      return;
    }
  }
  // 2. the waiting glyph's commit
  if (gl.genCnt > 0 && --gl.genCnt == 0) {
    cnt_ = 0;
    if (waiting() && idx_ < kPlaces) idx_ += FT::name_glyph_wide(input_[at(idx_)]) ? 2 : 1;
    if (!kanji && any_used()) end_chk_ = 1;
    return;
  }
  // 3. Back: the quit question, or the kanji page closes
  if ((gl.joyTrg & kBack) != 0) {
    d.snd_req_sub(kSndDecide, 1);
    if (kanji) {
      kanji_close(gl, true);
    } else {
      gl.selGrp = kQuitAsk;
      // The cursor starts on answer 1, so Back followed by Decide quits.
      gl.selAsk = 1;
      end_chk_ = 0;
    }
    return;
  }
  if (kanji) {
    kanji_ctrl(gl);
    return;
  }
  if ((gl.joyTrg & kDecide) != 0) {
    cell_act(gl, cell_);
    return;
  }
  keypad_move(gl);
}

void NameInput::keypad_move(GameLib& gl) {
  const int64_t k = gl.joyCnt & kDirs;
  if (k == 0) return;
  const int n = std::clamp(cell_, 0, kRows * kCols - 1);
  // Cells are numbered row by row, five to a row: cell 13 is row 2, column 3. Up and down keep the
  // column, left and right keep the row, except for the corrections below.
  int r = n / kCols, c = n % kCols;
  const bool english = !g.japan;
  if ((k & (kUp | kDown)) != 0) {
    if (english && c == kCols - 1) return;  // the right column is the Decide button alone
    if ((k & kUp) != 0) r = r == 0 ? kRows - 1 : r - 1;
    else r = r == kRows - 1 ? 0 : r + 1;
    // The side columns have no bottom cell.
    if ((c == 0 || c == kCols - 1) && r == kRows - 1) r = (k & kUp) != 0 ? kRows - 2 : 0;
  } else {
    const bool left = (k & kLeft) != 0;
    c = left ? (c == 0 ? kCols - 1 : c - 1) : (c == kCols - 1 ? 0 : c + 1);
    // The bottom row has no side cells: it wraps between its glyph cells.
    if (r == kRows - 1 && (c == 0 || c == kCols - 1)) c = left ? kCols - 2 : 1;
    // In English the right column is Decide alone: any way into it lands there.
    if (english && c == kCols - 1) r = 3;
  }
  cell_ = r * kCols + c;
  // For example, in English Right from cell 8 (row 1, column 3) enters column 4, is moved to row 3
  // and lands on cell 19; Left from there goes to cell 18.
  g.device.snd_req_sub(kSndCursor, 1);
}

void NameInput::cell_act(GameLib& gl, int n) {
  Device& d = g.device;
  const int r = n / kCols, c = n % kCols;
  // The left column holds pages 0 to 2 from the top, then Delete. The right column holds pages 3
  // and 4, the kanji page and Decide.
  if (c == 0) {
    if (r <= 2) {
      page_ = r;
      d.snd_req_sub(kSndDecide, 1);
    } else if (r == 3) {
      erase(gl);
    }
    return;
  }
  if (c == kCols - 1) {
    if (r == 3) {
      // end_chk_ is what greys the Decide button in draw_keypad, so a greyed button does nothing
      // and makes no sound.
      if (end_chk_ == 0) return;
      d.snd_req_sub(kSndDecide, 1);
      gl.selGrp = kDecideAsk;
      gl.selAsk = 1;
      return;
    }
    if (!g.japan || r > 2) return;  // the English keypad has no kana or kanji pages
    d.snd_req_sub(kSndDecide, 1);
    if (r <= 1) {
      page_ = 3 + r;
      return;
    }
    // cell_ and page_ get a new meaning on the kanji page (cell_ then runs from 0 to 14), so the
    // keypad's values are put aside first; kanji_close restores them.
    keypad_cell_ = cell_;
    keypad_page_ = page_;
    page_ = kKanjiPage;
    cell_ = 0;
    gl.genFlg = 0;
    gl.selOpt = 0;
    gl.selOptSta = 1;
    end_chk_ = 0;
    return;
  }
  if (r >= kRows) return;
  // The three middle columns number the glyph buttons from 0 to 14: cell 12 is row 2, column 2,
  // and gives button 7.
  enter(gl, page_, r * 3 + c - 1);
}

void NameInput::kanji_close(GameLib& gl, bool keep_page) {
  gl.genFlg = 0;
  gl.selOptSta = 0;
  // selSys is the first kanji entry shown. Back keeps it, so the page reopens where it was left;
  // the Close button resets it to the first kanji page.
  if (!keep_page) gl.selSys = 0;
  cell_ = keypad_cell_;
  page_ = std::clamp(keypad_page_, 0, 4);
  end_chk_ = any_used() ? 1 : 0;
}

bool NameInput::kanji_ctrl(GameLib& gl) {
  Device& d = g.device;
  const int64_t dir = gl.joyCnt & kDirs;
  // 4. moving between the side buttons
  if ((gl.genFlg == 1 || gl.genFlg == 2) && dir != 0) {
    bool moved = true;
    if (gl.genFlg == 1) {
      if ((dir & kLeft) != 0) {
        gl.genFlg = 2;
        gl.selUse = kKanjiClose;
      } else if ((dir & kRight) != 0) {
        gl.genFlg = 0;
        cell_ = 9;
      } else {
        moved = false;
      }
    } else if ((dir & kUp) != 0) {
      gl.selUse = gl.selUse <= 0 ? kKanjiClose : gl.selUse - 1;
    } else if ((dir & kDown) != 0) {
      gl.selUse = gl.selUse >= kKanjiClose ? 0 : gl.selUse + 1;
    } else if ((dir & kLeft) != 0) {
      gl.genFlg = 0;
      // The button selUse stands beside grid row selUse + 1, so the cursor enters the grid in that
      // row's last cell: 5, 8 or 11. Moving right from Previous or Next wraps to the row's first
      // cell instead, 3 or 6.
      cell_ = gl.selUse * 3 + 5;
    } else if (gl.selUse == kKanjiClose) {
      gl.genFlg = 1;
      gl.selUse = kKanjiDelete;
    } else {
      gl.genFlg = 0;
      cell_ = gl.selUse * 3 + 3;
    }
    if (moved) d.snd_req_sub(kSndCursor, 1);
    return true;
  }
  // 5. the side buttons and the glyph cells
  int side = -1, cell = -1;
  const int64_t taps = gl.joyTrg & keys_from(kKey0, 4 + kKanjiPageSize);
  if ((gl.joyCnt & kDirDecide) == 0 && taps != 0) {
    const int k = d.get_sc_key_idx(taps);
    if (k >= 0 && k < 4) side = k;
    else if (k >= 4 && k < 4 + kKanjiPageSize) cell = k - 4;
  } else if ((gl.joyTrg & kDecide) != 0) {
    if (gl.genFlg == 1) side = kKanjiDelete;
    else if (gl.genFlg == 2) side = std::clamp(gl.selUse, 0, kKanjiClose);
    else cell = std::clamp(cell_, 0, kKanjiPageSize - 1);
  }
  if (side >= 0) {
    // The cursor is put on the button before it acts, because kanji_close sets genFlg back to 0
    // for the keypad.
    gl.genFlg = side == kKanjiDelete ? 1 : 2;
    gl.selUse = side;
    switch (side) {
      case kKanjiPrev:
        // selSys moves in steps of 15 through 0, 15 and 30. Previous from 0 wraps to 30; Next from
        // 30 would reach 45 and wraps to 0.
        gl.selSys = gl.selSys - kKanjiPageSize < 0 ? kKanjiPageSize * (kKanjiPages - 1) : gl.selSys - kKanjiPageSize;
        d.snd_req_sub(kSndDecide, 1);
        break;
      case kKanjiNext:
        gl.selSys = gl.selSys + kKanjiPageSize >= kKanjiPageSize * kKanjiPages ? 0 : gl.selSys + kKanjiPageSize;
        d.snd_req_sub(kSndDecide, 1);
        break;
      case kKanjiClose:
        d.snd_req_sub(kSndDecide, 1);
        kanji_close(gl, false);
        break;
      default: erase(gl); break;
    }
    return true;
  }
  if (cell >= 0) {
    gl.genFlg = 0;
    cell_ = cell;
    // Kanji take two places, so with idx_ at 9 the notice opens instead.
    if (idx_ + 1 >= kPlaces) {
      open_limit(gl);
      return true;
    }
    const auto& keys = FT::name_input_btn_tbl[kKanjiPage];
    const int e = std::clamp(gl.selSys, 0, kKanjiPageSize * (kKanjiPages - 1)) + cell;
    // An entry past the table or without a glyph enters nothing, but the cursor has still moved to
    // its cell.
    if (e < static_cast<int>(keys.size()) && !keys[at(e)].empty()) {
      cnt_ = 0;
      write_glyph(gl, idx_, keys[at(e)][0]);
    }
    return true;
  }
  // 6. moving in the grid: 5 rows of 3
  if (dir == 0 || gl.genFlg != 0) return false;
  const int n = std::clamp(cell_, 0, kKanjiPageSize - 1);
  const int r = n / 3, c = n % 3;
  if ((dir & kUp) != 0) cell_ = (r == 0 ? 4 : r - 1) * 3 + c;
  else if ((dir & kDown) != 0) cell_ = (r == 4 ? 0 : r + 1) * 3 + c;
  else if ((dir & kLeft) != 0 && c == 0) {
    // Delete is the only button on the left, so each row leads to it; coming back always lands on
    // cell 9, the row beside it.
    gl.genFlg = 1;
    gl.selUse = kKanjiDelete;
  } else if ((dir & kLeft) != 0) {
    cell_ = n - 1;
  } else if (c == 2) {
    gl.genFlg = 2;
    // Three buttons serve five rows: rows 0 and 1 lead to Previous, row 2 to Next, rows 3 and 4 to
    // Close.
    gl.selUse = r <= 1 ? kKanjiPrev : r == 2 ? kKanjiNext : kKanjiClose;
  } else {
    cell_ = n + 1;
  }
  d.snd_req_sub(kSndCursor, 1);
  return true;
}

// ---- drawing ----------------------------------------------------------------------------------

void NameInput::cell(GameLib& gl, int x, int y, int w, std::string_view label, int key, bool lit, int32_t colour) {
  Render& r = g.render;
  g.menu.draw_win_cur_area(gl, x, y, w, kCellH, lit ? 16400 : 16, lit ? 4 : 3, 100, key);
  if (label.empty()) return;
  r.__setColor(gl, lit ? kYellow : colour);
  r.drawString_sub(gl, label, x + w / 2, y + 20, 9);
}

void NameInput::draw(GameLib& gl) {
  Render& r = g.render;
  Menu& m = g.menu;
  const bool ja = g.japan;
  m.draw_menu_back(gl);
  gl.shadow_col = 0;
  if (gl.selGrp == kMember) {
    m.party_stat_draw(gl, gl.show_chr, -1, 0, 0, 0, 0);
    // The answers are the members themselves ("%P": their portraits).
    const int n = std::clamp<int>(gl.player_max, 0, 4);
    const auto lines = (ja ? MenuTextTables::menu_sel_str_tbl : MenuTextTables::e_menu_sel_str_tbl)[kAskMember];
    const auto ans = (ja ? MenuTextTables::menu_sel_ans_str_tbl : MenuTextTables::e_menu_sel_ans_str_tbl)[kAskMember];
    m.sel_window_draw_sub(gl, 8, 205, lines, ans, {}, n, gl.show_chr, kKey0, 0, 1, 0);
    return;
  }
  r.old_font_size = 48;
  r.set_font_type2(48);
  gl.sys_key_req_hosei_flg = 1;
  if (gl.selOptSta != 0) draw_kanji(gl);
  else draw_keypad(gl);
  draw_name(gl);
  // The flag covers just the keypad or kanji page and the name; it is cleared before a notice or
  // question is drawn.
  gl.sys_key_req_hosei_flg = 0;
  on_flg_ = 0;
  if (gl.selGrp == kLimit) {
    r.fillRectRGB(0, 0, 960, 640, 0x7F000000u, 0, 0);
    r.window_draw(gl, 8, 205, 944, 230, 8, 5, 100);
    r.old_font_size = 24;
    r.set_font_type2(24);
    r.__setColor(gl, kWhite);
    r.drawString_sub(gl, ja ? "これ以上入力できません！" : "Input limit reached!", 480, 307, 9);
    // The mark moves with the frame clock: its y steps through 355 to 359, one pixel every four
    // ticks.
    r.draw_ptn_sub2(gl, 204, 860, 355 + (gl.sysTim / 4) % 5, 100, 100, 0, 100, 100, 0, 0, 0, 0, 0, 0);
    g.device.sys_key_req(kKey0, 0, 0, 960, 640, 0, 0);
  } else if (gl.selGrp == kDecideAsk || gl.selGrp == kQuitAsk) {
    r.fillRectRGB(0, 0, 960, 640, 0x7F000000u, 0, 0);
    const int row = gl.selGrp == kDecideAsk ? kAskDecide : kAskQuit;
    const auto lines = (ja ? MenuTextTables::menu_sel_str_tbl : MenuTextTables::e_menu_sel_str_tbl)[row];
    const auto ans = (ja ? MenuTextTables::menu_sel_ans_str_tbl : MenuTextTables::e_menu_sel_ans_str_tbl)[row];
    m.sel_window_draw_sub(gl, 8, 205, lines, ans, {}, 2, gl.selAsk, kKey0, 0, 1, 0);
  }
}

void NameInput::draw_keypad(GameLib& gl) {
  const bool ja = g.japan;
  const bool keyed = gl.selGrp == kKeypad;
  const bool cursor = keyed && gl.sys_save[sys::kPadCursorShown] != 0;
  const auto& labels = FT::name_input_btn_str_tbl[at(std::clamp(page_, 0, 4))];
  for (int row = 0; row < kRows; ++row) {
    const int y = kRowY0 + kRowStep * row;
    auto lit = [&](int c) { return cursor && cell_ == row * kCols + c; };
    // Cells carry their keys only while the keypad has control. The notice and the questions
    // number their own keys from kKey0 as well, so cells drawn beneath them get key 0.
    auto key = [&](int c) { return keyed ? kKey0 + row * kCols + c : 0; };
    if (row <= 3) {
      std::string_view l = FT::name_input_str_tbl[at(row)];
      if (row == 3) l = ja ? "削除" : "Delete";
      cell(gl, kLeftX, y, kSideW, l, key(0), lit(0), kWhite);
    }
    for (int c = 1; c <= 3; ++c) {
      const int b = row * 3 + c - 1;
      // A page with fewer labels than buttons gets blank cells.
      const std::string_view l = b < static_cast<int>(labels.size()) ? labels[at(b)] : std::string_view{};
      cell(gl, kGlyphX[at(c - 1)], y, kGlyphW, l, key(c), lit(c), kWhite);
    }
    // In English only row 3, the Decide button, is drawn here, matching the cells keypad_move and
    // cell_act accept.
    if (row <= 3 && (ja || row == 3))
      cell(gl, kRightX, y, kSideW, FT::name_input_str2_tbl[at(row)], key(kCols - 1), lit(kCols - 1),
           row == 3 && end_chk_ == 0 ? kGrey : kWhite);
  }
}

void NameInput::draw_kanji(GameLib& gl) {
  Render& r = g.render;
  const bool keyed = gl.selGrp == kKeypad;
  const bool cursor = keyed && gl.sys_save[sys::kPadCursorShown] != 0;
  // The keypad's side buttons beneath, darkened.
  for (int row = 0; row < 3; ++row)
    cell(gl, kLeftX, kRowY0 + kRowStep * row, kSideW, FT::name_input_str_tbl[at(row)], 0, false, kWhite);
  cell(gl, kRightX, kRowY0, kSideW, FT::name_input_str2_tbl[0], 0, false, kWhite);
  // The dark layer must come after the keypad's buttons and before the kanji page's own windows
  // and cells, or it would darken those too.
  r.fillRectRGB(0, 0, 960, 640, 0x99000000u, 0, 0);
  r.window_draw(gl, 6, 8, 948, 74, 4, 1, 100);
  for (int s = 0; s < 3; ++s)
    cell(gl, kRightX, 204 + kRowStep * s, kSideW, FT::name_input_str3_tbl[at(s)], keyed ? kKey0 + s : 0,
         cursor && gl.genFlg == 2 && gl.selUse == s, kWhite);
  cell(gl, kLeftX, 424, kSideW, FT::name_input_str3_tbl[kKanjiDelete], keyed ? kKey0 + kKanjiDelete : 0,
       cursor && gl.genFlg == 1, kWhite);
  const auto& labels = FT::name_input_btn_str_tbl[kKanjiPage];
  const int first = std::clamp(gl.selSys, 0, kKanjiPageSize * (kKanjiPages - 1));
  for (int row = 0; row < 5; ++row)
    for (int c = 0; c < 3; ++c) {
      const int e = first + row * 3 + c;
      const std::string_view l = e < static_cast<int>(labels.size()) ? labels[at(e)] : std::string_view{};
      cell(gl, kGlyphX[at(c)], kRowY0 + kRowStep * row, kGlyphW, l, keyed ? kKanjiCellKey0 + row * 3 + c : 0,
           cursor && gl.genFlg == 0 && cell_ == row * 3 + c, kWhite);
    }
}

void NameInput::draw_name(GameLib& gl) {
  Render& r = g.render;
  // On the kanji page draw_kanji has already drawn this window above its dark layer.
  if (gl.selOptSta == 0) r.window_draw(gl, 6, 8, 948, 74, 4, 1, 100);
  r.old_font_size = 24;
  r.set_font_type2(24);
  r.__setColor(gl, kWhite);
  r.drawString_sub(gl, g.japan ? "名前を決めてください" : "Please decide the name", 480, 16, 9);
  // Half of ten places at 12 pixels each, so the name starts at x 420.
  int x = 480 - 6 * kPlaces;
  const bool blink = (gl.sysTim / 10) % 2 == 0;
  for (int k = 0; k < kPlaces; ++k) {
    const int glyph = input_[at(k)];
    // The block marks the insertion place, ten ticks on and ten off. It is drawn first so that a
    // waiting glyph appears on it in black; with all ten places committed idx_ is 10 and no block
    // is drawn.
    const bool block = k == idx_ && blink;
    if (block) {
      r.__setColor(gl, kWhite);
      r.drawString_sub(gl, "■", x, 46, 8);
    }
    if (glyph < 0 || glyph >= FT::kNameGlyphs) continue;
    const std::string_view s = FT::name_str_tbl[at(glyph)];
    r.__setColor(gl, block ? kBlack : kWhite);
    r.drawString_sub(gl, s, x, 46, 8);
    x += r.str_getWidth(s);
    // Skips the second half of a wide glyph, keeping k in step with the places idx_ counts.
    if (FT::name_glyph_wide(glyph)) ++k;
  }
}
