#pragma once
// The dynamic font: the two glyph fonts, the text size, the glyph queue that
// the text operations fill and the layer flush resolves, and the text drawing
// operations with their alignment and effect options.
//
// Rendering a new character can grow or rebuild a font's glyph texture and
// move every glyph in it, so a text draw only reserves a request slot per
// character and queues the glyph; its quad and texture coordinates are worked
// out when the layer is flushed, after every queued character has been
// requested again.
//
// A string drawn again as it was (same text, place, size, colour, clip and
// offsets, the glyph textures unchanged) takes its quads as they were laid
// out the first time: they are written at once, and read again at the flush
// only when a glyph texture changed in between.
#include <algorithm>
#include <array>
#include <climits>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "core/shared_types.h"
#include "platform/font.h"
#include "platform/scene.h"

class gameSystem;
struct GameLib;

// A text pen moved by `by`. Text codes and wide runs can carry the pen far
// off the screen, both ways: it saturates at the ends of the int range
// instead of wrapping round.
inline int pen_add(int v, long long by) {
  return static_cast<int>(std::clamp<long long>(static_cast<long long>(v) + by, INT_MIN, INT_MAX));
}

class FontText {
 public:
  explicit FontText(gameSystem& g);
  ~FontText();

  static constexpr int kFonts = 2;
  static constexpr int kFontTexSlot = 198;  // font i draws from texture slot 198 + i
  static constexpr int kGlyphSize = 31;     // glyphs are rendered at 31 pixels and scaled by font_size / 31
  // Sizes asked for are kept between 0 and this (a text's own size code may
  // ask for any number; a size past it would only push the pens off the
  // screen, and a sum of such sizes past the int range).
  static constexpr int kMaxFontSize = 512;

  // ---- fonts and size
  std::array<std::unique_ptr<plat::Font>, kFonts> tex_font_res;
  int16_t font_render_flg = 0;  // 1: pre-rendered fonts; 0: characters must be requested first
  int32_t font_size = 0;
  int32_t old_font_size = 0;
  bool bold_flg = false;
  int32_t bold_type = 0;
  int32_t bold_col = 0;
  // Set up by tex_font_init and otherwise unused.
  std::map<int32_t, std::string> dynamic_font_tex_dict;
  int16_t dynamic_tex_rebuild_flg = 0;
  int32_t tex_font_st = 0, tex_font_ed = 0;

  // One queued glyph: its request slot, the glyph, and the draw offset in
  // force when it was queued (the flush places it with that offset, not with
  // the one current at flush time).
  struct QueuedGlyph {
    int32_t key = 0;
    char32_t code = 0;
    float ofx = 0, ofy = 0;
    FontStrReqPos pos;
    // The glyph's metrics as they were last found, and whether it has any.
    plat::GlyphInfo info;
    bool ready = false;
    // A glyph of a kept layout: recorded here as drawn, its slot written
    // (and placed again at the flush) from the layout.
    bool laid = false;
  };
  // The glyph queue of the current layer, by request slot in increasing order
  // (the slots are handed out in order, so appending keeps it sorted).
  std::vector<QueuedGlyph> font_str_req_dict;

  // Opens the two fonts and puts their glyph textures in slots 198 and 199.
  void tex_font_init();
  void set_font_type(int type);
  void set_font_type_eng(int size);
  void set_font_type2(int size);
  // Sets the size: 999 re-applies the remembered one, a negative size shrinks
  // it by that much, any other is the new size; kept within 0..kMaxFontSize.
  // Returns the size remembered before.
  int setFont(int fno, int size);
  int str_getHeight() const;
  int get_str_width(std::string_view str);

  // Width in pixels of a text at the current size: the sum of the glyph
  // advances of the first font that has each character (a character neither
  // has counts 0), scaled by font_size / 31 and rounded. Characters are
  // requested first while the fonts are dynamic.
  int text_width(std::string_view str);
  // The glyph metrics of character c in the first font that has it; the
  // font's index, or -1 when neither has it. Requests c from font 0 first
  // while the fonts are dynamic.
  int glyph_lookup(char32_t c, plat::GlyphInfo& info);
  bool digits_ready_ = false;  // the digits rendered into the first font once

  // ---- queueing and resolving glyphs
  void tex_font_req(std::string_view str, float x, float y, plat::Color col);
  void draw_dynamic_str_tex(int tno, float x, float y, float sx, float sy, plat::Color col, int flg,
                            const plat::GlyphInfo& cinfo, int font_idx);
  void dynamic_font_pos_recalc();

  // ---- the writer and its wrappers (texts count characters)
  int drawString_sub(std::string_view str, int x, int y, bool write_flg, int moji_max);
  void drawString_wt(std::string_view str, int x, int y);
  int drawString(std::string_view str, int x, int y);
  int drawString(std::string_view str, int x, int y, int pri, int buff_mode);
  int _drawStringWidth(std::string_view str, int x, int y);
  int _drawStringCenter(std::string_view str, int x, int y);
  int drawStringCenter(std::string_view str, int x, int y);
  int _drawStringWidthCenter(std::string_view str, int x, int y);
  int drawStringRight(std::string_view str, int x, int y);
  int _drawStringRight(std::string_view str, int x, int y);

  // ---- text with effects (type bit 0 centre, 1 bold, 2 outline, 3 shadow)
  void j_drawString(GameLib& gl, std::string_view str, int x, int y, int flg);
  void drawString_sub(GameLib& gl, std::string_view str, int x, int y, int type);
  void drawString_sub(GameLib& gl, std::string_view str, int x, int y, int type, int ofx);
  void drawStringRight_sub(GameLib& gl, std::string_view str, int x, int y, int type);

 private:
  gameSystem& g;
  std::unordered_set<char32_t> missing_logged_;
  std::array<uint64_t, kFonts> tex_generation_{};
  std::array<uint64_t, kFonts> queued_generation_{};
  // Position doubling and the 2D offset of the integer text operations.
  int conv_x(int x) const;
  int conv_y(int y) const;
  void log_missing(char32_t c);
  // Marks a reserved glyph slot as showing nothing.
  void blank_slot(int k, int font_idx);

  // ---- laid-out strings, kept from frame to frame
  // Four-way sets of strings: short ones (up to kShortBytes, so as many
  // glyphs at most) and long ones (up to kLayoutBytes); longer strings are
  // laid out each time they are drawn.
  static constexpr int kLayouts = 512, kShortBytes = 48;
  static constexpr int kLongLayouts = 64, kLayoutBytes = 192;
  // One glyph of a laid-out string: its box before the clip (where the
  // glyph's metrics put it) and, when any of it shows, its clipped quad.
  // Left uninitialised: a layout writes its glyphs before anything reads
  // them, so the 3 MB of slots are not zero-filled at start-up (their pages
  // come in as strings are first laid out).
  struct LaidGlyph {
    char32_t code;
    int8_t font_idx;
    bool drawn;
    float x, y, r, b;
    std::array<glm::vec2, 4> corner, uv;
  };
  struct Layout {
    uint64_t hash = 0;
    uint64_t used = 0;  // the flush it was last drawn before (0: never)
    bool valid = false;
    // What the quads depend on besides the text.
    std::array<uint64_t, kFonts> gen{};
    std::array<const plat::Font*, kFonts> font{};
    int16_t render_flg = 0;
    float x = 0, y = 0, sx = 0, pofs = 0, ofx = 0, ofy = 0;
    plat::Color col{0, 0, 0, 0};
    int32_t cx = 0, cy = 0, cw = 0, ch = 0;
    uint16_t len = 0, glyphs = 0;
    uint32_t glyph0 = 0;  // its glyphs in laid_glyphs_
    std::array<char, kLayoutBytes> text{};
  };
  std::vector<Layout> layouts_;  // the short sets, then the long ones
  std::unique_ptr<LaidGlyph[]> laid_glyphs_;  // every layout's slots, kLayouts short ones first
  uint64_t flushes_ = 1;
  // Text widths (sums of advances at the glyph size) of strings measured before.
  struct Width {
    uint64_t hash = 0;
    std::array<uint64_t, kFonts> gen{};
    std::array<const plat::Font*, kFonts> font{};
    int16_t render_flg = -1;
    float sum = 0;
    uint16_t len = 0;
    std::array<char, kLayoutBytes> text{};
  };
  std::vector<Width> widths_;  // one per hash slot

  void reset_layouts();
  std::array<uint64_t, kFonts> font_generations() const;
  bool layout_matches(const Layout& l, std::string_view str, float x, float y, float sx, plat::Color col) const;
  // Draws str from its kept layout (laying it out first when it has none);
  // false when it cannot be kept (too long, or no room).
  bool draw_laid_out(std::string_view str, float x, float y, float sx, plat::Color col);
  void lay_out(Layout& l, std::string_view str, float x, float y, float sx);
  // The clipped quad of a glyph box, in screen and texture coordinates;
  // false when nothing of it shows.
  static bool glyph_quad(float x, float y, float r, float b, int32_t cx, int32_t cy, int32_t cw, int32_t ch,
                         float ofx, float ofy, const plat::GlyphInfo& gi, float W, float H, glm::vec2* corner,
                         glm::vec2* uv);
  // Whether the glyph textures changed since the layer's first glyph.
  void note_first_glyph(int k);
};
