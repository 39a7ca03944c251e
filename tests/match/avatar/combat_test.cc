/*
 * Plays attacks, damage, deaths and monster battles on the avatars of a running match and checks
 * that each presentation ends once and leaves panels, hands and logs in the right state. A test
 * fills a skill result with steps by hand and has the local avatar present it, mostly without the
 * rules having computed the fight. The numbers on a panel therefore come from the steps and need
 * not agree with the HP in the rules. Several tests stop or slow an animator to force the late and
 * missed endings that a guard has to deal with.
 */
#include "client/account/client_data.h"
#include "client/net/peer/game_message_sender.h"
#include "match/avatar/avatar_fixture.h"
#include "match/avatar/combat/game_player_motion_helper.h"
#include "match/board/map_loader.h"
#include "match/flow/game_state_manager.h"
#include "match/hud/cards/game_player_info_action_card_ui.h"
#include "match/hud/in_game_ui.h"
#include "rules/engine/choices.h"
#include "rules/events/behaviour_result.h"
#include "rules/events/block_effect_args.h"
#include "rules/events/card_use_data.h"

namespace orvane::match {
namespace {

using rules::AppliedStateType;

class AvatarCombat : public test::AvatarTest {
 protected:
  /// Adds a step to `result` that leaves its target with so many HP.
  void AddStep(AppliedStateType state, const GamePlayer& caster, const GamePlayer& target, int damage, int remainHP) {
    const auto step = rules::AppliedSkill::NewSkill(caster.PlayerNumber(), target.PlayerNumber(), 0, state, nullptr,
                                                    {.damage = rules::DamageData::NewNormalDamage(damage)});
    // The HP that remain are given outright and not worked out from the damage, so a test has to
    // keep the two in line itself where that matters.
    step->rtTargetResData = {.HP = remainHP};
    result->appliedSkillInfoList.push_back(step);
  }

  // Every attack of a test presents the same shared result, so steps added for an earlier one are
  // played again by the next.
  void Attack(Action onEnd) { me().playerMotionHelper->AttackPlayer(&computer(), 0, result, std::move(onEnd)); }
  testing::AssertionResult Attacks() {
    return Presents([this](Action done) { Attack(done); });
  }

  testing::AssertionResult HandOnScreenIsTheRulesHand() {
    std::vector<uint32_t> held;
    // The hand on screen is compared by card ids with what the rules hold, and the message gives
    // both logs to show where they part.
    for (const auto& card : me().player->cardHand.GenerateAllCardsList()) held.push_back(card->id());
    if (game().gameUi->ViewUi->HandOf(&me()).CheckCards(held)) return testing::AssertionSuccess();
    return testing::AssertionFailure() << "On screen: " << me().GetInGameCardLog()
                                       << "; in the rules: " << me().GetRuleManagerCardLog();
  }

  const rules::SkillResultPtr result = std::make_shared<rules::SkillResult>();
};

TEST_F(AvatarCombat, EachBlowAndTheCounterAttackReachTheirOwnPanel) {
  AddStep(AppliedStateType::BasicAttack, me(), computer(), 7, 50);
  AddStep(AppliedStateType::CounterAttack, computer(), me(), 3, 40);
  AddStep(AppliedStateType::Attack, me(), computer(), 5, 45);
  ASSERT_TRUE(Attacks());
  // A panel ends on the HP of the last step aimed at its seat: 45 from the third step for the
  // opponent, 40 from the counter for the local player. The totals are sums with a minus sign, 7
  // and 5 making -12, and the counter of 3 makes -3.
  EXPECT_EQ(ShownHP(computer()), 45);
  EXPECT_EQ(ShownHP(me()), 40);
  EXPECT_EQ(ClientData::Instance().endState.attackDamageCount, -12);
  EXPECT_EQ(ClientData::Instance().endState.defenceDamageCount, -3);
}

TEST_F(AvatarCombat, AFightOfHiddenModelsStillDealsItsDamage) {
  me().ShowCharacter(false, true);
  computer().ShowCharacter(false, true);
  AddStep(AppliedStateType::BasicAttack, me(), computer(), 7, 50);
  ASSERT_TRUE(Attacks());
  EXPECT_EQ(ShownHP(computer()), 50);
}

TEST_F(AvatarCombat, AnEventWithoutDamageDoesNotEndTheAttackBeforeItsHit) {
  AddStep(AppliedStateType::BasicAttack, me(), computer(), 7, 50);
  // Slows the defender so that its "Hit" motion is still running when the extra event is raised.
  computer().charAnimator->speed = 0.2f;
  std::string stateAtEnd;
  EXPECT_TRUE(Presents([&](Action done) {
    // Notes what the defender is doing at the very moment the attack ends, since by the time
    // Presents returns it would have moved on.
    Attack({kNoOwner, [&, done] {
              stateAtEnd = computer().charAnimator->primaryState().name;
              done();
            }});
    world.RunUntil([&] { return computer().charAnimator->primaryState().name == "Hit"; });
    // Raised by hand while the defender is still being hit. Were it taken for the end of the hit,
    // the recorded state would be "Hit" and not "Idle".
    me().characterAnimEvent->onUseSkill(CharacterAnimEvent::EffectType::OnUseSkill);
  }));
  EXPECT_EQ(stateAtEnd, "Idle");
  EXPECT_EQ(ClientData::Instance().endState.attackDamageCount, -7);
}

TEST_F(AvatarCombat, AHungAttackIsGivenUpAndItsLateEndIsIgnored) {
  AddStep(AppliedStateType::BasicAttack, me(), computer(), 7, 50);
  // A frozen animator never reaches the end of its motion, so nothing but the time limit can end
  // this attack.
  me().charAnimator->speed = 0;
  int ends = 0;
  Attack({kNoOwner, [&] { ++ends; }});
  // The limit stands still while a decision is open.
  EXPECT_FALSE(world.RunUntil([&] { return ends > 0; }, GamePlayerMotionHelper::MaxPlayTime + 1));

  // With the turn passed and the flow stopped, none is open any more.
  game().CancelTurn();
  ASSERT_TRUE(world.RunUntil([&] { return me().behaviourState() == PlayerBehaviourState::Processing; }));
  game().StopRoutines();
  ASSERT_TRUE(world.RunUntil([&] { return ends > 0; }, GamePlayerMotionHelper::MaxPlayTime + 1));
  // The motion goes on and reaches its own end after the attack was given up. That end must not be
  // reported, so the count stays at 1.
  me().charAnimator->speed = 1;
  EXPECT_FALSE(world.RunUntil([&] { return ends > 1; }, 5));
}

TEST_F(AvatarCombat, TheLateEndOfAGivenUpAttackNeitherEndsNorHastensTheNext) {
  AddStep(AppliedStateType::BasicAttack, me(), computer(), 7, 50);
  // This time the turn is passed before the attack, so no decision is open and the limit runs from
  // the start.
  game().CancelTurn();
  ASSERT_TRUE(world.RunUntil([&] { return me().behaviourState() == PlayerBehaviourState::Processing; }));
  game().StopRoutines();
  me().charAnimator->speed = 0;
  int firstEnds = 0;
  Attack({kNoOwner, [&] { ++firstEnds; }});
  ASSERT_TRUE(world.RunUntil([&] { return firstEnds > 0; }, GamePlayerMotionHelper::MaxPlayTime + 1));

  // The second motion cuts the first one short, whose blow then lands and whose end comes late.
  int secondEnds = 0;
  Attack({kNoOwner, [&] { ++secondEnds; }});
  // Two seconds short of the limit the second attack must still be running. Had it inherited the
  // time or the end of the first, it would have finished inside this window. The next check but
  // one allows it until two seconds past the limit.
  EXPECT_FALSE(world.RunUntil([&] { return secondEnds > 0; }, GamePlayerMotionHelper::MaxPlayTime - 2));
  EXPECT_EQ(ShownHP(computer()), 50);
  EXPECT_TRUE(world.RunUntil([&] { return secondEnds > 0; }, 4));
  me().charAnimator->speed = 1;
  EXPECT_FALSE(world.RunUntil([&] { return firstEnds > 1 || secondEnds > 1; }, 5));
}

TEST_F(AvatarCombat, ACutInHoldsTheDamageBackUntilItHasEnded) {
  const int before = ShownHP(me());
  me().OnCameraEventCutIn(CutInType::Play);
  // The completion comes while the cut-in is still open, so callers are not held up; it is just
  // the number on the panel that waits for Stop.
  ASSERT_TRUE(Presents([&](Action done) { me().AddDamage(-7, before - 7, true, 0, done); }));
  EXPECT_EQ(ShownHP(me()), before);
  me().OnCameraEventCutIn(CutInType::Stop);
  EXPECT_TRUE(world.RunUntil([&] { return ShownHP(me()) == before - 7; }, 3));
}

TEST_F(AvatarCombat, AFatalHitTopplesTheHeroOnceAndKeepsTheFirstCause) {
  // The damage equals all the HP that the player has. The result is made once and presented twice,
  // and the second time the hero is already down.
  const rules::BehaviourResultPtr blow = computer().player->BehaviourTakeCannotDefenseDamage(
      rules::SkillProcessTiming::Surrender, computer().player->HP.Value(), false);
  ASSERT_TRUE(Presents([&](Action done) { computer().HitByFromNonPlayer(blow, done, protocol::DeadType::Trap); }));
  // Presents must succeed for the fallen hero as well, or a second blow would stall the match. The
  // log has to keep Trap and not take on Magic.
  ASSERT_TRUE(Presents([&](Action done) { computer().HitByFromNonPlayer(blow, done, protocol::DeadType::Magic); }));
  EXPECT_FALSE(computer().isAliveInGame);
  EXPECT_EQ(computer().charAnimator->primaryState().name, "Die");
  EXPECT_EQ(ShownHP(computer()), 0);
  EXPECT_EQ(ClientData::Instance().deathLog.deadType, protocol::DeadType::Trap);
}

TEST_F(AvatarCombat, AShieldThatStoppedTheCounterOfAFallenDefenderLeavesTheHand) {
  const rules::PlayerCardDataPtr shield = Deal(tables::CardAction::GoldShield);
  // Taken out of the rules alone, so the card is still on screen when the attack starts.
  me().player->cardHand.RemovePlayerCard(shield);
  AddStep(AppliedStateType::BasicAttack, me(), computer(), computer().player->HP.Value(), 0);
  // The counter does no damage to the attacker, whose HP stay as they are, because the shield
  // stopped the 6 that would have been returned.
  AddStep(AppliedStateType::CounterAttack, computer(), me(), 0, me().player->HP.Value());
  rules::AppliedSkill& counter = *result->appliedSkillInfoList.back();
  counter.skillCalc.returnDamage = 6;
  counter.cardUseData =
      std::make_shared<rules::CardUseData>(rules::CardUseStatus::Success, shield, me().PlayerNumber());
  counter.damageBlockType = rules::DamageBlockType::BlockByCard;

  // The defender falls to the blow, which cuts its counter short; the rules, which let it rise again, spent the
  // shield on that counter all the same.
  ASSERT_TRUE(Attacks());
  EXPECT_EQ(computer().charAnimator->primaryState().name, "Die");
  EXPECT_TRUE(HandOnScreenIsTheRulesHand());
}

TEST_F(AvatarCombat, AHiddenHeroEndsItsBattlesAndItsFall) {
  me().ShowCharacter(false, true);
  const auto battle = std::make_shared<rules::PlayerBlockEffectSpecialArg_Monster>(me().player);
  battle->monsterBlockInfo = game().mapLoader->mapData()->FindBlocksWithType(tables::BlockType::MonsterNest).at(0);
  // Without a reward, which could raise a level and ask which skill to raise.
  tables::CharacterInfo monster = *game().FindMonsterInfo(battle->monsterBlockInfo->blockMonsterId);
  // Changed in a copy, so that the table keeps its reward. The battle holds a pointer to this
  // copy, which must live until both presentations are over.
  monster.rewardId = 0;
  battle->monsterInfo = &monster;
  battle->playerHitBR = me().player->BehaviourTakeBlockDamage(5);
  EXPECT_TRUE(Presents([&](Action done) { me().AttackMonster(battle, done); }));

  // A win that brings action points has the hero flex.
  battle->isMonsterBattleWin = true;
  battle->playerAfterSuccessedBR = std::make_shared<rules::BehaviourResult>();
  battle->playerAfterSuccessedBR->skillResult = result;
  AddStep(AppliedStateType::Apply, me(), me(), 0, me().player->HP.Value());
  // Steps and totals are separate, so the gain in action points has to be set here for the win to
  // show it.
  result->totalCalcData.changedAP = 2;
  EXPECT_TRUE(Presents([&](Action done) { me().AttackMonster(battle, done); }));

  // A fall for show, while the rules keep the hero alive.
  EXPECT_TRUE(Presents([&](Action done) { me().PlayerDie(nullptr, done, nullptr); }));
  EXPECT_TRUE(me().isAliveInGame);
}

TEST_F(AvatarCombat, AHunterCardIsSpentByTheBattleAndTakesTheHunterToTheNextNest) {
  rules::PlayerActionCardHand& hand = me().player->cardHand;
  // Makes room first, as a full hand could not take the hunter card.
  if (hand.HasCardMaxCount()) hand.RemovePlayerCardLowestSortPriority();
  const auto& rows = Tables().actionCardDataTable().records_ActionCardData;
  const auto& hunter = *FindIf(rows, [](const auto& row) { return row.action == tables::CardAction::HunterChainHunt; });
  const rules::PlayerCardDataPtr card = hand.AddPlayerCard(hunter);
  const auto battle = std::make_shared<rules::PlayerBlockEffectSpecialArg_Monster>(me().player);
  battle->monsterBlockInfo = game().mapLoader->mapData()->FindBlocksWithType(tables::BlockType::MonsterNest).at(0);
  battle->monsterInfo = game().FindMonsterInfo(battle->monsterBlockInfo->blockMonsterId);
  battle->isMonsterBattleWin = true;
  battle->cardDataAfterAttackMonster = card;
  const uint32_t nest = rules::BlockChoicesForCard(hunter, *me().player).at(0);
  GameStateQueue& queue = game().gameStateManager->GetQueue();
  // Empties the queue, so that the first state found after the battle is the one that the battle
  // added.
  while (queue.Dequeue()) {
  }

  EXPECT_TRUE(Presents([&](Action done) {
    me().AttackMonster(battle, done);
    // The battle does not end until a nest is chosen. The test runs the world until the question
    // is asked and then answers it as the local player, while Presents still waits for the
    // completion.
    ASSERT_TRUE(world.RunUntil([&] { return IsAskedFor(PlayerBehaviourState::SelectBlockForUseCard); }, 15));
    GameMessageSender::SelectBlockForCard(me().PlayerNumber(), game().BehaviourCount, nest);
  }));
  EXPECT_FALSE(hand.FindOwnPlayerCardWithType(tables::CardAction::HunterChainHunt));
  EXPECT_TRUE(StandsOn(me(), nest));
  // The move to the nest must be announced as a finished move, with an option that tells the flow
  // that it came from a monster battle won with the card.
  const auto arrival = queue.Dequeue();
  ASSERT_TRUE(arrival);
  EXPECT_EQ(arrival->stateType, GameStateType::PlayerTurnMoveDone);
  const auto& moveDone = std::get<GameStateParamObject_MoveDone>(arrival->paramObject);
  EXPECT_EQ(moveDone.targetPlayerNumber, me().PlayerNumber());
  EXPECT_EQ(moveDone.prevStateOption, rules::PrevStateOption::MonsterAlwaysWinFromCard);

  // The card is no longer held, so the next battle ends where it was fought.
  EXPECT_TRUE(Presents([&](Action done) { me().AttackMonster(battle, done); }));
  EXPECT_TRUE(StandsOn(me(), nest));
  // Nothing may be queued this time, since without the card there was no further move to announce.
  EXPECT_FALSE(queue.Dequeue());
}

}  // namespace
}  // namespace orvane::match
