#pragma once
// The texture table: numbered slots of textures built from picture bytes, the system textures and the screen capture.
#include <array>
#include <cstdint>
#include <string>

#include "platform/scene.h"

class gameSystem;
struct GameLib;

class TextureStore {
 public:
  explicit TextureStore(gameSystem& g) : g(g) {}
  static constexpr int kSlots = 200;
  std::array<plat::TextureRef, kSlots> tex_tbl{};
  std::array<std::string, kSlots> keep_read_tex_name{};
  std::array<bool, kSlots> cobj_tex_del_flg{};

  // The texture in slot tno, or nothing for an empty slot or a number outside the table.
  plat::TextureRef texture_at(int tno) const;
  int tex_getWidth(int no) const;
  int tex_getHeight(int no) const;
  void image_set_tbl(int idx);
  void deleteTexture(int no);
  void deleteTexture2(int no);

 private:
  gameSystem& g;
};
