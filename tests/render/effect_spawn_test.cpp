// Effects from template files: spawning, the tracks running key by key, the
// delayed sound, the end by the lifetime track and the running counts.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "battle/battle_state.h"
#include "platform/particles.h"
#include "render/asset_fixture.h"
#include "render/effect_host.h"
#include "render/render.h"
#include "tools/effect_gen.h"

namespace {

// One frame at 30 per second. The half-second keys below therefore last 15 frames.
constexpr float kDt = 1.f / 30.f;

// A burst that ends by itself, its sound half a second after the start, a
// camera flight and its return, a move of the acting combatant and a part
// flying from the origin to the target.
const char* kFixture = R"({"format": "mh-effect", "version": 1, "root": {
  "name": "ef900", "position": [1, 0, 0],
  "particles": {"duration": 1.0, "looping": false, "start_lifetime": 0.2, "rate_over_time": 0,
                "bursts": [{"time": 0, "count": 3}]},
  "tracks": [
    {"kind": "star2"},
    {"kind": "SeWait", "params": {"wait": [0.5]}},
    {"kind": "cam_set", "params": {"c_dat": [
      {"PosMode": "abs", "camPosX": 1, "camPosY": 2, "camPosZ": 3, "LookMode": "off", "camFov": 30,
       "moveTime": 0.5, "wait": 0},
      {"PosMode": "end", "LookMode": "end", "camFov": 20, "moveTime": 0, "wait": 0.6}]}},
    {"kind": "chr_mov", "params": {"mv_dat": [{"mode": 0, "x": 0, "y": 1, "z": 0, "time": 0.5, "wait": 0}]}}
  ],
  "children": [
    {"name": "orb", "tracks": [{"kind": "Move", "params": {"trigger": [0, 0, 0], "target": [0, 0, 0],
                                                             "moveTime": 0.5}}]},
    {"name": "se", "sound": {"clip": "efe/se_0", "volume": 1}}
  ]}})";

// A looping burst that never ends by itself.
const char* kLooping = R"({"root": {"name": "ef901",
  "particles": {"duration": 1.0, "looping": true, "rate_over_time": 5},
  "tracks": [{"kind": "star2"}, {"kind": "chr_mov", "params": {"mv_dat": [{"x": 1}]}},
             {"kind": "tag_mov", "params": {"mv_dat": [{"x": 1}]}}],
  "children": [{"name": "se", "sound": {"clip": "efe/se_0"}}]}})";

// Actor keys of every shift mode.
const char* kShifts = R"({"root": {"name": "ef902", "tracks": [{"kind": "chr_mov", "params": {"mv_dat": [
  {"mode": 0}, {"mode": 1}, {"mode": 2}, {"mode": 3}, {"mode": 7}]}}]}})";

// Writes the three templates and a sound into a temporary folder, then starts a game that reads
// from it. The folder is declared before the game, so it is destroyed after it and the files
// outlast their reader. The resource root is set before start().
struct EffectGame {
  AssetFolder assets;
  TestGame t;
  EffectGame() {
    std::filesystem::create_directories(assets.path() + "efe");
    EXPECT_TRUE(mhtools::write_effect_template(assets.path(), "efe/ef900", kFixture));
    EXPECT_TRUE(mhtools::write_effect_template(assets.path(), "efe/ef901", kLooping));
    EXPECT_TRUE(mhtools::write_effect_template(assets.path(), "efe/ef902", kShifts));
    assets.bytes(mhtools::effect_sound_name(0) + ".wav", mhtools::effect_sound_wav(0));
    t.platform.resources().set_root(assets.path());
    t.start();
  }
  Render& r() { return t.g().render; }
  // Advances the effects alone, not a whole game frame, so the test decides exactly how far their
  // clocks have run.
  void frames(int n) {
    for (int i = 0; i < n; ++i) r().efe_obj_frame(kDt);
  }
  plat::SceneObject* find(const char* name) { return t.platform.scene().find(name); }
};

TEST(EffectSpawn, AnEffectRunsItsTracksKeyByKeyAndEndsItself) {
  EffectGame e;
  Render& r = e.r();
  plat::Scene& scene = e.t.platform.scene();
  plat::SceneObject* actor = scene.create("actor");
  plat::SceneObject* cam = scene.create("battle camera");
  cam->camera = std::make_unique<plat::Camera>();
  r.gcam_kp = cam;
  r.def_cam_pos = glm::vec3(0, 0, 10);
  r._cam = glm::vec3(5, 5, 5);  // moved since: a key from wait 0 still starts at the default
  r.field_of_view = 25;
  r.now_act_ply_obj = actor;
  r.now_act_ply_pos = glm::vec3(0, 0, 0);
  r.req_efe_delay = 0;
  r.req_efe_idx = 1;  // the request counted it
  // Cleared here so that the 1 checked at the end can only come from this run.
  e.t.g().gsys.res_unload_req_flg = 0;

  const glm::vec3 origin(-1, 0, 0), target(2, 0, 0);
  // The vectors are the origin and the target, and 0.8 is the volume. The orb's path, zero at both
  // ends in the template, becomes -1 to 2. The actor's key (0, 1, 0) is moved by the target to (2,
  // 1, 0).
  r.make_particle2("efe/ef900", 0, 0, 0, 1, 1, 1, 0, 1, origin, target, 0.8f, "", 0, true);
  plat::SceneObject* root = e.find("ef900");
  ASSERT_NE(root, nullptr);
  EXPECT_EQ(root->transform.position, glm::vec3(1, 0, 5)) << "pushed 5 towards the camera";
  plat::SceneObject* orb = e.find("orb");
  plat::SceneObject* se = e.find("se");
  ASSERT_TRUE(orb && se && se->sound);

  e.frames(1);
  // The camera's keys trail the frame count by one: after the first frame their clock stands at 0
  // and the camera is exactly at its default. The orb has already made its first step, 3 units /
  // 15 = 0.2, to -0.8.
  EXPECT_EQ(r._cam, glm::vec3(0, 0, 10));
  EXPECT_NEAR(orb->transform.position.x, -1 + 3 * (kDt / 0.5f), 1e-4f);
  e.frames(7);  // the clock stands at 7 frames
  // 7 of 15 frames is about 0.467. The camera's z has gone from 10 towards 3 and is near 6.73, and
  // the actor's x is near 0.93.
  const float f = 7 * kDt / 0.5f;
  EXPECT_NEAR(r._cam.x, f * 1, 1e-4f);
  EXPECT_NEAR(r._cam.z, 10 + f * (3 - 10), 1e-4f);
  EXPECT_NEAR(actor->world_position().x, f * 2, 1e-4f);
  EXPECT_NEAR(actor->world_position().y, f * 1, 1e-4f);
  EXPECT_EQ(se->sound->starts(), 0);

  // That makes 17 frames, with the key clock at 16 / 30 = 0.533 seconds. The exact comparisons
  // need a finished key to set its end value rather than stop at the last interpolated one.
  e.frames(9);  // past half a second: the first keys have ended where they aimed
  EXPECT_EQ(r._cam, glm::vec3(1, 2, 3));
  EXPECT_FLOAT_EQ(r.field_of_view, 30);
  EXPECT_EQ(cam->world_position(), glm::vec3(1, 2, 3));
  EXPECT_EQ(actor->world_position(), glm::vec3(2, 1, 0));
  EXPECT_EQ(orb->transform.position, target);
  EXPECT_EQ(se->sound->starts(), 1);
  // The clip's volume of 1 in the template times the 0.8 of the request.
  EXPECT_FLOAT_EQ(se->sound->last_volume(), 0.8f);
  EXPECT_EQ(r.req_efe_idx, 1);

  // The key clock is now at 19 / 30 = 0.633 seconds, past the second key's wait of 0.6. Its move
  // time is 0, so camera and field of view jump back to their defaults in one frame.
  e.frames(3);  // the return key
  EXPECT_EQ(r._cam, glm::vec3(0, 0, 10));
  EXPECT_FLOAT_EQ(r.field_of_view, 25);

  // Sixty frames are 2 seconds, beyond the 1 second of the system and the 0.2 of its last
  // particles. Removal, the running count and the unload request are checked together, since the
  // end of the last effect has to bring about all three.
  e.frames(40);  // the burst has died out
  EXPECT_FALSE(scene.contains(root));
  EXPECT_TRUE(r.efe_obj_list().empty());
  EXPECT_EQ(r.req_efe_idx, 0);
  EXPECT_EQ(e.t.g().gsys.res_unload_req_flg, 1);
}

TEST(EffectSpawn, TheSpawnDelayHoldsParticlesSoundAndKeys) {
  EffectGame e;
  Render& r = e.r();
  plat::SceneObject* actor = e.t.platform.scene().create("actor");
  r.now_act_ply_obj = actor;
  r.now_act_ply_pos = glm::vec3(0, 0, 0);
  r.req_efe_delay = 0.5f;
  r.req_efe_idx = 1;
  r.make_particle2("efe/ef900", 0, 0, 0, 1, 1, 1, 0, 1, {}, glm::vec3(2, 0, 0), 1, "", 0, true);
  plat::SceneObject* root = e.find("ef900");
  plat::SceneObject* se = e.find("se");
  ASSERT_TRUE(root && root->particles && se && se->sound);
  // 12 frames are 0.4 seconds, still inside the delay of 0.5. The sound has its own wait of 0.5 on
  // top, so 1.0 - 0.4 = 0.6 seconds are left.
  e.frames(12);
  EXPECT_TRUE(root->particles->is_paused());
  EXPECT_EQ(root->particles->time(), 0);
  EXPECT_EQ(actor->world_position(), glm::vec3(0, 0, 0)) << "the key waits for the delay";
  EXPECT_NEAR(se->sound->delay_left(), 1.0f - 12 * kDt, 1e-4f) << "delay + its own wait";
  // With 18 frames, 0.6 seconds, the delay is over: the particles run and the actor has begun its
  // key.
  e.frames(6);
  EXPECT_TRUE(root->particles->is_playing());
  EXPECT_GT(actor->world_position().y, 0);
}

TEST(EffectSpawn, PlacementNamesAndThePushTowardsTheCamera) {
  EffectGame e;
  Render& r = e.r();
  struct Case {
    float z;
    const char* par_name;
    const char* found;
    float want_z;
  };
  // The push adds 5 to z but stops at 30, so 28 becomes 30 and -15 becomes -10. The name "2D"
  // switches the push off and leaves the object its template name, while "efe_wait0" replaces that
  // name.
  for (const Case& c : {Case{28, "", "ef900", 30}, Case{-15, "efe_wait0", "efe_wait0", -10},
                        Case{-15, "2D", "ef900", -15}}) {
    r.make_particle2("efe/ef900", 0, 0, c.z, 2, 2, 2, 180, -1, {}, {}, 1, c.par_name, 0, true);
    plat::SceneObject* o = e.find(c.found);
    ASSERT_NE(o, nullptr) << c.par_name;
    EXPECT_FLOAT_EQ(o->transform.position.z, c.want_z) << c.par_name;
    // The template's x of 1 changes sign but not size: the scale of 2 applies to the object and
    // not to its offset.
    EXPECT_NEAR(o->transform.position.x, -1, 1e-5f) << "mirrored, then moved";
    EXPECT_EQ(o->transform.scale, glm::vec3(2, 2, 2));
    EXPECT_EQ(o->layer, r.cam_layer);
    // Two cases use the name ef900, so the object must be gone before the next lookup by name.
    r.efe_obj_destroy(o);
  }
}

TEST(EffectSpawn, ActorKeysShiftByTargetOriginOrMonsterArea) {
  EffectGame e;
  Render& r = e.r();
  const glm::vec3 tag(1, 0, 0), tag2(0, 2, 0);
  struct Case {
    int mode, area;
    glm::vec3 m1, m2;
  };
  // Area 7 is the third cell of the first monster row: mode 1 takes row 2,
  // mode 2 the row of the row's first cell (0).
  for (const Case& c : {Case{1, 7, {-4, -1.3f, 9}, {-4.4f, 0.2f, -9}}, Case{1, 3, {}, {}}, Case{0, 7, {}, {}}}) {
    // The area is set before the request because the keys are shifted while the effect is being
    // made. The checks below read them without running a frame.
    e.t.gl().bs().btl_chr_area[0] = static_cast<int16_t>(c.area);
    // Two modes are at work here. Each key in the template has its own, which selects the kind of
    // shift, and c.mode belongs to the request and decides what the monster-area shifts of keys 1
    // and 2 come to. With area 3, or with request mode 0, both stay at zero.
    r.make_particle2("efe/ef902", 0, 0, 0, 1, 1, 1, 0, 1, tag, tag2, 1, "", c.mode, true);
    plat::SceneObject* root = e.find("ef902");
    ASSERT_NE(root, nullptr);
    auto tracks = r.efe_tracks_of(root);
    ASSERT_EQ(tracks.size(), 1u);
    // The cast relies on ef902 having chr_mov as its one track, which the size check above
    // guarantees in part; adding a track to that template means choosing the index anew.
    const auto& k = static_cast<efe::chr_mov*>(tracks[0])->mv_dat;
    auto at = [&](size_t i) { return glm::vec3(k[i].x, k[i].y, k[i].z); };
    // Key mode 0 adds the second vector of the request and key mode 3 the first. Mode 7 is shifted
    // by neither and keeps the template's zeros.
    EXPECT_EQ(at(0), tag2);
    EXPECT_EQ(at(1), c.m1) << c.mode << " " << c.area;
    EXPECT_EQ(at(2), c.m2) << c.mode << " " << c.area;
    EXPECT_EQ(at(3), tag);
    EXPECT_EQ(at(4), glm::vec3(0, 0, 0));
    r.efe_obj_destroy(root);
  }
}

TEST(EffectSpawn, AMissingTemplateGivesItsCountBack) {
  EffectGame e;
  Render& r = e.r();
  // Both counts start at 2, so each call shows which one it lowers, and that it lowers it by
  // exactly one. The request was counted before the template was looked for; a failed load that
  // kept its count would leave an effect that never ends.
  r.req_efe_idx = 2;
  r.req_efe_idx2 = 2;
  r.make_particle2("efe/ef999", 0, 0, 0, 1, 1, 1, 0, 1, {}, {}, 1, "", 0, true);
  EXPECT_EQ(r.req_efe_idx, 1);
  r.req_efe_cnt_mode = 1;
  r.make_particle2("efe/ef999", 0, 0, 0, 1, 1, 1, 0, 1, {}, {}, 1, "", 0, true);
  EXPECT_EQ(r.req_efe_idx2, 1);
  r.req_efe_cnt_mode = -1;  // an uncounted effect leaves both alone
  r.make_particle2("efe/ef999", 0, 0, 0, 1, 1, 1, 0, 1, {}, {}, 1, "", 0, true);
  EXPECT_EQ(r.req_efe_idx, 1);
  EXPECT_EQ(r.req_efe_idx2, 1);
  EXPECT_TRUE(r.efe_obj_list().empty());
}

TEST(EffectSpawn, AnEffectThatMayNotMoveIsSilentAndLeavesTheActorAlone) {
  EffectGame e;
  Render& r = e.r();
  plat::Scene& scene = e.t.platform.scene();
  plat::SceneObject* actor = scene.create("actor");
  plat::SceneObject* tag = scene.create("target");
  r.now_act_ply_obj = actor;
  r.now_tag_obj = tag;
  r.now_tag_pos = glm::vec3(0, 0, 0);
  r.req_efe_idx = 1;
  // The final false forbids movement. It takes away the acting combatant's track and sets the
  // sound's volume to 0, while the sound object itself is still made. The keys have no time, so
  // the target is at its end after a few frames.
  r.make_particle2("efe/ef901", 0, 0, 0, 1, 1, 1, 0, 1, {}, {}, 1, "", 0, false);
  e.frames(3);
  EXPECT_EQ(actor->world_position(), glm::vec3(0, 0, 0));
  EXPECT_EQ(tag->world_position(), glm::vec3(1, 0, 0)) << "the target's tracks stay on";
  plat::SceneObject* se = e.find("se");
  ASSERT_TRUE(se && se->sound);
  EXPECT_FLOAT_EQ(se->sound->volume, 0);

  // A looping system ends the effect once its clock has stood still for 75
  // frames.
  plat::SceneObject* root = e.find("ef901");
  ASSERT_TRUE(root && root->particles);
  // Pausing stops the particle clock, which a looping system would otherwise keep running. The
  // frames played before do not count towards the limit: after 74 still frames the effect is
  // there, and the 75th removes it.
  root->particles->pause();
  e.frames(74);
  EXPECT_TRUE(scene.contains(root));
  e.frames(1);
  EXPECT_FALSE(scene.contains(root));
  EXPECT_EQ(r.req_efe_idx, 0);
}

// An ended effect waits among the spares, out of the scene; the next
// request of its template gets the same objects back, as new: its tracks
// start from the template's values again (the spawn offsets the first
// use added to the orb's path are not added twice), its sound plays again.
TEST(EffectSpawn, AnEndedEffectComesBackFromTheSparesAsNew) {
  EffectGame e;
  Render& r = e.r();
  plat::Scene& scene = e.t.platform.scene();
  r.req_efe_delay = 0;
  const glm::vec3 origin(-1, 0, 0), target(2, 0, 0);
  plat::SceneObject* first = nullptr;
  // Both rounds run the same checks, so anything left over from the first shows up in the second.
  // The orb would start from -2 if the origin were added twice, and the sound would count two
  // starts if its counter were kept.
  for (int use = 0; use < 2; ++use) {
    r.req_efe_idx = 1;
    // Read before the request, since taking a spare lowers the count by one.
    const size_t spares = r.efe_spare_count();
    r.make_particle2("efe/ef900", 0, 0, 0, 1, 1, 1, 0, 1, origin, target, 0.8f, "", 0, true);
    plat::SceneObject* root = e.find("ef900");
    ASSERT_NE(root, nullptr);
    if (use == 0) {
      first = root;
    } else {
      // Comparing with the pointer of the first round is valid because an ended effect is kept
      // among the spares and not freed.
      EXPECT_EQ(root, first) << "the spare's objects";
      EXPECT_EQ(r.efe_spare_count(), spares - 1);
    }
    EXPECT_EQ(root->transform.position, glm::vec3(1, 0, 5));
    plat::SceneObject* orb = e.find("orb");
    plat::SceneObject* se = e.find("se");
    ASSERT_TRUE(orb && se && se->sound);
    e.frames(1);
    EXPECT_NEAR(orb->transform.position.x, -1 + 3 * (kDt / 0.5f), 1e-4f) << "use " << use;
    e.frames(16);
    EXPECT_EQ(orb->transform.position, target) << "use " << use;
    EXPECT_EQ(se->sound->starts(), 1) << "use " << use;
    // 1 + 16 + 43 = 60 frames, the same 2 seconds after which this template has ended above.
    e.frames(43);
    EXPECT_FALSE(scene.contains(root)) << "use " << use;
    EXPECT_EQ(r.req_efe_idx, 0);
  }
  EXPECT_GE(r.efe_spare_count(), 1u);
}

TEST(EffectSpawn, TheDataSetsEffectsLoadAndEnd) {
  AssetFolder assets;
  ASSERT_GT(mhtools::write_effects(assets.path()), mhtools::kEffectCount);
  TestGame t;
  t.platform.resources().set_root(assets.path());
  t.start();
  Render& r = t.g().render;
  r.req_efe_idx = 2;
  r.make_particle2(mhtools::effect_name(8), 0, 0, 0, 1, 1, 1, 0, 1, {}, {}, 1, "", 0, true);
  r.make_particle2(mhtools::effect_name(30), 0, 0, 0, 1, 1, 1, 0, 1, {}, {}, 1, "", 0, true);
  ASSERT_EQ(r.efe_obj_list().size(), 2u);
  bool shook = false;
  // At most 90 frames, 3 seconds; an effect that does not end fails the check after the loop
  // instead of hanging the test.
  for (int i = 0; i < 90 && !r.efe_obj_list().empty(); ++i) {
    r.efe_obj_frame(kDt);
    // The shake has to be noted while the effects run, because the flag is off again once the loop
    // is done. The flash flag is different: it is still set after both effects have ended.
    shook = shook || r.cam_shake_flg;
  }
  EXPECT_TRUE(r.efe_obj_list().empty());
  EXPECT_EQ(r.req_efe_idx, 0);
  EXPECT_TRUE(shook) << "effect 30 carries a shake";
  EXPECT_FALSE(r.cam_shake_flg) << "its end takes the shake off";
  EXPECT_TRUE(r.cam_flush_flg[0]) << "effect 30 flashes";
}

}  // namespace
