/*
 * Plays turns of a match against the computer and checks that the state machine, the rules and the
 * screen stay in step. The tests act for the local player through GameMessageSender, or push the
 * state machine, the rules or a magic directly, and then let the world run until a state, a turn
 * or a result comes. A message carries BehaviourCount, the number of the turn it answers, so that
 * has to be current when it is sent. Changes made straight to the rules do not reach the screen by
 * themselves, so helpers that make them also present them where a test compares the two.
 */
#include <gmock/gmock.h>

#include "client/account/client_data.h"
#include "client/account/user_data_manager.h"
#include "client/assets/client_tables.h"
#include "client/net/peer/game_message_sender.h"
#include "client/theme/texts.h"
#include "match/avatar/avatar_fixture.h"
#include "match/flow/event_processor_util.h"
#include "match/flow/game_state_manager.h"
#include "match/flow/orvane_game_logic.h"
#include "match/scene/game_modes.h"
#include "rules/board/map_data_file.h"
#include "rules/effects/effect_registry.h"
#include "rules/engine/choices.h"
#include "rules/engine/game_data.h"
#include "rules/events/magic_args.h"

namespace orvane::match {
namespace {

using testing::HasSubstr;
using testing::Not;

constexpr int kTurnMagicDamage = 5;

class TurnFlowTest : public test::AvatarTest {
 protected:
  GameStateManager& states() const { return *game().gameStateManager; }
  bool Reaches(GameStateType state) {
    return world.RunUntil([&] { return states().currentStateType() == state; }, 30);
  }
  // Sends no card, so it suits the choices that need none, such as passing, running out of time or
  // paying bail.
  void Choose(SelectCardState choice) {
    GameMessageSender::SelectCard(me().PlayerNumber(), game().BehaviourCount, 0, 0, choice);
  }
  uint32_t BlocksAhead(int steps) const {
    return game().mapLoader->FindBlockWithMinMax(static_cast<int>(me().currentBlockNum) + steps)->number();
  }

  // Changes the rules alone. The screen follows when the outcome is given to
  // ProcessMagicBookEffect. The type must have a row in the table.
  rules::MagicSpecialArgPtr Cast(tables::MagicType type, GamePlayer& target) {
    const tables::MagicData& magic = *Tables().magicDataTable().FindMagicByType(type);
    return rules::ApplyMagicBookEffect(magic, *me().player, target.PlayerNumber(), BlocksAhead(3), 0,
                                       *game().ruleManagerData);
  }

  static uint32_t Fireball() { return Tables().magicDataTable().FindMagicByType(tables::MagicType::Fireball)->id; }

  /// Passes to a computer that has this magic in every turn, and waits until it may choose a card.
  int DamageOfTurnMagic(protocol::GameMode eventMode, uint32_t magicID) {
    // Mode and magic have to be in place before the turn is passed, since the magic strikes as the
    // computer's turn begins.
    UserData().userEvent.EventGameMode = eventMode;
    computer().player->TurnMagic.emplace().InitMagic(1, magicID, kTurnMagicDamage);
    const int before = me().player->HP.Value();
    Choose(SelectCardState::Cancel);
    // Stops where the computer may choose but has not yet played a card, so the loss measured is
    // the magic's and not a card's.
    EXPECT_TRUE(
        world.RunUntil([&] { return computer().behaviourState() == PlayerBehaviourState::SelectCardTurnStart; }, 30));
    return before - me().player->HP.Value();
  }

  /// Ends the match, and has it reported as one of that mode.
  void LoseIn(GameMode mode) {
    // The mode is changed first, because the finish that follows reports the match under it.
    // Taking away exactly the HP left brings the player to 0.
    MainController::Instance().GameModeChange(mode);
    me().player->AddHp(-me().player->HP.Value());
    states().ChangeState(GameStateType::PlayerTurnFinish);
  }

  static const tables::ActionCardData& CardOf(tables::CardAction action) {
    return *FindIf(Tables().actionCardDataTable().records_ActionCardData,
                   [&](const auto& card) { return card.action == action; });
  }

  /// Puts a card of that kind into the local hand, on screen too, with room for two more.
  rules::PlayerCardDataPtr Deal(tables::CardAction action) {
    rules::PlayerActionCardHand& hand = me().player->cardHand;
    while (hand.GetLeftCardSlotCount() < 3) {
      // The card leaves the rules' hand first and then the screen, and each removal is shown to
      // its end before the next begins.
      const rules::PlayerCardDataPtr spare = hand.RemovePlayerCardLowestSortPriority();
      EXPECT_TRUE(Presents([&](Action done) { me().RemovePlayerCard(spare, done); }));
    }
    const rules::PlayerCardDataPtr card = hand.AddPlayerCard(CardOf(action));
    EXPECT_TRUE(Presents([&](Action done) { me().AddPlayerCard(card, CardAddStatus::NormalAdd, done); }));
    return card;
  }

  /// Plays a card that takes the player to a block of their choice, picks `block` for it, and answers what the match
  /// has done from then until the other seat's turn.
  std::string PlayAndChoose(tables::CardAction action, uint32_t block) {
    const rules::PlayerCardDataPtr card = Deal(action);
    GameMessageSender::SelectCard(me().PlayerNumber(), game().BehaviourCount, card->id(), card->uniqueNumber,
                                  SelectCardState::Normal);
    // The block may be sent only once it is asked for.
    EXPECT_TRUE(world.RunUntil([&] { return IsAskedFor(PlayerBehaviourState::SelectBlockForUseCard); }, 30));
    GameMessageSender::SelectBlockForCard(me().PlayerNumber(), game().BehaviourCount, block);
    EXPECT_TRUE(
        world.RunUntil([&] { return computer().behaviourState() == PlayerBehaviourState::SelectCardTurnStart; }, 60));

    const std::string log = game().behaviourTracker().GenerateBehaviourTrackerString();
    // Searches from the end, because a test may play more than one card and the log still holds
    // the earlier choices.
    const size_t choice = log.rfind("Type:SelectBlockForUseCard");
    EXPECT_NE(choice, std::string::npos) << log;
    // Without this check a missing entry would make substr throw, and the log printed above would
    // be lost in that.
    return choice == std::string::npos ? "" : log.substr(choice);
  }

  // Empties the queue, so the state machine will not settle these arrivals afterwards. Whatever is
  // queued must be an arrival, as std::get throws on another kind.
  std::vector<uint32_t> TakeQueuedArrivals() {
    std::vector<uint32_t> players;
    while (const auto next = states().GetQueue().Dequeue())
      players.push_back(std::get<GameStateParamObject_MoveDone>(next->paramObject).targetPlayerNumber);
    return players;
  }
};

TEST_F(TurnFlowTest, BailThatWasNotOnOfferOnlyPassesTheTurn) {
  me().player->Coin = 40;
  // Read before the choice, so that a higher count proves that the turn has passed.
  const int32_t turn = game().BehaviourCount;
  Choose(SelectCardState::EscapePrisonBail);
  ASSERT_TRUE(world.RunUntil([&] { return game().BehaviourCount > turn; }, 30));
  // Coins gained on the way are allowed; a payment is not.
  EXPECT_GE(me().player->Coin, 40);
  EXPECT_EQ(game().CurrentTurnPlayer, &computer());
}

TEST_F(TurnFlowTest, ACardThatTheRulesDoNotKnowIsAFailedUseThatPassesTheTurnWithoutASkip) {
  constexpr uint32_t kUnknownCard = 99999999;
  for (const uint32_t cardID : {0u, kUnknownCard}) {
    SCOPED_TRACE(cardID);
    // In the second round this plays on until the local player's turn has come back.
    ASSERT_TRUE(
        played.PlayUntil([&] { return played.game() && IsAskedFor(PlayerBehaviourState::SelectCardTurnStart); }));
    const int skips = me().player->skipCount;
    const protocol::Milliseconds sent = world.now();
    GameMessageSender::SelectCard(me().PlayerNumber(), game().BehaviourCount, cardID, 0, SelectCardState::Normal);
    ASSERT_TRUE(Reaches(GameStateType::PlayerTurnActionDone));
    // The failed use takes at least a second, so it is not passed over in silence.
    EXPECT_GE(world.now() - sent, protocol::Milliseconds(1000));
    ASSERT_TRUE(world.RunUntil([&] { return game().CurrentTurnPlayer == &computer(); }, 30));
    EXPECT_EQ(me().player->skipCount, skips);
  }
}

TEST_F(TurnFlowTest, APlayerWhoKeepsRunningOutOfTimeLosesAndIsToldWhy) {
  const std::string reason = Etc("MsgTimeOverDefeat", 3);
  bool isToldWhy = false;
  // The limit makes a match that does not end fail below instead of looping on.
  for (int turn = 0; turn < 10 && !played.hasResult(); ++turn) {
    Choose(SelectCardState::TimeOver);
    const int32_t passed = game().BehaviourCount;
    // The result is ignored, since a match that ends before the next turn is what the test is
    // after. The reason is looked for all the while, as it may be gone by then.
    played.PlayUntil([&] {
      isToldWhy = isToldWhy || ui::Driver::Shows(reason);
      return played.game() && game().BehaviourCount > passed && IsAskedFor(PlayerBehaviourState::SelectCardTurnStart);
    });
  }
  EXPECT_EQ(played.nextScene(), SceneType::ResultLose);
  EXPECT_TRUE(isToldWhy);
  EXPECT_EQ(ClientData::Instance().resultReason, reason) << "for the result to say it again";
}

// The move must enter the block effect state, as a walk would, and not just put the figure down.
TEST_F(TurnFlowTest, ATestMoveIsSettledLikeAnyArrival) {
  const uint32_t block = BlocksAhead(2);
  game().gameLogic->RequestAdmin_MoveBlock(me().PlayerNumber(), block);
  ASSERT_TRUE(Reaches(GameStateType::PlayerTurnBlockEffect));
  EXPECT_TRUE(StandsOn(me(), block));
}

TEST_F(TurnFlowTest, EveryMagicEndsOnceWithThePanelsInStep) {
  for (const tables::MagicType type : EnumValues<tables::MagicType>()) {
    // It may ask for a skill to raise.
    if (type == tables::MagicType::Realization || !Tables().magicDataTable().FindMagicByType(type)) continue;
    SCOPED_TRACE(EnumName(type));
    // Keeps both seats alive through the whole series of magics, as the damage of one round
    // carries over into the next.
    for (const Ref<GamePlayer>& seat : game().gamePlayers) seat->player->AddHp(100);
    // The HP was added to the rules alone. Without this the panels would already differ before the
    // magic is cast.
    game().RefreshAllPlayers2DUI();
    const bool isOnSelf =
        Tables().magicDataTable().FindMagicByType(type)->target == tables::MagicDataTable::TargetType::Me;
    const rules::MagicSpecialArgPtr outcome = Cast(type, isOnSelf ? me() : computer());
    ASSERT_TRUE(Presents([&](Action done) { ProcessMagicBookEffect(outcome, &game(), done); }));
    for (const Ref<GamePlayer>& seat : game().gamePlayers) {
      EXPECT_EQ(ShownHP(*seat), seat->player->HP.Value());
      EXPECT_TRUE(StandsOn(*seat, seat->player->BlockNumber));
    }
  }
}

TEST_F(TurnFlowTest, APrisonerStaysPutWhenBothAreSentHomeButBothArrive) {
  const auto homeward =
      rules::As<rules::MagicSpecialArg_StartingPoint>(Cast(tables::MagicType::StartingPoint, computer()));
  // The missing result is all that says the computer does not move. Its arrival must be queued
  // even so, and ahead of the caster's.
  homeward->enemyTeleportResult = nullptr;
  ASSERT_TRUE(Presents([&](Action done) { ProcessMagicBookEffect(homeward, &game(), done); }));
  EXPECT_EQ(TakeQueuedArrivals(), (std::vector{computer().PlayerNumber(), me().PlayerNumber()}));
}

TEST_F(TurnFlowTest, ABattleThatRefillsTheHandIsFoughtAgainAndThenSettled) {
  // Leaves enough HP to outlast the battle that is lost on purpose at the end.
  me().player->AddHp(100);
  const rules::PlayerCardDataPtr refill = Deal(tables::CardAction::GenDice);
  const uint32_t nest =
      game().mapLoader->mapData()->FindBlocksWithType(tables::BlockType::MonsterNest).at(0)->firstBlockNum();
  game().gameLogic->RequestAdmin_MoveBlock(me().PlayerNumber(), nest);
  const auto isAsked = [&] { return me().behaviourState() == PlayerBehaviourState::SelectCardMonster; };
  ASSERT_TRUE(world.RunUntil(isAsked, 30));

  // Serves both messages, because the second try belongs to the same turn.
  const int32_t turn = game().BehaviourCount;
  GameMessageSender::SelectCardBattle(me().PlayerNumber(), turn, refill->id(), refill->uniqueNumber);
  // The first question has to go away before the next wait, which it would otherwise satisfy at
  // once.
  ASSERT_TRUE(world.RunUntil([&] { return !isAsked(); }, 5));
  ASSERT_TRUE(world.RunUntil(isAsked, 30)) << "The new dice are for another try";
  EXPECT_EQ(states().currentStateType(), GameStateType::PlayerTurnBlockEffect);
  // The card was spent on the first try, although the battle goes on.
  EXPECT_FALSE(me().player->cardHand.HasPlayerCardWithID(refill->id(), refill->uniqueNumber));

  // Without a card the battle is lost, and the turn goes on from there.
  GameMessageSender::SelectCardBattle(me().PlayerNumber(), turn, 0, 0);
  EXPECT_TRUE(world.RunUntil([&] { return game().CurrentTurnPlayer == &computer(); }, 60));
  EXPECT_TRUE(game().sentErrorMails().empty());
}

TEST_F(TurnFlowTest, ACardThatMovesNobodyToAChosenBlockSettlesNoArrival) {
  constexpr uint32_t kOffTheBoard = 9999;
  // Neither number leads anywhere, and both must end alike: the card is played, nobody moves and
  // the turn passes.
  for (const uint32_t block : {0u, kOffTheBoard}) {
    SCOPED_TRACE(block);
    const uint32_t stays = me().player->BlockNumber;
    EXPECT_THAT(PlayAndChoose(tables::CardAction::EnergyPortal, block), Not(HasSubstr("eventType:MoveDone")));
    EXPECT_TRUE(StandsOn(me(), stays));
    // A peer may name a block that is not there.
    ASSERT_TRUE(played.PlayUntil([&] { return IsAskedFor(PlayerBehaviourState::SelectCardTurnStart); }));
  }
}

TEST_F(TurnFlowTest, ACardThatMovesToAChosenBlockSettlesTheArrival) {
  // Takes the first block that the rules themselves offer, so the choice is sure to be accepted.
  // The list must not be empty.
  const uint32_t block = rules::BlockChoicesForCard(CardOf(tables::CardAction::EnergyPortal), *me().player).front();
  EXPECT_THAT(PlayAndChoose(tables::CardAction::EnergyPortal, block), HasSubstr("eventType:MoveDone"));
  EXPECT_TRUE(StandsOn(me(), block));
}

TEST_F(TurnFlowTest, ATurnMagicStrikesBeforeTheBossChooses) {
  // The loss is exactly the amount given to InitMagic, and the panel shows it too.
  EXPECT_EQ(DamageOfTurnMagic(protocol::GameMode::WANTED, Fireball()), kTurnMagicDamage);
  EXPECT_EQ(ShownHP(me()), me().player->HP.Value());
}

TEST_F(TurnFlowTest, ATurnMagicOutsideTheWantedEventIsSkipped) {
  EXPECT_EQ(DamageOfTurnMagic(protocol::GameMode::NONE, Fireball()), 0);
}

// The turn must still get as far as the computer's choice, which the helper waits for.
TEST_F(TurnFlowTest, ATurnMagicWithoutARowIsSkipped) {
  EXPECT_EQ(DamageOfTurnMagic(protocol::GameMode::WANTED, 999999), 0);
}

TEST_F(TurnFlowTest, ARefusedArenaResultIsSentAgain) {
  // The server knows of no such match.
  LoseIn(GameMode::AI);
  const auto hasResent = [&] {
    return game().behaviourTracker().GenerateBehaviourTrackerString().find("[Re]") != std::string::npos;
  };
  // The log marks a report that is sent again, and the result must stay closed while the server
  // refuses it.
  EXPECT_TRUE(world.RunUntil(hasResent, 30));
  EXPECT_FALSE(played.hasResult());
  EXPECT_NE(game().behaviourTracker().GenerateBehaviourTrackerString().find(
                "OnMatchResult - SocketResultType:Failed Error:[Req:"),
            std::string::npos)
      << "The refusal and its reason are one line of the log";
}

// Unlike in the arena, the result does not wait for the server to accept the report.
TEST_F(TurnFlowTest, AFriendMatchOpensItsResultWhateverTheServerSays) {
  LoseIn(GameMode::Friend);
  EXPECT_TRUE(world.RunUntil([&] { return played.hasResult(); }, 30));
  EXPECT_EQ(played.nextScene(), SceneType::ResultLose);
}

TEST_F(TurnFlowTest, ASpectatorEndsOnTheWinnersSide) {
  // Taken before the end, because the local player is expected to be another seat by the time of
  // the comparison.
  const GamePlayer* winner = &computer();
  Observ::Instance().OBSERV = true;
  LoseIn(GameMode::Training);
  ASSERT_TRUE(world.RunUntil([] { return ClientData::Instance().trainingResult; }, 30));
  EXPECT_EQ(game().GetLocalPlayer(), winner);
}

TEST_F(TurnFlowTest, ASpectatorKeepsTheirSideWhenNobodySurvives) {
  const GamePlayer* watched = &me();
  Observ::Instance().OBSERV = true;
  // Both fall to 0, which leaves no winner whose side the spectator could take.
  for (const Ref<GamePlayer>& seat : game().gamePlayers) seat->player->AddHp(-seat->player->HP.Value());
  states().ChangeState(GameStateType::PlayerTurnFinish);
  // Waits for the turn count, since the training result stays false here and could not signal the
  // end.
  ASSERT_TRUE(world.RunUntil([] { return ClientData::Instance().resultBattleInfo.MatchTotalTurn > 0; }, 30));
  EXPECT_EQ(game().GetLocalPlayer(), watched);
  EXPECT_FALSE(ClientData::Instance().trainingResult);
}

}  // namespace
}  // namespace orvane::match
