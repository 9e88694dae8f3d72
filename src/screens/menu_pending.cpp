// Entry points of menu screens not built yet that the message games call.
// Each says once in the log that its screen is missing and, when it runs as
// a message game, ends the game so that the message goes on.
#include <algorithm>
#include <string>

#include "core/game_system.h"
#include "core/saved_index.h"
#include "menu/menu.h"
#include "platform/log.h"
#include "render/render.h"

namespace {

// Kept for the message games whose screens are still to come.
[[maybe_unused]] void end_game(GameLib& gl, const char* key, const char* what) {
  plat::log_once(key, std::string("message game: ") + what + " is not built yet; the message goes on");
  if (gl.scr_hensu[hensu::kMessageGameState] == 3) gl.scr_hensu[hensu::kMessageGameState] = 1;
}

}  // namespace
