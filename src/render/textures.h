#pragma once
// The texture table: numbered slots of textures built from picture bytes, the system textures and the screen capture.
//
// Slots: 0..76 the textures of image slots 0..76 (sheets, render/sheets.h),
// 77..91 system textures 0..14, 100..137 model textures, 197 the screen
// capture, 198 and 199 the two glyph fonts. A slot is either empty or holds
// a whole texture: a picture that cannot be read or decoded leaves it empty.
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "platform/scene.h"

class gameSystem;
struct GameLib;

class TextureStore {
 public:
  explicit TextureStore(gameSystem& g) : g(g) {}
  static constexpr int kSlots = 200;
  static constexpr int kSysTexFirst = 77;   // system texture i lives in slot 77 + i
  static constexpr int kSysTexCount = 15;
  static constexpr int kFontReqLast = 196;  // FontReq searches 77..196
  static constexpr int kCaptureSlot = 197;

  std::array<plat::TextureRef, kSlots> tex_tbl{};
  static inline const plat::TextureRef kNoTexture{};
  std::array<std::string, kSlots> keep_read_tex_name{};
  std::array<bool, kSlots> cobj_tex_del_flg{};

  // The texture in slot tno, or nothing for an empty slot or a number outside
  // the table. A reference: drawing code asks for every quad, and a copy
  // would count the texture's owners up and down each time.
  const plat::TextureRef& texture_at(int tno) const {
    return tno >= 0 && tno < kSlots ? tex_tbl[static_cast<size_t>(tno)] : kNoTexture;
  }
  int tex_getWidth(int no) const;
  int tex_getHeight(int no) const;

  // Builds slot no from the bytes of a picture file (PNG); type 0 samples by
  // nearest point, any other value bilinearly. Returns no, or -1 when the
  // slot number is outside the table or the bytes do not decode (the slot
  // is then empty). The bytes form also clears the slot's deferred deletion
  // request, so a deletion asked for earlier in the frame spares it.
  int makeTexture(int no, std::span<const uint8_t> buff, int type);
  // makeTexture of the bytes of a picture the log calls `kind` and `name`
  // in quotes ("picture", its resource name), or `kind` alone without a name.
  // The slot's spare texture, when it has one, takes the pixels.
  int make_texture_from(int no, std::span<const uint8_t> buff, int type, std::string_view kind, std::string_view name);
  // The same with the bytes of the byte resource `name` (NAME.bytes in the
  // resource folder, read with the language rule of the resource reader);
  // leaves the deletion request alone.
  int makeTexture(int no, const std::string& name, int type);
  // Destroy the texture of slot no (textures built from bytes) / unload it
  // (pictures loaded by name); both empty the slot. Negative, out-of-table
  // and empty slots are left alone.
  void deleteTexture(int no);
  void deleteTexture2(int no);
  // Gives slot no a spare texture with the room of the largest picture the
  // slot has held, unless it has one that nothing else holds, so that the
  // next picture read into the slot allocates nothing. For a screen's
  // loading, ahead of frames that read pictures back into slots whose last
  // texture a material may still hold (a battle handing back to its field).
  void keep_spare(int no);

  // Loads system texture idx (0..14) by its name in the current language
  // into slot 77 + idx and keeps the result (slot or -1) in sys_tex_font.
  void image_set_tbl(int idx);
  // Builds system texture idx into the first empty slot of 77..196 from its
  // byte resource; the slot or -1. Nothing in the game calls these two.
  int FontReq(int idx);
  void FontFree(int no);

  // ---- screen capture (nothing in the game calls these)
  // Reads the last rendered frame into slot 197; the slot stays empty when
  // the back-end cannot give the frame's pixels (the headless one cannot).
  void screen_capture();
  void screen_capture_delete();
  // Makes the current layer camera draw in device pixels over the whole
  // device screen, and back to the letterboxed logical screen on the next layer.
  void capture_draw_start();
  void capture_draw_end();
  void setClip2(int x, int y, int sx, int sy);

 private:
  gameSystem& g;
  // Each slot's released textures: the spare, which nothing else holds and
  // the next texture built into the slot reuses, the one set aside while
  // something else still held it, and the reserve, one that came free aside
  // while the spare was there (release, take_spare). At most three a slot.
  std::array<plat::TextureRef, kSlots> spare_{};
  std::array<plat::TextureRef, kSlots> aside_{};
  std::array<plat::TextureRef, kSlots> reserve_{};
  std::array<size_t, kSlots> room_{};  // the bytes of each slot's largest picture yet
  plat::TextureRef take_spare(int no);  // the slot's spare, or a new texture
  void take_free_aside(size_t k);       // a slot without a spare takes its reserve, or its aside once free
  std::string sys_tex_name_;  // image_set_tbl's name, its room kept
  bool slot_ok(int no, const char* what) const;
  void release(int no);
};
