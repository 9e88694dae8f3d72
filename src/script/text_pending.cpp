// Operations of other parts that the text codes call before those parts
// land: the values the condition tests see and the route slots of this
// subsystem; moving floors, top objects and traps of the field; quests
// of the party. Each does the least its callers need (or nothing) and says so.
#include <algorithm>
#include <cstdio>

#include "core/game_system.h"
#include "core/saved_index.h"
#include "field/field.h"
#include "menu/menu.h"
#include "party/party.h"
#include "script/script.h"

// pending: the tests' special variables (weapon room, the strongest
// element, the party query, the facing, quest records); a plain variable
// until the event conditions land.
int Script::hensu_chk_data_get(GameLib& gl, int hensu_no, int num) {
  (void)num;
  return hensu_get(gl, hensu_no, "hensu_chk_data_get");
}
// pending: flag 82 asks the quest board first; a plain flag until then.
int Script::flg_chk_data_get(GameLib& gl, int flg_no, int num) {
  (void)num;
  return flg_get(gl, flg_no, "flg_chk_data_get");
}
// pending: the route slot search of the scripted moves (without the
// character existence test until the field characters land).
int Script::move_chr_make_idx_get(GameLib& gl, int num) {
  if (gl.move_chr_cnt >= 1 && std::find(gl.MoveChr.begin(), gl.MoveChr.end(), num) != gl.MoveChr.end()) return -1;
  for (size_t r = 0; r < gl.MoveChr.size(); ++r) {
    if (gl.MoveChr[r] != -1) continue;
    gl.MoveChr[r] = num;
    ++gl.move_chr_cnt;
    return static_cast<int>(r);
  }
  return -1;
}
// pending (field): moving floors, top-layer objects and trap records.
void Field::mov_yuka_ctrl_chr_set(GameLib& gl, int cidx) { (void)gl, (void)cidx; }
void Field::mov_yuka_ctrl_chr_clr(GameLib& gl, int cidx) { (void)gl, (void)cidx; }
void Field::map_top_obj_init(GameLib& gl) { (void)gl; }
void Field::trap_data_del(GameLib& gl, int idx, int mode) {
  (void)gl, (void)mode;
  std::fprintf(stderr, "trap record %d: not cleared yet\n", idx);
}

// pending (party): quests are accepted and earn hunter experience.
void Party::quest_accept(GameLib& gl, int q) {
  (void)gl;
  std::fprintf(stderr, "quest %d: not accepted yet\n", q);
}
void Party::quest_exp_add(GameLib& gl, int q, int exp) { (void)gl, (void)q, (void)exp; }

// pending (menus): a found weapon's option slots beside its name.
void Menu::wep_option_draw(GameLib& gl, int x, int y, int work, int mode) { (void)gl, (void)x, (void)y, (void)work, (void)mode; }
