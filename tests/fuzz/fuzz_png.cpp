// PNG pictures: the decoder, the palette patch, and the game's two sheet
// loaders (a sheet by name, and a raw sheet with a palette file patched
// into it) with a pattern table taken from the input, then a picture set
// from memory and the patterns looked up.
#include <algorithm>
#include <cstdint>
#include <span>
#include <vector>

#include "core/game_system.h"
#include "render/render.h"
#include "fuzz_support.h"
#include "platform/png_io.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static fuzz::ResourceGame game;
  // mode, palette (16-bit length, bytes), pattern table (count, 16-bit
  // values), first pattern (16-bit), slot, then the PNG (tools/fuzz_cases.h).
  size_t at = 0;
  auto byte = [&]() -> uint8_t { return at < size ? data[at++] : 0; };
  auto word = [&]() -> uint16_t {
    const uint16_t lo = byte();
    return static_cast<uint16_t>(lo | (byte() << 8));
  };
  const uint8_t mode = byte();
  const size_t pal_len = std::min<size_t>(word(), size - at);
  const std::vector<uint8_t> palette(data + at, data + at + pal_len);
  at += pal_len;
  std::vector<int16_t> table(byte() % 49);
  for (int16_t& v : table) v = static_cast<int16_t>(word());
  const int ptn_idx = static_cast<int16_t>(word());
  const int slot = static_cast<int>(byte() % 82) - 1;
  std::vector<uint8_t> png(data + at, data + size);

  // The decoder, and the patch on its own.
  (void)plat::read_png_rgba(png);
  std::vector<uint8_t> patched = png;
  bool clipped = false;
  if (plat::patch_png_palette(patched, palette, &clipped)) (void)plat::read_png_rgba(patched);

  Render& r = game.t.g().render;
  GameLib& gl = game.t.gl();
  gl.cut_cen_data_flg = (mode & 2) != 0;
  if (mode & 1) {
    // A raw sheet and its palette file ("set_NNN" and palette pal as
    // "set_<pal + 9999>").
    fuzz::write_file(game.path("set_900.png"), png);
    fuzz::write_file(game.path("set_10002.bytes"), palette);
    r.image_ptn_set_name(gl, "set", slot, table, ptn_idx, 900, (mode & 4) ? 3 : SheetStore::kNoPalette);
  } else {
    fuzz::write_file(game.path("set_901.png"), png);
    r.image_ptn_set_name_png(gl, "set", slot, table, ptn_idx, 901, SheetStore::kNoPalette);
  }
  for (int p : {ptn_idx, ptn_idx + 1, 0, 1023}) {
    int x, y, w, h;
    (void)r.ptn_rect(p, x, y, w, h);
    (void)r.ptn_img(p);
  }
  r.image_set(gl, png, (slot + 1) % 77, static_cast<int>(png.size()) - (mode >> 4));
  return 0;
}
