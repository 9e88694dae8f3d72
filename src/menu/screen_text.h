#pragma once
// Text on the menu screens: the line in the game's language, and a pen that
// sets the font size and colour, clears the shadow and draws one line.
#include <cstdint>
#include <string_view>

class Render;
struct GameLib;

namespace screen_text {

inline const char* lang(bool ja, const char* j, const char* e) { return ja ? j : e; }

struct Pen {
  Render& r;
  GameLib& gl;
  // Draws s at (x, y), left-aligned or centred on x.
  void text(std::string_view s, int x, int y, int size, int32_t col, bool centred);
};

}  // namespace screen_text
