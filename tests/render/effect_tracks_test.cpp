// Single tracks driven step by step: turning keys, clip keys, colour fades,
// flip-books and the sound schedule.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/anim.h"
#include "platform/particles.h"
#include "render/effect_host.h"
#include "render/effect_tracks.h"
#include "render/render.h"
#include "support/test_game.h"

namespace {

// Builds effect tracks by hand, steps them by a thirtieth of a second inside a started game and
// checks what they leave on their scene objects. Tests fill a track's fields, then call
// TrackGame::run, which does the opening operations once before stepping. The turning and clip
// tests also put their actor in Render's now_act_ply_obj before the first run.
constexpr float kDt = 1.f / 30.f;

struct TrackGame {
  TestGame t;
  TrackGame() { t.start(); }
  gameSystem& g() { return t.g(); }
  plat::SceneObject* obj(const char* name, plat::SceneObject* parent = nullptr) {
    return t.platform.scene().create(name, parent);
  }
  // Runs a track's created and first operations, then n steps.
  void run(efe::Track& k, int n) {
    // The flag keeps the opening operations to the first call, so a test can run a track in
    // stages. With n of 0 only those operations take place.
    if (!k.started) {
      k.created(g());
      k.first(g());
      k.started = true;
    }
    for (int i = 0; i < n; ++i) k.step(g(), kDt);
  }
};

// For a unit quaternion w is the cosine of half the angle: 150 degrees has w = cos 75, and
// doubling the acos gives 150. The absolute value makes q and -q read alike, and min keeps a w
// rounded above 1 from giving NaN.
float turned_deg(const plat::SceneObject* o) {
  return glm::degrees(2 * std::acos(std::min(1.f, std::fabs(o->world_rotation().w))));
}

TEST(EffectTracks, StepCountedTurnsEndEvenPast255Steps) {
  TrackGame s;
  plat::SceneObject* actor = s.obj("actor");
  s.g().render.now_act_ply_obj = actor;
  efe::chr_rot rot;
  rot.obj = actor;
  // Half a degree about y per step; the negative time counts steps, so 300 x 0.5 = 150 degrees in
  // all.
  rot.r_dat = {{0, 1, 0, 0.5f, -300, 0}};
  s.run(rot, 299);
  EXPECT_FALSE(rot.k.end_flg[0]);
  s.run(rot, 1);
  EXPECT_TRUE(rot.k.end_flg[0]) << "300 steps asked, 300 done";
  EXPECT_NEAR(turned_deg(actor), 150, 0.05f);
  s.run(rot, 5);
  EXPECT_NEAR(turned_deg(actor), 150, 0.05f) << "an ended key turns no more";

  // time 0 turns once; time -3 three times by the angle.
  struct Case {
    float time;
    float want;
  };
  for (const Case& c : {Case{0, 10}, Case{-3, 30}}) {
    plat::SceneObject* a = s.obj("a2");
    s.g().render.now_act_ply_obj = a;
    efe::chr_rot r2;
    r2.obj = a;
    r2.r_dat = {{0, 1, 0, 10, c.time, 0}};
    s.run(r2, 6);
    EXPECT_NEAR(turned_deg(a), c.want, 0.01f) << c.time;
    EXPECT_EQ(a->world_position(), glm::vec3(0, 0, 0)) << "the y axis turns it in place";
  }
}

TEST(EffectTracks, ATiltedAxisSwingsTheModelAboutItsBody) {
  TrackGame s;
  plat::SceneObject* actor = s.obj("actor");
  plat::SceneObject* body = s.obj("body", actor);
  body->transform.position = glm::vec3(1, 0, 0);
  s.g().render.now_act_ply_obj = actor;
  efe::chr_rot rot;
  rot.obj = actor;
  // The small z part keeps the axis from being exactly y. It is still square to x, so a half turn
  // about the body at x = 1 carries the actor's origin from 0 to 2.
  rot.r_dat = {{0, 1, 0.0001f, 180, 0, 0}};
  s.run(rot, 1);
  EXPECT_NEAR(actor->world_position().x, 2, 1e-3f) << "turned half about the body point";
}

TEST(EffectTracks, ClipKeysStopTheLastClipAndPlayTheirOwn) {
  TrackGame s;
  plat::SceneObject* actor = s.obj("actor");
  actor->animator = std::make_unique<plat::Animator>(std::vector<plat::SceneObject*>{}, std::vector<plat::Transform>{});
  for (const char* n : {"wait00", "atk00"}) {
    auto c = std::make_shared<plat::AnimationClip>();
    c->name = n;
    c->length = 1;
    c->wrap = plat::WrapMode::Loop;
    actor->animator->add_clip(c);
  }
  actor->animator->play("wait00");
  Render& r = s.g().render;
  r.now_act_ply_obj = actor;
  r.now_ply_motion_name = "wait00";
  r.del_motion_name.clear();
  efe::motion m;
  m.obj = actor;
  // The last number is the wait in seconds: the end key falls due at 0.1 s, three frames in, which
  // the four further steps pass.
  m.mo_dat = {{"atk00", 0, 1, 0}, {"end", 0, 1, 0.1f}};
  s.run(m, 1);
  EXPECT_TRUE(actor->animator->is_playing("atk00"));
  EXPECT_FALSE(actor->animator->is_playing("wait00"));
  EXPECT_EQ(r.del_motion_name, "atk00");
  s.run(m, 4);  // the "end" key's wait has come
  EXPECT_FALSE(actor->animator->is_playing("atk00"));
  EXPECT_TRUE(actor->animator->is_playing("wait00"));
  EXPECT_EQ(r.del_motion_name, "atk00") << "an end key names no clip of its own";
  EXPECT_TRUE(m.mo_dat[1].mo_name.empty()) << "used up";
}

TEST(EffectTracks, ColourFadesTakeTheTintBeforeTheMainColour) {
  TrackGame s;
  plat::SceneObject* o = s.obj("part");
  o->renderer = std::make_unique<plat::MeshRenderer>();
  auto only_main = std::make_shared<plat::Material>();
  only_main->color = plat::Color(1, 1, 1, 1);
  auto both = std::make_shared<plat::Material>();
  both->colors["_TintColor"] = plat::Color(0, 0, 0, 1);
  o->renderer->materials = {only_main, both};
  efe::col_set cs;
  cs.obj = o;
  cs.c_set = {{0, 0, 0, 255, 0.4f, 0}, {255, 0, 0, 255, 0, 0.5f}};
  s.run(cs, 10);  // the clock stands at 9 frames: 0.3 s into the first key
  // White to black over 0.4 s, 0.3 s in: 1 - 0.3 / 0.4 = 0.25.
  EXPECT_NEAR(only_main->color.r, 0.25f, 1e-4f);
  EXPECT_EQ(both->color, plat::Color(1, 1, 1, 1)) << "the tint is faded, not the main colour";
  EXPECT_EQ(both->get_color("_TintColor"), plat::Color(0, 0, 0, 1));
  // The first key has ended; the second, without a duration, has jumped to red.
  s.run(cs, 10);
  EXPECT_NEAR(both->get_color("_TintColor").r, 1, 1e-6f);
  EXPECT_NEAR(only_main->color.r, 1, 1e-6f);
  EXPECT_EQ(both->color, plat::Color(1, 1, 1, 1));
}

TEST(EffectTracks, FlipBookCellsRunLeftToRightTopToBottom) {
  TrackGame s;
  plat::SceneObject* o = s.obj("sheet");
  o->renderer = std::make_unique<plat::MeshRenderer>();
  o->renderer->materials.push_back(std::make_shared<plat::Material>());
  o->particles = std::make_unique<plat::ParticleSystem>();
  o->particles->play();
  efe::EFE_MeshAnime ma;
  ma.obj = o;
  ma.uvX = 4, ma.uvY = 2, ma.animeSpeed = 30;
  s.run(ma, 0);
  // The step adds kDt before it picks the cell: 0.18 x 30 = 5.4, so cell 5 of the 4 x 2 sheet,
  // column 1 of the lower row. Hence x = 1 / 4, and y = 0 because offsets count from the bottom.
  ma.timer = 0.18f - kDt;
  ma.step(s.g(), kDt);
  const plat::Material& m = *o->renderer->materials[0];
  EXPECT_NEAR(m.texture_offset.x, 0.25f, 1e-6f);
  EXPECT_NEAR(m.texture_offset.y, 0, 1e-6f);
  EXPECT_EQ(m.texture_scale, glm::vec2(0.25f, 0.5f));
  // Once: frozen on the last cell.
  ma.onceFlg = true;
  // Lands on 7.5, the last cell, 7. Five more steps would reach 12.5, which wrapped round eight
  // cells is cell 4 at x = 0, so 0.75 shows that the book stopped.
  ma.timer = 7.5f / 30 - kDt;
  ma.step(s.g(), kDt);
  for (int i = 0; i < 5; ++i) ma.step(s.g(), kDt);
  EXPECT_NEAR(m.texture_offset.x, 0.75f, 1e-6f);
  EXPECT_NEAR(m.texture_offset.y, 0, 1e-6f);
  // Scroll mode wraps to 0 once past 1.
  efe::EFE_MeshAnime sc;
  sc.obj = o;
  sc.offsetAnimeYFlg = true;
  // 12 x kDt is 0.4 a step, so 0.8 after two. The third would make 1.2 and gives exactly 0: the
  // excess is dropped.
  sc.offsetSpd = 12;
  s.run(sc, 2);
  EXPECT_NEAR(o->renderer->materials[0]->texture_offset.y, 0.8f, 1e-5f);
  s.run(sc, 1);
  EXPECT_EQ(o->renderer->materials[0]->texture_offset.y, 0);
}

TEST(EffectTracks, TheSoundScheduleAddsTheSpawnDelay) {
  TrackGame s;
  plat::SceneObject* root = s.obj("root");
  std::vector<plat::SceneObject*> src;
  for (const char* n : {"a", "b", "c"}) {
    src.push_back(s.obj(n, root));
    src.back()->sound = std::make_unique<plat::EffectSound>();
  }
  efe::SeWait se;
  se.obj = root;
  // Waits pair with the children in order. The third child has no entry and is left unscheduled.
  se.wait = {0, 0.5f};
  se.pro_wait = 0.3f;
  se.set_vol = 0.6f;
  s.run(se, 0);
  EXPECT_NEAR(src[0]->sound->delay_left(), 0.3f, 1e-6f);
  EXPECT_NEAR(src[1]->sound->delay_left(), 0.8f, 1e-6f);
  EXPECT_FALSE(src[2]->sound->pending());
  EXPECT_FLOAT_EQ(src[1]->sound->volume, 0.6f);
  EXPECT_EQ(se.pro_wait, 99) << "scheduled once";

  efe::SeWait fast;
  fast.obj = root;
  fast.wait = {0.5f};
  fast.pro_wait = 0.3f;
  // The play speed divides the spawn delay as well as the wait: (0.5 + 0.3) / 2 = 0.4, where
  // dividing the wait alone would give 0.55.
  fast.plyspd = 2;
  s.run(fast, 0);
  EXPECT_NEAR(src[0]->sound->delay_left(), 0.4f, 1e-6f);
}

}  // namespace
