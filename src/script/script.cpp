#include "script/script.h"

#include "core/game_system.h"
#include "field/field.h"
#include "script/script_state.h"

Script::Script(gameSystem& game) : g(game) {
  // Room for the longest line the text codes draw (a battle log line, a
  // message page's row), so that drawing one allocates nothing.
  for (std::string& run : code_runs_) run.reserve(512);
  draw2_visible_.reserve(512);
  draw2_codes_.reserve(512);
  // And for the page's lines as the history receives them.
  for (std::string& line : g.gameLibWork.ss().now_scr_msg) line.reserve(512);
}

// The special characters' positions are the field's to store.
void Script::sp_chr_save(GameLib& gl, int map, int pla) { g.field.sp_chr_save(gl, map, pla); }
