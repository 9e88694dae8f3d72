// Particle systems, trails and effect sounds as Scene::update drives them.
#include "platform/particles.h"

#include <gtest/gtest.h>

#include "platform/headless/headless_audio.h"
#include "platform/scene.h"

namespace {

// Builds a system that has not been played. The start speed is zero so particles stay where they
// are born; settings not passed in keep their defaults.
plat::ParticleSystem system_with(float duration, bool looping, float rate, float lifetime) {
  plat::ParticleSystem ps;
  ps.settings.duration = duration;
  ps.settings.looping = looping;
  ps.settings.rate_over_time = rate;
  ps.settings.start_lifetime = lifetime;
  ps.settings.start_speed = 0;
  return ps;
}

TEST(ParticleSystem, OneShotEmitsEndsAndDiesOut) {
  plat::ParticleSystem ps = system_with(1.f, false, 10.f, 0.5f);
  ps.settings.bursts = {{0.f, 5}, {0.5f, 3}};
  EXPECT_FALSE(ps.is_alive());  // not played yet
  ps.play();
  const glm::mat4 id(1.f);
  ps.update(0.1f, id);
  EXPECT_EQ(ps.emitted(), 5u + 1u);  // the burst at 0 and 0.1 s of rate 10
  EXPECT_NEAR(ps.time(), 0.1f, 1e-5);
  // Nine more steps reach 1.0 s, the end of the cycle: 5 and 3 from the bursts plus 10 from the
  // rate make 18.
  for (int i = 0; i < 9; ++i) ps.update(0.1f, id);
  EXPECT_EQ(ps.emitted(), 5u + 3u + 10u);
  EXPECT_NEAR(ps.time(), 1.f, 1e-5);
  EXPECT_TRUE(ps.is_alive());  // particles still live
  // The last particles are born near 1.0 s and live 0.5 s. At 1.3 s some remain, and at 1.6 s none
  // do, which is when a finished system stops being alive.
  ps.update(0.3f, id);
  EXPECT_NEAR(ps.time(), 1.f, 1e-5);  // stays at the end of its cycle
  EXPECT_TRUE(ps.is_alive());
  ps.update(0.3f, id);
  EXPECT_EQ(ps.particle_count(), 0u);
  EXPECT_FALSE(ps.is_alive());
}

TEST(ParticleSystem, LoopingWrapsItsTimePauseFreezesSpeedScales) {
  plat::ParticleSystem ps = system_with(1.f, true, 4.f, 10.f);
  ps.play();
  const glm::mat4 id(1.f);
  // Five steps of 0.25 s make 1.25 s: the time wraps to 0.25, while the emitted count runs on
  // across cycles, 1.25 times 4 being 5.
  for (int i = 0; i < 5; ++i) ps.update(0.25f, id);
  EXPECT_NEAR(ps.time(), 0.25f, 1e-4);  // second cycle
  EXPECT_EQ(ps.emitted(), 5u);
  ps.pause();
  ps.update(1.f, id);
  EXPECT_NEAR(ps.time(), 0.25f, 1e-4);
  EXPECT_TRUE(ps.is_paused());
  EXPECT_TRUE(ps.is_alive());
  ps.play();  // resumes
  // At double speed a step of 0.25 s counts as 0.5 s, taking the time from 0.25 to 0.75.
  ps.playback_speed = 2.f;
  ps.update(0.25f, id);
  EXPECT_NEAR(ps.time(), 0.75f, 1e-4);
  // Particles here live 10 s, so the system is dead at once only because stop(true) also removes
  // them.
  ps.stop(true);
  EXPECT_EQ(ps.time(), 0.f);
  EXPECT_FALSE(ps.is_alive());
}

TEST(ParticleSystem, StartDelayHoldsTimeAtZeroAndStartValuesApply) {
  plat::ParticleSystem ps = system_with(1.f, false, 0.f, 1.f);
  ps.settings.start_delay = 0.5f;
  ps.settings.bursts = {{0.f, 2}};
  // Multiplies the start size, whose default is 1. Size and colour are set before play because
  // particles take them at birth.
  ps.scale_start_size(3.7f);
  EXPECT_FLOAT_EQ(ps.start_size(), 3.7f);
  ps.set_start_color(plat::Color(1, 0, 0, 1));
  ps.play();
  ps.update(0.4f, glm::mat4(1.f));
  EXPECT_EQ(ps.time(), 0.f);
  EXPECT_EQ(ps.particle_count(), 0u);
  // The first step used 0.4 s of the 0.5 s delay. This one spends 0.1 s on the rest and the other
  // 0.1 s in the cycle, so the burst at time 0 fires now.
  ps.update(0.2f, glm::mat4(1.f));
  EXPECT_NEAR(ps.time(), 0.1f, 1e-5);
  ASSERT_EQ(ps.particle_count(), 2u);
  EXPECT_FLOAT_EQ(ps.particles()[0].start_size, 3.7f);
  EXPECT_EQ(ps.particles()[0].start_color, plat::Color(1, 0, 0, 1));
}

TEST(ParticleSystem, PausedBeforeItsFirstFrameWaitsForPlay) {
  // A delayed effect pauses its systems as it is created: play_on_awake
  // must not start them, and play() later starts from the beginning.
  plat::Scene scene;
  plat::SceneObject* o = scene.create("fx");
  o->particles = std::make_unique<plat::ParticleSystem>(system_with(1.f, false, 0.f, 1.f));
  o->particles->settings.bursts = {{0.f, 4}};
  o->particles->pause();
  scene.update(0.5f);
  EXPECT_TRUE(o->particles->is_paused());
  EXPECT_EQ(o->particles->time(), 0.f);
  EXPECT_EQ(o->particles->particle_count(), 0u);
  o->particles->play();
  // The half second spent paused is not made up: the time starts from zero and the burst at 0
  // still fires.
  scene.update(0.1f);
  EXPECT_EQ(o->particles->particle_count(), 4u);
  EXPECT_NEAR(o->particles->time(), 0.1f, 1e-5);
}

TEST(ParticleSystem, SceneUpdatePlaysOnAwakeRunsTrailsAndDelayedSounds) {
  plat::Scene scene;
  plat::SceneObject* o = scene.create("fx");
  // play() is not called on this system, so only the scene's first update can start it.
  o->particles = std::make_unique<plat::ParticleSystem>(system_with(1.f, false, 10.f, 1.f));
  o->trail = std::make_unique<plat::TrailRenderer>();
  o->sound = std::make_unique<plat::EffectSound>();
  o->sound->volume = 0.4f;
  o->sound->play_delayed(0.3f);
  plat::HeadlessAudio audio([] { return 0.f; });
  const std::vector<int16_t> samples(8000, 0);
  // One second of silence, 8000 samples at 8000 Hz; only the recorded calls matter.
  o->sound->clip = audio.load_clip("se_test", plat::encode_wav(samples, 8000, 1));
  ASSERT_TRUE(o->sound->clip);
  audio.effects().set_volume(0.5f);
  scene.update(0.1f, &audio);
  EXPECT_TRUE(o->particles->is_playing());
  EXPECT_EQ(o->sound->starts(), 0);
  EXPECT_TRUE(o->sound->is_playing());  // pending counts
  o->transform.position = {1, 0, 0};
  scene.update(0.1f, &audio);
  o->transform.position = {2, 0, 0};
  // The third step of 0.1 s uses up the 0.3 s delay, so the sound starts in this update.
  scene.update(0.1f, &audio);
  EXPECT_EQ(o->sound->starts(), 1);
  EXPECT_FLOAT_EQ(o->sound->last_volume(), 0.4f);
  // On the effect source, with the source's own volume divided out.
  const auto shots = audio.calls_of("effects", "one_shot");
  ASSERT_EQ(shots.size(), 1u);
  EXPECT_EQ(shots[0].clip, "se_test");
  // The sound wants 0.4 and the source plays at 0.5, so the shot is sent at 0.4 / 0.5 = 0.8.
  EXPECT_NEAR(shots[0].value, 0.8f, 1e-5);
  // One point for each update, at x = 0, 1 and 2, with the newest in front.
  EXPECT_EQ(o->trail->points().size(), 3u);
  EXPECT_EQ(o->trail->points().front().position, glm::vec3(2, 0, 0));
  // An inactive object is left alone.
  o->active = false;
  const float t = o->particles->time();
  scene.update(0.1f, &audio);
  EXPECT_EQ(o->particles->time(), t);
}

TEST(EngineRandom, StaysInRangeAndRepeatsWithTheSeed) {
  // The generator is shared by the whole program, so the seed is set before each run instead of
  // relying on what ran earlier.
  plat::seed_random(42);
  std::vector<float> a;
  for (int i = 0; i < 100; ++i) {
    const float r = plat::random01();
    ASSERT_GE(r, 0.f);
    // The upper end is excluded, so a value scaled by a count and cut to an integer stays below
    // that count.
    ASSERT_LT(r, 1.f);
    a.push_back(r);
  }
  plat::seed_random(42);
  // Exact comparison is right here: the same seed has to give the same floats bit for bit.
  for (float v : a) EXPECT_EQ(plat::random01(), v);
}

}  // namespace
