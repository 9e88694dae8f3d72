#include "menu/menu_frame.h"

#include "core/game_system.h"

// Waiting for the main menu, the use windows, the shops and name input.
void MenuFrame::menu_main_draw(GameLib& gl, int mode, int flg) { (void)gl, (void)mode, (void)flg; }
void MenuFrame::item_use_window_draw(GameLib& gl) { (void)gl; }
void MenuFrame::shop_window_draw(GameLib& gl) { (void)gl; }
void MenuFrame::name_input_draw(GameLib& gl, int input_mode) { (void)gl, (void)input_mode; }
void MenuFrame::select_shop_item(GameLib& gl, int mode) { (void)gl, (void)mode; }
void MenuFrame::menu_ctrl(GameLib& gl) { (void)gl; }

// Waiting for the script engine's portrait and history drawing.
void MenuFrame::msg_bup_draw(GameLib& gl, int x, int y, int bup_chr, int base_ptn, int face_type, int mouth_type,
                             int tere_type, int bup_cnt, int rgb_alpha) {
  (void)gl, (void)x, (void)y, (void)bup_chr, (void)base_ptn, (void)face_type, (void)mouth_type, (void)tere_type,
      (void)bup_cnt, (void)rgb_alpha;
}
void MenuFrame::procSetumeiWinCtrl(GameLib& gl) { (void)gl; }
void MenuFrame::map_name_ctrl(GameLib& gl) { (void)gl; }
void MenuFrame::top_msg_draw(GameLib& gl) { (void)gl; }
void MenuFrame::rireki_draw(GameLib& gl) { (void)gl; }

// Waiting for the field's mini map and on-screen pad.
void MenuFrame::mini_map_draw(GameLib& gl) { (void)gl; }
void MenuFrame::gctrl_v2_ctrl_draw(GameLib& gl) { (void)gl; }

// Waiting for the battle presentation.
void MenuFrame::energy_gage_draw(GameLib& gl, int x, int y) { (void)gl, (void)x, (void)y; }
void MenuFrame::ply_stat_one_draw_sub(GameLib& gl, int xx, int yy, int mode) { (void)gl, (void)xx, (void)yy, (void)mode; }
void MenuFrame::emy_stat_draw(GameLib& gl, int x, int y) { (void)gl, (void)x, (void)y; }
void MenuFrame::btl_draw_result(GameLib& gl) { (void)gl; }
void MenuFrame::btl_skill_item_menu(GameLib& gl) { (void)gl; }

// Waiting for crafting.
void MenuFrame::menu_gousei_draw(GameLib& gl) { (void)gl; }
