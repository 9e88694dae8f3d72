#pragma once
// The clips of the battle models: immediate starts in five play modes, the
// queue of delayed starts and the two queues of delayed stops, the looping
// clip each model rests in, a party member's resting pose, the idle
// variations and the hit moments read from the attack clip.
#include <string>
#include <string_view>

#include "battle/battle_part.h"

namespace plat {
class Animator;
}

class BattleAnimation : public virtual BattlePart {
 public:
  explicit BattleAnimation(gameSystem& game) : BattlePart(game) {}

  static constexpr int kQueue = 24;

  // ---- immediate starts (mode 0 play, 1 cross-fade, 2 after the playing
  // clips, 3 blend in, 4 rewind; others as 1)
  void btl_obj_animation_req(GameLib& gl, int obj_idx, std::string_view ani_name, float fade_time, int mode);
  void btl_animation_req(GameLib& gl, int chr, int ani_idx, float fade_time, int mode);
  void btl_emy_animation_req(GameLib& gl, int m, int ani_idx, float fade_time, int mode);
  // ---- delayed starts (dropped when all 24 records are in use)
  void btl_obj_animation_req2(GameLib& gl, int obj_idx, std::string_view ani_name, float fade_time, int mode, int wait);
  void btl_animation_req2(GameLib& gl, int chr, int ani_idx, float fade_time, int mode, int wait);
  void btl_obj_animation_chk(GameLib& gl);
  void btl_obj_animation_req_clear(GameLib& gl, int obj_idx);
  // ---- stops: at once by name, delayed by name, delayed by party clip
  void obj_ani_end_set(GameLib& gl, int obj_idx, std::string_view ani_name);
  void obj_ani_end_set2(GameLib& gl, int obj_idx, std::string_view ani_name, int wait);
  void obj_ani_end_set(GameLib& gl, int no, int obj_idx, int wait);
  void obj_ani_end_set_chk(GameLib& gl);
  void obj_ani_end_chk(GameLib& gl);
  void chr_btl_animation_all_stop(GameLib& gl, int chr, int non_ani_idx);
  void emy_btl_animation_all_stop(GameLib& gl, int idx);
  // ---- poses
  void btl_chr_wait_motion_reset(GameLib& gl, int idx);
  void btl_skl_motion_reset(GameLib& gl);
  // The same for the action of combatant idx, which must be the actor.
  void btl_skill_motion_reset(GameLib& gl, int idx);
  void chr_ani_chg_chk(GameLib& gl);
  void btl_chr_ani_ctrl(GameLib& gl, int cha, int mode);
  void btl_emy_ani_ctrl(GameLib& gl, int emy_idx, int type);
  void btl_atk_snd_flg_set(GameLib& gl, int idx);
  // ---- queries and hooks
  float obj_ani_time_get(int obj_idx, std::string_view ani_name) const;
  // The looping clip model slot chr rests in (0 idle), 0 without a model.
  int cobj_ani_type_get(GameLib& gl, int chr) const;
  static int btl_chr_ani_name_idx_get(std::string_view ani_name);
  void btl_chr_obj_layer_reset(GameLib& gl);
  int motion_chg_chk(GameLib& gl, int idx, int mmode) const;
  int btl_emy_ani_idx_chk(GameLib& gl, int eidx, int eani_idx) const;
  void btl_animation_obj_chg_sub(int obj_idx, std::string_view anime_name) const;

 private:
  plat::Animator* animator(int obj_idx) const;
  // Remembers clip ani_idx as the slot's resting clip when it loops or holds.
  void remember_loop(GameLib& gl, int slot, std::string_view name, int ani_idx);
  bool weak(const GameLib& gl, int idx, bool shown_hp) const;
};
