#include "render/render.h"

#include "core/game_system.h"

Render::Render(gameSystem& game) : g(game) {}

// The entry points below are waiting for the 2D request pipeline, the
// texture table and the 3D object slots. They keep the calls in place so the
// frame driver runs its real sequence; they draw and load nothing yet.
void Render::req_init() {}
void Render::g2d_req_init(float zoom) { (void)zoom; }
void Render::req_flush(int mode) {
  (void)mode;
  ++passes_flushed;
}
void Render::req_end() {}
void Render::g2d_init(int width, int height) {
  (void)width;
  (void)height;
  for (int i = 1; i < 8; ++i) layer_zoom[i] = 1.0f;
}
void Render::g2d_camera_disable() {}
void Render::g2d_camera_enable() {}
void Render::fillRectRGB(float x, float y, float w, float h, uint32_t argb, int pri, int buff_mode) {
  (void)x, (void)y, (void)w, (void)h, (void)argb, (void)pri, (void)buff_mode;
  ++dark_fills;
}
void Render::set_font_type(int type) { (void)type; }
void Render::set_font_type2(int size) { old_font_size = size; }
void Render::image_set_tbl(int idx) { (void)idx; }
void Render::deleteTexture2(int slot) { (void)slot; }
void Render::deleteModelObject(int no, int mode) { (void)no, (void)mode; }
void Render::obj_del_flg_ini() {
  for (int i = 0; i < 35; ++i) cobj_data_del_flg[i] = false;
  cobj_tex_del_flg.fill(false);
}
void Render::efe_all_reset() {}
