#pragma once
// 3D object slots and effect objects (their deferred deletion and the battle effect counters).
#include <array>
#include <cstdint>
#include <string>

#include "platform/scene.h"

class gameSystem;
struct GameLib;

class Objects3D {
 public:
  explicit Objects3D(gameSystem& g) : g(g) {}
  std::array<bool, 138> cobj_data_del_flg{};
  std::array<bool, 3> cam_flush_flg{};
  int32_t req_efe_idx = 0, req_efe_idx2 = 0;
  int32_t cam_shake_time = 0, cam_shake_time2 = 0, cam_shake_set_id = -1;
  bool cam_shake_flg = false;
  // The deferred delete sweep (mode -1) and the immediate releases.
  void deleteModelObject(int no, int mode);
  void obj_del_flg_ini();
  // pending: model placement and attaching one slot's instance to a named
  // node of another's
  void fbx_data_read(int obj_idx, const std::string& fname);
  void obj_parent_set(int chr_obj_idx, int wep_obj_idx, const std::string& pname);

 private:
  gameSystem& g;
};
