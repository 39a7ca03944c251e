/*
 * Checks how results of the rules are turned into objects, effects and animations on the board. A
 * typical test lets the rules produce a result, or builds one by hand, passes it to the game's
 * Process methods or to a manager, and then steps the world until the scene shows what is
 * expected. Rules and scene are separate states: laying an object in the rules shows nothing until
 * its result is processed. Many tests also require that work with nothing to show reports its end
 * within the same call, since whatever waits for it would otherwise be held up.
 */
#include "client/account/client_data.h"
#include "client/assets/client_tables.h"
#include "client/effects/particle_player.h"
#include "client/net/peer/game_message_sender.h"
#include "core/lists.h"
#include "engine/scene/scene.h"
#include "engine/ui/driver.h"
#include "match/avatar/avatar_fixture.h"
#include "match/avatar/cards/game_card_own_func_manager.h"
#include "match/avatar/forts/base_skill_processor.h"
#include "match/avatar/forts/game_base_camp.h"
#include "match/avatar/skills/skill_job_manager.h"
#include "match/board/map_loader.h"
#include "match/hud/cards/game_player_info_action_card_ui.h"
#include "match/hud/in_game_ui.h"
#include "match/view/glows.h"
#include "rules/effects/blockstuff/cube.h"
#include "rules/effects/forts/base_skill_element.h"
#include "rules/events/base_event_data.h"
#include "rules/events/block_results.h"
#include "rules/events/block_stuff_args.h"
#include "rules/events/card_use_data.h"
#include "rules/events/skill_args.h"
#include "rules/events/status_effect_args.h"
#include "rules/events/status_effect_result.h"
#include "rules/player/card_own_func.h"

namespace orvane::match {
namespace {

// Holds what the tests share: laying objects in the rules, finding them or their effects in the
// scene, and telling a presentation that ends within its call from one that takes frames.
class Presenters : public test::AvatarTest {
 protected:
  /// Whether it completes before the call returns.
  static bool EndsAtOnce(const std::function<void(Action)>& presentation) {
    // The flag is shared because a presentation that does not end at once may call back after this
    // function has returned, when a local variable would be gone.
    const auto hasEnded = std::make_shared<bool>(false);
    presentation({kNoOwner, [hasEnded] { *hasEnded = true; }});
    return *hasEnded;
  }

  // An effect is recognised by the template it was made from and counts only if it hangs somewhere
  // below the node of the block.
  std::vector<ParticlePlayer*> EffectsOn(uint32_t blockNumber, std::string_view path) const {
    const auto effects = game().mapLoader->FindBlock(blockNumber)->node()->FindAllBelow<ParticlePlayer>();
    return Filter(effects,
                  [&](const ParticlePlayer* effect) { return effect->node()->source() == FindTemplate(path); });
  }
  int CountOn(uint32_t blockNumber, std::string_view path) const { return Count(EffectsOn(blockNumber, path)); }

  /// By default as a skill would lay it.
  rules::BlockStuffInstallResultList Lay(tables::StuffAction kind, const rules::BlockNumbers& blocks,
                                         std::optional<rules::RefValueSource> given = {}) {
    // The first row of that kind is used, and it must exist. Only the rules change here; the
    // returned results, in the order of the blocks, still have to be processed to be seen.
    const auto& rows = Tables().blockStuffDataTable().records_BlockStuffData;
    const auto& row = *FindIf(rows, [&](const auto& stuff) { return stuff.actionType == kind; });
    const rules::RefValueSource source =
        given.value_or(rules::RefValueSourceFromSkill{{&m_skillProp, {.skillValue = 50}}, 1});
    return me().player->playerBlockStuffController.InstallBlockStuffElement(
        row, game().mapLoader->mapData()->FindBlocks(blocks), source, row.defaultPresetData);
  }

  // The lookup needs both the block and the group, so another object on the same block does not
  // count.
  bool IsOnShow(const rules::BlockStuffInstallResult& laid) const {
    return game().mapLoader->FindBlockStuffInfo(laid.targetBlockNumber, laid.installBSElement->groupID) != nullptr;
  }

 private:
  // The default source is given the address of this object, so it is a member that lives as long
  // as the test and not a local of Lay.
  tables::SkillProp m_skillProp;
};

TEST_F(Presenters, AWalkPutsDownOnlyWhatBelongsToItsBlock) {
  const auto laid = Lay(tables::StuffAction::Firewall, {3, 4});
  // The call takes what it shows out of the list it is given, so it gets a copy. With fires on 3
  // and 4 and a stop on 4, the entry for 3 must remain.
  auto pending = laid;
  game().ProcessInstallBlockStuffsOnlyOneBlock(pending, 4);
  EXPECT_FALSE(IsOnShow(*laid.at(0)));
  EXPECT_TRUE(IsOnShow(*laid.at(1)));
  EXPECT_EQ(pending, std::vector{laid[0]});
}

TEST_F(Presenters, ABombGoesUpAsItHurtsAndIsShownOnlyOnce) {
  const auto laid = Lay(tables::StuffAction::Bomb, {4});
  game().ProcessInstallBlockStuffs(laid);
  // The enemy is put on the bomb's block in the rules by hand, with no walk shown, so that the
  // bomb can be applied to it.
  computer().player->BlockNumber = 4;
  const auto blast = laid.at(0)->installBSElement->OnMoveDoneApply(*computer().player, 4);

  EXPECT_TRUE(Presents([&](Action done) {
    game().ProcessApplyBlockStuffs(blast, done);
    // Checked inside the presentation: the bomb must be gone as soon as the call returns, not when
    // the blast has ended.
    EXPECT_FALSE(IsOnShow(*laid[0]));
  }));
  // The same result is processed again. Its object is no longer there, so there is nothing to wait
  // for and the end must come within the call.
  EXPECT_TRUE(EndsAtOnce([&](Action done) { game().ProcessApplyBlockStuffs(blast, done); }));
}

TEST_F(Presenters, AnObjectTakenAwayInTheMidstOfItsAttackLetsItsBlockBack) {
  const auto laid = Lay(tables::StuffAction::Bomb, {4}).at(0);
  game().ProcessInstallBlockStuffs({laid});
  const Node& block = *game().mapLoader->FindBlock(4)->node();
  const int layer = block.layer;
  game().ProcessAttackBlockStuffs({std::make_shared<rules::BlockStuffAttackResult>(
      rules::BlockStuffAttackResult{computer().PlayerNumber(), 4, laid->installBSElement, {}})});
  // Makes sure that the attack has really moved the block to another layer and is still under way;
  // without this the last check would pass even if nothing had happened.
  ASSERT_NE(block.layer, layer);

  const rules::BlockStuffRemoveResult removal{4, laid->installBSElement, 0, {}};
  game().ProcessRemoveBlockStuffs({std::make_shared<rules::BlockStuffRemoveResult>(removal)});
  EXPECT_TRUE(world.RunUntil([&] { return block.layer == layer; }, 1));
}

TEST_F(Presenters, AHeatFireLiesAlongItsSideAndAcrossCorners) {
  rules::PlayerStatusEffectController& effects = me().player->playerStatusEffectController;
  rules::StatusEffectResult given;
  effects.AddStatusEffect(*computer().player,
                          Tables().statusEffectTable().FindEffectDataWithJob(tables::StatusJob::Heat),
                          rules::StatusEffectSource::Card, 0, nullptr, {{0, 3, 50}, 1}, given);
  // A heat fire takes its values from the status effect that causes it, so the effect is added in
  // the rules first and used in place of the default skill source.
  const rules::RefValueSourceFromStatusEffect heat{effects.FindStatusEffectElemWithJob(tables::StatusJob::Heat).get()};
  const rules::BlockStuffElementPtr fire = Lay(tables::StuffAction::HeatFire, {3}, heat).at(0)->installBSElement;
  // One fire element is shown on each block in turn, though the rules laid it on 3 only. Blocks
  // along a side get a multiple of 90 degrees, such as 0 on 2 and 90 on 8, and the corner between
  // them, 7, gets 45.
  for (const auto& [block, yaw] : std::map<uint32_t, float>{{1, -45}, {2, 0}, {7, 45}, {8, 90}, {19, 225}, {24, 270}}) {
    game().ProcessInstallBlockStuffs({std::make_shared<rules::BlockStuffInstallResult>(
        rules::BlockStuffInstallResult{.targetBlockNumber = block, .installBSElement = fire})});
    const Node* model = game().mapLoader->FindBlockStuffInfo(block, fire->groupID)->GetStuffObject();
    // The remainder folds the difference into the range from -180 to 180, so a model at 315
    // degrees matches the -45 wanted on block 1.
    EXPECT_NEAR(std::remainder(model->localEuler().y - yaw, 360.0f), 0, 0.5f) << block;
  }
}

TEST_F(Presenters, AnEmpShowsOnlyTheLevelsThatItHas) {
  const auto laid = Lay(tables::StuffAction::EMP, {4}).at(0);
  game().ProcessInstallBlockStuffs({laid});
  const Animator& emp = *game().mapLoader->FindBlockStuffInfo(4, laid->installBSElement->groupID)->stuffAnimator();
  // The shown value is the level less one, held between 0 and 2: level 2 gives 1, while 4 gives 2
  // and 0 gives 0. The map is walked by rising key, so the levels come as 0, 1, 2, 3, 4 whatever
  // the order written here.
  for (const auto& [level, shown] : std::map<uint32_t, int>{{3, 2}, {4, 2}, {1, 0}, {0, 0}, {2, 1}}) {
    game().ProcessModifyBlockStuffs({std::make_shared<rules::BlockStuffModifyResult>(rules::BlockStuffModifyResult{
        4, laid->installBSElement, std::make_shared<rules::BlockStuffModifyArg_EMPLevelChange>(level)})});
    EXPECT_EQ(emp.GetInt("LV"), shown) << level;
  }
}

TEST_F(Presenters, ASoulFliesToTheEnemyUnlessItsOwnerGathersIt) {
  using Cause = rules::BlockStuffRemoveSrcType;
  constexpr std::string_view kSoul = "Effects/Soul";
  const auto souls = [&] {
    return Filter(Scene::Current().FindAll<ParticlePlayer>(),
                  [&](const ParticlePlayer* effect) { return effect->node()->source() == FindTemplate(kSoul); });
  };
  // The node that carries the enemy's effects. A soul has arrived once it has become a child of
  // it.
  const Node* haunted = computer().characterEffectInfo.effectTm.Get();

  // The local hero owns each soul. It does not fly when its owner removes it by a skill or when
  // nobody is named as the remover; it does when its owner removes it by ending a move there, or
  // when the enemy removes it.
  const struct {
    rules::Player* remover;
    Cause cause;
    bool flies;
  } cases[] = {
      {me().player, Cause::RemoveBySkill, false},
      {nullptr, Cause::MoveDoneRemove, false},
      {me().player, Cause::MoveDoneRemove, true},
      {computer().player, Cause::RemoveBySkill, true},
  };
  uint32_t block = 2;
  for (const auto& [remover, cause, flies] : cases) {
    SCOPED_TRACE(block);
    const auto laid = Lay(tables::StuffAction::Soul, {block}).at(0);
    game().ProcessInstallBlockStuffs({laid});
    // Each case gets a block of its own, from 2 to 5, so nothing left on one block can affect the
    // next case.
    const rules::BlockStuffRemoveResult removal{block++, laid->installBSElement, 0, {remover, cause}};
    game().ProcessRemoveBlockStuffs({std::make_shared<rules::BlockStuffRemoveResult>(removal)});
    EXPECT_FALSE(IsOnShow(*laid));
    // Counted before any frame is stepped, so the soul has to set off within the removal itself.
    ASSERT_EQ(Count(souls()), flies ? 1 : 0);
    if (flies) EXPECT_TRUE(world.RunUntil([&] { return !souls().empty() && souls()[0]->node()->parent() == haunted; }));
    // The souls are counted across the whole scene, so the last one must be gone before the next
    // case begins.
    EXPECT_TRUE(world.RunUntil([&] { return souls().empty(); }, 3));
  }
}

TEST_F(Presenters, AnEmpPulsesOnlyAtTheEnemyOfItsOwner) {
  constexpr uint32_t kPoison = 30100004;
  const auto laid = Lay(tables::StuffAction::EMP, {4}).at(0);
  game().ProcessInstallBlockStuffs({laid});
  for (GamePlayer* target : {&me(), &computer()}) {
    SCOPED_TRACE(target->PlayerNumber());
    // The poison is only written into a result and never added to the rules, so what plays
    // afterwards comes from presenting the pulse.
    const auto poison = std::make_shared<rules::StatusEffectResult>();
    poison->AddProcessStatusEffect(std::make_shared<rules::ProcessStatusEffect>(
        rules::ProcessStatusEffect{.ownerNumber = target->PlayerNumber(),
                                   .processType = rules::ProcessStatusEffect::ProcessType::Activate,
                                   .tableData = Tables().statusEffectTable().FindEffectDataWithID(kPoison)}));
    const auto pulse = std::make_shared<rules::BlockStuffApplyResult>(
        rules::BlockStuffApplyResult{target->PlayerNumber(),
                                     4,
                                     laid->installBSElement,
                                     std::make_shared<rules::BlockStuffApplyArg_EMPEnemyInsideRange>(poison),
                                     {}});
    // The local hero laid the EMP. A pulse that names its owner as the target must end within the
    // call and start no poison, while the same pulse at the enemy takes time and leaves the poison
    // playing.
    const bool isOwner = target == &me();
    if (isOwner) EXPECT_TRUE(EndsAtOnce([&](Action done) { game().ProcessApplyBlockStuffs({pulse}, done); }));
    if (!isOwner) EXPECT_TRUE(Presents([&](Action done) { game().ProcessApplyBlockStuffs({pulse}, done); }));
    EXPECT_EQ(target->characterEffectInfo.IsPlayingStatusEffect(kPoison), !isOwner);
  }
}

TEST_F(Presenters, HeldCardActsAreShownInTurnAndOnlyAsTheirTypeSays) {
  const rules::PlayerCardDataPtr card = me().player->cardHand.GenerateAllCardsList().at(0);
  // The type and the owner are passed apart from the details, which are always those of an envy,
  // so a result can be made whose parts do not fit together. The added points double as a mark by
  // which each act is known on screen.
  const auto envy = [&](rules::CardOwnFuncType type, uint32_t ownerNumber, int addAp) {
    auto result = std::make_shared<rules::CardOwnFuncApplyResult>(type, std::make_shared<rules::PlayerCardOwnFunc>());
    result->ownerNumber = ownerNumber;
    result->applyArg = std::make_shared<rules::CardOwnFuncApplyArg_Envy>(card, addAp);
    return result;
  };
  using enum rules::CardOwnFuncType;
  const uint32_t mine = me().PlayerNumber();

  // Between two envies: none at all, one of no type, one whose details are not of its type, and one of nobody.
  const rules::CardOwnFuncApplyResultList acts{envy(Envy, mine, 1),       nullptr,          envy(None, mine, 2),
                                               envy(PirateToll, mine, 3), envy(Envy, 9, 4), envy(Envy, mine, 5)};
  std::string shown;
  const auto ended = std::make_shared<int>(0);
  game().cardOwnFuncManager->RunProcessor(acts, {kNoOwner, [ended] { ++*ended; }});
  EXPECT_TRUE(world.RunUntil(
      [&] {
        for (const char ap : std::string_view("12345")) {
          // A digit is added only if it is not already the last one, so a label that stays up for
          // many frames counts once. Should the labels of 1 and 5 stay up together, the digits
          // would alternate and give 1515, so the expected 15 also proves that the acts take
          // turns.
          if (ui::Driver::Shows(std::string("+") + ap) && !shown.ends_with(ap)) shown += ap;
        }
        return *ended > 0;
      },
      15));
  // Running on after the first end would reveal a second one, which the loop above could not see
  // because it stops at the first.
  world.Run(2);
  EXPECT_EQ(*ended, 1);
  EXPECT_EQ(shown, "15");

  EXPECT_TRUE(EndsAtOnce([&](Action done) { game().cardOwnFuncManager->RunProcessor({}, done); }));
}

class CubeZones : public Presenters {
 protected:
  static constexpr uint32_t kEngineer = 10100015;

  // The plan is changed in the constructor, which runs ahead of SetUp and the test body. The whole
  // seat is assigned anew: the fort is carried over by hand, and the fields not named fall back to
  // their defaults.
  CubeZones() { plan.local = {.heroID = kEngineer, .fortID = plan.local.fortID}; }
};

TEST_F(CubeZones, AZoneLastsWhileAnyCubeCoversItsBlock) {
  constexpr std::string_view kZone = "Objects/CubeZone";
  me().player->AddOrLevelUpSkillWithSkillSlotNumber(2);
  // The cubes on 6 and 8 both reach the block between them, so 7 is covered twice and 5 by the
  // first cube alone. Taking the first away must therefore clear 5 and leave 7 as it is.
  const auto first = Lay(tables::StuffAction::Cube, {6}).at(0);
  const auto second = Lay(tables::StuffAction::Cube, {8}).at(0);
  game().ProcessInstallBlockStuffs({first, second});
  const auto remove = [&](const rules::BlockStuffInstallResult& cube) {
    const rules::BlockStuffRemoveResult removal{cube.targetBlockNumber, cube.installBSElement, 0, {}};
    game().ProcessRemoveBlockStuffs({std::make_shared<rules::BlockStuffRemoveResult>(removal)});
    // The zones are counted only after a frame has passed since the removal.
    world.Step();
  };

  // Renewing the block after the cubes are shown must not lose its zone or leave it with two.
  game().mapLoader->RefreshBlocks({5});
  world.Step();
  EXPECT_EQ(CountOn(5, kZone), 1) << "on a new view of the block";
  EXPECT_EQ(CountOn(7, kZone), 1) << "covered twice";
  remove(*first);
  EXPECT_EQ(CountOn(5, kZone), 0);
  EXPECT_EQ(CountOn(7, kZone), 1);
  remove(*second);
  for (uint32_t block = 1; block <= 12; ++block) EXPECT_EQ(CountOn(block, kZone), 0) << block;
}

/// The pirate's broadside, shelling blocks 2, 8 and 14 with the enemy on block 2.
class Salvoes : public Presenters {
 protected:
  static constexpr uint32_t kBroadside = 10300047;

  // No preset is given to the salvo here; a test that wants shells has to set it. Both members
  // below are already built when this body runs, so the salvo can be filled in.
  Salvoes() {
    salvo->blockNumsToAttack = {2, 8, 14};
    salvo->enemyHitBlockNum = 2;
  }

  void Fire(Action done) const {
    game().skillJobManager->ProcessSkillJob(SkillMoment::OnUseSkill, &me(), salvo, std::move(done));
  }

  const tables::SkillPresetData preset{.specialEffectPrefab = "Effects/Cannon"};
  const std::shared_ptr<rules::PlayerSkillJobArg_CannonAttack> salvo =
      std::make_shared<rules::PlayerSkillJobArg_CannonAttack>(kBroadside);
};

TEST_F(Salvoes, ASalvoLandsOnTheEnemyLastAndEndsWithoutShells) {
  const auto fire = [&](Action done) { Fire(std::move(done)); };
  // The salvo has no preset yet, so there is no shell to fire and nothing to wait for.
  EXPECT_TRUE(EndsAtOnce(fire));
  salvo->presetData = &preset;
  salvo->skillID = 0;
  EXPECT_TRUE(EndsAtOnce(fire)) << "a skill without its row fires nothing";
  EXPECT_EQ(CountOn(8, preset.specialEffectPrefab), 0);

  salvo->skillID = kBroadside;
  // The end is of no interest here, so an empty callback is passed and the shells are watched
  // frame by frame.
  fire(nullptr);
  // The first shell falls within the call, and on 8 although 2 is listed first, because the block
  // with the enemy is kept for last.
  EXPECT_EQ(CountOn(8, preset.specialEffectPrefab), 1);
  ASSERT_TRUE(world.RunUntil([&] { return CountOn(14, preset.specialEffectPrefab) == 1; }));
  // Looked at on the very frame in which 14 gets its shell: the enemy's block must still be
  // waiting for its own.
  EXPECT_EQ(CountOn(2, preset.specialEffectPrefab), 0);
  EXPECT_TRUE(world.RunUntil([&] { return CountOn(2, preset.specialEffectPrefab) == 1; }, 1));
}

// Seats the local player second, so that the board is seen from the other side.
class SecondSeatSalvoes : public Salvoes {
 protected:
  SecondSeatSalvoes() { plan.localPlayerNumber = 2; }
};

TEST_F(SecondSeatSalvoes, ShellsFaceAlongTheSidesAsTheSecondPlayerSeesThem) {
  salvo->presetData = &preset;
  Fire(nullptr);
  std::map<uint32_t, float> yaws;
  EXPECT_TRUE(world.RunUntil([&] {
    for (const uint32_t block : salvo->blockNumsToAttack) {
      // Only the first angle seen on each block is kept, as emplace leaves an existing entry alone
      // when the shell is met again on later frames.
      for (const ParticlePlayer* shell : EffectsOn(block, preset.specialEffectPrefab))
        yaws.emplace(block, shell->node()->euler().y);
    }
    return yaws.size() == 3;
  }));
  // A block that was never hit would read as 0 here, the very angle wanted on 14, so this relies
  // on the check above that all three blocks were seen.
  for (const auto& [block, yaw] : std::map<uint32_t, float>{{8, 270}, {14, 0}, {2, 180}})
    EXPECT_NEAR(std::remainder(yaws[block] - yaw, 360.0f), 0, 0.5f) << block;
}

TEST_F(Presenters, EveryStatusEffectComesActsAndGoes) {
  rules::PlayerStatusEffectController& effects = me().player->playerStatusEffectController;
  // Lets the rules make a change and presents what came of it. A change that touches no effect,
  // such as a timing the current row does not react to, leaves the result empty, and there is then
  // nothing to present.
  const auto show = [&](const std::function<void(rules::StatusEffectResult&)>& change) {
    const auto result = std::make_shared<rules::StatusEffectResult>();
    change(*result);
    if (result->HasAnyProcessStatusEffect())
      EXPECT_TRUE(Presents([&](Action done) { game().ModifyStatusEffectFXAndUI(result, done); }));
  };
  const Vec3 size = me().node()->localScale();

  for (const tables::StatusEffectData& row : Tables().statusEffectTable().records_StatusEffectData) {
    SCOPED_TRACE(row.ID);
    // Health is set afresh for each row, so that the harm done by one effect does not add up with
    // that of the next.
    me().player->HP.SetBase(100);
    show([&](auto& result) {
      effects.AddStatusEffectFromDefaultData(*computer().player, &row, rules::StatusEffectSource::Magic, 0, result);
    });
    for (const tables::StatusTiming timing : {tables::StatusTiming::OnTurnStart, tables::StatusTiming::OnTurnEnd}) {
      show([&](auto& result) { effects.ApplyStatusEffects(timing, result); });
    }
    // The effects are removed without asking whether they are due to end, so each row leaves the
    // hero clear for the next one however long it would last.
    show([&](auto& result) {
      effects.RemoveStatusEffects(effects.statusEffectsList(), result,
                                  rules::CheckDestroyConditionType::DoNotCheckCondition);
    });
    EXPECT_FALSE(me().characterEffectInfo.IsPlayingStatusEffect(row.ID));
    EXPECT_FALSE(me().IsInPrison());
  }
  // Checked after the whole table: a row that changes the size or sets the crowd control flag must
  // have put it back when it went.
  EXPECT_EQ(me().node()->localScale(), size);
  EXPECT_FALSE(ClientData::Instance().specialState.noneCrowdControl);
}

TEST_F(Presenters, AShieldThatTookAHealOverTimeTurnedIntoAHitLeavesTheHand) {
  rules::PlayerActionCardHand& hand = me().player->cardHand;
  // A full hand would leave no room for the shield, so one card goes first, from the rules and
  // then from the screen, to keep the two alike.
  if (hand.HasCardMaxCount()) {
    const rules::PlayerCardDataPtr spare = hand.RemovePlayerCardLowestSortPriority();
    ASSERT_TRUE(Presents([&](Action done) { me().RemovePlayerCard(spare, done); }));
  }
  const auto& cards = Tables().actionCardDataTable().records_ActionCardData;
  // A shield with a probability of at least 100 is chosen so that the test does not hang on
  // chance.
  const rules::PlayerCardDataPtr shield = hand.AddPlayerCard(*FindIf(
      cards, [](const auto& card) { return card.action == tables::CardAction::Shield && card.probability >= 100; }));
  ASSERT_TRUE(Presents([&](Action done) { me().AddPlayerCard(shield, CardAddStatus::NormalAdd, done); }));

  // A heal over time on the local hero, under a curse that turns heals into hits.
  rules::PlayerStatusEffectController& effects = me().player->playerStatusEffectController;
  // Both effects are collected in one result and presented together.
  const auto laid = std::make_shared<rules::StatusEffectResult>();
  for (const tables::StatusJob job : {tables::StatusJob::EnemyHeal, tables::StatusJob::ReverseHeal}) {
    effects.AddStatusEffectFromDefaultData(*computer().player, Tables().statusEffectTable().FindEffectDataWithJob(job),
                                           rules::StatusEffectSource::Magic, 0, *laid);
  }
  ASSERT_TRUE(Presents([&](Action done) { game().ModifyStatusEffectFXAndUI(laid, done); }));
  const auto turnEnd = std::make_shared<rules::StatusEffectResult>();
  // The rules spend the shield here, but it stays on screen until this result is presented, which
  // is the step under test.
  effects.ApplyStatusEffects(tables::StatusTiming::OnMyTurnEnd, *turnEnd);
  ASSERT_FALSE(hand.FindOwnPlayerCardWithType(tables::CardAction::Shield)) << "the rules spend the shield";

  ASSERT_TRUE(Presents([&](Action done) { game().ModifyStatusEffectFXAndUI(turnEnd, done); }));
  std::vector<uint32_t> held;
  // The ids are read from the rules only after the presentation, and the hand on screen must hold
  // the same cards.
  for (const auto& card : hand.GenerateAllCardsList()) held.push_back(card->id());
  EXPECT_TRUE(game().gameUi->ViewUi->HandOf(&me()).CheckCards(held))
      << "On screen: " << me().GetInGameCardLog() << "; in the rules: " << me().GetRuleManagerCardLog();
}

TEST_F(Presenters, AChangedStatusEffectRestartsOnlyForANewLookOrWhenItOverlaps) {
  constexpr uint32_t kPoison = 30100004;
  constexpr std::string_view kDestroy = "Effects/Smoke";
  // The row is copied so that its overlap setting can be switched without changing the table that
  // the match uses.
  tables::StatusEffectData row = *Tables().statusEffectTable().FindEffectDataWithID(kPoison);
  const tables::StatusEffectPresetData first = *row.defaultPresetData;
  // The two looks differ in nothing but their id, and which of them plays is told by its address,
  // so both must outlive the cases below.
  tables::StatusEffectPresetData second = first;
  second.presetID = first.presetID + 1;
  const auto destroys = [&] {
    return Count(Filter(Scene::Current().FindAll<ParticlePlayer>(), [&](const ParticlePlayer* effect) {
      return effect->node()->source() == FindTemplate(kDestroy);
    }));
  };
  CharacterEffectInfo& effects = me().characterEffectInfo;

  // Without overlap, a new look replaces the old one, while the same look or none leaves the first
  // playing, and no smoke is seen. With overlap, the effect is always ended with smoke and started
  // anew with whatever is given, even with no preset at all.
  const struct {
    bool overlaps;
    const tables::StatusEffectPresetData* given;
    const tables::StatusEffectPresetData* playsAfter;
    int destroysShown;
  } cases[] = {
      {false, &first, &first, 0}, {false, &second, &second, 0}, {false, nullptr, &first, 0},
      {true, &first, &first, 1},  {true, nullptr, nullptr, 1},
  };
  for (const auto& [overlaps, given, playsAfter, destroysShown] : cases) {
    SCOPED_TRACE(testing::Message() << overlaps << " " << (given ? given->presetID : 0));
    effects.StopEffectOfStatusEffect(kPoison, false);
    effects.PlayEffectOfStatusEffect(kPoison, &first, nullptr);
    // Waits for the smoke of the previous case to clear, so that the count at the end belongs to
    // this change alone.
    ASSERT_TRUE(world.RunUntil([&] { return destroys() == 0; }, 3));
    row.effectOverlap = overlaps;
    const auto change = std::make_shared<rules::ProcessStatusEffect>(
        rules::ProcessStatusEffect{.ownerNumber = me().PlayerNumber(),
                                   .processType = rules::ProcessStatusEffect::ProcessType::Modified,
                                   .tableData = &row,
                                   .presetData = given});
    int ended = 0;
    me().ModifyStatusEffectFX(change, {kNoOwner, [&ended] { ++ended; }});
    EXPECT_EQ(ended, 1) << "a change of look costs no frame";
    EXPECT_TRUE(effects.IsPlayingStatusEffect(kPoison));
    EXPECT_EQ(effects.GetPlayingStatusEffectPresetData(kPoison), playsAfter);
    EXPECT_EQ(destroys(), destroysShown);
  }
}

TEST_F(Presenters, OverlappingStealthsBringTheHeroBack) {
  const tables::StatusEffectData* row = Tables().statusEffectTable().FindEffectDataWithJob(tables::StatusJob::Stealth);
  const auto dodge = std::make_shared<rules::ProcessStatusEffect>(
      rules::ProcessStatusEffect{.ownerNumber = me().PlayerNumber(),
                                 .processType = rules::ProcessStatusEffect::ProcessType::Apply,
                                 .tableData = row});
  // The argument is made from the effect it belongs to, so it can only be set once that effect
  // exists.
  dodge->jobArgument =
      std::make_shared<rules::StatusEffectJobArg_Stealth>(dodge.get(), rules::StatusEffectTiming::Apply);
  me().characterEffectInfo.PlayEffectOfStatusEffect(row->ID, nullptr, nullptr);
  const Vec3 size = me().node()->localScale();

  // The first dodge is started and not waited for, so the second begins while it is under way. If
  // the second took a size changed by the first for the hero's own, the last check would show it.
  me().ModifyStatusEffectFX(dodge, {kNoOwner, [] {}});
  EXPECT_TRUE(Presents([&](Action done) { me().ModifyStatusEffectFX(dodge, done); }));
  EXPECT_EQ(me().node()->localScale(), size);
}

TEST_F(Presenters, TheTurnGlowPulsesUntilItsTurnEndsOrForEver) {
  // The glow follows whoever has the turn, which may be either seat, so both are found from the
  // current turn and not assumed.
  GamePlayer& seat = *game().CurrentTurnPlayer;
  GamePlayer& other = seat.PlayerNumber() == me().PlayerNumber() ? computer() : me();
  CharacterTurnGlow& glow = *seat.Get<CharacterTurnGlow>();
  const auto strength = [](const GamePlayer& avatar) {
    return avatar.outLineMeshRender.at(0)->overrides.GetFloat(property::kRimStrength);
  };
  // Steps the world for the given time and returns the weakest and strongest glow seen. The other
  // avatar is checked on each of these frames, so a glow that flickers there for a single frame is
  // caught too.
  const auto range = [&](float seconds) {
    // The bounds start the wrong way round, so the first frame replaces both.
    std::pair<float, float> seen{1e9f, -1e9f};
    for (int frame = 0; frame < static_cast<int>(seconds / App::kDefaultStep); ++frame) {
      world.Step();
      seen = {std::min(seen.first, strength(seat)), std::max(seen.second, strength(seat))};
      EXPECT_EQ(strength(other), 0);
    }
    return seen;
  };
  // A steady glow of 0.5 is no pulse: the strength has to fall below 0.1 and also rise above 0.9
  // within the time watched.
  const auto pulses = [](std::pair<float, float> seen) { return seen.first < 0.1f && seen.second > 0.9f; };

  EXPECT_TRUE(pulses(range(2)));
  // Starting to move must not stop the glow; only the end of the turn does, and from then on each
  // frame must read exactly 0.
  glow.OnPlayerMoveStart();
  EXPECT_TRUE(pulses(range(2)));
  glow.OnPlayerTurnEnd();
  EXPECT_EQ(range(1), std::pair(0.0f, 0.0f));

  glow.OnPlayerTurn();
  // Read with no step in between, so the glow has to be set within the call.
  EXPECT_EQ(strength(seat), glow.maxTime);
  // With this set, the end of the turn no longer stops the pulse.
  glow.allGlow = true;
  glow.OnPlayerTurnEnd();
  glow.OnPlayerMoveStart();
  EXPECT_TRUE(pulses(range(2)));
}

class FortSkills : public Presenters, public testing::WithParamInterface<uint32_t> {
 protected:
  // The fort under test is chosen before the match is set up, so each parameter gets a match of
  // its own.
  FortSkills() { plan.local.fortID = GetParam(); }
};

TEST_P(FortSkills, APassIsAskedForAndShown) {
  constexpr auto kPass = tables::FortCondition::PassBase;
  rules::BaseSkillApplyResponseEventPtr answer;
  EXPECT_TRUE(Presents([&](Action done) {
    // The request must be answered for each fort. One without a pass skill answers with null, and
    // one that has it with a response, which is what the last check compares.
    game().baseSkillProcessor->CheckAndProcessBaseSkill(
        &me(), &me(), kPass, {kNoOwner, [&answer, done](rules::BaseSkillApplyResponseEventPtr given) {
                                answer = std::move(given);
                                done();
                              }});
  }));
  EXPECT_EQ(answer != nullptr, BaseSkillProcessor::IsBaseSkillAvailable(&me(), &me(), kPass));
}

TEST_P(FortSkills, ItsEventsEndOnceAndWithoutAnAnimatorAtOnce) {
  rules::BaseSkillElement* element = &me().player->playerBaseSkill.element();
  // The same events are sent to each fort, whatever its kind, and the last one names no player as
  // hit. All must be worked through and end once.
  const rules::BaseEventDataList events{
      std::make_shared<rules::BaseEventData_PoliceOfficeGameStart>(element),
      std::make_shared<rules::BaseEventData_PoliceOfficeOwnerLeave>(element),
      std::make_shared<rules::BaseEventData_PoliceOfficeOwnerArrive>(element),
      std::make_shared<rules::BaseEventData_PoliceOfficeOwnerDirectHit>(element, computer().player),
      std::make_shared<rules::BaseEventData_PoliceOfficeOwnerDirectHit>(element, nullptr)};
  EXPECT_TRUE(Presents([&](Action done) { game().baseSkillProcessor->ProcessEvents(events, done); }));
  // With no animator there is nothing to play, so the whole list has to end within the call.
  me().gameBaseCamp->baseAnim = nullptr;
  EXPECT_TRUE(EndsAtOnce([&](Action done) { game().baseSkillProcessor->ProcessEvents(events, done); }));
}

class ShopFort : public Presenters {
 protected:
  static constexpr uint32_t kShop = 10400010;

  ShopFort() { plan.local.fortID = kShop; }
};

TEST_F(ShopFort, AnArrivalAsksTheRulesOnlyOnceTheOwnerHasShopped) {
  constexpr auto kArrive = tables::FortCondition::ArriveBase;
  ASSERT_TRUE(BaseSkillProcessor::IsBaseSkillAvailable(&me(), &me(), kArrive));
  // The optional tells an answer not yet given from one that was given but is null.
  std::optional<rules::BaseSkillApplyResponseEventPtr> answer;
  game().baseSkillProcessor->CheckAndProcessBaseSkill(
      &me(), &me(), kArrive, {kNoOwner, [&answer](rules::BaseSkillApplyResponseEventPtr given) { answer = given; }});
  ASSERT_TRUE(world.RunUntil([&] { return IsAskedFor(PlayerBehaviourState::BuyDealerItem); }, 10));
  // The player is being asked to buy at this point, and the rules must not have answered before
  // that is settled.
  EXPECT_FALSE(answer);

  // Stands in for the player closing the shop with nothing chosen; this lets the skill go on to
  // its answer.
  GameMessageSender::BuyDealerItem(me().PlayerNumber(), game().BehaviourCount, {}, {});
  ASSERT_TRUE(world.RunUntil([&] { return answer.has_value(); }, 10));
  EXPECT_TRUE(*answer);
  EXPECT_FALSE(me().gameBaseCamp->baseAnim->GetBool("SkillActive"));
  // Here running out of time is the success: the shop must not open a second time once the
  // purchase is done.
  EXPECT_FALSE(world.RunUntil([&] { return IsAskedFor(PlayerBehaviourState::BuyDealerItem); }, 2));
}

// The upper end is left out, so these are the fourteen forts from 10400001 to 10400014.
INSTANTIATE_TEST_SUITE_P(Starter, FortSkills, testing::Range(10400001u, 10400015u));

}  // namespace
}  // namespace orvane::match
