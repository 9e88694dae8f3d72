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
#include <array>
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

class FontText {
 public:
  explicit FontText(gameSystem& g);
  ~FontText();

  static constexpr int kFonts = 2;
  static constexpr int kFontTexSlot = 198;  // font i draws from texture slot 198 + i
  static constexpr int kGlyphSize = 31;     // glyphs are rendered at 31 pixels and scaled by font_size / 31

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
  };
  // The glyph queue of the current layer, by request slot in increasing order
  // (the slots are handed out in order, so appending keeps it sorted).
  std::vector<QueuedGlyph> font_str_req_dict;

  // Opens the two fonts and puts their glyph textures in slots 198 and 199.
  void tex_font_init();
  void set_font_type(int type);
  void set_font_type_eng(int size);
  void set_font_type2(int size);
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
};
