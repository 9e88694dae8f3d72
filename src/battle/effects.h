#pragma once
// Battle effects: requests into the 200-slot effect buffer (single effects
// and linked sequences, with the draw-once list and the fixed positions of
// some sequence entries), the per-frame creation of due effect objects and
// the end sweep that frees the slots together, the effect anchor of a
// combatant, the hit effect of a normal attack and the per-hit effects of
// multi-hit skills.
#include <glm/vec3.hpp>
#include <string>

#include "battle/battle_part.h"

class BattleEffects : public virtual BattlePart {
 public:
  explicit BattleEffects(gameSystem& game) : BattlePart(game) {}

  // One slot: x, y, z in hundredths; mode the target (combatant + 1, 0
  // none); wait the creation wait (above 0 frames, else a start delay of
  // -wait / 100 s). The slot or -1 when all are taken.
  int efe_req(GameLib& gl, int efe_file_no, int efe_no, int x, int y, int z, int mode, int wait, int pal, float size,
              glm::vec3 tag, glm::vec3 tag2);
  int effect_request_sub(GameLib& gl, int efe_no, int x, int y, int z, int mode, int wait, float size, int act_mode,
                         glm::vec3 tag, glm::vec3 tag2);
  int effect_request(GameLib& gl, int efe_no, int x, int y, int z, int mode, int wait, float size, glm::vec3 tag,
                     glm::vec3 tag2);
  // As effect_request_sub, the effect ending through a secondary end marker.
  int effect_request2(GameLib& gl, int efe_no, int x, int y, int z, int mode, int wait, float size, glm::vec3 tag,
                      glm::vec3 tag2);
  int ani_link_req(GameLib& gl, int ani_no, int x, int y, int z, int mode, int wait, float size, glm::vec3 tag,
                   glm::vec3 tag2);
  // Moves the count of slot e from req_efe_idx to req_efe_idx2 (no slot: the count alone).
  void efe_count_to_second(GameLib& gl, int e);
  void one_draw_efe_no_set(GameLib& gl, int no, int wait);
  int one_draw_efe_chk(GameLib& gl, int no, int wait);
  void pos_mov_efe_chk(GameLib& gl, int efe_idx, int tag, int* epos);
  // The creation pass (field and battle) and the end sweep.
  void draw_req_effect(GameLib& gl);
  void efe_control(GameLib& gl);
  void efe_particle_set_sub(GameLib& gl, int no, float x, float y, float z, float rot_y, float x_vec, float size,
                            float wait, glm::vec3 tag, glm::vec3 tag2, const std::string& par_name, int mode, int mo_flg);
  void efe_particle_set(GameLib& gl, int no, float x, float y, float z, float rot_y, float x_vec, float size, float wait,
                        glm::vec3 tag, glm::vec3 tag2, const std::string& par_name);
  void effect_req_cnt_reset(GameLib& gl);
  // The anchor of a combatant into efe_pos (hundredths); mode 2 takes a
  // party member's model position when it has one.
  void efe_pos_set(GameLib& gl, int idx, int mode);
  glm::vec3 tag_pos_vec_get(GameLib& gl, int idx);
  int btl_efe_size_get(GameLib& gl, int idx);
  // Coordinate pos (0-2 position, 3-5 rotation) of monster emy_idx at cell area.
  float emy_pos_get(GameLib& gl, int emy_idx, int area, int pos);
  int btl_nor_atk_efe_set(GameLib& gl, int use_idx, int tag_idx, int wait_ofs);
  int get_btl_atk_efe_no(GameLib& gl, int type);
  void skl_ran_efe_req(GameLib& gl, int wait, int tag, int atk_num, int max_atk_num);
  int get_eishou_efe(GameLib& gl, int chr_idx);

  static constexpr int kSlots = 200;
  static constexpr int kLinkFirst = 5100;
  static constexpr int kUncountedFirst = 5000;
  // Frames after which an effect object without an end marker is ended.
  static constexpr int kWatchdogFrames = 300;
};
