// The point shop's control: the ways in, the top list, the purchase pages
// and the save step.
#include "field/field_state.h"
#include "menu/menu_flags.h"
#include "screens/point_shop.h"

#include <algorithm>
#include <cstdint>

#include "core/core.h"
#include "core/game_system.h"
#include "core/saved_index.h"
#include "device/device.h"
#include "menu/menu.h"
#include "screens/option_screen.h"
#include "screens/review_page.h"
#include "party/party.h"
#include "render/render.h"
#include "screens/screens.h"
#include "script/script_state.h"
#include "tables/sheet_tables.h"

namespace {

constexpr int64_t kUp = 0x1, kDown = 0x8, kRight = 0x40, kLeft = 0x80;
constexpr int64_t kSoft1 = 0x100, kSelect = 0x400;
constexpr int64_t kHeldBlocksTaps = kUp | kDown | kLeft | kRight | kSelect;
constexpr int kSndCursor = 22, kSndDecide = 23;
constexpr int kPointList = 9;  // the shop list of the point catalogue
constexpr int kLabelsTop = 4, kLabelsPage = 3;
constexpr int kMenuOnStack = mnuf::kMainMenu | mnuf::kStackScreen;  // the main menu with a screen on its stack
constexpr int kPotSlot = 48, kButtonSlot = 58;

}  // namespace

int32_t PointShop::points(GameLib& gl) { return g.core.sint_get(gl, gl.kakin_hensu, 0); }

// ---- the stacked screen ----------------------------------------------------------------------

void PointShop::enter(GameLib& gl) {
  gl.selOptSta = gl.selSys;
  gl.selGrp = gl.selSys = 0;
  gl.itemIdx = gl.itemIdxSta = 0;
  gl.sftKeyChg = kLabelsTop;
  gl.sftKeyChg2 = 0;
  gl.player_max = static_cast<int8_t>(g.party.player_num_get(gl));
  // The top list has two rows.
  gl.selVec = 0, gl.selNum = 0, gl.selMax = 2, gl.selLoopMode = 0, gl.selXlen = 1;
  gl.kakin_shop_flg = 1;
  gl.ss().gatya_event_flg = 0;
  gl.cptDrw |= kReqPointShop;
  gl.selEqu = 0;
  gl.menu_title = g.japan ? "ＳＨＯＰ" : "Shop";
  Render& r = g.render;
  r.image_ptn_set_name_png(gl, "set", kPotSlot, SheetTables::sys03_ptn, 391, 20, SheetStore::kNoPalette);
  r.image_ptn_set_name_png(gl, "set", kButtonSlot, SheetTables::sys04_ptn, 394, 26, SheetStore::kNoPalette);
  gl.sub_cock_draw_cancel_flg = 1;
}

void PointShop::frame(GameLib& gl) { chk_ctrl(gl); }

void PointShop::draw(GameLib& gl) {
  gl.cptDrw |= kReqPointShop;
  if (gl.scut_kakin_flg != 0 && gl.selSys == 0) gl.sftKeyChg = kLabelsPage;
}

void PointShop::leave(GameLib& gl) {
  chk_ctrl(gl);  // the shop's own step back
  gl.menu_ret_snd_cancel_flg = 1;
  if (gl.kakin_shop_flg != kCloseRequest) return;
  gl.selOpt = 1;
  gl.kakin_shop_flg = 0;
  gl.selSys = gl.selOptSta;
  g.render.image_delete(gl, kPotSlot);
  g.render.image_delete(gl, kButtonSlot);
  gl.selLoopMode = 1, gl.selVec = 2, gl.selMax = 12, gl.selXlen = 6;
  gl.selNum = gl.selMnu < 12 ? gl.selMnu : 0;
  gl.sub_cock_draw_cancel_flg = 0;
  // The request raised by the last drawing would show the shop once more.
  gl.cptDrw &= ~kReqPointShop;
  g.menu.kill_menu();
}

// ---- one frame -------------------------------------------------------------------------------

void PointShop::chk_ctrl(GameLib& gl) {
  gl.cptDrw |= kReqPointShop;
  // An event shop that handed over to the save screen: the main menu runs it.
  if (gl.kakin_shop_flg == 0 && gl.mnuFlg != 0 && gl.title_jump == 0) {
    g.menu.menu_ctrl(gl);
    return;
  }
  if (ReviewPage::open(gl)) {
    g.screens.run_hosted(gl, g.screens.review);
    return;
  }
  if (gl.selSys == 0) {
    if (gl.sys_save[sys::kPointShopSeen] == 0) notice_ctrl(gl);
    else top_ctrl(gl);
    return;
  }
  if (gl.selGrp == kRowPurchase) purchase_ctrl(gl);
  else if (gl.selGrp == kRowPot) g.screens.run_hosted(gl, pot);
}

void PointShop::close(GameLib& gl) {
  g.device.snd_req_sub(kSndDecide, 1);
  if (gl.kakin_shop_flg != 0) {
    gl.kakin_shop_flg = kCloseRequest;
  } else {
    gl.scr_hensu[hensu::kMessageGameState] = 1;
    gl.scr_hensu[hensu::kMessageGameKind] = 0;
  }
  gl.not_flip_cnt = 1;
}

void PointShop::notice_ctrl(GameLib& gl) {
  Device& d = g.device;
  const int64_t trg = gl.joyTrg;
  if (trg & kSoft1) {
    close(gl);
    return;
  }
  const bool tapped = (gl.joyCnt & kHeldBlocksTaps) == 0 && d.get_sc_key_idx(trg) == 0;
  if (!tapped && (trg & kSelect) == 0) return;
  d.snd_req_sub(kSndDecide, 1);
  gl.sys_save[sys::kPointShopSeen] = 1;
  // A failed write is logged; the notice counts as seen for this run either way.
  OptionScreen::store(g, gl);
}

void PointShop::top_ctrl(GameLib& gl) {
  Device& d = g.device;
  const int64_t trg = gl.joyTrg;
  if (trg & kSoft1) {
    close(gl);
    return;
  }
  const int tap = (gl.joyCnt & kHeldBlocksTaps) == 0 ? d.get_sc_key_idx(trg) : -1;
  if (tap == kRowPurchase || tap == kRowPot) {
    if (tap == gl.selGrp) {
      decide_row(gl, tap);
      return;
    }
    gl.selGrp = gl.selNum = tap;
    gl.selVec = 0, gl.selXlen = 1, gl.selLoopMode = 0;
    d.snd_req_sub(kSndCursor, 1);
  }
  if (trg & kSelect) {
    decide_row(gl, gl.selGrp);
    return;
  }
  gl.selGrp = g.menu.sel_ctrl(gl);
}

void PointShop::decide_row(GameLib& gl, int row) {
  g.device.snd_req_sub(kSndDecide, 1);
  gl.sftKeyChg = kLabelsPage;
  gl.fs().selItm = 0;
  gl.selSys = 1;
  gl.selAsk = 1;
  if (row == kRowPurchase) g.menu.shop_menu_make(gl, kPointList, 0);
  else g.screens.open_hosted(gl, pot);
}

void PointShop::to_top(GameLib& gl) {
  gl.selSys = 0;
  gl.sftKeyChg = kLabelsTop;
  gl.selVec = 0, gl.selMax = 2, gl.selXlen = 1, gl.selLoopMode = 0;
  gl.selNum = std::clamp(gl.selGrp, 0, 1);
}

int PointShop::two_buttons(GameLib& gl) {
  Device& d = g.device;
  const int64_t trg = gl.joyTrg;
  if (gl.selAsk != 0 && gl.selAsk != 1) gl.selAsk = 1;
  if (trg & kSoft1) {
    d.snd_req_sub(kSndDecide, 1);
    gl.selAsk = 1;  // back answers with the lower button
    return 1;
  }
  const int tap = (gl.joyCnt & kHeldBlocksTaps) == 0 ? d.get_sc_key_idx(trg) : -1;
  if (tap == 0 || tap == 1) {
    if (tap == gl.selAsk) {
      d.snd_req_sub(kSndDecide, 1);
      return tap;
    }
    gl.selAsk = tap;  // a tap on the other button only moves the cursor there
    d.snd_req_sub(kSndCursor, 1);
    return -1;
  }
  if (trg & kSelect) {
    d.snd_req_sub(kSndDecide, 1);
    return gl.selAsk;
  }
  if (trg & (kUp | kDown)) {
    gl.selAsk ^= 1;
    d.snd_req_sub(kSndCursor, 1);
  }
  return -1;
}

void PointShop::purchase_ctrl(GameLib& gl) {
  Device& d = g.device;
  const int64_t trg = gl.joyTrg;
  const bool tap0 = (gl.joyCnt & kHeldBlocksTaps) == 0 && d.get_sc_key_idx(trg) == 0;
  switch (gl.fs().selItm) {
    case kBefore:
      if (trg & kSoft1) {
        d.snd_req_sub(kSndDecide, 1);
        to_top(gl);
      } else if (tap0 || (trg & kSelect)) {
        d.snd_req_sub(kSndDecide, 1);
        gl.fs().selItm = kInList;
        gl.selAsk = 0;
        // What entering the list may undo: the balance and every flag (the item counts).
        gl.keep_kakin_point = points(gl);
        gl.mem_flg_btl = gl.scr_flg;
      }
      return;
    case kInList:
    case kInList + 1:
    case kInList + 2:
      g.menu.select_shop_item(gl, 0);  // backing out of the list sets kAfterList
      // The list's own questions used the answer cursor: the page after it
      // starts on "Finish shopping".
      if (gl.fs().selItm == kAfterList) gl.selAsk = 1;
      return;
    case kAfterList: {
      const int b = two_buttons(gl);
      if (b == 0) {
        gl.fs().selItm = kInList;
        gl.sftKeyChg = kLabelsPage;
      } else if (b == 1) {
        // Every catalogue row costs points: an unchanged balance means nothing was bought.
        if (points(gl) == gl.keep_kakin_point) {
          to_top(gl);
        } else {
          gl.fs().selItm = kSaveAsk;
          gl.selAsk = 1;
          gl.sftKeyChg = kLabelsPage;
        }
      }
      return;
    }
    case kSaveAsk: {
      const int b = two_buttons(gl);
      if (b == 0) {
        save_init(gl, 3);
      } else if (b == 1) {
        gl.fs().selItm = kCancelled;
        cancel_purchases(gl);
      }
      return;
    }
    case kCancelled:
      if ((trg & (kSoft1 | kSelect)) != 0 || tap0) {
        d.snd_req_sub(kSndDecide, 1);
        to_top(gl);
      }
      return;
    default:
      return;
  }
}

void PointShop::cancel_purchases(GameLib& gl) {
  g.core.sint_set(gl, gl.kakin_hensu, 0, gl.keep_kakin_point);
  gl.scr_flg = gl.mem_flg_btl;
  g.party.have_item_list_reset(gl);
}

// ---- the save step ---------------------------------------------------------------------------

void PointShop::save_init(GameLib& gl, int mode) {
  Menu& m = g.menu;
  gl.selOpt = gl.selSys;
  gl.selUse = gl.selGrp;
  gl.selSubMnu = gl.selAsk;
  if (mode == 3) gl.kakin_jump_flg = 3;
  else if (mode == 0) gl.review_flg = 1;
  if (gl.kakin_shop_flg != 0) {
    m.menu_save_init(gl);
    gl.kakin_shop_flg = 2;
    return;
  }
  // Over the title or from a message game: the save screen opens over a
  // prepared main menu, and the message game waits.
  auto& h = gl.scr_hensu;
  gl.selMnu = 8;
  gl.selSys = 0;
  gl.not_flip_cnt = 2;
  const auto p = static_cast<size_t>(std::clamp<int>(gl.fs().plyIdx, 0, static_cast<int>(gl.fs().gchr_object_x.size()) - 1));
  h[hensu::kContinueX] = gl.fs().gchr_object_x[p];
  h[hensu::kContinueY] = gl.fs().gchr_object_y[p];
  h[hensu::kContinueFacing] = gl.fs().gchr_muki[p];
  gl.ss().keep_msg_game[0] = h[hensu::kMessageGameState];
  gl.ss().keep_msg_game[1] = h[hensu::kMessageGameKind];
  gl.ss().keep_msg_game[2] = h[hensu::kMessageStyle];
  gl.mnuFlg = kMenuOnStack;
  gl.player_max = static_cast<int8_t>(g.party.player_num_get(gl));
  gl.fs().map_name_pha = 0;
  gl.itemIdx = gl.itemIdxSta = 0;
  gl.show_stat_sel = gl.show_chr = 0;
  gl.selGrp = 0;
  gl.selCurPos = gl.selCurSubPos = -1;
  gl.item_use_mode = 0;
  gl.use_item_num = gl.use_item_chr = -1;
  gl.sub_cock_draw_cancel_flg = 0;
  m.menu_save_init(gl);
  gl.sftKeyChg = 0;
}
