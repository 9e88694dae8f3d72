// The overflow dialog's Murok list after a won battle with the storage full:
// the highlighted Murok's model and colour picture load into object slot 13
// five frames after the list opens or its cursor moves, and are drawn with
// the bestiary's data sheet of that Murok; closing the list or choosing a
// row deletes the preview, and the capture that waits keeps its own level.
#include <gtest/gtest.h>

#include "battle/battle_state.h"
#include "battle/battle_view_support.h"
#include "core/saved_index.h"
#include "tables/monster_model_names.h"

namespace {

constexpr int64_t kDown = 0x8, kRight = 0x40, kBack = 0x100, kDecide = 0x400;
constexpr int kPreviewSlot = 13, kPreviewTex = 112;


class OverflowPreviewTest : public BattleViewTest {
 protected:
  void SetUp() override {
    ASSERT_GT(mhtools::write_models(h.assets.str()), 0);
    build({1, 2});
    load_system_sheet();
    // Monsters of the battle fixture's data: 1 (model 0, colour 1) and 6
    // (model 1, colour 0) carried in turn, monster 2 filling the home.
    for (int j = 0; j < 6; ++j) carried(gl, j) = static_cast<int16_t>(word(j % 2 == 0 ? 1 : 6, 3));
    for (int j = 0; j < 100; ++j) home(gl, j) = static_cast<int16_t>(word(2, 5));
    wait_capture(0, 30, 7, gl.bs().btl_ply_max);
    // The result step reaches the dialog from the gained items.
    arrive_at_waiting_captures();
    ASSERT_EQ(gl.selEqu, 1) << "home full";
  }
  void press(int64_t keys = 0) { result_press(keys); }
  // One drawn frame of the dialog (a pass of its own).
  void draw() {
    r.req_init();
    r.g2d_req_init(1.0f);
    b.btl_draw_result(gl);
  }
  // The picture on the preview's materials.
  plat::TextureRef preview_texture() {
    for (plat::SceneObject* n : r.cobj(kPreviewSlot)->hierarchy())
      if (n->renderer)
        for (auto& m : n->renderer->materials)
          if (m && m->texture) return m->texture;
    return nullptr;
  }
};

TEST_F(OverflowPreviewTest, TheHighlightedMurokLoadsAfterFiveFramesAndShowsWithItsDataSheet) {
  press(kRight);
  press(kDecide);  // "Remove Murok from list"
  ASSERT_EQ(gl.bs().btlaniTime, 4);
  EXPECT_EQ(gl.genFlg, 5) << "the first row's Murok is asked for as the list opens";
  for (int f = 1; f <= 4; ++f) {
    press();
    EXPECT_EQ(r.cobj(kPreviewSlot), nullptr) << "frame " << f;
  }
  press();
  ASSERT_EQ(gl.genFlg, 0);
  ASSERT_NE(r.cobj(kPreviewSlot), nullptr) << "loaded in the fifth frame";
  // Monster 1 is model 0 in colour 1, whose template and picture the
  // battle's own first monster holds already.
  EXPECT_EQ(r.fbx_read_chk(MonsterModelNames::model(0)), 9);
  EXPECT_EQ(r.keep_read_tex_name[108], MonsterModelNames::texture(0, 1));
  EXPECT_EQ(preview_texture(), r.texture_at(108)) << "the preview wears monster 1's colour";
  // Drawn: the model on a 3D pass of its own, and the bestiary's data sheet
  // of the highlighted Murok (which reads that Murok's bestiary work).
  r.cobj(kPreviewSlot)->layer = -1;
  gl.zukan_monster_group_tbl[0] = -1;
  draw();
  EXPECT_GE(r.cobj(kPreviewSlot)->layer, 0) << "the preview is put on the 3D pass";
  EXPECT_EQ(gl.zukan_monster_group_tbl[0], 1) << "the sheet is the highlighted Murok's";

  // The cursor moves: the old model goes, the new one comes five frames on.
  press(kDown);
  ASSERT_EQ(gl.itemIdx, 1);
  EXPECT_TRUE(r.cobj_data_del_flg[kPreviewSlot]) << "the old preview is deleted";
  EXPECT_EQ(gl.genFlg, 5);
  for (int f = 0; f < 5; ++f) {
    r.deleteModelObject(0, -1);  // the sweep at the start of each pass
    press();
  }
  ASSERT_NE(r.cobj(kPreviewSlot), nullptr);
  EXPECT_EQ(r.keep_read_fbx_name[kPreviewSlot], MonsterModelNames::model(1)) << "monster 6: model 1";
  EXPECT_EQ(r.keep_read_tex_name[kPreviewTex], MonsterModelNames::texture(1, 0)) << "in its own picture slot";
  EXPECT_EQ(preview_texture(), r.texture_at(kPreviewTex));
  draw();
  EXPECT_EQ(gl.zukan_monster_group_tbl[0], 6);

  // Choosing the row deletes the preview; the swap stores the waiting
  // capture with its own level, untouched by the previews' readings.
  press(kDecide);
  ASSERT_EQ(gl.bs().btlaniTime, 5);
  EXPECT_TRUE(r.cobj_data_del_flg[kPreviewSlot]);
  press(kRight);
  press(kDecide);  // "Yes"
  press(kDecide);
  EXPECT_EQ(carried(gl, 0), word(30, 7));
}

TEST_F(OverflowPreviewTest, BackFromTheListDeletesThePreview) {
  press(kRight);
  press(kDecide);
  for (int f = 0; f < 5; ++f) press();
  ASSERT_NE(r.cobj(kPreviewSlot), nullptr);
  press(kBack);
  EXPECT_EQ(gl.bs().btlaniTime, 0);
  EXPECT_EQ(gl.genFlg, 0);
  EXPECT_TRUE(r.cobj_data_del_flg[kPreviewSlot]);
}

}  // namespace
