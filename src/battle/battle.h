#pragma once
// Subsystems 9 and 10: battle rules and battle presentation.
//
// How it grows: this header lists the entry points that the frame driver
// and the other subsystems call. The rules behind them go in part headers
// and sources of their own, one file per rule group, each a part the
// Battle object inherits (as the renderer's and the device's parts are).
// The fields this subsystem owns in the shared game state sit in
// battle_state.h. The folder holds this subsystem's files and nothing else.
#include <cstdint>

class gameSystem;
struct GameLib;

class Battle {
 public:
  explicit Battle(gameSystem& g);
  // pending: the action queue's position of a combatant (12 absent) and its
  // removal from both queue lists (the minimal forms search and close the
  // main queue only)
  int que_tbl_pos_get(GameLib& gl, int slot);
  void btl_que_chr_del(GameLib& gl, int slot);
  // pending: whether party member p is among the chosen targets while the
  // player picks targets (battle phase 6); the party rows highlight them
  int target_set_chk(GameLib& gl, int p);
  // pending: the field frame's effect step (runs and draws the effect slots)
  void efe_control(GameLib& gl);
  void draw_req_effect(GameLib& gl);
  // pending: battle model release and rebuild around an application pause
  void btl_fbx_tex_release(GameLib& gl);
  void btl_fbx_tex_reset(GameLib& gl);

  // pending: the battle phases (each sets the next phase itself once built)
  // and the release of the battle actors
  void pha_btl_ini(GameLib& gl);
  void pha_btl_retry_ini(GameLib& gl);
  void pha_btl_ini_map(GameLib& gl);
  void pha_btl_ini_map2(GameLib& gl);
  void pha_btl_ini2(GameLib& gl);
  void pha_btl_ini3(GameLib& gl);
  void pha_btl(GameLib& gl);
  void pha_btl_end_ini(GameLib& gl);
  void pha_btl_end(GameLib& gl);
  void pha_btl_game_over(GameLib& gl);
  void btl_chr_img_init(GameLib& gl);
  // pending: loading a monster's row into the monster work; today it fills
  // only the image, habitat, element and experience that the hunts read
  void monster_set(GameLib& gl, int tbl_idx, int spc);

 private:
  gameSystem& g;
};
