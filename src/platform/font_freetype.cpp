// The font service on FreeType, with the font files found through fontconfig.
//
// Glyphs are rasterised at the requested pixel size into a shelf-packed RGBA
// texture (white, coverage in alpha) with a one-pixel transparent gap around
// every glyph, so that linear sampling and the half-texel extension of glyph
// quads never pick up a neighbour. The texture doubles in size when full;
// at its largest size it is rebuilt with only the glyphs in recent use.
#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <future>
#include <mutex>
#include <system_error>
#include <unordered_map>
#include <vector>

#include "platform/font.h"
#include "platform/log.h"
#include "platform/resources.h"

namespace plat {
namespace {

constexpr int kGap = 1;  // transparent pixels between glyphs and at the texture's edges

uint64_t glyph_key(char32_t c, int size) { return (static_cast<uint64_t>(static_cast<uint32_t>(size)) << 32) | c; }

class FreeTypeFont final : public Font {
 public:
  FreeTypeFont(FT_Library lib, FT_Face face, std::string file, const FontOptions& opt)
      : lib_(lib), face_(face), file_(std::move(file)), tex_(std::make_shared<Texture>()) {
    initial_ = std::max(16, opt.initial_texture_size);
    max_ = std::max(initial_, opt.max_texture_size);
    tex_->width = tex_->height = initial_;
    clear_pixels(*tex_);
    ++tex_->generation;
  }
  ~FreeTypeFont() override {
    FT_Done_Face(face_);
    FT_Done_FreeType(lib_);
  }

  const std::string& file() const override { return file_; }
  const TextureRef& texture() const override { return tex_; }

  bool has_glyph(char32_t c) const override { return FT_Get_Char_Index(face_, c) != 0; }

  bool request(char32_t c, int size) override { return requested(c, size) != nullptr; }

  bool info(char32_t c, int size, GlyphInfo& out) const override {
    const Slot* s = find_slot(glyph_key(c, size));
    if (!s || !s->in_tex) return false;
    fill_info(*s, out);
    return true;
  }

  bool request_info(char32_t c, int size, GlyphInfo& out) override {
    const Slot* s = requested(c, size);
    if (!s) return false;
    fill_info(*s, out);
    return true;
  }

  void next_frame() override { ++frame_; }

 private:
  struct Slot;
  // The slot of c at that size, rendered into the texture unless it is there
  // already and marked used in this frame; nothing when it cannot be.
  Slot* requested(char32_t c, int size) {
    if (size <= 0) return nullptr;
    if (Slot* found = find_slot(glyph_key(c, size))) {
      Slot& s = *found;
      if (s.missing) return nullptr;
      s.last_used = frame_;
      if (s.in_tex) return &s;
      return render(s) ? &s : nullptr;
    }
    Slot s;
    s.code = c;
    s.size = size;
    s.last_used = frame_;
    s.index = FT_Get_Char_Index(face_, c);
    s.missing = s.index == 0;
    Slot& ins = cache_.emplace(glyph_key(c, size), s).first->second;
    remember(glyph_key(c, size), &ins);
    if (ins.missing) return nullptr;
    return render(ins) ? &ins : nullptr;
  }

  // The slot of a key through the slots met last (text asks for the same
  // few hundred characters frame after frame), then the cache; slots stay
  // where they are for the font's life.
  Slot* find_slot(uint64_t key) const {
    Recent& r = recent_[recent_index(key)];
    if (r.key == key && r.slot) return r.slot;
    auto it = cache_.find(key);
    if (it == cache_.end()) return nullptr;
    Slot* s = const_cast<Slot*>(&it->second);
    r.key = key;
    r.slot = s;
    return s;
  }
  void remember(uint64_t key, Slot* s) const {
    Recent& r = recent_[recent_index(key)];
    r.key = key;
    r.slot = s;
  }
  static size_t recent_index(uint64_t key) { return static_cast<size_t>((key ^ (key >> 29)) & (kRecent - 1)); }

  void fill_info(const Slot& s, GlyphInfo& out) const {
    const char32_t c = s.code;
    const float W = static_cast<float>(tex_->width), H = static_cast<float>(tex_->height);
    out.code = c;
    out.advance = s.advance;
    out.left = s.left;
    out.top = s.top;
    out.width = static_cast<float>(s.w);
    out.height = -static_cast<float>(s.h);
    out.u = static_cast<float>(s.x) / W;
    out.du = static_cast<float>(s.w) / W;
    out.v = 1.0f - static_cast<float>(s.y + s.h) / H;
    out.dv = static_cast<float>(s.h) / H;
    out.flipped = false;
  }

  struct Slot {
    char32_t code = 0;
    int size = 0;
    FT_UInt index = 0;
    bool missing = false;  // the font has no glyph for the code point
    bool in_tex = false;   // rendered and present in the texture
    int x = 0, y = 0, w = 0, h = 0;  // pixel rectangle in the texture (rows from the top)
    float advance = 0, left = 0, top = 0;
    uint64_t last_used = 0;
  };

  static void clear_pixels(Texture& t) {
    t.pixels.assign(static_cast<size_t>(t.width) * static_cast<size_t>(t.height) * 4, 255);
    for (size_t i = 3; i < t.pixels.size(); i += 4) t.pixels[i] = 0;
  }

  // Finds room for a w x h glyph with the shelf packer; false when the texture is full.
  bool place(int w, int h, int& x, int& y) {
    const int W = tex_->width, H = tex_->height;
    if (w + 2 * kGap > W || h + 2 * kGap > H) return false;
    int px = pen_x_, sy = shelf_y_, sh = shelf_h_;
    if (px + w + kGap > W) {  // next shelf
      sy += sh + kGap;
      px = kGap;
      sh = 0;
    }
    if (sy + h + kGap > H) return false;
    x = px;
    y = sy;
    pen_x_ = px + w + kGap;
    shelf_y_ = sy;
    shelf_h_ = std::max(sh, h);
    return true;
  }

  void reset_packer() {
    pen_x_ = kGap;
    shelf_y_ = kGap;
    shelf_h_ = 0;
  }

  // Doubles the texture (up to the largest size), keeping every glyph at its pixel position.
  bool grow() {
    const int W = tex_->width, H = tex_->height;
    if (W >= max_ && H >= max_) return false;
    const int nW = std::min(max_, W * 2), nH = std::min(max_, H * 2);
    std::vector<uint8_t> old;
    old.swap(tex_->pixels);
    tex_->width = nW;
    tex_->height = nH;
    clear_pixels(*tex_);
    for (int r = 0; r < H; ++r)
      std::memcpy(&tex_->pixels[static_cast<size_t>(r) * nW * 4], &old[static_cast<size_t>(r) * W * 4],
                  static_cast<size_t>(W) * 4);
    ++tex_->generation;
    return true;
  }

  // Repacks the full texture with the glyphs used in this frame or the one
  // before; every other glyph leaves the texture (and is rendered again when
  // requested again).
  void rebuild() {
    std::vector<Slot*> keep;
    for (auto& [key, s] : cache_) {
      if (!s.in_tex) continue;
      if (s.last_used + 1 >= frame_) {
        keep.push_back(&s);
      } else {
        s.in_tex = false;
      }
    }
    // Old order (shelf by shelf) keeps the shelves as tight as they were.
    std::sort(keep.begin(), keep.end(), [](const Slot* a, const Slot* b) {
      return a->y != b->y ? a->y < b->y : a->x < b->x;
    });
    std::vector<uint8_t> old = tex_->pixels;
    const int W = tex_->width;
    clear_pixels(*tex_);
    reset_packer();
    for (Slot* s : keep) {
      if (s->w == 0 || s->h == 0) continue;
      int x = 0, y = 0;
      if (!place(s->w, s->h, x, y)) {
        s->in_tex = false;
        continue;
      }
      for (int r = 0; r < s->h; ++r)
        std::memmove(&tex_->pixels[(static_cast<size_t>(y + r) * W + x) * 4],
                     &old[(static_cast<size_t>(s->y + r) * W + s->x) * 4], static_cast<size_t>(s->w) * 4);
      s->x = x;
      s->y = y;
    }
    ++tex_->generation;
    log_once("font-rebuild:" + file_, "glyph texture of " + file_ + " is full; rebuilt with the glyphs in use",
             LogLevel::Info);
  }

  bool load(const Slot& s) {
    if (cur_size_ != s.size) {
      if (FT_Set_Pixel_Sizes(face_, 0, static_cast<FT_UInt>(s.size)) != 0) return false;
      cur_size_ = s.size;
    }
    // Outlines only (the embedded bitmaps of some faces differ in shape from
    // the outlines at neighbouring sizes); bitmap-only faces fall back.
    if (FT_Load_Glyph(face_, s.index, FT_LOAD_DEFAULT | FT_LOAD_NO_BITMAP | FT_LOAD_RENDER) == 0) return true;
    return FT_Load_Glyph(face_, s.index, FT_LOAD_DEFAULT | FT_LOAD_RENDER) == 0;
  }

  bool render(Slot& s) {
    if (!load(s)) {
      log_once("font-glyph:" + file_ + ":" + std::to_string(static_cast<uint32_t>(s.code)),
               "cannot render character " + std::to_string(static_cast<uint32_t>(s.code)) + " of " + file_);
      return false;
    }
    const FT_GlyphSlot gs = face_->glyph;
    const FT_Bitmap& bm = gs->bitmap;
    // The linear advance keeps the fraction that hinting would round away
    // (half-width glyphs of 1024 units at 31 pixels are 15.5 wide).
    s.advance = static_cast<float>(gs->linearHoriAdvance) / 65536.0f;
    s.left = static_cast<float>(gs->bitmap_left);
    s.top = static_cast<float>(gs->bitmap_top);
    s.w = static_cast<int>(bm.width);
    s.h = static_cast<int>(bm.rows);
    s.x = s.y = 0;
    if (s.w == 0 || s.h == 0) {  // a space: metrics only
      s.w = s.h = 0;
      s.in_tex = true;
      return true;
    }
    int x = 0, y = 0;
    if (!place(s.w, s.h, x, y)) {
      bool placed = false;
      while (!placed && grow()) placed = place(s.w, s.h, x, y);
      if (!placed) {
        rebuild();
        placed = place(s.w, s.h, x, y);
      }
      if (!placed) {
        log_once("font-full:" + file_, "glyph texture of " + file_ + " has no room for more glyphs; some are not drawn",
                 LogLevel::Error);
        return false;
      }
    }
    s.x = x;
    s.y = y;
    const int W = tex_->width;
    const int pitch = bm.pitch < 0 ? -bm.pitch : bm.pitch;
    for (int r = 0; r < s.h; ++r) {
      const int src_row = bm.pitch < 0 ? s.h - 1 - r : r;
      const uint8_t* src = bm.buffer + static_cast<size_t>(src_row) * pitch;
      uint8_t* dst = &tex_->pixels[(static_cast<size_t>(y + r) * W + x) * 4];
      for (int c = 0; c < s.w; ++c) {
        uint8_t a = 0;
        if (bm.pixel_mode == FT_PIXEL_MODE_MONO) {
          a = (src[c >> 3] & (0x80 >> (c & 7))) ? 255 : 0;
        } else if (bm.pixel_mode == FT_PIXEL_MODE_GRAY) {
          a = bm.num_grays > 1 && bm.num_grays != 256
                  ? static_cast<uint8_t>(src[c] * 255 / (bm.num_grays - 1))
                  : src[c];
        }
        dst[c * 4 + 3] = a;
      }
    }
    s.in_tex = true;
    ++tex_->generation;
    return true;
  }

  FT_Library lib_;
  FT_Face face_;
  std::string file_;
  TextureRef tex_;
  int initial_ = 256, max_ = 2048;
  std::unordered_map<uint64_t, Slot> cache_;
  static constexpr size_t kRecent = 1024;
  struct Recent {
    uint64_t key = ~uint64_t{0};
    Slot* slot = nullptr;
  };
  mutable std::array<Recent, kRecent> recent_{};
  int pen_x_ = kGap, shelf_y_ = kGap, shelf_h_ = 0;
  int cur_size_ = 0;
  uint64_t frame_ = 1;
};

bool is_file(const std::string& p) {
  std::error_code ec;
  return !p.empty() && std::filesystem::is_regular_file(p, ec);
}

// The file of fontconfig's best match for a pattern, and whether its family is `family`.
std::string fontconfig_match(FcConfig* config, const char* pattern, const char* family, bool& family_found) {
  family_found = false;
  FcPattern* pat = FcNameParse(reinterpret_cast<const FcChar8*>(pattern));
  if (!pat) return {};
  FcConfigSubstitute(config, pat, FcMatchPattern);
  FcDefaultSubstitute(pat);
  FcResult result = FcResultNoMatch;
  FcPattern* match = FcFontMatch(config, pat, &result);
  FcPatternDestroy(pat);
  if (!match) return {};
  std::string file;
  FcChar8* s = nullptr;
  if (FcPatternGetString(match, FC_FILE, 0, &s) == FcResultMatch && s) file = reinterpret_cast<const char*>(s);
  for (int i = 0; family && FcPatternGetString(match, FC_FAMILY, i, &s) == FcResultMatch; ++i)
    if (s && std::strcmp(reinterpret_cast<const char*>(s), family) == 0) family_found = true;
  FcPatternDestroy(match);
  return file;
}

// The system fonts do not change while the game runs: both are looked up
// once, with a configuration of our own that is released afterwards.
std::array<std::string, 2> look_up_system_fonts() {
  std::array<std::string, 2> found;
  if (FcConfig* config = FcInitLoadConfigAndFonts()) {
    bool exact = false;
    found[0] = fontconfig_match(config, "IPAGothic:lang=ja", "IPAGothic", exact);
    if (!found[0].empty() && !exact)
      log_warn("IPA Gothic (fonts-ipafont-gothic) is not installed; using " + found[0] +
               ", which may lack Japanese characters and the fixed-pitch column widths");
    found[1] = fontconfig_match(config, "sans-serif", nullptr, exact);
    FcConfigDestroy(config);
  }
  for (auto& f : found)
    if (!is_file(f)) f.clear();
  return found;
}

// The look-up, on a thread of its own once find_system_fonts_ahead starts
// it, and its answer once a font asks for it.
struct SystemFonts {
  std::mutex mutex;
  std::future<std::array<std::string, 2>> ahead;
  std::array<std::string, 2> found;
  bool done = false;
};
SystemFonts& system_fonts() {
  static SystemFonts s;
  return s;
}

const std::string& system_font(int index) {
  SystemFonts& s = system_fonts();
  std::lock_guard lock(s.mutex);
  if (!s.done) {
    s.found = s.ahead.valid() ? s.ahead.get() : look_up_system_fonts();
    s.done = true;
  }
  return s.found[index == 0 ? 0 : 1];
}

}  // namespace

void find_system_fonts_ahead() {
  SystemFonts& s = system_fonts();
  std::lock_guard lock(s.mutex);
  if (s.done || s.ahead.valid()) return;
  try {
    s.ahead = std::async(std::launch::async, look_up_system_fonts);
  } catch (const std::system_error&) {
    // No thread to be had: the first font looks them up itself.
  }
}

std::unique_ptr<Font> open_font_file(const std::string& path, const FontOptions& options) {
  FT_Library lib = nullptr;
  if (FT_Init_FreeType(&lib) != 0) {
    log_once("font-freetype", "FreeType cannot be initialised; no text is drawn", LogLevel::Error);
    return nullptr;
  }
  FT_Face face = nullptr;
  if (path.empty() || FT_New_Face(lib, path.c_str(), 0, &face) != 0) {
    log_once("font-open:" + path, "cannot open font file \"" + path + "\"", LogLevel::Error);
    FT_Done_FreeType(lib);
    return nullptr;
  }
  if (FT_Select_Charmap(face, FT_ENCODING_UNICODE) != 0) {
    log_once("font-charmap:" + path, "font file \"" + path + "\" has no Unicode character map", LogLevel::Error);
    FT_Done_Face(face);
    FT_Done_FreeType(lib);
    return nullptr;
  }
  return std::make_unique<FreeTypeFont>(lib, face, path, options);
}

namespace {

// The files a resource name may stand for, best first: the setting, the
// resource folder, the system font.
std::vector<std::string> font_candidates(const std::string& name, int index, const ResourceFolder* resources) {
  std::vector<std::string> out;
  const char* setting_name = index == 0 ? "MH_FONT_FILE" : "MH_FONT_FILE2";
  if (const char* setting = std::getenv(setting_name); setting && *setting) {
    if (is_file(setting)) {
      out.emplace_back(setting);
    } else {
      log_once(std::string("font-setting:") + setting_name,
               std::string(setting_name) + " names \"" + setting + "\", which is not a file; using the system font",
               LogLevel::Error);
    }
  }
  if (resources && !resources->root().empty() && ResourceFolder::safe_name(name)) {
    for (const char* ext : {".ttf", ".otf", ".ttc"}) {
      std::string p = resources->root() + name + ext;
      if (is_file(p)) {
        out.push_back(std::move(p));
        break;
      }
    }
  }
  if (const std::string& sys = system_font(index); !sys.empty()) out.push_back(sys);
  return out;
}

}  // namespace

std::string find_font_file(const std::string& name, int index, const ResourceFolder* resources) {
  const auto c = font_candidates(name, index, resources);
  return c.empty() ? std::string() : c.front();
}

std::unique_ptr<Font> open_font(const std::string& name, int index, const ResourceFolder* resources,
                                const FontOptions& options) {
  // A file that turns out not to be a font gives way to the next candidate.
  for (const std::string& file : font_candidates(name, index, resources))
    if (auto f = open_font_file(file, options)) return f;
  return nullptr;
}

char32_t utf8_next(std::string_view s, size_t& pos) {
  const auto b = [&](size_t i) { return static_cast<uint8_t>(s[i]); };
  const uint8_t c0 = b(pos);
  if (c0 < 0x80) {
    ++pos;
    return c0;
  }
  int n = 0;
  char32_t cp = 0, min = 0;
  if ((c0 & 0xE0) == 0xC0) {
    n = 1, cp = c0 & 0x1F, min = 0x80;
  } else if ((c0 & 0xF0) == 0xE0) {
    n = 2, cp = c0 & 0x0F, min = 0x800;
  } else if ((c0 & 0xF8) == 0xF0) {
    n = 3, cp = c0 & 0x07, min = 0x10000;
  } else {
    ++pos;
    return 0xFFFD;
  }
  if (pos + n >= s.size()) {  // cut short
    ++pos;
    return 0xFFFD;
  }
  for (int i = 1; i <= n; ++i) {
    const uint8_t ci = b(pos + i);
    if ((ci & 0xC0) != 0x80) {
      ++pos;
      return 0xFFFD;
    }
    cp = (cp << 6) | (ci & 0x3F);
  }
  if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
    ++pos;
    return 0xFFFD;
  }
  pos += static_cast<size_t>(n) + 1;
  return cp;
}

size_t utf8_length(std::string_view s) {
  size_t n = 0;
  for (size_t p = 0; p < s.size(); ++n) utf8_next(s, p);
  return n;
}

size_t utf8_prefix(std::string_view s, size_t n) {
  size_t p = 0;
  for (size_t k = 0; k < n && p < s.size(); ++k) utf8_next(s, p);
  return p;
}

}  // namespace plat

#if defined(__SANITIZE_ADDRESS__)
// fontconfig's configuration parser leaks a few hundred bytes once per
// process (inside the library, after FcConfigDestroy); keep leak checks of
// sanitizer builds about our own code.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }
#endif
