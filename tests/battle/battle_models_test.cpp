// Battle models: names, shared monster pictures, party dress, stage places,
// the background choice and the pause cycle.
#include <gtest/gtest.h>

#include <filesystem>

#include "battle/battle_state.h"
#include "battle/battle_view_support.h"
#include "core/saved_index.h"
#include "field/field_state.h"
#include "tables/monster_model_names.h"
#include "tables/tables.h"
#include "tools/canvas.h"

namespace {

// Builds small models and pictures in a temporary asset tree, runs the battle model loader on
// them, and reads the result back from the renderer's slots. Tests write their files first,
// because the loader looks them up by name when it is called. Monster m, counted from 0 behind the
// party, uses model slot 9 + m and picture slot 108 + m, which is why bare numbers such as 9 and
// 108 recur. Later tests check places, backgrounds and the release and rebuild around a pause,
// using the state the fixture shares.
class BattleModelTest : public BattleViewTest {
 protected:
  // The name is relative to the asset root and carries no extension. The ASSERT leaves this helper
  // only, so the calling test still runs on after a failed write.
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
  // Walks the hierarchy and returns the first texture found on a material, or null when none has
  // one. The slot must already hold a model, since the pointer is used unchecked.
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
  // The flag changes the answer for one and the same model number, so callers have to pass both.
  EXPECT_EQ(N::shadow(5, false), "cha/S");
  EXPECT_EQ(N::shadow(26, true), "mon/shadow0");
  EXPECT_EQ(N::shadow(5, true), "");
}

TEST_F(BattleModelTest, MonstersOfOneModelAndColourShareOneTextureSlot) {
  build();
  model_file(mhtools::monster_spec(0, "mon/mon00"));
  picture("mon/mon00p0");
  picture("mon/mon00p1", {10, 200, 10, 255});
  // Model 0 in colour 0 for monsters 0 to 2; the last two arguments pick the slots, here 9 + m and
  // 108 + m.
  for (int m = 0; m < 3; ++m) b.btl_mon_fbx_road(gl, 0, 0, m, m);
  b.btl_mon_fbx_road(gl, 0, 1, 3, 3);
  ASSERT_TRUE(model(9) && model(10) && model(11) && model(12));
  // The first monster loads the picture and leaves its name in slot 108. The next two find that
  // name, so their own slots 109 and 110 stay empty and their materials point at slot 108.
  EXPECT_EQ(r.keep_read_tex_name[108], "mon/mon00p0");
  EXPECT_TRUE(r.keep_read_tex_name[109].empty());
  EXPECT_TRUE(r.keep_read_tex_name[110].empty());
  EXPECT_EQ(texture_of(9), r.texture_at(108));
  EXPECT_EQ(texture_of(10), r.texture_at(108));
  EXPECT_EQ(texture_of(11), r.texture_at(108));
  // Monster 3 owns slot 108 + 3 = 111. The colour is part of the picture name, so mon00p1 does not
  // match the remembered mon00p0.
  EXPECT_EQ(r.keep_read_tex_name[111], "mon/mon00p1") << "another colour loads its own";
  EXPECT_EQ(texture_of(12), r.texture_at(111));
  // A picture that does not load is not remembered.
  b.btl_mon_fbx_road(gl, 0, 9, 1, -1);
  // A remembered name without a picture would make later monsters of that colour share an empty
  // slot.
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
  // Armour 303 leads to the picture name a99p0, so the number in the name is not the item number.
  gl.scr_hensu[hensu::kEquipPlace1 + 0] = 303;
  gl.scr_hensu[hensu::kEquipPlace0 + 0] = 99;
  gl.scr_hensu[hensu::kEquipPlace2 + 0] = -1;
  b.btl_chr_fbx_road_idx(gl, 0, 0, 2);
  ASSERT_NE(model(0), nullptr);
  EXPECT_TRUE(r.texture_at(100)) << "cha/cha00p1 is the only body picture there";
  EXPECT_TRUE(r.texture_at(119)) << "cha/a99p0";
  EXPECT_TRUE(r.texture_at(114));
  EXPECT_EQ(model(0)->transform.scale, glm::vec3(BattleModels::kPartyScale));
  EXPECT_EQ(gl.bs().btl_chr_alpha_now[0], 1.f);
  EXPECT_TRUE(model(0)->animator->is_playing("wait00"));
  EXPECT_FALSE(model(0)->animator->play_automatically);
  // A character without battle model slots is left out.
  gl.scr_hensu[hensu::kPartyOrder + 1] = 6;
  // The third argument is a place in the party order, not a character number; place 1 now holds
  // character 6.
  b.btl_chr_fbx_road_idx(gl, 0, 1, 2);
  EXPECT_EQ(model(6), nullptr);
}

TEST_F(BattleModelTest, ASizeTwoMonsterStandsInTheMiddleOfTheGridInEveryArea) {
  build();
  gl.bs().monster_dat_tbl[0][1] = 2;
  gl.bs().btl_chr_img_no[2] = 1;  // model 1 stands 0.2 lower
  // Size class 2 overrides the cell: areas 0 to 8 give the same three coordinates, where a smaller
  // monster would get a place of its own.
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
  gl.fs().plyIdx = 0;
  gl.fs().gchr_x[0] = 50, gl.fs().gchr_y[0] = 50;
  // Field 30 (row 29): the cape fights on its own land (14), areas 1-3 in the sky.
  gl.fs().scr_stop_cnt = 3;
  gl.fs().scr_stop[0] = {40, 40, 60, 60};   // holds the player, not listed for field 30
  gl.fs().scr_stop[1] = {0, 0, 100, 100};   // holds the player too
  gl.fs().scr_stop[2] = {0, 0, 10, 10};
  // Areas 0 and 1 both hold the point (50, 50). The search ends at area 0, and since field 30 has
  // no entry for it, the field's own background 14 is used instead of area 1's.
  EXPECT_EQ(b.btl_map_num_set(gl, 29), 14) << "only the lower area is looked up";
  gl.fs().scr_stop[0] = {0, 0, 1, 1};
  // With area 0 shrunk away from the player, area 1 is the first hit and its entry gives 18.
  EXPECT_EQ(b.btl_map_num_set(gl, 29), 18);
  gl.fs().scr_stop_cnt = 0;
  // The rectangles are still filled in, so the count alone decides how many are searched.
  EXPECT_EQ(b.btl_map_num_set(gl, 29), 14);
  EXPECT_EQ(b.btl_map_num_set(gl, 37), 1) << "maps past the table";
}

TEST_F(BattleModelTest, PauseReleasesTheMonsterModelsAndPicturesAndResumeRebuildsThem) {
  build();
  model_file(mhtools::monster_spec(0, "mon/mon00"));
  picture("mon/mon00p0");
  shadow_file();
  // Monsters all get model 0 in colour 0, so a single picture in slot 108 serves the whole group.
  for (int i = gl.bs().btl_ply_max; i < gl.bs().btl_chr_max; ++i) {
    gl.bs().btl_chr_img_no[size_t(i)] = 0;
    gl.bs().btl_chr_col_no[size_t(i)] = 0;
    b.btl_emy_model_set(gl, i, gl.bs().btl_chr_area[size_t(i)], 0);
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
  // The reset is given no list of monsters. It has to work from the image, colour and cell numbers
  // in the battle state, so these must survive the release.
  b.btl_fbx_tex_reset(gl);
  EXPECT_FALSE(r.btl_release_tex_flg);
  for (int i = gl.bs().btl_ply_max; i < gl.bs().btl_chr_max; ++i) {
    const int slot = i - gl.bs().btl_ply_max + 9;
    ASSERT_NE(model(slot), nullptr) << slot;
    // Cells are numbered from 5 when a model is set, while emy_pos_get counts places from 0, hence
    // the - 5.
    EXPECT_FLOAT_EQ(model(slot)->world_position().x, b.emy_pos_get(gl, i, gl.bs().btl_chr_area[size_t(i)] - 5, 0));
    EXPECT_TRUE(model(slot)->animator->is_playing("wait00"));
  }
  EXPECT_TRUE(r.texture_at(108));
}

// Every monster figure of the data set, in every cell the entry gives a
// monster of the usual size class (the centre cell too, where a lone
// monster stands), stands at its cell's place and wholly in view: every
// point of its figure projects into the battle camera's view.
TEST_F(BattleModelTest, EveryMonsterFigureStandsInFullViewInItsCell) {
  build({1});
  shadow_file();
  r.req_init();
  gl.bs().btl_gcam_type = -1;
  b.set_3d_camera(gl, 0, 0, 0, 0);
  r.g3d_req_init(0, 0, 960, 640, -50, 1000);
  // The camera must be in place before the loop, because world_to_viewport projects through it.
  r.draw3d_camera2(r._cam, r._rot, gl.bs()._up, r.field_of_view);
  const int idx = gl.bs().btl_ply_max;
  const int slot = 9;
  gl.bs().btl_chr_scale[size_t(idx)] = {1.5f, 1.5f, 1.f};  // the entry's scale for a monster of normal size
  gl.bs().monster_dat_tbl[0][1] = 0;
  for (int n = 0; n <= mhtools::kLastModel; ++n) {
    model_file(mhtools::monster_spec(n, MonsterModelNames::model(n)));
    gl.bs().btl_chr_img_no[size_t(idx)] = int16_t(n);
    for (const int area : {5, 6, 8, 9}) {
      SCOPED_TRACE("model " + std::to_string(n) + " in cell " + std::to_string(area));
      // One monster is moved from cell to cell, so the grid is emptied before it is entered in the
      // next one.
      b.area_data_del(gl, -1);
      gl.bs().btl_chr_area[size_t(idx)] = int16_t(area);
      b.area_emy_idx_set(gl, area, idx, 0);
      b.btl_emy_model_set(gl, idx, area, 0);
      ASSERT_NE(model(slot), nullptr);
      // A step of zero time brings the scene up to date without moving the animation on; the
      // skinned points below are read from that pose.
      h.g().platform.scene().update(0.f, nullptr);
      // Cell 9 reads row 9 - 5 = 4, the middle of the three by three grid.
      EXPECT_FLOAT_EQ(model(slot)->world_position().x, FeatureTables::btl_mon_pos_dat[size_t(area - 5)][0]);
      int out = 0;
      for (plat::SceneObject* o : model(slot)->hierarchy())
        if (o->skin && o->renderer && o->renderer->mesh)
          for (glm::vec3 p : plat::skin_vertices(*o->renderer->mesh, *o->skin)) {
            const glm::vec3 v = r.world_to_viewport(p);
            // Viewport coordinates run from 0 to 1 with the edges counted as inside: x = 1 adds 0,
            // x = 1.02 adds 1. Depth is not checked.
            out += v.x < 0 || v.x > 1 || v.y < 0 || v.y > 1;
          }
      EXPECT_EQ(out, 0) << "points of the figure outside the view";
    }
  }
}

}  // namespace
