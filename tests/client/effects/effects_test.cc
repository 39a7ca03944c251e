/*
 * Starts particle effects from small templates built in code, steps simulated time and checks when
 * their event and end callbacks run. The callbacks append marks to one shared string, so the order
 * of the calls can be read from the order of the characters. The last test instead changes the
 * graphics quality level and checks what it does to a particle system and to the screen height.
 */
#include <algorithm>

#include "client/assets/asset_manager.h"
#include "client/effects/graphics_quality.h"
#include "client/effects/one_shot_effects.h"
#include "client/effects/particle_player.h"
#include "client/support/screen_fixture.h"
#include "engine/animation/animator.h"
#include "engine/audio/sound_source.h"
#include "engine/platform/preferences.h"
#include "engine/render/screen.h"
#include "engine/scene/scene.h"
#include "tables/sound_table.h"

namespace orvane {
namespace {

class EffectTest : public test::ScreenTest {
 protected:
  // The builder lambda captures copies, so it stays valid even if it runs after this function has
  // returned.
  static TemplatePtr Effect(float eventTime, float destroyTime, bool selfDestroy = false) {
    return MakeTemplate("Puff", [=](Node& root) {
      ParticlePlayer& timing = *root.Add<ParticlePlayer>();
      timing.particleObj = {root.Add<ParticleSystem>()};
      timing.eventTime = eventTime;
      timing.destroyTime = destroyTime;
      timing.selfDestroy = selfDestroy;
    });
  }

  Action Note(char mark) {
    return {kNoOwner, [this, mark] { heard += mark; }};
  }

  std::string heard;
};

TEST_F(EffectTest, TheEventAndTheEndEachComeOnceAndInOrder) {
  struct Case {
    float eventTime, destroyTime;
    bool selfDestroy;
    std::string atOnce, halfway;
  };
  // The first case has its event at 0.2 s and its end at 1 s, so only the event has come halfway.
  // With both at 1 s the event must still come before the end. An event time of 2 s lies past the
  // end at 1 s, so that event comes at once instead of being lost.
  for (const Case& each :
       {Case{0.2f, 1, false, "", "!"}, {1, 1, false, "", ""}, {1, 1, true, "", ""}, {2, 1, false, "!", "!"}}) {
    heard.clear();
    const Ref<Node> effect = StartParticlePlayerOnceWithPrefabEventTime(
        Effect(each.eventTime, each.destroyTime, each.selfDestroy), kUp, Note('!'), Note('.'));
    EXPECT_EQ(heard, each.atOnce);
    StepSeconds(0.5);
    EXPECT_EQ(heard, each.halfway);
    StepSeconds(2);
    EXPECT_EQ(heard, "!.");
    // The reference turns false once its node is destroyed, which the end brings about with
    // selfDestroy either on or off.
    EXPECT_FALSE(effect);
  }
}

TEST_F(EffectTest, HidingAnEffectDropsItsCalls) {
  Node& effect = *StartParticlePlayerOnceWithPrefabEventTime(Effect(0.5f, 1), kUp, Note('!'), Note('.'));
  // Hiding drops the pending calls for good, so showing the effect again does not bring them back.
  effect.SetActive(false);
  effect.SetActive(true);
  StepSeconds(2);
  EXPECT_EQ(heard, "");
}

TEST_F(EffectTest, WithNothingToWaitForTheEndComesAtOnce) {
  EXPECT_EQ(StartParticlePlayerOnceWithPrefabPath("", kUp, "", Note('a')), nullptr);
  // A destroy time of -1 gives the end nothing to wait for. Its callback runs during the start,
  // yet the node stays alive.
  const Ref<Node> lasting = StartParticlePlayerOnceWithPrefab(Effect(0, -1), kUp, "", Note('b'));
  EXPECT_EQ(heard, "ab");
  StepSeconds(2);
  EXPECT_TRUE(lasting);
}

TEST_F(EffectTest, TheSoundIsHeardEvenWithoutTheEffect) {
  const std::string& key = Tables().soundTable().records_SoundData.front().keyString;
  EXPECT_EQ(StartParticlePlayerOnceWithPrefabPath("", kUp, key, Note('a')), nullptr);
  EXPECT_EQ(heard, "a");
  const auto sounds = app.scene().FindAll<SoundSource>();
  EXPECT_TRUE(std::ranges::any_of(sounds, [](const SoundSource* source) { return source->isPlaying(); }));
}

TEST_F(EffectTest, AClipPlaysItsSystemsByNumberAndEachPlayEndsOnce) {
  Node& effect = *Node::Create("Sparks", {}, [](Node& root) {
    ParticlePlayer& timing = *root.Add<ParticlePlayer>();
    timing.playOnAwake = false;
    timing.destroyTime = 0.5f;
    timing.particleObj = {root.Add<ParticleSystem>()};
    AnimatorController states;
    // Only number 0 exists, so the event at 0.4 s plays nothing. The plays at 0.2 s and 0.6 s end
    // 0.5 s later, at about 0.7 s and 1.1 s, and the overlap costs neither its end.
    states.State("Burst", Clip(2).Event(0.2f, "OnPlay", 0).Event(0.4f, "OnPlay", 1).Event(0.6f, "OnPlay", 0));
    root.Add<Animator>(std::move(states));
  });
  auto& timing = *effect.Get<ParticlePlayer>();
  timing.onPlayEnd = Note('.');
  // A play from either number would add a mark to the two expected at the end.
  for (const int outside : {-1, 1}) timing.Play(outside);
  StepSeconds(0.3);
  EXPECT_EQ(heard, "");
  StepSeconds(2);
  EXPECT_EQ(heard, "..");
}

TEST_F(EffectTest, QualityStartsHighAndReachesWhatFollowsIt) {
  Spawn<PostprocessController>();
  EXPECT_EQ(Prefs().GetInt("QualityLevel"), 4);

  ParticleLOD& lod = *Spawn<ParticleLOD>();
  lod.enableQualityLevel = ParticleLOD::GraphicOption::MidQuality;
  lod.particlesys = {Spawn<ParticleSystem>()};
  for (const int level : {0, 1, 2, 3, 4}) {
    // Assigning the level changes nothing by itself, and UpdateGraphicStates carries it to the
    // particles and the screen.
    PostprocessController::qualityLevel() = level;
    PostprocessController::UpdateGraphicStates();
    EXPECT_EQ(lod.particlesys[0]->active(), level >= 2);
    EXPECT_EQ(Screen::Current().maxHeight, level == 4 ? 0 : 720);
  }

  // A level that was only assigned does not outlast a new controller, which sets it back to 4.
  PostprocessController::qualityLevel() = 1;
  Spawn<PostprocessController>();
  EXPECT_EQ(PostprocessController::qualityLevel(), 4);
}

}  // namespace

}  // namespace orvane
