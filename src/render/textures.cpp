#include "render/textures.h"

#include "core/game_system.h"

plat::TextureRef TextureStore::texture_at(int tno) const {
  if (tno < 0 || tno >= kSlots) return nullptr;
  return tex_tbl[static_cast<size_t>(tno)];
}

int TextureStore::tex_getWidth(int no) const {
  auto t = texture_at(no);
  return t ? t->width : 0;
}

int TextureStore::tex_getHeight(int no) const {
  auto t = texture_at(no);
  return t ? t->height : 0;
}

void TextureStore::image_set_tbl(int idx) { (void)idx; }
void TextureStore::deleteTexture(int no) { (void)no; }
void TextureStore::deleteTexture2(int no) { (void)no; }
