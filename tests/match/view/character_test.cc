/*
 * Checks how a hero's motions, status effects, card effects and chain start, end and clean up
 * after themselves. The tests start something on a hero, step the scene by frames or seconds, then
 * count the end callbacks and the particle players still showing. The rule behind many of them is
 * that an end callback comes exactly once, even if the motion is missing, interrupted or played on
 * a hidden hero, because whoever waits for it would otherwise wait for ever.
 */
#include "authoring/support/edited_tables.h"
#include "client/assets/asset_manager.h"
#include "client/assets/client_tables.h"
#include "client/effects/particle_player.h"
#include "engine/scene/scene.h"
#include "match/support/art_fixture.h"
#include "match/view/chain_sickle_animator.h"
#include "match/view/game_player_motion.h"

namespace orvane::match {
namespace {

using Character = test::ArtTest;

constexpr uint32_t kPoison = 30100004;
constexpr uint32_t kStun = 30100012;

// Counts active players only. Where an effect must be gone rather than just hidden, the search has
// to be made with Search::kAll.
size_t EffectsShowing() { return Scene::Current().FindAll<ParticlePlayer>().size(); }

TEST_F(Character, AMissingSkillMotionFallsBack) {
  GamePlayerMotion& motion = *Hero().playerMotion;
  std::erase_if(motion.motionPlayInfos, [](const MotionPlay& play) {
    return play.motionType == MotionType::Skill_Attack_3 || play.motionType == MotionType::Skill_Hit_3;
  });
  // The second step still has its own motion. The third has lost both of its own, so its attack
  // falls back to the first attack and its hit to the plain Hit. For a fourth step the motion
  // passed in is returned.
  EXPECT_EQ(motion.GetSkillMotion(2, true, MotionType::Win), MotionType::Skill_Attack_2);
  EXPECT_EQ(motion.GetSkillMotion(3, true, MotionType::Win), MotionType::Skill_Attack_1);
  EXPECT_EQ(motion.GetSkillMotion(3, false, MotionType::Win), MotionType::Hit);
  EXPECT_EQ(motion.GetSkillMotion(4, true, MotionType::Win), MotionType::Win);

  int ends = 0;
  // Nothing is left to play for this type, so the end must be reported within the call itself, as
  // no frame is stepped before the check.
  motion.Play(MotionType::Skill_Hit_3, {}, nullptr, {}, Counting(ends));
  EXPECT_EQ(ends, 1);
  EXPECT_TRUE(motion.bAnimFinish);
}

TEST_F(Character, AStepEndsInTheFrameAfterItsAnimation) {
  GamePlayer& hero = Hero();
  GamePlayerMotion& motion = *hero.playerMotion;
  // Replaces the Win entry with one that names an animation and no effects, so the timing below
  // depends on the animator alone.
  std::erase_if(motion.motionPlayInfos, [](const MotionPlay& play) { return play.motionType == MotionType::Win; });
  motion.motionPlayInfos.push_back({.motionType = MotionType::Win, .motionInfos = {{.animName = AnimNameType::Hit}}});
  const Animator& animator = *hero.charAnimator;
  const auto settled = [&] { return !animator.inTransition() && animator.primaryState().name == "Idle"; };

  // Callbacks run inside StepFrames, before the loop raises this counter, so they add 1 to give
  // the number of the frame they ran in.
  int frame = 0;
  std::vector<int> effectEnds;
  int endedAt = 0;
  motion.Play(MotionType::Win, {}, nullptr, {}, {kNoOwner, [&] { endedAt = frame + 1; }},
              {kNoOwner, [&] { effectEnds.push_back(frame + 1); }});
  int settledAt = 0;
  bool hasLeftIdle = false;
  for (; frame < 300 && endedAt == 0; ++frame) {
    StepFrames();
    // The animator is still in Idle when the loop starts. Without this flag it would count as
    // settled before the motion had even begun.
    hasLeftIdle = hasLeftIdle || animator.primaryState().name != "Idle";
    if (settledAt == 0 && hasLeftIdle && settled()) settledAt = frame + 1;
  }
  ASSERT_GT(settledAt, 0);
  // The routines of a frame run before its animation, so the end is seen in the frame after the animator reached it.
  const int seenAt = settledAt + 1;
  // The empty groups of the step's start and of its animation's end end at once, and the play one frame later.
  EXPECT_EQ(effectEnds, (std::vector<int>{1, seenAt, seenAt + 1}));
  // If the animator settles in frame 40, the end is seen in 41 and the play ends in 42, with
  // effect ends at 1, 41 and 42.
  EXPECT_EQ(endedAt, seenAt + 1);
}

TEST_F(Character, MotionsEndWhenTheyOverlapAndWhenTheHeroIsStunnedOrHidden) {
  GamePlayer& hero = Hero();
  int ends = 0;
  const auto play = [&](MotionType type) { hero.playerMotion->Play(type, {}, nullptr, {}, Counting(ends)); };

  // The stun is laid first and never lifted, so the animator has to come back to it, and not to
  // Idle, after the four motions.
  hero.characterEffectInfo.PlayEffectOfStatusEffect(kStun, nullptr, nullptr);
  for (const MotionType type : {MotionType::Run, MotionType::Hit, MotionType::Hit, MotionType::Jump}) {
    play(type);
    StepFrames(5);
  }
  StepSeconds(1);
  EXPECT_EQ(ends, 4);
  EXPECT_EQ(hero.charAnimator->currentState().name, "Stun");

  hero.avatar->SetActive(false);
  play(MotionType::Attack);
  StepFrames(2);
  // No frame is stepped after the next play, so an inactive hero must have its end reported at
  // once.
  hero.SetActive(false);
  play(MotionType::Attack);
  EXPECT_EQ(ends, 6);
}

TEST_F(Character, AnAttackShowsItsEffectOnTheTarget) {
  GamePlayer& target = Hero();
  // Moved away from the origin, where the attacker stays, so that the position check can tell the
  // two heroes apart.
  target.node()->SetPosition({6, 0, 0});
  Hero().playerMotion->Play(MotionType::Attack, {}, &target);
  ASSERT_TRUE(StepUntil([] { return EffectsShowing() == 1; }));
  EXPECT_EQ(Scene::Current().Find<ParticlePlayer>()->node()->position(), target.node()->position());
  EXPECT_TRUE(StepUntil([] { return EffectsShowing() == 0; }));
}

TEST_F(Character, AStatusEffectShowsOnceUntilItIsStopped) {
  CharacterEffectInfo& effects = Hero().characterEffectInfo;
  int applied = 0;
  effects.PlayApplyEffectOfStatusEffect(kPoison, Counting(applied));
  EXPECT_EQ(applied, 1);

  effects.PlayEffectOfStatusEffect(kPoison, nullptr, nullptr);
  effects.PlayEffectOfStatusEffect(kPoison, nullptr, nullptr);
  effects.PlayApplyEffectOfStatusEffect(kPoison, Counting(applied));
  StepSeconds(3);
  EXPECT_EQ(applied, 2);
  EXPECT_EQ(EffectsShowing(), 1u);

  // With false no ending effect is played, so not even an inactive player may remain; the next
  // test passes true and sees one.
  effects.StopEffectOfStatusEffect(kPoison, false);
  EXPECT_EQ(Scene::Current().FindAll<ParticlePlayer>(Search::kAll).size(), 0u);
}

TEST_F(Character, AHiddenHerosStatusEffectsStartAndEndWhereItStands) {
  GamePlayer& hero = Hero();
  CharacterEffectInfo& effects = hero.characterEffectInfo;
  effects.PlayEffectOfStatusEffect(kPoison, nullptr, nullptr);
  hero.node()->SetPosition({6, 0, 0});
  hero.SetActive(false);
  // Returns null unless exactly one effect is showing, so the checks also fail if the poison that
  // started before the hero was hidden still shows.
  const auto onlyEffectShowing = [] {
    const std::vector<ParticlePlayer*> showing = Scene::Current().FindAll<ParticlePlayer>();
    return showing.size() == 1 ? showing[0]->node() : nullptr;
  };

  int applied = 0;
  effects.PlayApplyEffectOfStatusEffect(kPoison, Counting(applied));
  ASSERT_TRUE(onlyEffectShowing());
  EXPECT_EQ(onlyEffectShowing()->position(), hero.node()->position());
  StepSeconds(2);
  EXPECT_EQ(applied, 1);

  effects.StopEffectOfStatusEffect(kPoison, true);
  ASSERT_TRUE(onlyEffectShowing());
  EXPECT_EQ(onlyEffectShowing()->position(), hero.node()->position());
  EXPECT_TRUE(StepUntil([] { return EffectsShowing() == 0; }));
}

TEST_F(Character, HeldCopiesOfACardShareOneEffectWhichMayRunOutFirst) {
  CharacterEffectInfo& effects = Hero().characterEffectInfo;
  tables::ActionCardData card{};
  for (const char* path : {"Effects/Mana", "Effects/Heal"}) {
    card.ownEffectPrefab = path;
    effects.PlayCardOwnEffect(&card);
    effects.PlayCardOwnEffect(&card);
    // Two plays and one removal leave one copy held, so the effect has to stay.
    effects.RemoveCardOwnEffect(&card);
    EXPECT_EQ(EffectsShowing(), 1u);
    StepSeconds(2);
    // Heal has run out by now while Mana has not, and the last removal must cope with both. The
    // two rounds share one card id, so the first may leave no record behind.
    effects.RemoveCardOwnEffect(&card);
    EXPECT_EQ(EffectsShowing(), 0u);
    EXPECT_FALSE(effects.IsPlayingCardOwnEffect(card.id));
  }
}

/// Heal, which runs out by itself, comes from a pool.
class PooledCharacter : public test::ArtTest {
 protected:
  PooledCharacter()
      : ArtTest(test::EditedTableFiles(
            {{"ObjectPool", "id,preloadCount,prefabPath,usageType,loadKey\n1,3,Effects/Heal,InGameCommon,", true}})) {
    bool loaded = false;
    // The pool loads over several frames, and a copy taken before it is ready might not come from
    // it. The three preloaded copies are just as many as the test below shows at first.
    AssetManager::LoadPoolTableObject(PoolUsage::InGameCommon, "Effects/Heal", {kNoOwner, [&] { loaded = true; }});
    EXPECT_TRUE(StepUntil([&] { return loaded; }));
  }
};

TEST_F(PooledCharacter, ACopyThatRanOutIsNotTakenBackFromItsNextUser) {
  GamePlayer& caster = Hero();
  CharacterEffectInfo& effects = Hero().characterEffectInfo;
  tables::ActionCardData card{};
  card.ownEffectPrefab = "Effects/Heal";
  tables::StatusEffectPresetData preset{};
  preset.prefabName = preset.casterPrefabName = preset.destroyPrefabName = "Effects/Heal";
  effects.PlayCardOwnEffect(&card);
  effects.PlayEffectOfStatusEffect(kPoison, &preset, &caster);
  // One for the card, one for the status effect on the hero and one on its caster.
  EXPECT_EQ(EffectsShowing(), 3u);
  StepSeconds(2);
  ASSERT_EQ(EffectsShowing(), 0u);

  // The pool hands the same three copies to others, whom releasing the records must leave alone.
  std::vector<Node*> others;
  for (int i = 0; i < 3; ++i) others.push_back(AssetManager::CreateGameObject("Effects/Heal"));
  for (Node* other : others) ASSERT_TRUE(other->Get<ObjectPoolType>());
  effects.RemoveCardOwnEffect(&card);
  effects.StopEffectOfStatusEffect(kPoison, false);
  effects.PlayEffectOfStatusEffect(kPoison, &preset, &caster);
  // The three copies held by others, and two for the status effect that has just been started
  // anew.
  EXPECT_EQ(EffectsShowing(), 5u);
  effects.Clear();
  for (Node* other : others) EXPECT_TRUE(other->active());
  EXPECT_EQ(EffectsShowing(), 3u);
}

TEST_F(Character, TheChainReachesItsTargetAndFollowsIt) {
  GamePlayer& target = Hero();
  target.node()->SetPosition({6, 0, 0});
  auto& chain = *Instantiate<ChainSickleAnimator>("Effects/Cards/GrapplingHook");
  int ends = 0;
  // With no players bound there is nothing to reach for, so the end comes at once.
  chain.AnimateAttackChain(Counting(ends));
  EXPECT_EQ(ends, 1);

  chain.BindPlayerObjects(&Hero(), &target);
  chain.AnimateAttackChain(Counting(ends));
  ASSERT_TRUE(StepUntil([&] { return ends == 2; }));
  EXPECT_FLOAT_EQ(chain.spearHead->position().x, 6);
  // A reference to the renderer's own points, so the later checks see each frame's links without
  // fetching them again.
  const std::vector<Vec3>& links = chain.lineRenderer->points;
  ASSERT_GT(links.size(), 2u);
  EXPECT_FLOAT_EQ(links.front().x, 6);
  // The last link stops one gap short of the thrower at 0: with 6 links it would lie at 1.
  EXPECT_FLOAT_EQ(links.back().x, 6.0f / static_cast<float>(links.size()));
  chain.AnimatePullChain();
  target.node()->SetPosition({2, 0, 0});
  StepFrames();
  EXPECT_FLOAT_EQ(chain.spearHead->position().x, 2);
  EXPECT_FLOAT_EQ(links.front().x, 2);

  chain.UnbindPlayerObjects();
  // The target moves after the chain has let go. The links collapse to the origin and the spear
  // head stays at 2 instead of following to 4.
  target.node()->SetPosition({4, 0, 0});
  StepFrames();
  EXPECT_TRUE(std::ranges::all_of(links, [](Vec3 link) { return link == kZero3; }));
  EXPECT_FLOAT_EQ(chain.spearHead->position().x, 2);
}

}  // namespace
}  // namespace orvane::match
