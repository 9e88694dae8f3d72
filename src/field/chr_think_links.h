#pragma once
// Operations of the floors, the warps and the encounters that the think
// step and the scripted moves call. Field inherits this part; a part that
// builds one of them declares it in Field, which then hides the answer
// given here.
struct GameLib;

class ChrThinkLinks {
 public:
  // pending: the conveyor and ice floors decide whether a floor still holds
  // a rider; here a rider is held only while it is still on its way.
  bool mov_yuka_chk(GameLib& gl, int cidx);
  // pending: the floor rider slot of a character (slot 0 the controlled one).
  int mov_yuka_ctrl_idx_get(GameLib& gl, int cidx);
  // pending: the random-encounter count of an arrival (no encounter yet).
  void encounter_chk(GameLib& gl);
  // pending: the warp point at a box position (-1 none) and loading it into
  // the warp character.
  int worp_hit_chk(GameLib& gl, int num, int x, int y, int mode);
  void worp_hit_para_set(GameLib& gl);
};
