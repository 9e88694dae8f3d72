#pragma once
// The dynamic font service: characters are rendered on request into one glyph
// texture per font (RGBA, white, the glyph's coverage in alpha) and reported
// with their metrics. CPU only, so it works the same on every back-end.
//
// A font is opened from a resource name. The file behind a name is, in order:
// a setting (MH_FONT_FILE names the file of the first font, MH_FONT_FILE2 the
// second), a font file of that name in the resource folder (NAME.ttf, .otf,
// .ttc), and then the system's fonts through fontconfig: IPA Gothic for the
// first font, the default sans-serif face as the second (fallback) font.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/scene.h"

namespace plat {

class ResourceFolder;

// Metrics of one rendered glyph, in pixels of the size it was requested at.
struct GlyphInfo {
  char32_t code = 0;  // the character these metrics are for
  float advance = 0;  // horizontal pen advance (fractional, not rounded per glyph)
  // Placement relative to the pen point on the baseline: left x, top y
  // (upwards positive), width, and height as a negative number (the glyph
  // extends downwards from its top).
  float left = 0, top = 0, width = 0, height = 0;
  // Texture rectangle in the glyph texture's coordinates, whose v runs
  // upwards (v 0 is the bottom row, as for every texture of the game):
  // left edge u, right edge u + du, bottom edge v, top edge v + dv (du and dv
  // are positive for an upright glyph).
  float u = 0, v = 0, du = 0, dv = 0;
  // True for a glyph stored turned a quarter turn. This service stores every
  // glyph upright, so it is always false.
  bool flipped = false;
};

struct FontOptions {
  int initial_texture_size = 256;  // the glyph texture starts square at this size
  int max_texture_size = 2048;     // and grows (doubling) up to this size
};

class Font {
 public:
  virtual ~Font() = default;

  // The font file in use.
  virtual const std::string& file() const = 0;
  // The glyph texture. It is the same object for the font's whole life: growing
  // or rebuilding it changes its size and pixels in place and bumps its
  // generation.
  virtual const TextureRef& texture() const = 0;

  // True when the font has a glyph for code point c (whether rendered or not).
  virtual bool has_glyph(char32_t c) const = 0;
  // Renders c at the pixel size into the glyph texture unless it is there
  // already, and marks it used in the current frame. False when the font has
  // no glyph for c or the texture has no room for it.
  virtual bool request(char32_t c, int size) = 0;
  // The metrics of a character in the glyph texture at that size; false when
  // it was never requested, the font has no glyph for it, or a rebuild of the
  // texture dropped it since (request it again).
  virtual bool info(char32_t c, int size, GlyphInfo& out) const = 0;
  // request() then info(), as one look-up where the font can (text asks
  // for every character it draws, every frame).
  virtual bool request_info(char32_t c, int size, GlyphInfo& out) { return request(c, size) && info(c, size, out); }
  // Starts a new frame of use. When the texture is full at its largest size it
  // is rebuilt with only the glyphs used in this frame and the one before.
  virtual void next_frame() = 0;
};

// Opens a font file; nothing (and an error logged once) when it cannot be read
// or is not a font.
std::unique_ptr<Font> open_font_file(const std::string& path, const FontOptions& options = {});

// The file that the resource name stands for (see the top of this file), or
// "" when none is found. index 0 is the first font, 1 the second.
std::string find_font_file(const std::string& name, int index, const ResourceFolder* resources);

// Starts looking up the system fonts (fontconfig's configuration is read
// and parsed, some milliseconds) on a thread of their own, so that start-up
// goes on meanwhile; the first font that needs them waits for the answer.
// Without it, that font looks them up itself.
void find_system_fonts_ahead();

// Opens the first of those files that is a font; nothing when none is.
std::unique_ptr<Font> open_font(const std::string& name, int index, const ResourceFolder* resources,
                                const FontOptions& options = {});

// UTF-8: the code point that starts at byte pos, moving pos past it. A
// malformed sequence gives U+FFFD and moves past one byte. pos must be below
// s.size().
char32_t utf8_next(std::string_view s, size_t& pos);
// Number of code points in s.
size_t utf8_length(std::string_view s);
// The byte length of the first n code points of s.
size_t utf8_prefix(std::string_view s, size_t n);

}  // namespace plat
