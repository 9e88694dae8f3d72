// Operations of the portraits, the history view, message games, event
// conditions and explanation windows that the message pages, flow and
// window call. They do nothing until those parts land.
#include "core/game_system.h"
#include "script/script.h"

// pending: the history view opens (rireki_init) with its cursor and title.
void Script::rireki_init(GameLib& gl) { (void)gl; }
// pending: bust-up portraits: shown, cleared and their positions reset.
void Script::bup_set(GameLib& gl, int num, int pos) { (void)gl, (void)num, (void)pos; }
void Script::bup_init(GameLib& gl) { (void)gl; }
void Script::clearUpdateBustupPosition(GameLib& gl) { (void)gl; }
// pending: a message game reads its parameters behind \G and leaves its wait.
void Script::msg_game_set(GameLib& gl) { (void)gl; }
int Script::msg_game_ctrl(GameLib& gl) {
  (void)gl;
  return 1;
}
void Script::exitMessageGameWait(GameLib& gl) { (void)gl; }
// pending: explanation windows close when due.
void Script::checkClearSetumeiWinCtrl(GameLib& gl) { (void)gl; }
// pending: the free ticker text slot (none: the ticker is not built).
int Script::get_top_msg_idx2(GameLib& gl) {
  (void)gl;
  return -1;
}
