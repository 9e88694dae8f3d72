#include "render/objects3d.h"

#include "core/game_system.h"

// Waiting for the 3D object slots: the sweep has nothing to release yet.
void Objects3D::deleteModelObject(int no, int mode) { (void)no, (void)mode; }

void Objects3D::obj_del_flg_ini() {
  for (int i = 0; i < 35; ++i) cobj_data_del_flg[static_cast<size_t>(i)] = false;
  g.render.cobj_tex_del_flg.fill(false);
}
