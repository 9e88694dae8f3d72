#include "render/objects3d.h"

#include "core/game_system.h"

// Waiting for the 3D object slots: the sweep has nothing to release yet.
void Objects3D::deleteModelObject(int no, int mode) { (void)no, (void)mode; }

void Objects3D::obj_del_flg_ini() {
  for (int i = 0; i < 35; ++i) cobj_data_del_flg[static_cast<size_t>(i)] = false;
  g.render.cobj_tex_del_flg.fill(false);
}

// Waiting for the 3D model loader.
void Objects3D::fbx_data_read(int obj_idx, const std::string& fname) { (void)obj_idx, (void)fname; }
void Objects3D::obj_parent_set(int chr_obj_idx, int wep_obj_idx, const std::string& pname) {
  (void)chr_obj_idx, (void)wep_obj_idx, (void)pname;
}
