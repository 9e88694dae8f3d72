// The battle stage as the battle camera shows it: a battle entered as the
// game enters one (the work, the monsters in their cells, the party models
// loaded, the camera preset), with the data set's own figures. Every figure
// lies wholly in view, the party stands on the right of the monsters, and
// neither two members nor two monsters stand one in front of the other.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "battle/battle_state.h"
#include "battle/battle_view_support.h"
#include "core/saved_index.h"
#include "platform/model.h"
#include "tables/battle_data_tables.h"
#include "tables/monster_model_names.h"

namespace {

// A figure's extent on the 960 x 640 screen, in logical pixels (y down),
// and how many of its points fall outside the view.
struct Box {
  float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
  int outside = 0;
  float area() const { return std::max(0.f, x1 - x0) * std::max(0.f, y1 - y0); }
};

// The share of the smaller box that the other covers.
float covered(const Box& a, const Box& b) {
  const float w = std::min(a.x1, b.x1) - std::max(a.x0, b.x0), h = std::min(a.y1, b.y1) - std::max(a.y0, b.y0);
  if (w <= 0 || h <= 0) return 0;
  return w * h / std::min(a.area(), b.area());
}

class BattleStageTest : public BattleViewTest {
 protected:
  void write_data_set_figures() {
    std::filesystem::create_directories(h.assets.str() + "cha");
    std::filesystem::create_directories(h.assets.str() + "mon");
    for (int c = 0; c < 4; ++c) write_model(mhtools::party_spec(c));
    for (int n = 0; n <= mhtools::kLastModel; ++n) write_model(mhtools::monster_spec(n, MonsterModelNames::model(n)));
    ASSERT_TRUE(mhtools::write_file(h.assets.str() + "cha/S.glb", mhtools::shadow_glb()));
  }
  // Enters battle group `group` with the fixture's two members, as the
  // battle work, the loading phase and the run-in set a battle up.
  void enter(int group) {
    h.build({});
    gl.scr_hensu[hensu::kBattleGroup] = static_cast<int16_t>(group);
    b.pha_btl_ini_map2(gl);
    b.pha_btl_ini2(gl);
    for (int i = 0; i < gl.bs().btl_ply_max; ++i) b.btl_chr_fbx_road_idx(gl, 0, i, 2);
    r.req_init();
    gl.bs().btl_gcam_type = -1;
    b.set_3d_camera(gl, 0, 0, 0, 0);
    r.g3d_req_init(0, 0, 960, 640, -50, 1000);
    r.draw3d_camera2(r._cam, r._rot, gl.bs()._up, r.field_of_view);
    h.g().platform.scene().update(0.f, nullptr);
  }
  Box box(int slot) {
    Box bx;
    for (plat::SceneObject* o : model(slot)->hierarchy())
      if (o->skin && o->renderer && o->renderer->mesh)
        for (glm::vec3 p : plat::skin_vertices(*o->renderer->mesh, *o->skin)) {
          const glm::vec3 v = r.world_to_viewport(p);
          bx.outside += v.x < 0 || v.x > 1 || v.y < 0 || v.y > 1;
          const float x = v.x * 960, y = (1 - v.y) * 640;
          bx.x0 = std::min(bx.x0, x), bx.x1 = std::max(bx.x1, x);
          bx.y0 = std::min(bx.y0, y), bx.y1 = std::max(bx.y1, y);
        }
    return bx;
  }
};

// The fixed line-ups of n monsters, in their order.
std::vector<int> fixed_groups_of(int n) {
  std::vector<int> out;
  for (int g = BattleDataTables::GROUP_RANDOM_END; g < BattleDataTables::MONSTER_GROUP_MAX; ++g) {
    const auto row = BattleDataTables::monster_group_row(g);
    int k = 0;
    for (size_t i = 0; i < 4 && i < row.size(); ++i) k += row[i] >= 0 ? 1 : 0;
    if (k == n) out.push_back(g);
  }
  return out;
}

TEST_F(BattleStageTest, PartyAndMonstersStandApartInView) {
  write_data_set_figures();
  for (const int n : {3, 4}) {
    // The first line-up of n monsters of the usual size class: a large
    // monster stands in the middle of the field whatever its cell.
    int group = -1;
    for (const int g : fixed_groups_of(n)) {
      enter(g);
      bool usual = true;
      for (int m = 0; m < gl.bs().btl_chr_max - gl.bs().btl_ply_max; ++m) usual = usual && gl.bs().monster_dat_tbl[static_cast<size_t>(m)][1] == 0;
      if (usual) {
        group = g;
        break;
      }
    }
    ASSERT_GE(group, 0) << n;
    SCOPED_TRACE("line-up " + std::to_string(group) + " of " + std::to_string(n));
    ASSERT_EQ(gl.bs().btl_ply_max, 2);
    ASSERT_EQ(gl.bs().btl_chr_max - gl.bs().btl_ply_max, n);
    std::vector<Box> party, monsters;
    for (int i = 0; i < gl.bs().btl_chr_max; ++i) {
      const bool member = i < gl.bs().btl_ply_max;
      const int slot = member ? gl.scr_hensu[static_cast<size_t>(hensu::kPartyOrder + i)] : i - gl.bs().btl_ply_max + 9;
      ASSERT_NE(model(slot), nullptr) << i;
      const Box bx = box(slot);
      EXPECT_EQ(bx.outside, 0) << "combatant " << i << " partly out of view";
      (member ? party : monsters).push_back(bx);
    }
    for (const Box& p : party)
      for (const Box& m : monsters) EXPECT_LT(m.x1, p.x0) << "the monsters stand left of the party";
    for (const auto* side : {&party, &monsters})
      for (size_t i = 0; i < side->size(); ++i)
        for (size_t j = i + 1; j < side->size(); ++j)
          EXPECT_LT(covered((*side)[i], (*side)[j]), 0.25f) << "figures " << i << " and " << j << " of one side";
  }
}

}  // namespace
