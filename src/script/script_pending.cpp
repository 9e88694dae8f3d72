// Operations that the script interpreter calls in parts not built yet: the
// condition lists and field triggers of this subsystem, and services of the
// field, the frame, the menus and the party. Each does nothing yet (or
// answers "none").
#include "core/game_system.h"
#include "core/core.h"
#include "field/field.h"
#include "menu/menu.h"
#include "party/party.h"
#include "script/script.h"

// pending: a condition list is evaluated (make, first-match or resumable
// mode); the start of the matching block, -1 when none.
int Script::scr_action_chk_sub(GameLib& gl, int start_idx, int base_size, int makFlg, int chk_mode) {
  (void)gl, (void)start_idx, (void)base_size, (void)makFlg, (void)chk_mode;
  return -1;
}
// pending: the variable test of the condition lists.
bool Script::chk_hensu(GameLib& gl, int hensu_no, int num, int mode) {
  (void)gl, (void)hensu_no, (void)num, (void)mode;
  return false;
}
// pending: the list characters are made and removed.
void Script::char_make_ctrl(GameLib& gl) { (void)gl; }
// pending: the event field-map table is built from a list, and released.
void Script::make_eve_field_map_tbl(GameLib& gl, int idx) { (void)gl, (void)idx; }
void Script::eve_field_map_tbl_release(GameLib& gl) { (void)gl; }
// pending: the current event of a field (9999 none) and the start of a map
// event's message.
int Script::chk_event(GameLib& gl, int place, int chk_num) {
  (void)gl, (void)place, (void)chk_num;
  return 9999;
}
bool Script::eve_msg_go_chk(GameLib& gl) {
  (void)gl;
  return false;
}
bool Script::eve_msg_go_chk_sub(GameLib& gl, int ev_num) {
  (void)gl, (void)ev_num;
  return false;
}
// pending: the enclosure character that holds a character (-1 none).
int Script::kakoi_hit_chk(GameLib& gl, int num) {
  (void)gl, (void)num;
  return -1;
}
// pending: one frame of a scripted move; reports the move finished at once.
bool Script::chr_mov_ctrl(GameLib& gl, int idx) {
  (void)gl, (void)idx;
  return true;
}

// pending (field): the warp helper, the map-name banner and the boxes.
void Field::worp_chr_clr(GameLib& gl) { (void)gl; }
void Field::map_name_chk(GameLib& gl, int place) { (void)gl, (void)place; }
int Field::get_map_item_cnt(GameLib& gl, int field) {
  (void)gl, (void)field;
  return 0;
}
void Field::tbox_open(GameLib& gl, int field, int box) { (void)gl, (void)field, (void)box; }
void Field::tbx_open_set(GameLib& gl, int chr) { (void)gl, (void)chr; }

// pending (menus): the shop screen.
void Menu::shop_menu_make(GameLib& gl, int list, int shop) { (void)gl, (void)list, (void)shop; }

// pending (party): quest records.
int Party::quest_record_chk(GameLib& gl, int record) {
  (void)gl, (void)record;
  return 0;
}
void Party::quest_record_set(GameLib& gl, int record, int value) { (void)gl, (void)record, (void)value; }
