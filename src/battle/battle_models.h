#pragma once
// The battle's 3D actors on the stage: party models dressed in the
// equipment worn, monster models with their colour texture and shadow,
// their stage places and scale, the background sheet of the battle, the
// moves out of view at the end, and the release and rebuild of every
// battle model around an application pause.
#include <string>

#include "battle/battle_part.h"

class BattleModels : public virtual BattlePart {
 public:
  explicit BattleModels(gameSystem& game) : BattlePart(game) {}

  static constexpr float kPartyScale = 1.495f;
  static constexpr int kBgImage = 32, kBgFirstPtn = 1316;

  // ---- loading
  void btl_chr_fbx_road_idx(GameLib& gl, int mode, int idx, int read_mode);
  void btl_chr_fbx_road(GameLib& gl, int mode);
  void btl_emy_model_set(GameLib& gl, int idx, int area, int flg);
  void btl_mon_fbx_road(GameLib& gl, int img_no, int col, int no, int pos);

  // ---- places
  void btl_chr_pos_reset(GameLib& gl, int idx, float ofsx, float sx, float sy, float sz);
  void btl_fuyuu_pos_reset(GameLib& gl, int chr_idx);
  void btl_mini_pos_reset(GameLib& gl, int chr_idx);
  void btl_end_fbx_mov(GameLib& gl);
  void btl_end_fbx_mov_reset(GameLib& gl);
  // Sets the time of a model's default clip to time / 30 seconds.
  void M_animate2_sub(int cobj_num, int time, bool loop);

  // ---- background
  int btl_map_num_set(GameLib& gl, int map_num);
  void btl_map_png_set(GameLib& gl, int field_num);

  // ---- pause and resume
  void btl_fbx_tex_release(GameLib& gl);
  void btl_fbx_tex_reset(GameLib& gl);

 private:
  void end_moves(GameLib& gl, float dy, bool all_monsters);
  void release_model(int slot);
  void release_texture(int slot);
  void setup_party_clips(int c);
};
