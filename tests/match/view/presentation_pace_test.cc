/*
 * Runs eight match presentations, from an attack to a time line, at four paces, and checks how
 * often each reports its end. Every presentation is a function that starts its work and hands on a
 * done action; Presents counts the calls to that action while RunFor steps the app. Time scale and
 * frame length come from the test parameter, so one test body covers all the paces. Presentations
 * in two parts give done only to the second part, so a first part that never ends fails the test
 * as well.
 */
#include "client/effects/one_shot_effects.h"
#include "engine/render/picture.h"
#include "match/board/game_block_monster.h"
#include "match/support/art_fixture.h"
#include "match/view/anim_group.h"
#include "match/view/camera_fade.h"
#include "match/view/chain_sickle_animator.h"
#include "match/view/game_player_motion.h"
#include "match/view/material_changers.h"
#include "support/logged_problems.h"

namespace orvane::match {
namespace {

constexpr uint32_t kSlowPoison = 30100004;
constexpr const char* kNowhere = "Effects/Nowhere";

// playSpeed becomes the app clock's time scale, and frameSeconds is the length handed to each app
// step. At speed 4 a step of 0.1 nominally covers 0.4 game seconds, so a fade of 0.5 has only a
// couple of frames to finish in.
struct PaceOfPlay {
  const char* name;
  float playSpeed;
  double frameSeconds;
};

/// What a presentation has to do without.
enum class Missing { Nothing, Effect, Model };

/// Each presentation ends exactly once however the frames fall, and also when its effect or its model is missing.
class PresentationPace : public test::ArtTest, public testing::WithParamInterface<PaceOfPlay> {
 protected:
  using Presentation = std::function<void(Missing, Action done)>;

  // Starts the presentation, waits up to 15 game seconds for the first call of done, then watches
  // 2 more for a second one. Without that second wait, an end reported twice in different frames
  // would pass.
  [[nodiscard]] testing::AssertionResult Presents(const Presentation& presentation, Missing missing) {
    AppClock().timeScale = GetParam().playSpeed;
    int calls = 0;
    presentation(missing, Counting(calls));
    if (!RunFor(15, [&] { return calls > 0; })) return testing::AssertionFailure() << "It never ended";
    if (RunFor(2, [&] { return calls > 1; })) return testing::AssertionFailure() << "It ended twice";
    return testing::AssertionSuccess();
  }

  /// Game seconds, at the pace's frame rate.
  bool RunFor(float seconds, const std::function<bool()>& isDone) {
    // DeltaTime is read after the step, so each pass adds the time of the frame just run. The
    // condition is tested before the first step, so an action that ended at once needs no frame.
    for (float passed = 0; passed < seconds; passed += DeltaTime()) {
      if (isDone()) return true;
      app.Step(GetParam().frameSeconds);
    }
    // The last step may have met the condition just as the time ran out, so it is asked once more.
    return isDone();
  }

  // Strips what is missing from the hero before the motion starts. The loops clear the effect
  // prefab in every motion the hero has, not just in the attack, so no choice of motion can bring
  // an effect back.
  static void Attack(GamePlayer& hero, GamePlayer& target, Missing missing, Action done) {
    if (missing == Missing::Effect) {
      for (MotionPlay& play : hero.playerMotion->motionPlayInfos) {
        for (MotionInfo& step : play.motionInfos) {
          for (EffectInfo& effect : step.effectInfoList) effect.effectPrefab = nullptr;
        }
      }
    }
    if (missing == Missing::Model) hero.charAnimator->DestroyComponent();
    hero.playerMotion->Play(MotionType::Attack, {}, &target, {}, std::move(done));
  }

  static void ApplyPoison(GamePlayer& hero, Missing missing, Action done) {
    // Static, so the preset's address stays valid after this function returns and while the frames
    // run.
    static tables::StatusEffectPresetData unseen{};
    unseen.applyPrefabName = kNowhere;
    hero.characterEffectInfo.PlayEffectOfStatusEffect(kSlowPoison, missing == Missing::Effect ? &unseen : nullptr,
                                                      nullptr);
    // The hero is switched off between the two calls: the status effect is already set up, but its
    // onset has yet to play and must still call done.
    if (missing == Missing::Model) hero.SetActive(false);
    hero.characterEffectInfo.PlayApplyEffectOfStatusEffect(kSlowPoison, std::move(done));
  }
};

TEST_P(PresentationPace, EveryPresentationEndsOnceWhateverIsMissing) {
  // Each entry decides for itself what the missing effect or model means. The camera fade and the
  // dissolve have no effect to lose, so for them Missing::Effect runs the same as
  // Missing::Nothing.
  const std::vector<std::pair<const char*, Presentation>> presentations = {
      {"an attack", [&](Missing missing, Action done) { Attack(Hero(), Hero(), missing, std::move(done)); }},
      {"a status effect's onset", [&](Missing missing, Action done) { ApplyPoison(Hero(), missing, std::move(done)); }},
      {"a one-shot effect",
       [&](Missing missing, Action done) {
         const TemplatePtr bare = MakeTemplate("Effects/Bare", [](Node& root) { root.Add<Picture>(); });
         // Shared by both actions, because this lambda has returned long before a later frame runs
         // them.
         const auto moments = std::make_shared<int>(0);
         // The event moment must have come exactly once by the time the end is reported, even when
         // the template is bare or cannot be found. An end that overtakes the moment would read 0
         // here.
         const Action counted = {kNoOwner, [moments, done] {
                                   EXPECT_EQ(*moments, 1);
                                   done();
                                 }};
         const Action moment = {kNoOwner, [moments] { ++*moments; }};
         const TemplatePtr effect = missing == Missing::Model    ? bare
                                    : missing == Missing::Effect ? FindTemplate(kNowhere)
                                                                 : FindTemplate("Effects/Impact");
         StartParticlePlayerOnceWithPrefabEventTime(effect, kZero3, moment, counted);
       }},
      {"a camera's fade out and in",
       [&](Missing missing, Action done) {
         Node& lens = *Node::Create("Lens");
         if (missing != Missing::Model) lens.Add<Camera>();
         CameraFade& fade = *lens.Add<CameraFade>();
         fade.StartFadeOut(0.5f, {kNoOwner, [&fade, done] { fade.StartFadeIn(0.5f, done); }});
       }},
      {"a chain's throw and its way back",
       [&](Missing missing, Action done) {
         auto& chain = *Instantiate<ChainSickleAnimator>("Effects/Cards/GrapplingHook");
         if (missing == Missing::Effect) chain.spearHead = nullptr;
         if (missing == Missing::Model) chain.lineRenderer = nullptr;
         GamePlayer& target = Hero();
         // Moves the target 6 units along x before the chain is bound to the two players.
         target.node()->SetPosition({6, 0, 0});
         chain.BindPlayerObjects(&Hero(), &target);
         chain.AnimateAttackChain({kNoOwner, [&chain, done] { chain.AnimateFailedPullChain(done); }});
       }},
      {"a monster's strike and fall",
       [&](Missing missing, Action done) {
         GameBlockMonster* monster = missing == Missing::Model ? Node::Create("Statue")->Add<GameBlockMonster>()
                                                               : Instantiate<GameBlockMonster>("Monsters/Boar");
         if (missing == Missing::Effect) monster->MonsterHitPrefab = monster->monsterDiePrefab = kNowhere;
         monster->Attack({kNoOwner, [monster = Ref(monster), done] { monster->Death(done); }});
       }},
      {"a dissolve",
       [&](Missing missing, Action done) {
         auto& changer = *Spawn<MaterialChanger>();
         if (missing != Missing::Model) changer.meshRender = changer.node()->Add<Picture>();
         changer.Change(std::move(done));
       }},
      {"a time line",
       [&](Missing missing, Action done) {
         Node* banner = Node::Create("Banner");
         auto& group =
             Spawn<AnimGroup>()->ActiveObj(0.5f, banner).SoundObj(1, missing == Missing::Effect ? "Nowhere" : "Hit");
         // The banner is destroyed after the group has taken it in and before play starts, so the
         // group meets a node that is already gone.
         if (missing == Missing::Model) banner->Destroy();
         group.OnEndAnim = std::move(done);
         group.Play();
       }},
  };

  for (const Missing missing : {Missing::Nothing, Missing::Effect, Missing::Model}) {
    // A missing effect is reported, and that is all.
    std::optional<test::LoggedProblems> reported;
    // Collects problems for the Missing::Effect round only. Being declared inside the loop, it is
    // gone again before the Missing::Model round starts.
    if (missing == Missing::Effect) reported.emplace();
    for (const auto& [name, presentation] : presentations) {
      EXPECT_TRUE(Presents(presentation, missing)) << name << ", missing " << static_cast<int>(missing);
    }
  }
}

// The pace's name becomes the suffix of the test's name, so names must be unique and hold only
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Paces, PresentationPace,
                         testing::Values(PaceOfPlay{"Slow", 0.5f, 1.0 / 60}, PaceOfPlay{"SlowAndChoppy", 0.5f, 0.1},
                                         PaceOfPlay{"Fast", 4, 1.0 / 60}, PaceOfPlay{"FastAndChoppy", 4, 0.1}),
                         [](const auto& pace) { return pace.param.name; });

}  // namespace
}  // namespace orvane::match
