// The effects' ends against their counts, the waiting glow of a chosen
// skill, the casting at launch, the skill's own effect on its targets and a
// summon coming on stage.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "battle/battle_state.h"
#include "battle/battle_test_support.h"
#include "core/saved_index.h"
#include "render/render.h"
#include "tables/tables.h"
using BD = BattleDataTables;
#include "tools/effect_gen.h"

namespace {

constexpr float kDt = 1.f / 30.f;

class BattleCastingTest : public BattleTest {
 protected:
  void SetUp() override {
    for (int n : {5, 6, 8, 9, 12, 14, 40, 442})
      ASSERT_TRUE(mhtools::write_effect_template(h.assets.str(), mhtools::effect_name(n), mhtools::battle_effect_json(n)));
  }
  Render& r() { return h.g().render; }
  auto& efe_no() { return h.g().shared_data.efe_buff_data_efe_no; }
  std::vector<int> requested() {
    std::vector<int> out;
    for (int16_t n : efe_no())
      if (n != -1) out.push_back(n);
    return out;
  }
  // A pending skill of the first member, from a copy of the skill rows.
  void own_row(int skill, int prep, int ref) {
    rows_ = BD::skill_data_tbl;
    rows_[static_cast<size_t>(skill)][BD::SKL_PREP] = static_cast<int16_t>(prep);
    rows_[static_cast<size_t>(skill)][BD::SKL_REF] = static_cast<int16_t>(ref);
    b.skill_rows = rows_;
  }
  std::array<std::array<int16_t, 14>, 259> rows_{};
  void store(int actor, int skill, int target) {
    gl.bs().btl_act_que_tbl[0] = static_cast<int16_t>(actor);
    gl.bs().btl_chr_flg[static_cast<size_t>(actor)] |= 0x4;
    gl.bs().btl_chr_skill[static_cast<size_t>(actor)] = static_cast<int16_t>(skill);
    gl.bs().btl_chr_skill_tag[static_cast<size_t>(actor)] = static_cast<int8_t>(target);
    gl.bs().btl_pha = bpha::kTurn;
  }
};

// Each template's end gives back the count its request was charged to, so
// the sweep frees the slot in the first frame after the object has ended,
// whether the request stayed in the first count or moved to the second,
// and neither count is left above or below 0.
TEST_F(BattleCastingTest, EveryEffectEndsOutOfTheCountItWasChargedTo) {
  build({1});
  struct Case {
    int no;
    bool second;
  };
  for (const Case c : {Case{12, true}, Case{8, false}, Case{14, true}, Case{14, false}}) {
    SCOPED_TRACE(c.no);
    const int e = c.second ? b.effect_request2(gl, c.no, 0, 0, 0, 1, 0, 1.f, {}, {})
                           : b.effect_request(gl, c.no, 0, 0, 0, 1, 0, 1.f, {}, {});
    ASSERT_EQ(e, 0);
    b.draw_req_effect(gl);
    ASSERT_EQ(r().efe_obj_list().size(), 1u);
    int frames = 0;
    while (!r().efe_obj_list().empty() && frames < 200) {
      r().efe_obj_frame(kDt);
      b.efe_control(gl);
      if (!r().efe_obj_list().empty()) {
        EXPECT_EQ(efe_no()[0], c.no) << "kept while the object runs";
      }
      ++frames;
    }
    ASSERT_LT(frames, 200) << "the object ended";
    EXPECT_EQ(efe_no()[0], -1) << "freed in the frame the object ended";
    EXPECT_EQ(r().req_efe_idx, 0);
    EXPECT_EQ(r().req_efe_idx2, 0);
  }
  EXPECT_NE(mhtools::battle_effect_json(12).find("star3"), std::string::npos);
  EXPECT_NE(mhtools::battle_effect_json(8).find("star2"), std::string::npos);
}

// The waiting glow of a chosen skill: named by the character (a monster by
// its index + 10), kept by its owner, counted nowhere, looping until the
// battle takes it away; the limit aura likewise; a fallen member loses its
// glow, status and limit effects.
TEST_F(BattleCastingTest, TheWaitingGlowStaysUntilItIsTakenAway) {
  build({1});
  const int c = gl.scr_hensu[hensu::kPartyOrder + 1];
  b.skill_wait_efe_start(gl, 1);
  plat::SceneObject* glow = gl.bs().btl_efe_obj_id[static_cast<size_t>(c)];
  ASSERT_NE(glow, nullptr);
  EXPECT_EQ(glow->name, "efe_wait" + std::to_string(c));
  const int m_idx = gl.bs().btl_ply_max;
  b.skill_wait_efe_start(gl, m_idx);
  ASSERT_NE(gl.bs().btl_efe_obj_id_emy[0], nullptr);
  EXPECT_EQ(gl.bs().btl_efe_obj_id_emy[0]->name, "efe_wait" + std::to_string(m_idx + 10));
  for (int f = 0; f < 300; ++f) {
    r().efe_obj_frame(kDt);
    b.efe_control(gl);
  }
  EXPECT_EQ(r().efe_obj_list().size(), 2u) << "both still glow";
  EXPECT_EQ(r().req_efe_idx, 0);
  EXPECT_EQ(r().req_efe_idx2, 0);
  EXPECT_TRUE(requested().empty()) << "no buffer slot";

  b.skill_wait_efe_start(gl, 1);  // chosen again: one glow, not two
  EXPECT_EQ(r().efe_obj_list().size(), 2u);
  // The limit aura of a member's element, kept the same way.
  gl.bs().btl_ply_zoku[1] = 1;
  b.btl_limit_efe_start(gl, 1);
  ASSERT_NE(gl.bs().limit_efe_obj_id[1], nullptr);
  EXPECT_EQ(gl.bs().limit_efe_obj_id[1]->name, "limit" + std::to_string(c));
  EXPECT_EQ(r().efe_obj_list().size(), 3u);
  gl.bs().btl_efe_obj_id_ijou[1] = gl.bs().btl_efe_obj_id[static_cast<size_t>(c)];
  b.btl_chr_efe_obj_release(gl, 1);
  EXPECT_EQ(gl.bs().btl_efe_obj_id[static_cast<size_t>(c)], nullptr);
  EXPECT_EQ(gl.bs().btl_efe_obj_id_ijou[1], nullptr);
  EXPECT_EQ(gl.bs().limit_efe_obj_id[1], nullptr);
  b.skill_wait_efe_release(gl, m_idx);
  EXPECT_EQ(gl.bs().btl_efe_obj_id_emy[0], nullptr);
  EXPECT_TRUE(r().efe_obj_list().empty());
  EXPECT_EQ(h.g().gsys.res_unload_req_flg, 1);
}

// At launch a member loses its glow (unless the skill goes off without
// preparation) and, in manual battle with the effects on, gets the casting
// effect: 6 for magic, 9 for an art; the background dims for it.
TEST_F(BattleCastingTest, LaunchTakesTheGlowAndCasts) {
  struct Case {
    int skill, prep, effects;
    bool glow_left;
    std::vector<int> cast;
  };
  const std::vector<Case> cases{
      {3, 0, 1, false, {6}}, {100, 0, 1, false, {9}}, {3, 0, 0, false, {}}, {3, 10, 1, true, {6}}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.skill * 100 + k.prep * 10 + k.effects);
    build({1});
    h.g().render.efe_all_reset();
    gl.sys_save[sys::kBattleEffects] = static_cast<int8_t>(k.effects);
    own_row(k.skill, k.prep, 0);
    const int c = gl.scr_hensu[hensu::kPartyOrder];
    b.skill_wait_efe_start(gl, 0);
    store(0, k.skill, gl.bs().btl_ply_max);
    gl.bs().skl_effect_on = false;
    b.btl_skill_launch(gl);
    EXPECT_EQ(gl.bs().btl_efe_obj_id[static_cast<size_t>(c)] != nullptr, k.glow_left);
    std::vector<int> cast;
    for (int i = 0; i < BattleEffects::kSlots; ++i)
      if (efe_no()[static_cast<size_t>(i)] != -1 && gl.efe_buff_data_mode[static_cast<size_t>(i)] == 1)
        cast.push_back(efe_no()[static_cast<size_t>(i)]);
    EXPECT_EQ(cast, k.cast) << "at the actor";
    EXPECT_EQ(gl.bs().skl_effect_on, !k.cast.empty());
    b.skill_wait_efe_release(gl, 0);
  }
}

// The skill's own effect on each listed target once; a negative number is
// shown on the first target only; nothing with the effects off.
TEST_F(BattleCastingTest, TheSkillsEffectLandsOnItsTargets) {
  struct Case {
    int ref, effects;
    std::vector<int> want;
  };
  for (const Case& k : {Case{40, 1, {40, 40, 40}}, Case{-40, 1, {40}}, Case{0, 1, {}}, Case{40, 0, {}}}) {
    SCOPED_TRACE(k.ref * 10 + k.effects);
    build({1, 2, 6});
    h.g().render.efe_all_reset();
    gl.sys_save[sys::kBattleEffects] = static_cast<int8_t>(k.effects);
    own_row(3, 0, k.ref);
    gl.bs().btl_act_que_tbl[0] = 0;
    const int p = gl.bs().btl_ply_max;
    gl.bs().tag_set_idx_max = 4;
    gl.bs().btl_tag_set_tbl[0] = static_cast<int16_t>(p);
    gl.bs().btl_tag_set_tbl[1] = static_cast<int16_t>(p + 1);
    gl.bs().btl_tag_set_tbl[2] = static_cast<int16_t>(p + 1);  // listed twice, shown once
    gl.bs().btl_tag_set_tbl[3] = static_cast<int16_t>(p + 2);
    gl.bs().battle_efe_idx = -1;
    b.skill_effect_req(gl, 0, 3);
    EXPECT_EQ(requested(), k.want);
    EXPECT_EQ(gl.bs().battle_efe_idx, static_cast<int>(k.want.size()) - 1) << "the rules wait on the last";
  }
}

// A summoned kind stands at its place with the scale of its size; a copy
// takes its summoner's scale and walks from it to its place in 8 frames.
TEST_F(BattleCastingTest, ASummonComesOnStage) {
  build({1, 2});
  const int a = gl.bs().btl_ply_max, slot = gl.bs().btl_ply_max + 2;
  gl.bs().btl_chr_area[static_cast<size_t>(slot)] = 9;
  gl.bs().btl_chr_alpha[static_cast<size_t>(slot)] = 0;
  b.summon_show(gl, a, slot, false, 100);
  const auto& sc = gl.bs().btl_chr_scale[static_cast<size_t>(slot)];
  EXPECT_FLOAT_EQ(sc[0], 1.5f - 0.15f);
  EXPECT_FLOAT_EQ(sc[2], 1.f);
  EXPECT_EQ(gl.bs().btl_chr_alpha[static_cast<size_t>(slot)], 100);
  for (const auto& q : gl.bs().btl_chr_trans_req) EXPECT_NE(q[0], slot) << "a summoned kind does not walk";

  gl.bs().btl_chr_scale[static_cast<size_t>(a)] = {2.f, 2.f, 1.f};
  b.summon_show(gl, a, slot, true, 100);
  EXPECT_FLOAT_EQ(gl.bs().btl_chr_scale[static_cast<size_t>(slot)][0], 2.f);
  bool walks = false;
  for (const auto& q : gl.bs().btl_chr_trans_req) walks = walks || (q[0] == slot && q[1] == 8);
  EXPECT_TRUE(walks);
}

// A skill that hits several times resolves its hits at launch: each hit
// asks for the skill's per-hit effect on the monster it lands on, and a
// critical first hit asks for the flash.
TEST_F(BattleCastingTest, EachHitOfAMultiHitSkillShowsItsEffectAndACriticalFlashes) {
  constexpr int kSkill = 9, kHitEffect = 68;  // all monsters, several hits
  build({1});
  gl.sys_save[sys::kBattleEffects] = 1;
  gl.bs().btl_auto_flg = false;
  bool flashed = false;
  for (int attempt = 0; attempt < 400 && !flashed; ++attempt) {
    h.g().render.efe_all_reset();
    gl.bs().ran_critical_flash_wait = 0;
    gl.bs().btl_chr_hp[static_cast<size_t>(gl.bs().btl_ply_max)] = gl.bs().btl_chr_hp_max[static_cast<size_t>(gl.bs().btl_ply_max)];
    gl.btl_energy_write = 9999;
    gl.bs().btl_moji_flg = 0;
    gl.bs().btlaniTime = 0;
    store(0, kSkill, gl.bs().btl_ply_max);
    // The announcement's wait, then the launch.
    for (int call = 0; call < 40 && gl.bs().btl_pha == bpha::kTurn; ++call) b.btl_skill_launch(gl);
    ASSERT_EQ(gl.bs().btl_pha, bpha::kAction);
    const auto got = requested();
    const int shown = static_cast<int>(std::count(got.begin(), got.end(), kHitEffect));
    const int hits = b.skl_atk_num_get(gl, kSkill, gl.bs().btl_chr_hp_write[0], gl.bs().btl_keep_sp, 0, 0);
    if (attempt == 0) {
      ASSERT_GE(hits, 2);
      EXPECT_EQ(shown, hits) << "one per hit";
    }
    flashed = gl.bs().ran_critical_flash_wait != 0;
  }
  EXPECT_TRUE(flashed) << "a critical first hit asks for the flash";
}

}  // namespace

