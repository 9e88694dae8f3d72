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

// pending: the explanation windows and the message-game wait are reset.
void Script::initSetumeiWinCtrl(GameLib& gl) { (void)gl; }
void Script::initMessageGameWait(GameLib& gl) { (void)gl; }

// pending (field): the map-name banner.
void Field::map_name_chk(GameLib& gl, int place) { (void)gl, (void)place; }

// pending (frame): the closing effect of a warp.
void Core::efe_wait_set(GameLib& gl, int pha) { (void)gl, (void)pha; }

// pending (menus): the shop screen.
void Menu::shop_menu_make(GameLib& gl, int list, int shop) { (void)gl, (void)list, (void)shop; }

// pending (party): quest records.
int Party::quest_record_chk(GameLib& gl, int record) {
  (void)gl, (void)record;
  return 0;
}
void Party::quest_record_set(GameLib& gl, int record, int value) { (void)gl, (void)record, (void)value; }

// pending (party): the quest board list (empty) and the hunt generation.
int Party::quest_list_make(GameLib& gl, int16_t* list) {
  (void)gl, (void)list;
  return 0;
}
void Party::auto_quest_make(GameLib& gl) { (void)gl; }

// pending (field): the character record and the fixed floors.
void Field::gchr_Chara(GameLib& gl, int num, int x, int y, int image_num, int muki, int char_type, int move_type,
                       int char_hp, int char_str, int char_def1, int char_def2, int char_spd, int char_think,
                       int char_dam, int char_alp, int char_eve, int char_ang) {
  (void)gl, (void)num, (void)x, (void)y, (void)image_num, (void)muki, (void)char_type, (void)move_type;
  (void)char_hp, (void)char_str, (void)char_def1, (void)char_def2, (void)char_spd, (void)char_think;
  (void)char_dam, (void)char_alp, (void)char_eve, (void)char_ang;
}
void Field::gchr_Reset(GameLib& gl, int num) { (void)gl, (void)num; }
void Field::kotei_flo_init(GameLib& gl) { (void)gl; }
// pending (field): the event probe at a position.
int Field::talk_chk_2(GameLib& gl, int num, int x, int y, int vec, int mode) {
  (void)gl, (void)num, (void)x, (void)y, (void)vec, (void)mode;
  return -1;
}

