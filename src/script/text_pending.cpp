// Operations of other subsystems that the text codes call before those parts
// land: moving floors of the field. Each does the least
// its callers need (or nothing) and says so.
#include "core/game_system.h"
#include "field/field.h"
#include "platform/log.h"

