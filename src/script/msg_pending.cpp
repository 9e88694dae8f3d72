// Operations of the portraits, the history view, message games, event
// conditions and explanation windows that the message pages, flow and
// window call. They do nothing until those parts land.
#include "core/game_system.h"
#include "script/script.h"

// pending: the characters that a page's codes created are made.
void Script::mes_chr_make_chk(GameLib& gl) { (void)gl; }
// pending: a map event is marked done.
void Script::flg_eve_sys_set(GameLib& gl, int eve) { (void)gl, (void)eve; }
