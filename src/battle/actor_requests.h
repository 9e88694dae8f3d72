#pragma once
// Timed requests on the battle actors and the camera: tint, alpha, move,
// rotation, uniform and per-axis scale, each a queue of 30 records that a
// per-frame check plays out; the tint of a combatant's model with the
// field's light and its shadow; the resets after a skill, a menu or a
// model rebuild; the camera presets.
#include <string>

#include "battle/battle_part.h"

class BattleRequests : public virtual BattlePart {
 public:
  explicit BattleRequests(gameSystem& game) : BattlePart(game) {}

  static constexpr int kCamera = 22;  // request target of the battle camera

  // ---- placing a request (dropped when all 30 records are in use)
  void btl_chr_color_req_set(GameLib& gl, int idx, int r, int gr, int b, int time, int wait);
  // The rules' form with a mode, which changes nothing.
  void btl_chr_color_req_set(GameLib& gl, int idx, int r, int gr, int b, int time, int wait, int mode) {
    (void)mode;
    btl_chr_color_req_set(gl, idx, r, gr, b, time, wait);
  }
  void btl_chr_alpha_req_set(GameLib& gl, int idx, int alpha, int time, int wait);
  void btl_chr_trans_req_set(GameLib& gl, int idx, float x, float y, float z, float fov, int time, int wait);
  void btl_chr_rotate_req_set(GameLib& gl, int idx, float x, float y, float z, int time, int wait);
  void btl_chr_rotate_req_set2(GameLib& gl, int idx, float qx, float qy, float qz, float qw, int time, int wait);
  void btl_chr_scale_req_set(GameLib& gl, int idx, int scale, int time, int wait);
  void btl_chr_scale_req_set2(GameLib& gl, int idx, float sx, float sy, float sz, int time, int wait);

  // ---- the per-frame checks, in the frame's order
  void btl_chr_color_req_chk(GameLib& gl);
  void btl_chr_alpha_req_chk(GameLib& gl);
  void btl_chr_trans_req_chk(GameLib& gl);
  void btl_chr_rotate_req_chk(GameLib& gl);
  void btl_chr_scale_req_chk(GameLib& gl);
  void btl_chr_scale_req_chk2(GameLib& gl);

  // ---- tint and alpha of a combatant's model at once
  void g3d_col_set_chr(GameLib& gl, int idx, float r, float gr, float b, float a, int max_ofs);
  void g3d_col_set_chr_sub(GameLib& gl, int idx, float r, float gr, float b, float a, int max_ofs, int hako_idx,
                           const std::string& ren_name);
  // The model slot of combatant idx (-1 for an empty party place).
  int btl_chr_obj_slot(const GameLib& gl, int idx, int max_ofs = 0) const;

  // ---- resets
  void btl_cha_alpha_reset(GameLib& gl, int mode);
  void btl_alpha_pos_reset(GameLib& gl);
  void btl_alpha_pos_rreset(GameLib& gl);
  void btl_cam_alpha_tra_reset(GameLib& gl, int mode);

  // ---- camera presets and the monsters whose model always stays shown
  void set_3d_camera(GameLib& gl, int type, int mode, int time, int wait);
  // The end of the opening move: the camera's place and turn now are the
  // default ones that effect camera keys start from and return to.
  void btl_start_cam_keep(GameLib& gl);
  int non_jaaku_mon_chk(const GameLib& gl, int idx) const;

  // The ease-out share of a move, turn or per-axis scale at step s of t.
  static float req_ease(int s, int t);

 private:
  void party_pos_reset(GameLib& gl, int idx, int rot_time);
};
