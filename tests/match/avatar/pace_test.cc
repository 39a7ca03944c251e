/*
 * Plays moves, attacks, monster battles, card changes and salvoes at four mixes of play speed and
 * frame length. In most tests the rules settle an event first, the avatar then presents its
 * result, and the screen is compared with the rules afterwards. What matters is that each
 * presentation reports its end and leaves the right state, even when one frame covers a large part
 * of an animation.
 */
#include "client/account/client_data.h"
#include "core/lists.h"
#include "match/avatar/avatar_fixture.h"
#include "match/avatar/skills/skill_job_manager.h"
#include "match/hud/cards/game_player_info_action_card_ui.h"
#include "match/hud/in_game_ui.h"
#include "rules/events/behaviour_result.h"
#include "rules/events/block_effect_args.h"
#include "rules/events/move_results.h"
#include "rules/events/skill_args.h"

namespace orvane::match {
namespace {

// Play speed times frame length gives the scaled time a frame covers: 0.5 by 0.05 is 0.025 seconds
// for the slow pace, while 4 by 0.1 is 0.4 seconds for the fast and choppy one.
struct Pace {
  const char* name;
  float playSpeed;
  double frameSeconds;
};

/// Every presentation must end once however the frames fall: a long one can hold several events of a clip.
class AvatarPace : public test::AvatarTest, public testing::WithParamInterface<Pace> {
 protected:
  AvatarPace() : AvatarTest(GetParam().frameSeconds) {}

  // The frame length goes to the fixture when it is built, but the play speed is set on the clock
  // here, so a presentation started with plain Presents before this would not run at the speed of
  // the pace.
  testing::AssertionResult PresentsAtPace(const std::function<void(Action)>& presentation) {
    AppClock().timeScale = GetParam().playSpeed;
    return Presents(presentation);
  }

  // Returns the first row with that action; the table must have one, as the result is dereferenced
  // unchecked.
  static const tables::ActionCardData& CardWith(tables::CardAction action) {
    return *FindIf(Tables().actionCardDataTable().records_ActionCardData,
                   [&](const auto& card) { return card.action == action; });
  }

  /// Empties the hand, and puts the card into it in the rules only.
  rules::PlayerCardDataPtr Grant(GamePlayer& seat, tables::CardAction action) {
    // The rules' hand is emptied first and the shown one after it. The new card is then added to
    // the rules alone, so that the caller can choose which presentation brings it on screen.
    rules::PlayerActionCardHand& hand = seat.player->cardHand;
    while (!hand.GenerateAllCardsList().empty()) hand.RemovePlayerCardLowestSortPriority();
    // An ASSERT cannot be used here, because it returns nothing and this function has to return a
    // card.
    EXPECT_TRUE(PresentsAtPace([&](Action done) { seat.RemovePlayerAllCards(done); }));
    return hand.AddPlayerCard(CardWith(action));
  }

  void Give(GamePlayer& seat, tables::CardAction action) {
    const rules::PlayerCardDataPtr card = Grant(seat, action);
    EXPECT_TRUE(PresentsAtPace([&](Action done) { seat.AddPlayerCard(card, CardAddStatus::NormalAdd, done); }));
  }

  // Compares health and coins of both seats, since an attack or a card can change either side.
  void ExpectPanelsToShowTheRules() {
    for (const GamePlayer* seat : {&me(), &computer()}) {
      EXPECT_EQ(ShownHP(*seat), seat->player->HP.Value());
      EXPECT_EQ(seat->PlayerInfo2D->CoinValue(), seat->player->Coin);
    }
  }
};

TEST_P(AvatarPace, MovesAndThePrisonEndWhereTheyShould) {
  EXPECT_TRUE(PresentsAtPace([&](Action done) { me().MoveToBlock(0, {2, 3, 4}, true, {}, {}, done); }));
  EXPECT_TRUE(PresentsAtPace([&](Action done) { me().MoveToBlockForceWithWarpPortal(9, done); }));
  EXPECT_TRUE(PresentsAtPace([&](Action done) { me().MoveBlockForceWithLightMove(15, 0.15f, done); }));
  EXPECT_TRUE(StandsOn(me(), 15));

  const auto jailing = std::make_shared<rules::MoveToPrisonData>();
  jailing->prisonOwnerNumber = computer().PlayerNumber();
  ASSERT_TRUE(PresentsAtPace([&](Action done) { me().MoveToPrison(jailing, nullptr, done); }));
  const uint32_t fort = computer().player->BasecampBlockId;
  EXPECT_TRUE(
      PresentsAtPace([&](Action done) { me().EffectEscapePrison(game().mapLoader->FindBlock(fort), nullptr, done); }));
  EXPECT_TRUE(StandsOn(me(), fort));
}

TEST_P(AvatarPace, TheCardsThatAnswerAnAttackAreShown) {
  using enum tables::CardAction;
  // The local hero attacks the computer in each round, so the first two cards are held by the one
  // attacked and the last by the attacker.
  for (const auto& [holder, action] :
       {std::pair{&computer(), NurseKit}, {&computer(), ReflectDamage}, {&me(), DwarfGun}}) {
    SCOPED_TRACE(static_cast<int>(action));
    Give(*holder, action);
    // The rules apply the attack at once, before it is shown, so the panels lag behind until the
    // presentation ends.
    const auto attack = me().player->BehaviourAttackToPlayer(*computer().player, nullptr, 1, 0);
    EXPECT_TRUE(
        PresentsAtPace([&](Action done) { me().AttackPlayer(&computer(), attack, done, AttackReason::RollDice); }));
    ExpectPanelsToShowTheRules();
  }
}

TEST_P(AvatarPace, AFallenHeroRisesByItsCard) {
  Give(me(), tables::CardAction::Revival);
  // Ten times the current health would kill without the card. The assertion below makes sure that
  // the rules have spent it to keep the hero alive, as otherwise there would be no rising to show.
  const auto blow = me().player->BehaviourTakeBaseSkillDamage(10 * me().player->HP.Value());
  ASSERT_TRUE(me().player->IsAlive());
  EXPECT_TRUE(PresentsAtPace([&](Action done) { me().HitByFromNonPlayer(blow, done, protocol::DeadType::Trap); }));
  EXPECT_TRUE(me().isAliveInGame);
  EXPECT_EQ(me().charAnimator->primaryState().name, "Idle");
  ExpectPanelsToShowTheRules();
}

TEST_P(AvatarPace, AMonsterStrikesBackOrFalls) {
  const auto battle = std::make_shared<rules::PlayerBlockEffectSpecialArg_Monster>(me().player);
  battle->monsterBlockInfo = game().mapLoader->mapData()->FindBlocksWithType(tables::BlockType::MonsterNest).at(0);
  battle->monsterInfo = game().FindMonsterInfo(battle->monsterBlockInfo->blockMonsterId);
  battle->playerHitBR = me().player->BehaviourTakeBlockDamage(5);
  EXPECT_TRUE(PresentsAtPace([&](Action done) { me().AttackMonster(battle, done); }));
  // Despite its name, the field holds the id of the monster here, not a block number.
  EXPECT_EQ(ClientData::Instance().deathLog.blockId, battle->monsterInfo->id);
  ExpectPanelsToShowTheRules();

  // The same battle is shown again as a win with the earlier hit still attached. The rules take no
  // further damage in between, so the panels must end on the same values as before.
  battle->isMonsterBattleWin = true;
  EXPECT_TRUE(PresentsAtPace([&](Action done) { me().AttackMonster(battle, done); }));
  ExpectPanelsToShowTheRules();
}

TEST_P(AvatarPace, ASkillsCardIsGainedAndSpentAgain) {
  for (GamePlayer* seat : {&me(), &computer()}) {
    const auto show = [&](const rules::PlayerSkillJobArgPtr& job, int cardsAfter) {
      EXPECT_TRUE(PresentsAtPace(
          [&](Action done) { game().skillJobManager->ProcessSkillJob(SkillMoment::PreAttack, seat, job, done); }));
      // A hidden hand keeps no cards of its own.
      if (seat->isLocalPlayer) EXPECT_EQ(game().gameUi->ViewUi->HandOf(seat).GetCardListCount(), cardsAfter);
    };
    // Grant clears the hand first, so the counts are exact: one card once the first job has shown
    // the gain, none after the second has shown it spent.
    const rules::PlayerCardDataPtr card = Grant(*seat, tables::CardAction::RollDice);
    show(std::make_shared<rules::PlayerSkillJobArg_BreezeTrapCounter>(0, rules::SkillProcessTiming::TurnEnd, 0, card),
         1);
    show(std::make_shared<rules::PlayerSkillJobArg_AddDamageByOneRightCard>(0, seat->PlayerNumber(), card), 0);
  }
}

TEST_P(AvatarPace, ASalvoEndsOnceHoweverManyShellsAFrameHolds) {
  constexpr uint32_t kBroadside = 10300047;
  const tables::SkillPresetData preset{.specialEffectPrefab = "Effects/Cannon"};
  const auto salvo = std::make_shared<rules::PlayerSkillJobArg_CannonAttack>(kBroadside);
  salvo->blockNumsToAttack = {2, 3, 4, 8, 14};
  salvo->presetData = &preset;
  // Block 2 is among the shelled blocks and 0 is not, so the salvo must end both with an enemy
  // under a shell and with none.
  for (const uint32_t enemyBlock : {2u, 0u}) {
    salvo->enemyHitBlockNum = enemyBlock;
    EXPECT_TRUE(PresentsAtPace([&](Action done) {
      game().skillJobManager->ProcessSkillJob(SkillMoment::OnUseSkill, &me(), salvo, done);
    })) << enemyBlock;
  }
}

// The name of each pace becomes the suffix of its tests, so it must be unique and made of letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(Extremes, AvatarPace,
                         testing::Values(Pace{"Slow", 0.5f, 0.05}, Pace{"SlowAndChoppy", 0.5f, 0.1},
                                         Pace{"Fast", 4, 1.0 / 60}, Pace{"FastAndChoppy", 4, 0.1}),
                         [](const auto& pace) { return pace.param.name; });

}  // namespace
}  // namespace orvane::match
