// The clip player on an instance of the generated figure: cross-fades,
// queued plays after a hold, layers, unwrapped time, blends and stops.
#include "platform/anim.h"

#include <gtest/gtest.h>

#include "platform/model.h"
#include "tools/model_gen.h"

namespace {

class AnimPlayer : public ::testing::Test {
 protected:
  void SetUp() override {
    model_ = plat::Model::from_glb(mhtools::figure_glb(mhtools::body_spec()), "test/body");
    ASSERT_TRUE(model_);
    root_ = model_->instantiate(scene_);
    ASSERT_TRUE(root_->animator);
    anim_ = root_->animator.get();
    anim_->play_automatically = false;
  }
  plat::SceneObject* node(const char* n) { return anim_->nodes()[static_cast<size_t>(model_->find_node(n))]; }
  void run(float seconds, float dt = 1.f / 30.f) {
    for (float t = 0; t < seconds - 1e-6f; t += dt) anim_->update(dt);
  }
  std::shared_ptr<plat::Model> model_;
  plat::Scene scene_;
  plat::SceneObject* root_ = nullptr;
  plat::Animator* anim_ = nullptr;
};

TEST_F(AnimPlayer, CrossFadeMovesBothWeightsOverTheGivenSeconds) {
  ASSERT_TRUE(anim_->play("idle"));
  anim_->update(0);
  ASSERT_TRUE(anim_->cross_fade("attack", 0.5f));
  anim_->update(0.25f);
  EXPECT_NEAR(anim_->weight("attack"), 0.5f, 1e-4);
  EXPECT_NEAR(anim_->weight("idle"), 0.5f, 1e-4);
  EXPECT_TRUE(anim_->is_playing("idle"));
  anim_->update(0.25f);
  EXPECT_NEAR(anim_->weight("attack"), 1.f, 1e-4);
  EXPECT_FALSE(anim_->is_playing("idle"));  // faded out and stopped
  EXPECT_EQ(anim_->time("idle"), 0.f);
}

TEST_F(AnimPlayer, HalfwayThroughAFadeThePoseLiesBetweenTheClips) {
  // idle does not move the right arm: its half of the weight is the rest pose.
  anim_->play("idle");
  anim_->cross_fade("attack", 0.5f);
  anim_->update(0.25f);
  const float full = glm::angle(glm::angleAxis(glm::radians(100.f) * 0.25f / 0.3f, glm::vec3(1, 0, 0)));
  const float half = glm::angle(node("arm_r")->transform.rotation);
  EXPECT_GT(half, full * 0.35f);
  EXPECT_LT(half, full * 0.65f);
}

TEST_F(AnimPlayer, QueuedClipStartsWhenTheHoldClipReachesItsEnd) {
  ASSERT_TRUE(anim_->play("down"));  // hold, 0.5 s
  ASSERT_TRUE(anim_->play_queued("idle"));
  run(0.4f, 0.1f);
  EXPECT_TRUE(anim_->is_playing("down"));
  EXPECT_FALSE(anim_->is_playing("idle"));
  EXPECT_EQ(anim_->queued(), 1u);
  anim_->update(0.1f);  // 0.5 s: down has reached its length
  EXPECT_TRUE(anim_->is_playing("idle"));
  EXPECT_FALSE(anim_->is_playing("down"));  // same layer: stopped by the start
  EXPECT_EQ(anim_->time("idle"), 0.f);
  EXPECT_EQ(anim_->queued(), 0u);
}

TEST_F(AnimPlayer, HoldAndLoopCountTimePastTheEndOnceStopsAndRewinds) {
  anim_->play("down");
  anim_->set_layer("idle", 1);
  anim_->play("idle");
  anim_->set_layer("attack", 2);
  anim_->play("attack");
  run(2.5f, 0.1f);
  EXPECT_NEAR(anim_->time("down"), 2.5f, 1e-4);   // still "playing", held
  EXPECT_TRUE(anim_->is_playing("down"));
  EXPECT_NEAR(anim_->time("idle"), 2.5f, 1e-4);   // unwrapped
  EXPECT_FALSE(anim_->is_playing("attack"));      // once: stopped at 0.6 s
  EXPECT_EQ(anim_->time("attack"), 0.f);
  // The held pose is the last frame: the root lies tipped over by 90 degrees.
  const glm::quat r = node("root")->transform.rotation;
  EXPECT_NEAR(std::fabs(glm::angle(r)), glm::radians(90.f), 1e-3);
  EXPECT_NEAR(model_->clip("idle")->wrapped_time(2.5f, plat::WrapMode::Loop), 0.5f, 1e-5);
  EXPECT_NEAR(model_->clip("idle")->wrapped_time(1.5f, plat::WrapMode::PingPong), 0.5f, 1e-5);
}

TEST_F(AnimPlayer, HigherLayerOverridesTheJointsItAnimates) {
  // down (layer 0) turns the root; attack (layer 1) turns the right arm and
  // nothing else, so the root keeps down's pose while the arm is attack's.
  anim_->set_layer("attack", 1);
  anim_->play("down");
  anim_->play("attack");
  EXPECT_TRUE(anim_->is_playing("down"));  // other layer: not stopped
  anim_->update(0.3f);                     // attack at its peak, down at 0.3 s
  const float arm = glm::angle(node("arm_r")->transform.rotation);
  EXPECT_NEAR(arm, glm::radians(100.f), 1e-3);
  EXPECT_GT(glm::angle(node("root")->transform.rotation), 0.1f);

  // A playing layer-1 clip that animates the root hides layer 0's root.
  anim_->stop();
  anim_->set_layer("down", 1);
  anim_->set_layer("attack", 0);
  anim_->play("attack");
  anim_->play("down");
  anim_->update(0.5f);
  EXPECT_NEAR(glm::angle(node("root")->transform.rotation), glm::radians(90.f), 1e-3);
}

TEST_F(AnimPlayer, PlayKeepsTimeBlendRewindAndStop) {
  anim_->play("idle");
  anim_->update(0.3f);
  anim_->play("idle");  // already playing: not rewound
  EXPECT_NEAR(anim_->time("idle"), 0.3f, 1e-5);
  anim_->rewind("idle");
  EXPECT_EQ(anim_->time("idle"), 0.f);
  EXPECT_TRUE(anim_->is_playing("idle"));

  anim_->set_layer("attack", 1);
  ASSERT_TRUE(anim_->blend("attack", 1.f, 0.4f));
  anim_->update(0.2f);
  EXPECT_NEAR(anim_->weight("attack"), 0.5f, 1e-4);
  EXPECT_TRUE(anim_->is_playing("idle"));  // a blend stops nothing
  anim_->set_speed("idle", 2.f);
  anim_->update(0.1f);
  EXPECT_NEAR(anim_->time("idle"), 0.4f, 1e-4);

  anim_->stop("idle");
  EXPECT_FALSE(anim_->is_playing("idle"));
  EXPECT_EQ(anim_->weight("idle"), 0.f);
  EXPECT_FALSE(anim_->play("no such clip"));
  EXPECT_FALSE(anim_->cross_fade("no such clip", 0.2f));
  EXPECT_FALSE(anim_->play_queued("no such clip"));
  EXPECT_EQ(anim_->time("no such clip"), 0.f);
  anim_->stop();
  EXPECT_FALSE(anim_->is_playing());
}

TEST_F(AnimPlayer, DefaultClipPlaysAutomaticallyUnlessSwitchedOffOrTouched) {
  plat::SceneObject* other = model_->instantiate(scene_);
  other->animator->update(0.1f);
  EXPECT_TRUE(other->animator->is_playing("idle"));
  anim_->update(0.1f);  // switched off in SetUp
  EXPECT_FALSE(anim_->is_playing());
  plat::SceneObject* third = model_->instantiate(scene_);
  third->animator->play("down");
  third->animator->update(0.1f);
  EXPECT_FALSE(third->animator->is_playing("idle"));
  // Scene::update advances the animators.
  scene_.update(0.2f);
  EXPECT_NEAR(third->animator->time("down"), 0.3f, 1e-5);
}

}  // namespace
