// The clips of the battle models: resting poses, the delayed starts, the
// remembered looping clip and the hit moment of the attack clip.
#include <gtest/gtest.h>

#include "battle/battle_state.h"
#include "battle/battle_view_support.h"
#include "core/saved_index.h"
#include "platform/anim.h"
#include "script/script_state.h"
#include "tables/tables.h"

namespace {

using AnimQueueTest = BattleViewTest;

plat::Animator& anim(plat::SceneObject* o) { return *o->animator; }

TEST_F(AnimQueueTest, ARestingMemberTakesTheWeakPoseBelowAFifthOfItsHpAndGuardWinsOverBoth) {
  build_with_models();
  struct Case {
    int hp, hp_max, flg, clip;
  };
  for (const Case c : {Case{100, 500, 0, 0}, Case{99, 500, 0, 7}, Case{99, 500, 0x1, 3}}) {
    SCOPED_TRACE(c.hp);
    gl.bs().btl_chr_hp[0] = c.hp, gl.bs().btl_chr_hp_max[0] = c.hp_max, gl.bs().btl_chr_flg[0] = c.flg;
    b.btl_chr_wait_motion_reset(gl, 0);
    EXPECT_TRUE(anim(model(0)).is_playing(std::string(FeatureTables::anime_name_tbl[size_t(c.clip)])));
    EXPECT_EQ(r.cobj_ply_motion_name[0], FeatureTables::anime_name_tbl[size_t(c.clip)]);
    EXPECT_EQ(gl.bs().cobj_ani_type[0], c.clip) << "the resting clips loop and are remembered";
  }
}

// At the action end a standing member stops what it played and rests:
// guarding (a guard or counter stance) before weak before its normal motion.
TEST_F(AnimQueueTest, TheActionEndRestsAMemberInItsPose) {
  build_with_models();
  struct Case {
    int hp, flg, flg3, clip;
  };
  for (const Case c : {Case{500, 0, 0, 0}, Case{99, 0, 0, 7}, Case{99, 0x100000, 0, 3}, Case{500, 0, 0x10000000, 3}}) {
    SCOPED_TRACE(c.clip * 10 + c.hp);
    gl.bs().btl_chr_hp[0] = c.hp, gl.bs().btl_chr_hp_max[0] = 500, gl.bs().btl_chr_flg[0] = c.flg, gl.bs().btl_chr_flg3[0] = c.flg3;
    b.btl_obj_animation_req(gl, 0, "atk00", 0.f, 0);
    b.btl_member_pose_refresh(gl, 0);
    b.obj_ani_end_chk(gl);
    EXPECT_FALSE(anim(model(0)).is_playing("atk00"));
    EXPECT_TRUE(anim(model(0)).is_playing(std::string(FeatureTables::anime_name_tbl[size_t(c.clip)])));
  }
}

TEST_F(AnimQueueTest, DelayedStartsFireAfterTheirWaitsAndAFullQueueDropsTheNext) {
  build_with_models();
  b.btl_obj_animation_req2(gl, 0, "atk00", 0.f, 0, 0);
  b.btl_obj_animation_req2(gl, 0, "win00", 0.f, 0, 2);
  b.btl_obj_animation_chk(gl);
  EXPECT_TRUE(anim(model(0)).is_playing("atk00"));
  EXPECT_FALSE(anim(model(0)).is_playing("win00"));
  b.btl_obj_animation_chk(gl);
  EXPECT_FALSE(anim(model(0)).is_playing("win00"));
  b.btl_obj_animation_chk(gl);
  EXPECT_TRUE(anim(model(0)).is_playing("win00")) << "two frames after the first";

  // Clearing a slot cancels its starts.
  b.btl_obj_animation_req2(gl, 1, "win00", 0.f, 0, 0);
  b.btl_obj_animation_req_clear(gl, 1);
  b.btl_obj_animation_chk(gl);
  EXPECT_FALSE(anim(model(1)).is_playing("win00"));

  // 24 pending starts fire; the 25th is lost.
  for (int k = 0; k < 24; ++k) b.btl_obj_animation_req2(gl, 1, "def00", 0.f, 3, 1);
  b.btl_obj_animation_req2(gl, 1, "skl00", 0.f, 3, 1);
  for (const ObjAniReq& q : gl.bs().btl_obj_ani_req) EXPECT_EQ(q.ani_name, "def00");
  b.btl_obj_animation_chk(gl);
  b.btl_obj_animation_chk(gl);
  EXPECT_TRUE(anim(model(1)).is_playing("def00"));
  EXPECT_FALSE(anim(model(1)).is_playing("skl00"));
  for (const ObjAniReq& q : gl.bs().btl_obj_ani_req) EXPECT_EQ(q.obj_idx, -1);
}

TEST_F(AnimQueueTest, AQueuedStopOfTheRememberedClipForgetsItAndStopsItAfterItsWait) {
  build_with_models();
  b.btl_animation_req(gl, 0, 12, 0.f, 0);  // atk02 holds its last frame
  EXPECT_EQ(gl.bs().cobj_ani_type[0], 12);
  b.btl_animation_req(gl, 0, 18, 0.f, 0);  // etc05 plays once, on another layer: not remembered
  EXPECT_EQ(gl.bs().cobj_ani_type[0], 12);
  b.obj_ani_end_set(gl, 12, 0, 1);
  EXPECT_EQ(gl.bs().cobj_ani_type[0], 0);
  b.obj_ani_end_chk(gl);
  EXPECT_TRUE(anim(model(0)).is_playing("atk02"));
  b.obj_ani_end_chk(gl);
  EXPECT_FALSE(anim(model(0)).is_playing("atk02"));
  // Nothing on an empty slot, nothing recorded.
  b.btl_animation_req(gl, 5, 0, 0.f, 0);
  EXPECT_TRUE(r.cobj_ply_motion_name[5].empty());
}

TEST_F(AnimQueueTest, TheHitMomentComesAtItsTimeAndAtHalfOfItInAutoBattle) {
  build_with_models();
  for (const bool autob : {false, true}) {
    SCOPED_TRACE(autob);
    gl.bs().btl_auto_flg = autob;
    gl.bs().atk_hit_draw_flg = gl.bs().atk_hit_draw_flg_chk = false;
    b.btl_animation_req(gl, 0, 10, 0.f, 0);
    const float at = autob ? 0.165f : 0.33f;
    anim(model(0)).set_time("atk00", at - 0.01f);
    b.btl_atk_snd_flg_set(gl, 0);
    EXPECT_FALSE(gl.bs().atk_hit_draw_flg);
    anim(model(0)).set_time("atk00", at);
    b.btl_atk_snd_flg_set(gl, 0);
    EXPECT_TRUE(gl.bs().atk_hit_draw_flg);
    EXPECT_TRUE(gl.bs().atk_hit_draw_flg_chk);
    EXPECT_FALSE(gl.bs().atk_hit_draw_flg2) << "no second hit in the table";
  }
}

TEST_F(AnimQueueTest, TheIdleVariationDrawsFromThePresentationLaneOnlyWhenTheRestClipWraps) {
  build_with_models();
  b.btl_animation_req(gl, 0, 0, 0.f, 0);
  gl.bs().cobj_ani_type[0] = 0;
  const long before = h.draws();
  plat::Animator& a = anim(model(0));
  a.set_time("wait00", 0.5f);
  b.btl_chr_ani_ctrl(gl, 0, 0);
  EXPECT_FLOAT_EQ(a.time("wait00"), 0.5f);
  a.set_time("wait00", a.length("wait00"));
  b.btl_chr_ani_ctrl(gl, 0, 0);
  EXPECT_FLOAT_EQ(a.time("wait00"), 0.f) << "rewound at its length";
  EXPECT_EQ(h.draws(), before) << "the rules' lane is not drawn";
  // A remembered clip other than the rest gets neither rewind nor variation.
  gl.bs().cobj_ani_type[0] = 3;
  a.set_time("wait00", a.length("wait00"));
  b.btl_chr_ani_ctrl(gl, 0, 0);
  EXPECT_FLOAT_EQ(a.time("wait00"), a.length("wait00"));
}

// A hit throws a living member back for a moment: the hit clip plays, and
// once it ends the member stands again in the clip it rested in (the rest,
// or the weak pose below a fifth of its HP), not lying on its back.
TEST_F(AnimQueueTest, AHitMemberStandsUpAgainInItsRestingClip) {
  build_with_models();
  struct Case {
    int hp, clip;
  };
  for (const Case c : {Case{120, 0}, Case{20, 7}}) {
    SCOPED_TRACE(c.hp);
    gl.bs().btl_chr_hp[0] = gl.bs().btl_chr_hp_write[0] = c.hp, gl.bs().btl_chr_hp_max[0] = 120;
    b.btl_chr_wait_motion_reset(gl, 0);
    plat::Animator& a = anim(model(0));
    plat::SceneObject* root = model(0)->find_in_hierarchy("root");
    ASSERT_NE(root, nullptr);
    b.dam_hit_reaction(gl, 0);
    bool knocked = false;
    for (int f = 0; f < 40; ++f) {
      b.btl_obj_animation_chk(gl);
      h.g().platform.scene().update(1.f / 30.f, nullptr);
      knocked |= glm::angle(root->transform.rotation) > 0.3f;
    }
    EXPECT_TRUE(knocked) << "the hit clip moved the figure";
    EXPECT_FALSE(a.is_playing("dam00"));
    const std::string rest(FeatureTables::anime_name_tbl[size_t(c.clip)]);
    EXPECT_TRUE(a.is_playing(rest)) << rest;
    EXPECT_EQ(gl.bs().cobj_ani_type[0], c.clip);
    EXPECT_LT(glm::angle(root->transform.rotation), 0.01f) << "standing, not lying down";
  }
}

// An item chosen from the battle's list and given a target: the member
// takes it out and uses it, with the ally pair of clips on a member and the
// other pair on the monsters.
TEST_F(AnimQueueTest, AMemberUsingAnItemTakesItOutThenUsesIt) {
  struct Case {
    int item, pha;
    const char *first, *then;
  };
  for (const Case c : {Case{0, bpha::kTargetAlly, "skl01", "skl02"}, Case{24, bpha::kTargetEnemy, "etc26", "etc27"}}) {
    SCOPED_TRACE(c.item);
    build_with_models();
    gl.bs().btl_act_que_tbl[0] = 0;
    gl.bs().btl_pha = bpha::kTurn;
    gl.bs().btl_auto_flg = gl.bs().btl_auto_flg_keep = false;
    gl.ss().selBtl = gl.bs().selBtlBk = 3;
    gl.bs().btl_com_pha = 0;
    gl.bs().ret_btl_pha_idx = 0;
    gl.sys_save[sys::kBattleEffects] = 0;
    gl.scr_flg[static_cast<size_t>(ItemTables::item_count_index(c.item))] = 3;
    auto press = [&](int64_t keys) {
      gl.joyTrg = keys;
      gl.joy = 0;
      b.btl_main(gl);
      gl.joyTrg = 0;
    };
    press(int64_t{1} << 16);  // the Items button
    ASSERT_EQ(gl.bs().btl_pha, bpha::kItemList);
    int pos = -1;
    for (int k = 0; k < gl.have_item_list_max && pos < 0; ++k)
      if (gl.have_item_list[static_cast<size_t>(k)] == c.item) pos = k;
    ASSERT_GE(pos, 0);
    gl.itemIdx = pos;
    press(0x400);
    ASSERT_EQ(gl.bs().btl_pha, c.pha);
    gl.sys_save[sys::kEnemySelection] = 1;  // the cursor waits on the monsters
    for (int i = 0; i < 30 && gl.bs().btl_pha == c.pha; ++i) {
      h.frame();
      if (gl.bs().btl_pha == c.pha) press(0x400);
    }
    ASSERT_EQ(gl.bs().btl_pha, bpha::kAction);
    const int ch = gl.scr_hensu[hensu::kPartyOrder];
    EXPECT_TRUE(anim(model(ch)).is_playing(c.first));
    EXPECT_EQ(r.cobj_ply_motion_name[static_cast<size_t>(ch)], c.then) << "queued after it";
  }
}

}  // namespace

