/*
 * Maps centred to drawString_sub's mode 9 and left-aligned to 8, after setting font, colour and
 * shadow.
 */
#include "menu/screen_text.h"

#include "core/game_lib.h"
#include "render/render.h"

namespace screen_text {

void Pen::text(std::string_view s, int x, int y, int size, int32_t col, bool centred) {
  r.set_font_type2(size);
  r.__setColor(gl, col);
  gl.shadow_col = 0;
  r.drawString_sub(gl, s, x, y, centred ? 9 : 8);
}

}  // namespace screen_text
