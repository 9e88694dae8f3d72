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

void end_game(GameLib& gl, const char* key, const char* what) {
  plat::log_once(key, std::string("message game: ") + what + " is not built yet; the message goes on");
  if (gl.scr_hensu[hensu::kMessageGameState] == 3) gl.scr_hensu[hensu::kMessageGameState] = 1;
}

}  // namespace

// Name input of a party member: its step ends the game at once.
void Menu::name_input_init(GameLib& gl, int member) { (void)gl, (void)member; }
void Menu::name_input_ctrl(GameLib& gl, int mode) {
  (void)mode;
  end_game(gl, "msg-game-name-input", "name input");
}

// The menu framework's analog scroll bar, in its minimal form: a track and a thumb.
void Menu::draw_item_bar_analog(GameLib& gl, int x, int y, int len, int content, int view, int pos) {
  Render& r = g.render;
  if (content <= 0 || len <= 0) return;
  r.fillRectRGB(x, y, 8, len, 0x60FFFFFF, 0, 0);
  const int thumb = std::max(16, len * std::min(view, content) / content);
  const int range = std::max(content - view, 1);
  const int ty = y + (len - thumb) * std::clamp(pos, 0, range) / range;
  r.fillRectRGB(x, ty, 8, thumb, 0xFFFFFFFF, 0, 0);
  (void)gl;
}
