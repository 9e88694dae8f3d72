#pragma once
// Fields of the shared game state owned by this subsystem. GameLib inherits
// every such group, so each field keeps its plain name (gl.scr_flg).
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/shared_types.h"
#include "core/zero_fill.h"
#include "platform/scene.h"

// Drawing state, image tables and screen effects.
struct RenderLib {
  int32_t fontHeight = 0;
  int32_t fonty = 0;
  int32_t huti_col = 0;
  int32_t shadow_col = 0;
  int8_t paint_sub_flg = 0;
  int32_t draw_tex_scale = 0;
  bool cut_cen_data_flg = false;
  int8_t cut_cancel_flg = 0;
  int8_t get_res_mode = 0;
  int8_t get_res_mode_idx = 0;
  int32_t efe_draw_time = 0;
  int32_t efe_draw_st_time = 0;
  int32_t efe_draw_flg = 0;
  int32_t efe_draw_spd = 0;
  int32_t efe_draw_next_bg = 0;
  int32_t efe_draw_key_wait = 0;
  int16_t draw_req_alpha = 0;
  int32_t scrn_width = 0;
  int16_t trans_mode = 0;
  int32_t nearest_mode = 0;
  int16_t color_kye_mode = 0;
  int16_t efe_end_next_pha = 0;
  float bk_layer_zoom = 0;
  std::array<bool, 200> texture_load_flg{};
  std::array<int16_t, 5884> all_ptn{};
  std::array<int16_t, 1471> all_idx{};
  std::array<int8_t, 77> img_type_tbl{};
  std::array<int8_t, 1200> resDat{};
  std::array<int16_t, 32> efe_draw_slide_x{};
  std::array<int16_t, 32> efe_draw_slide_spd{};
  std::array<int16_t, 112> image_ptn{};
  std::array<std::array<int16_t, 2>, 300> _tex_size{};
  std::array<std::array<int32_t, 4>, 10> draw_2d_req_efe_tbl{};

  // ---- what the transitions write: the wait around a wipe and the warp it
  // holds back, the wipe's fixed-point steps, the map's redraw request
  int8_t efe_wait_pha = 0;
  int16_t efe_wait_worp_x = 0;
  int16_t efe_wait_worp_y = 0;
  int8_t efe_wait_worp_muki = 0;
  std::array<int32_t, 4> efe_para_fix{};
  int32_t map_rewrite_flg = 0;
  // The effect slots' records that efe_init resets (the battle keeps the
  // rest): the mode, the file, the wait before it is made, the scale, the
  // counter each slot was charged to (0 req_efe_idx, 1 req_efe_idx2, -1
  // none), the object made for it, the frames it has run and its two points.
  std::array<int8_t, 200> efe_buff_data_mode{};
  std::array<int16_t, 200> efe_buff_data_efe_file_no{};
  std::array<int16_t, 200> efe_buff_data_mk_wait{};
  std::array<float, 200> efe_buff_data_size{};
  std::array<int8_t, 200> efe_buff_data_cnt_mode{};
  std::array<plat::SceneObject*, 200> efe_buff_obj{};
  std::array<int16_t, 200> efe_buff_age{};
  std::array<glm::vec3, 200> efe_buff_hatudou_pos{};
  std::array<glm::vec3, 200> efe_buff_target_pos{};
  // Recreates the rows of the arrays of arrays (all elements zero, but the
  // 2D effect queue starts with every entry free: a zero entry would fire
  // effect 0 at the corner on the first 2D effect pass).
  void reset_rows() {
    zero_fill(_tex_size);
    for (auto& e : draw_2d_req_efe_tbl) e = {-1, -1, -1, 0};
  }
};
