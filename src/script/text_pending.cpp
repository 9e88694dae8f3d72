// Operations of other subsystems that the text codes call before those parts
// land: moving floors of the field. Each does the least
// its callers need (or nothing) and says so.
#include "core/game_system.h"
#include "field/field.h"
#include "platform/log.h"

// pending (field): a character is put on or taken off a moving floor.
void Field::mov_yuka_ctrl_chr_set(GameLib& gl, int cidx) { (void)gl, (void)cidx; }
void Field::mov_yuka_ctrl_chr_clr(GameLib& gl, int cidx) { (void)gl, (void)cidx; }
