#pragma once
// Numbers and strings formatted for display: full-width digits in Japanese
// and ASCII digits in English, numbers drawn digit by digit with the text
// effects, the play-time box, and the party-name codes of a text.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/scene.h"

class gameSystem;
struct GameLib;

class DisplayStrings {
 public:
  explicit DisplayStrings(gameSystem& g) : g(g) {}

  // The digits of |data| from the language's table, at least zketa of them
  // (leading zeros), after a minus sign when data is negative.
  std::string get_str_large_num(GameLib& gl, int64_t data, int zketa);
  // Draws data digit by digit from the ones digit at psX leftwards (mode 0
  // ASCII digits, 1 the language's table) with the text effects of type; ofs
  // >= 0 is a fixed digit advance, a negative ofs measures the digits; type
  // bit 0 centres the number on psX.
  void draw_kazu_str_sub(GameLib& gl, int64_t data, int zketa, int psX, int psY, int mode, int type, int ofs);
  // name with "%I" + digit replaced by the name of the party member at that
  // position and "%P" + digit by the name of that character.
  std::string get_pname_chg(GameLib& gl, std::string_view name);
  // The same into out (cleared first), so a screen drawing every frame
  // reuses its own buffer.
  void get_pname_chg(GameLib& gl, std::string_view name, std::string& out);
  // A quest description with "%P" + digit 0..3 replaced by that character's
  // entered name (a higher digit leaves the "%").
  std::string get_quest_setumei_chg(GameLib& gl, const std::string& str);
  // A play time (hours, minutes and seconds, or without seconds when second is
  // -1) in white digits with shadows; hour -1 shows dashes. mode 0 adds the frame.
  void time_draw(GameLib& gl, int x, int y, int mode, int hour, int minute, int second);

 private:
  gameSystem& g;
  // Width of data's digits (no sign) at the advances draw_kazu_str_sub uses.
  int digits_width(uint64_t d, int zketa, int mode, int ofs);
};
