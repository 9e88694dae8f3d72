// Operations of other subsystems that the text codes call before those parts
// land: moving floors and trap records of the field. Each does the least
// its callers need (or nothing) and says so.
#include "core/game_system.h"
#include "field/field.h"
#include "platform/log.h"

// pending (field): a trap record is cleared.
void Field::trap_data_del(GameLib& gl, int idx, int mode) {
  (void)gl, (void)mode;
  plat::log_once("trap-data-del", "trap record " + std::to_string(idx) + ": traps are not built yet; nothing cleared");
}
