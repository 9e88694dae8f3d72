#pragma once
// Subsystem 2: 2D draw requests, layer cameras, textures and 3D object slots.
// The request pipeline and the 3D slots are filled in by their own modules;
// this header declares the entry points that the frame driver and the
// system initialisation call.
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "platform/scene.h"

class gameSystem;
struct GameLib;

class Render {
 public:
  explicit Render(gameSystem& g);

  // ---- 2D renderer work arrays and layer state
  std::array<float, 8> layer_zoom{};
  int32_t cam_layer = 0;
  int32_t old_font_size = -1;
  std::array<int32_t, 2> e_pos{};
  std::array<plat::TextureRef, 200> tex_tbl{};
  std::array<std::string, 200> keep_read_tex_name{};
  std::array<bool, 200> cobj_tex_del_flg{};
  std::array<bool, 138> cobj_data_del_flg{};
  std::array<int8_t, 256> img_load_type{};
  std::array<bool, 3> cam_flush_flg{};
  int32_t req_efe_idx = 0, req_efe_idx2 = 0;
  int32_t cam_shake_time = 0, cam_shake_time2 = 0, cam_shake_set_id = -1;
  bool cam_shake_flg = false;
  float req_col2_r = 0, req_col2_g = 0, req_col2_b = 0, req_col2_a = 0;
  bool clip_enable_flg = true;

  // ---- pass framing (pending: 2D request pipeline)
  void req_init();
  void g2d_req_init(float zoom);
  void req_flush(int mode);
  void req_end();
  void g2d_init(int width, int height);
  void g2d_camera_disable();
  void g2d_camera_enable();
  // ---- drawing used by the driver (pending)
  void fillRectRGB(float x, float y, float w, float h, uint32_t argb, int pri, int buff_mode);
  void set_font_type(int type);
  void set_font_type2(int size);
  // ---- textures and 3D slots (pending)
  void image_set_tbl(int idx);
  void deleteTexture2(int slot);
  void deleteModelObject(int no, int mode);
  void obj_del_flg_ini();
  void efe_all_reset();

  // Counts of the pending entry points' calls, for the frame driver's tests
  // until the renderer lands.
  int passes_flushed = 0;
  int dark_fills = 0;

 private:
  gameSystem& g;
};
