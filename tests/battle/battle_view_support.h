#pragma once
// The battle harness with models in the combatants' slots: the party
// figures of the data set and a monster figure, written into the harness's
// resource folder, so the presentation's requests can be watched on real
// instances of the headless scene.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "battle/battle_state.h"
#include "battle/battle_test_support.h"
#include "render/render.h"
#include "tables/tables.h"
#include "tools/asset_gen.h"
#include "tools/model_gen.h"
#include "tools/png_write.h"

class BattleViewTest : public BattleTest {
 protected:
  Render& r = h.g().render;

  // Writes figure spec as NAME.glb into the harness's resources.
  void write_model(const mhtools::ModelSpec& spec) {
    ASSERT_TRUE(mhtools::write_file(h.assets.str() + spec.name + ".glb", mhtools::figure_glb(spec)));
  }
  // Builds the battle, then loads a party figure into each member's slot and
  // a monster figure into each monster's slot (m + 9).
  void build_with_models(std::vector<int> monsters = {1, 2}) {
    build(monsters);
    for (int c = 0; c < 2; ++c) {
      auto s = mhtools::party_spec(c);
      s.name = "p" + std::to_string(c);
      write_model(s);
    }
    write_model(mhtools::monster_spec(0, "m0"));
    for (int i = 0; i < gl.bs().btl_ply_max; ++i) {
      const int c = gl.scr_hensu[static_cast<size_t>(269 + i)];
      r.fbx_data_read(c, "p" + std::to_string(c));
    }
    for (int m = 0; m < gl.bs().btl_chr_max - gl.bs().btl_ply_max; ++m) r.fbx_data_read(m + 9, "m0");
  }
  // The system sheet (digits, labels, panels, buttons) in its image slot,
  // and a 2D layer open for requests.
  void load_system_sheet() {
    const mhtools::SheetSpec* s = mhtools::find_sheet("set_006");
    ASSERT_NE(s, nullptr);
    ASSERT_TRUE(mhtools::write_sheet(*s, h.assets.str()));
    r.image_ptn_set_name_png(gl, "set", 52, SheetTables::sys00_ptn, 0, 6, 120);
    r.req_init();
    r.g2d_req_init(1.0f);
  }
  // The bounds (x, y, width, height) of every 2D request f makes.
  std::vector<glm::ivec4> requests(const std::function<void()>& f) {
    const int first = r.req_cnt;
    f();
    std::vector<glm::ivec4> out;
    for (int k = first; k < r.req_cnt; ++k) {
      const auto& v = r.req_vert[size_t(k)];
      const glm::vec2 lo = glm::min(glm::min(v[0], v[1]), glm::min(v[2], v[3]));
      const glm::vec2 hi = glm::max(glm::max(v[0], v[1]), glm::max(v[2], v[3]));
      out.push_back({int(std::lround(lo.x)), int(std::lround(lo.y)), int(std::lround(hi.x - lo.x)),
                     int(std::lround(hi.y - lo.y))});
    }
    return out;
  }
  plat::SceneObject* model(int slot) { return r.cobj(slot); }
  // The colour of the first material of the slot's model.
  plat::Color colour(int slot) {
    for (plat::SceneObject* n : model(slot)->hierarchy())
      if (n->renderer)
        for (auto& m : n->renderer->materials)
          if (m) return m->color;
    return {};
  }
};
