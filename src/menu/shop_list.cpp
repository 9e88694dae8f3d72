// The shop list builder: opens a shop of a kind, sets the mode the shop
// controller and window read, and resets the cursor and page state. The
// quest board is one of its kinds.
#include "core/game_system.h"
#include "core/saved_index.h"
#include "menu/menu.h"
#include "party/party.h"
#include "platform/log.h"

namespace {
constexpr int kQuestBoardList = 6, kPointShopList = 9;

// The shop mode of a list kind; -1 for a kind without a list.
int list_mode(int list) {
  switch (list) {
    case 1: return 0;  // buying for energy
    case 2: return 1;  // selling for energy
    case 7: return 4;  // coins for items
    case 8: return 7;  // selling for coins
    case kPointShopList: return 8;
    default: return -1;
  }
}
}  // namespace

void Menu::shop_menu_make(GameLib& gl, int list, int shop) {
  (void)shop;
  gl.mnuMax = 0;
  gl.scr_hensu[hensu::kShopRequest] = static_cast<int16_t>(list);
  if (list == kQuestBoardList) {
    gl.shop_mode = kShopQuestBoard;
    menu_mission_init(gl);
  } else if (const int mode = list_mode(list); mode >= 0) {
    // pending: the buying, selling, coin and point-shop rows and titles.
    gl.shop_mode = static_cast<int8_t>(mode);
    plat::log_once("shop-lists", "shop: the buying and selling lists are not built yet");
    if (list == kPointShopList) gl.scr_hensu[hensu::kShopRequest] = 0;
  }
  gl.shop_sel_flg = 0;
  gl.shop_sel_wait = 0;
  gl.menu_csr = gl.menu_idx_start = 0;
  gl.player_max = static_cast<int8_t>(g.party.player_num_get(gl));
  gl.menu_pos_add_x = gl.menu_pos_spd_x = 0;
  gl.menu_flick_jump_idx = gl.menu_flick_jump_csr = -1;
  page_window_touch_id = page_window_touch_idx = -1;
}
