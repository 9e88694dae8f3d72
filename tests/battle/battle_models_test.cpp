// Battle models: names, shared monster pictures, party dress, stage places,
// the background choice and the pause cycle.
#include <gtest/gtest.h>

#include <filesystem>

#include "battle/battle_view_support.h"
#include "core/saved_index.h"
#include "tables/monster_model_names.h"
#include "tables/tables.h"
#include "tools/canvas.h"

namespace {

class BattleModelTest : public BattleViewTest {
 protected:
  void picture(const std::string& name, mhtools::Rgba c = {200, 100, 50, 255}) {
    std::filesystem::create_directories(std::filesystem::path(h.assets.str() + name).parent_path());
    mhtools::Canvas cv(4, 4, c);
    ASSERT_TRUE(mhtools::write_file(h.assets.str() + name + ".png", mhtools::encode_png_rgba(4, 4, cv.pixels())));
  }
  void model_file(const mhtools::ModelSpec& s) {
    std::filesystem::create_directories(std::filesystem::path(h.assets.str() + s.name).parent_path());
    write_model(s);
  }
  void shadow_file() {
    std::filesystem::create_directories(h.assets.str() + "cha");
    ASSERT_TRUE(mhtools::write_file(h.assets.str() + "cha/S.glb", mhtools::shadow_glb()));
  }
  plat::TextureRef texture_of(int slot) {
    for (plat::SceneObject* n : model(slot)->hierarchy())
      if (n->renderer)
        for (auto& m : n->renderer->materials)
          if (m && m->texture) return m->texture;
    return nullptr;
  }
};

TEST_F(BattleModelTest, MonsterResourceNames) {
  using N = MonsterModelNames;
  EXPECT_EQ(N::model(3), "mon/mon03");
  EXPECT_EQ(N::model(27), "mon/boss01");
  EXPECT_EQ(N::texture(24, 2), "mon/mon23p2") << "model 24 wears model 23's picture, own colour";
  EXPECT_EQ(N::texture(7, 0), "mon/mon07p0");
  EXPECT_EQ(N::shadow(5, false), "cha/S");
  EXPECT_EQ(N::shadow(26, true), "mon/shadow0");
  EXPECT_EQ(N::shadow(5, true), "");
}

TEST_F(BattleModelTest, MonstersOfOneModelAndColourShareOneTextureSlot) {
  build();
  model_file(mhtools::monster_spec(0, "mon/mon00"));
  picture("mon/mon00p0");
  picture("mon/mon00p1", {10, 200, 10, 255});
  for (int m = 0; m < 3; ++m) b.btl_mon_fbx_road(gl, 0, 0, m, m);
  b.btl_mon_fbx_road(gl, 0, 1, 3, 3);
  ASSERT_TRUE(model(9) && model(10) && model(11) && model(12));
  EXPECT_EQ(r.keep_read_tex_name[108], "mon/mon00p0");
  EXPECT_TRUE(r.keep_read_tex_name[109].empty());
  EXPECT_TRUE(r.keep_read_tex_name[110].empty());
  EXPECT_EQ(texture_of(9), r.texture_at(108));
  EXPECT_EQ(texture_of(10), r.texture_at(108));
  EXPECT_EQ(texture_of(11), r.texture_at(108));
  EXPECT_EQ(r.keep_read_tex_name[111], "mon/mon00p1") << "another colour loads its own";
  EXPECT_EQ(texture_of(12), r.texture_at(111));
  // A picture that does not load is not remembered.
  b.btl_mon_fbx_road(gl, 0, 9, 1, -1);
  for (const std::string& n : r.keep_read_tex_name) EXPECT_NE(n, "mon/mon00p9");
}

TEST_F(BattleModelTest, ArmourThreeOhThreeDressesTheBodyInItsOwnPicture) {
  build();
  auto s = mhtools::party_spec(0);
  model_file(s);
  picture("cha/cha00p1");
  picture("cha/a99p0", {1, 2, 3, 255});
  picture("cha/w00p0");
  picture("cha/h99p0");
  shadow_file();
  gl.scr_hensu[hensu::kEquipPlace1 + 0] = 303;
  gl.scr_hensu[hensu::kEquipPlace0 + 0] = 99;
  gl.scr_hensu[hensu::kEquipPlace2 + 0] = -1;
  b.btl_chr_fbx_road_idx(gl, 0, 0, 2);
  ASSERT_NE(model(0), nullptr);
  EXPECT_TRUE(r.texture_at(100)) << "cha/cha00p1 is the only body picture there";
  EXPECT_TRUE(r.texture_at(119)) << "cha/a99p0";
  EXPECT_TRUE(r.texture_at(114));
  EXPECT_EQ(model(0)->transform.scale, glm::vec3(BattleModels::kPartyScale));
  EXPECT_EQ(gl.btl_chr_alpha_now[0], 1.f);
  EXPECT_TRUE(model(0)->animator->is_playing("wait00"));
  EXPECT_FALSE(model(0)->animator->play_automatically);
  // A character without battle model slots is left out.
  gl.scr_hensu[hensu::kPartyOrder + 1] = 6;
  b.btl_chr_fbx_road_idx(gl, 0, 1, 2);
  EXPECT_EQ(model(6), nullptr);
}

TEST_F(BattleModelTest, ASizeTwoMonsterStandsInTheMiddleOfTheGridInEveryArea) {
  build();
  gl.monster_dat_tbl[0][1] = 2;
  gl.btl_chr_img_no[2] = 1;  // model 1 stands 0.2 lower
  for (int area = 0; area < 9; ++area) {
    EXPECT_FLOAT_EQ(b.emy_pos_get(gl, 2, area, 0), -3.0f) << area;
    EXPECT_FLOAT_EQ(b.emy_pos_get(gl, 2, area, 1), -1.5f) << area;
    EXPECT_FLOAT_EQ(b.emy_pos_get(gl, 2, area, 2), 0.0f) << area;
  }
  EXPECT_FLOAT_EQ(b.emy_pos_get(gl, 2, 9, 0), -4.4f) << "area 9 indexes the table without a block";
  // A place outside the table falls back to the first block.
  EXPECT_FLOAT_EQ(b.emy_pos_get(gl, 2, 80, 0), -4.4f);
  EXPECT_FLOAT_EQ(b.emy_pos_get(gl, 2, -3, 0), -4.4f);
}

TEST_F(BattleModelTest, TheStopAreaThatHoldsThePlayerChoosesTheBackground) {
  gl.plyIdx = 0;
  gl.gchr_x[0] = 50, gl.gchr_y[0] = 50;
  gl.scr_stop_cnt = 3;
  gl.scr_stop[0] = {0, 0, 10, 10};
  gl.scr_stop[1] = {40, 40, 60, 60};   // holds the player, not listed for map 4
  gl.scr_stop[2] = {0, 0, 100, 100};   // holds the player too
  EXPECT_EQ(b.btl_map_num_set(gl, 4), 6) << "only the lower area is looked up";
  gl.scr_stop[1] = {0, 0, 1, 1};
  EXPECT_EQ(b.btl_map_num_set(gl, 4), 10);
  gl.scr_stop_cnt = 0;
  EXPECT_EQ(b.btl_map_num_set(gl, 4), 6);
  EXPECT_EQ(b.btl_map_num_set(gl, 37), 1) << "maps past the table";
}

TEST_F(BattleModelTest, PauseReleasesTheMonsterModelsAndPicturesAndResumeRebuildsThem) {
  build();
  model_file(mhtools::monster_spec(0, "mon/mon00"));
  picture("mon/mon00p0");
  shadow_file();
  for (int i = gl.btl_ply_max; i < gl.btl_chr_max; ++i) {
    gl.btl_chr_img_no[size_t(i)] = 0;
    gl.btl_chr_col_no[size_t(i)] = 0;
    b.btl_emy_model_set(gl, i, gl.btl_chr_area[size_t(i)], 0);
  }
  ASSERT_NE(model(9), nullptr);
  ASSERT_NE(model(60), nullptr);
  r.game_btl_flg = true;
  b.btl_fbx_tex_release(gl);
  EXPECT_EQ(model(9), nullptr);
  EXPECT_EQ(model(10), nullptr);
  EXPECT_EQ(model(60), nullptr);
  EXPECT_FALSE(r.texture_at(108));
  EXPECT_TRUE(r.btl_release_tex_flg);
  b.btl_fbx_tex_reset(gl);
  EXPECT_FALSE(r.btl_release_tex_flg);
  for (int i = gl.btl_ply_max; i < gl.btl_chr_max; ++i) {
    const int slot = i - gl.btl_ply_max + 9;
    ASSERT_NE(model(slot), nullptr) << slot;
    EXPECT_FLOAT_EQ(model(slot)->world_position().x, b.emy_pos_get(gl, i, gl.btl_chr_area[size_t(i)] - 5, 0));
    EXPECT_TRUE(model(slot)->animator->is_playing("wait00"));
  }
  EXPECT_TRUE(r.texture_at(108));
}

// A monster with the stage to itself, the one monster of its battle (which
// the entry puts in the centre cell) or the last one standing, stands where
// the whole of it shows: every point of its figure projects into the view.
TEST_F(BattleModelTest, AMonsterAloneOnTheStageStandsInFullView) {
  const auto in_view = [&](int slot) {
    int out = 0;
    for (plat::SceneObject* n : model(slot)->hierarchy())
      if (n->skin && n->renderer && n->renderer->mesh)
        for (glm::vec3 p : plat::skin_vertices(*n->renderer->mesh, *n->skin)) {
          const glm::vec3 v = r.world_to_viewport(p);
          out += v.x < 0 || v.x > 1 || v.y < 0 || v.y > 1;
        }
    return out == 0;
  };
  for (const std::vector<int> group : {std::vector<int>{1}, std::vector<int>{1, 2}}) {
    SCOPED_TRACE(group.size());
    build(group);
    model_file(mhtools::monster_spec(1, "mon/mon01"));
    shadow_file();
    r.req_init();
    gl.btl_gcam_type = -1;
    b.set_3d_camera(gl, 0, 0, 0, 0);
    r.g3d_req_init(0, 0, 960, 640, -50, 1000);
    r.draw3d_camera2(r._cam, r._rot, gl._up, r.field_of_view);
    // The last monster stands in the centre cell, as the entry places a
    // lone monster; a beast of scale 1.5.
    const int last = gl.btl_chr_max - 1;
    b.area_data_del(gl, -1);
    for (int i = gl.btl_ply_max; i <= last; ++i) {
      const int area = i == last ? 9 : 5;
      gl.btl_chr_area[size_t(i)] = int16_t(area);
      b.area_emy_idx_set(gl, area, i, 0);
      gl.monster_dat_tbl[size_t(i - gl.btl_ply_max)][1] = 0;
      gl.btl_chr_img_no[size_t(i)] = 1;
      gl.btl_chr_scale[size_t(i)] = {1.5f, 1.5f, 1.f};
      b.btl_emy_model_set(gl, i, area, 0);
    }
    const int slot = last - gl.btl_ply_max + 9;
    h.g().platform.scene().update(0.f, nullptr);
    if (group.size() == 1) {
      EXPECT_TRUE(in_view(slot)) << "the lone monster";
      continue;
    }
    EXPECT_FLOAT_EQ(model(slot)->world_position().x, -1.6f) << "its cell while the other stands";
    // The other falls; the action end puts the monsters back in their places.
    gl.btl_chr_hp[size_t(gl.btl_ply_max)] = 0;
    b.btl_cam_alpha_tra_reset(gl, 0);
    h.g().platform.scene().update(0.f, nullptr);
    EXPECT_TRUE(in_view(slot)) << "the last monster standing";
  }
}

}  // namespace
