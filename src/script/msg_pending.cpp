// Operations of the portraits, the history view, message games, event
// conditions and explanation windows that the message pages, flow and
// window call. They do nothing until those parts land.
#include "core/game_system.h"
#include "script/script.h"

