#pragma once
// The dynamic font: glyphs requested into a glyph texture, text measuring and text drawing.
#include <array>
#include <cstdint>
#include <string>

#include "platform/scene.h"

class gameSystem;
struct GameLib;

class FontText {
 public:
  explicit FontText(gameSystem& g) : g(g) {}
  int32_t old_font_size = -1;
  void tex_font_init();
  void dynamic_font_pos_recalc();
  void set_font_type(int type);
  void set_font_type2(int size);

 private:
  gameSystem& g;
};
