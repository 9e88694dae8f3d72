#pragma once
// Fields of the shared game state owned by this subsystem. GameLib inherits
// every such group, so each field keeps its plain name (gl.scr_flg).
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/shared_types.h"
#include "core/zero_fill.h"
#include "platform/scene.h"
#include "menu/menu_input_state.h"

// Menus, dialogs, shops, bestiary and help.
struct MenuLib : MenuInputLib {
  int32_t mnuFlg = 0;
  int32_t dialogFlg = 0;
  int8_t dialog_disp_flg = 0;
  std::string diaStr{};
  std::string diaSubStr{};
  int32_t dia_sub_str_col_num = 0;
  int32_t diaTim = 0;
  int32_t menu_sel = 0;
  int16_t msgFlg = 0;
  int32_t selMnu = 0;
  int32_t selUse = 0;
  int32_t selSys = 0;
  int32_t selAsk = 0;
  int32_t selEqu = 0;
  int32_t selOdr = 0;
  int16_t sub_menu_flg = 0;
  int8_t title_jump = 0;
  int16_t use_item_num = 0;
  int16_t use_item_chr = 0;
  int32_t save_item_chr_idx = 0;  // member position in the save-slot summary a card draws
  int16_t use_item_wait_cnt = 0;
  int8_t max_use_flg = 0;   // 0 no mode toggle, 1 cursor on the targets, 2 on the toggle
  int8_t max_use_mode = 0;  // 0 one unit per use, 1 as many as needed
  int8_t item_use_mode = 0;             // 1, 2 item use; 5, 6 skill use; 0 none
  int8_t show_chr = 0;                  // party position of the member shown
  int8_t sub_cock_draw_cancel_flg = 0;  // hides the main menu's information panels
  int8_t player_max = 0;
  int16_t selCurPos = 0;
  int32_t selPos = 0;     // a screen's second cursor (the strategy screen: the formation's party position; the options' music player: 0 Stop, 1 songs, 2 Play)
  int16_t selSubPos = 0;  // the formation's column (0 Vanguard, 1 Rearguard)
  int8_t list_camera_cancel = 0;  // the scrolling list draws on the current layer, without its clip
  std::string menu_title{};
  int8_t shop_sel_flg = 0;
  int8_t shop_mode = 0;      // kind of the open shop list: 10 the quest board
  int8_t shop_sel_wait = 0;
  int8_t shop_sell_type = 0;  // what a sale lists: 0 weapons
  int32_t shop_all_price = 0;  // running total of the shop's current choice; the custom screen's count or slot
  int8_t item_dust_flg = 0;     // items screen: 0 no discard button, 1 the button, 2 the focus on it
  int16_t lock_ani_wep_idx = 0;  // the weapon whose lock mark shakes
  int16_t lock_ani_time = 0;
  int16_t mnuMax = 0;
  int16_t help_idx_ana_y = 0;
  // The options, setting and help screens' own state.
  int32_t bk_bgm2 = -1;          // the music that played when the options or a battle opened
  int32_t help_idx_sta_bk = 0;   // the help page's scroll when the drag began
  int32_t help_idx_ana_spd = 0;  // the help page's inertia, 16.16 pixels per frame
  int32_t selOption = 0;         // the keypad set-up's choice under the cursor (one count over all rows)
  int16_t sys_menu_pha = 0;  // state of the save and load screens
  int8_t loadAsk = 0;
  uint8_t ret_sel_flg = 0;
  int32_t menu_pos_add_x = 0;
  uint8_t now_loading_type = 0;
  int32_t dlgDrwFlg = 0;
  int16_t mon_zukan_atama_tbl_max = 0;
  std::array<std::string, 5> dia_sub_str{};
  std::array<int32_t, 5> sel_window_enable_tbl{};
  std::array<std::string, 8> ply_name_tbl{};
  std::array<int16_t, 8> mimic_idx_tbl{};
  std::array<int16_t, 18> input_name{};
  std::array<int32_t, 12> menu_move_time{};
  std::array<int16_t, 9> zukan_emy_skill{};
  std::vector<int16_t> mon_zukan_atama_tbl{};
  // The skill equipment screen's hand-over with its magic tab (1 on top, 2 back).
  int8_t skill_equ_flg = 0;
  // The weapon strengthening preview of the custom screen.
  int32_t custom_base_exp = 0, custom_add_exp = 0, custom_sub_exp = 0;
  int16_t custom_base_lv = 0, custom_add_lv = 0;
  // The point shop: the balance when the purchase list was entered; the
  // Creation Pot's rarity shown and whether its animation was skipped in
  // this series.
  int32_t keep_kakin_point = 0;
  int16_t gatya_rare = 0;
  uint8_t gatya_skip_flg = 0;

  // ---- the HUD's half-hidden wait and the points a dialog's skill costs
  int8_t cock_half_wait = 0;
  int32_t btl_shouhi_agp_num = 0;
};
