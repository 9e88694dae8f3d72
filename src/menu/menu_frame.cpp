#include "menu/menu_frame.h"

#include "core/game_system.h"
#include "core/hooks.h"
#include "core/saved_index.h"
#include "menu/menu.h"
#include "platform/log.h"

// The main menu draws itself.
void MenuFrame::menu_main_draw(GameLib& gl, int mode, int flg) { g.menu.menu_main_draw(gl, mode, flg); }

// The field draws these; the field stands above the menu, so they go
// through the game's hook.
void MenuFrame::mini_map_draw(GameLib& gl) { g.hooks.field_overlay->mini_map_draw(gl); }
void MenuFrame::gctrl_v2_ctrl_draw(GameLib& gl) { g.hooks.field_overlay->gctrl_v2_ctrl_draw(gl); }

// The battle draws the EN gauge and the enemy window of its panel, and the result screen.
void MenuFrame::energy_gage_draw(GameLib& gl, int x, int y) { g.hooks.battle->energy_gage_draw(gl, x, y); }
void MenuFrame::emy_stat_draw(GameLib& gl, int x, int y) { g.hooks.battle->emy_stat_draw(gl, x, y); }
void MenuFrame::btl_draw_result(GameLib& gl) { g.hooks.battle->btl_draw_result(gl); }
