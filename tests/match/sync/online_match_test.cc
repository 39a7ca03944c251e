/*
 * Plays matches between two simulated clients in one world and checks that both copies of the game
 * agree after something irregular: a stray random draw, a forged answer, a badly timed surrender,
 * a lost connection. A typical test plays until a seat stands at a chosen decision, sends a
 * message from inside that client's Do, runs the world on so that the message can arrive, and
 * compares what ann's and bob's games hold. Several then play to the end, since a refusal that
 * left the match stuck would be no better than a desync.
 */
#include "sim/match/online_match.h"

#include <gmock/gmock.h>

#include "client/net/peer/game_message_sender.h"
#include "client/support/world_fixture.h"
#include "client/theme/texts.h"
#include "match/scene/game_modes.h"
#include "match/scene/orvane_game.h"
#include "match/support/without_lobby.h"
#include "server/rooms/relay_server.h"

namespace orvane::match {
namespace {

// The world and the match take the same seed, 1, so the decisions come up in the same order in
// each run. The references are taken from the match and must stay declared after it, because
// members are initialised in the order of their declaration.
class OnlineMatchTest : public test::WorldTest {
 protected:
  OnlineMatchTest() : WorldTest(sim::MatchWorld(1)) {}

  // Polls ann's game alone, so bob's may still be a little behind when this returns. The null
  // check covers the time before her game exists, and >= still holds if the count passes the
  // wanted number between two polls.
  bool PlayUntilTurn(int32_t turn) {
    return match.PlayUntil([&] { return ann.game() && ann.game()->BehaviourCount >= turn; });
  }

  sim::OnlineMatch match{world, 1};
  sim::PlayedMatch& ann = match.side(0);
  sim::PlayedMatch& bob = match.side(1);
};

TEST_F(OnlineMatchTest, TheClientsKeepInStepAndReportAnExtraDraw) {
  ASSERT_TRUE(PlayUntilTurn(3));
  EXPECT_EQ(match.CountDesyncs(), 0);
  EXPECT_TRUE(ann.game()->sentErrorMails().empty());

  // The number drawn is thrown away. The draw itself matters: it moves bob's generator on by one
  // while ann's stays where it was.
  bob.game()->GetRandomNumber(0, 2);
  const auto hasReported = [&] {
    return Contains(ann.game()->sentErrorMails(), OrvaneGame::ErrorSendType::RandomSeedCount);
  };
  // Ann notices the difference only as the match plays on, so her report is awaited rather than
  // expected at once.
  EXPECT_TRUE(match.PlayUntil(hasReported));
  EXPECT_GT(match.CountDesyncs(), 0);

  const std::string report = ann.ReadLogs();
  EXPECT_THAT(report, testing::HasSubstr("Random Seed And Random Count Difference"));
  EXPECT_THAT(report, testing::HasSubstr("Type:TurnEnd")) << "The tracking log goes with it";
}

// Bob sends ann's player number together with her current turn, so the messages cannot be turned
// down merely for being out of date. What has to stop them is that they come from the wrong
// client.
TEST_F(OnlineMatchTest, APeerCannotDecideForTheOtherSeat) {
  ASSERT_TRUE(match.PlayUntil([&] { return ann.decision() == PlayerBehaviourState::SelectCardTurnStart; }));
  const int32_t turn = ann.game()->BehaviourCount;
  const GamePlayer& seat = *ann.game()->GetLocalPlayer();
  bob.client().Do([&] {
    GameMessageSender::SelectCard(seat.PlayerNumber(), turn, 0, 0, SelectCardState::Cancel);
    GameMessageSender::Surrender(seat.PlayerNumber());
  });
  // Without this run the checks below would hold simply because neither message had arrived yet.
  world.Run(3);
  EXPECT_EQ(ann.decision(), PlayerBehaviourState::SelectCardTurnStart);
  EXPECT_EQ(ann.game()->BehaviourCount, turn);
  EXPECT_EQ(seat.surrenderState(), GamePlayer::SurrenderState::NotSurrender);
}

TEST_F(OnlineMatchTest, ASurrenderThatCrossesTheOpponentsTurnEndStillEndsTheMatch) {
  const test::WithoutLobby withoutLobby;
  ASSERT_TRUE(match.PlayUntil([&] { return ann.decision() == PlayerBehaviourState::SelectCardTurnStart; }));
  const int32_t turn = ann.game()->BehaviourCount;
  const uint32_t seat = ann.game()->GetLocalPlayer()->PlayerNumber();
  ann.client().Do([&] { GameMessageSender::SelectCard(seat, turn, 0, 0, SelectCardState::Cancel); });
  // Her machine freezes, so that he is first to reach the end of the turn.
  world.Step();
  // Only ann is slowed, and only after the world has stepped once since her Cancel. While she is
  // held to one frame in 300 steps, bob's game runs on at its usual pace.
  ann.client().stepsPerFrame = 300;
  world.Run(4);
  // The surrender crosses the turn end only if bob's game already waits there. If it did not, the
  // rest would test an ordinary surrender, so the test stops here.
  ASSERT_EQ(bob.game()->CurrentTurnPlayer->behaviourState(), PlayerBehaviourState::WaitTurnEnd);
  ann.client().Do([&] { GameMessageSender::Surrender(seat); });
  ann.client().stepsPerFrame = 1;

  ASSERT_TRUE(match.PlayToEnd());
  EXPECT_EQ(ann.nextScene(), SceneType::ResultLose);
  EXPECT_EQ(bob.nextScene(), SceneType::ResultWin);
  EXPECT_TRUE(bob.reports().empty());
}

// Pairs a real card id with a unique number that the hand does not contain, so a check of the id
// alone would let the card through.
TEST_F(OnlineMatchTest, ACardThatTheRulesWouldRefuseIsNotPlayedAndTheSeatChoosesAgain) {
  const test::WithoutLobby withoutLobby;
  ASSERT_TRUE(match.PlayUntil([&] { return bob.decision() == PlayerBehaviourState::SelectCardTurnStart; }));
  const int32_t turn = bob.game()->BehaviourCount;
  const GamePlayer& seat = *bob.game()->GetLocalPlayer();
  const uint32_t heldCard = seat.player->cardHand.GenerateAllCardsList().front()->id();
  // Of a card that he holds, but under a number that none of his cards has.
  bob.client().Do(
      [&] { GameMessageSender::SelectCard(seat.PlayerNumber(), turn, heldCard, 9999, SelectCardState::Normal); });
  world.Run(3);
  // Both copies are examined, since a refusal by one client alone would leave the two games in
  // different states. An unchanged state and BehaviourCount mean that the same decision is still
  // open.
  for (const sim::PlayedMatch* side : {&ann, &bob}) {
    EXPECT_EQ(side->game()->FindGamePlayer(seat.PlayerNumber())->behaviourState(),
              PlayerBehaviourState::SelectCardTurnStart);
    EXPECT_EQ(side->game()->BehaviourCount, turn);
  }

  ASSERT_TRUE(match.PlayToEnd());
  EXPECT_TRUE(ann.hasResult());
  EXPECT_TRUE(bob.hasResult());
}

TEST_F(OnlineMatchTest, APurchaseOfCardsThatTheDealerDidNotOfferIsRefusedAlikeAndTheSeatChoosesAgain) {
  const test::WithoutLobby withoutLobby;
  ASSERT_TRUE(match.PlayUntil([&] { return bob.decision() == PlayerBehaviourState::BuyDealerItem; }));
  const int32_t turn = bob.game()->BehaviourCount;
  const GamePlayer& seat = *bob.game()->GetLocalPlayer();
  const int handBefore = seat.player->cardHand.totalOwnCardCount();
  // More of one card than a dealer has slots: the rules would hand them all over, paid for or not.
  ASSERT_FALSE(seat.player->cardHand.GenerateAllCardsList().empty());
  // The hand is checked first because front() on an empty list is undefined.
  const uint32_t anyCard = seat.player->cardHand.GenerateAllCardsList().front()->id();
  // The parentheses matter: they build twenty copies of anyCard, where braces would build a list
  // of two numbers, 20 and the id.
  bob.client().Do(
      [&] { GameMessageSender::BuyDealerItem(seat.PlayerNumber(), turn, std::vector<uint32_t>(20, anyCard), {}); });
  world.Run(3);
  for (const sim::PlayedMatch* side : {&ann, &bob}) {
    const GamePlayer& mirrored = *side->game()->FindGamePlayer(seat.PlayerNumber());
    EXPECT_EQ(mirrored.behaviourState(), PlayerBehaviourState::BuyDealerItem);
    // Had either client carried out the purchase, its count would now be above handBefore.
    EXPECT_EQ(mirrored.player->cardHand.totalOwnCardCount(), handBefore);
  }

  ASSERT_TRUE(match.PlayToEnd());
  EXPECT_TRUE(ann.hasResult());
  EXPECT_TRUE(bob.hasResult());
  EXPECT_EQ(match.CountDesyncs(), 0);
}

/// An answer that no screen of the seat offered, to a decision that its match reaches early.
struct Forgery {
  std::string_view name;
  // Selects a match in which the second seat comes to the decision below; another seed may never
  // offer it.
  uint32_t seed;
  PlayerBehaviourState decision;
  /// Sends it in the name of the seat, at the step of its decision.
  std::function<void(const GamePlayer& seat, int32_t step)> send;

  // Googletest finds this by argument-dependent lookup and uses it to name the parameter in a
  // failure, in place of a dump of its bytes.
  friend void PrintTo(const Forgery& forgery, std::ostream* out) {
    *out << forgery.name << " at seed " << forgery.seed;
  }
};

// Picks the stronger forgery that the hand allows. If a held card cannot be used on monsters, it
// goes out under its own id and number; if all of them can, the first card's id goes out with
// 9999. A failed ASSERT returns from this helper only, so nothing is sent and the test goes on,
// already marked as failed.
void ForgeBattleCard(const GamePlayer& seat, int32_t step) {
  const rules::PlayerCardDataList hand = seat.player->cardHand.GenerateAllCardsList();
  ASSERT_FALSE(hand.empty()) << "a battle is offered only with a card to fight it";
  const auto cannotFight =
      std::ranges::find_if(hand, [](const auto& card) { return !card->tableData->canUseOnMonster; });
  // One that does not fight monsters, which the rules would spend all the same, or else one that he does not hold.
  const auto [id, number] = cannotFight != hand.end() ? std::pair((*cannotFight)->id(), (*cannotFight)->uniqueNumber)
                                                      : std::pair(hand.front()->id(), 9999);
  GameMessageSender::SelectCardBattle(seat.PlayerNumber(), step, id, number);
}

void ForgeTurnCard(const GamePlayer& seat, int32_t step) {
  const rules::PlayerActionCardHand& hand = seat.player->cardHand;
  const rules::PlayerCardDataList held = hand.GenerateAllCardsList();
  // One that plays itself at its moment, such as a shield, which the rules would spend at the turn start.
  const auto passive = std::ranges::find_if(held, [](const auto& card) { return card->tableData->isPassiveCard(); });
  ASSERT_NE(passive, held.end()) << "no card of his plays itself";
  // Shows that CanPlayCard accepts the card, so a refusal has to come from its being passive and
  // not from this check.
  ASSERT_TRUE(hand.CanPlayCard(*(*passive)->tableData, (*passive)->uniqueNumber));
  GameMessageSender::SelectCard(seat.PlayerNumber(), step, (*passive)->id(), (*passive)->uniqueNumber,
                                SelectCardState::Normal);
}

void ForgeSkillSlot(const GamePlayer& seat, int32_t step) {
  // The loop below takes the lowest number from 1 up that is not on offer: with 1, 2 and 3 offered
  // it sends 4, with 1 and 3 it sends 2, and with nothing offered it sends 1.
  const std::vector<uint32_t> offered = seat.player->playerSkill.GetSkillSlotNumbersToLevelup();
  uint32_t slot = 1;
  while (Contains(offered, slot)) ++slot;
  // A slot beyond those offered: the rules would give him the skill of a slot that his hero has not opened.
  GameMessageSender::SkillUp(seat.PlayerNumber(), step, slot);
}

/// No card or magic offers the block that the mover stands on.
void ForgeOwnBlock(void (*send)(uint32_t, int32_t, uint32_t), const GamePlayer& seat, int32_t step) {
  send(seat.PlayerNumber(), step, seat.player->BlockNumber);
}

// Googletest sets the parameter before it constructs the fixture, which is why GetParam can
// already supply the seed here.
class ForgedAnswerTest : public test::WorldTest, public testing::WithParamInterface<Forgery> {
 protected:
  ForgedAnswerTest() : WorldTest(sim::MatchWorld(GetParam().seed)) {}

  sim::OnlineMatch match{world, GetParam().seed};
};

// The names become part of the test names, so they must differ from one another and hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Decisions, ForgedAnswerTest,
    testing::Values(Forgery{"TurnCard", 1, PlayerBehaviourState::SelectCardTurnStart, ForgeTurnCard},
                    Forgery{"BattleCard", 11, PlayerBehaviourState::SelectCardMonster, ForgeBattleCard},
                    Forgery{"SkillSlot", 11, PlayerBehaviourState::SkillLevelUp, ForgeSkillSlot},
                    Forgery{"MagicBlock", 17, PlayerBehaviourState::SelectBlockForMagic,
                            [](const GamePlayer& seat, int32_t step) {
                              // ForgeOwnBlock takes the sender as its first argument, so a lambda
                              // is needed to fit it to the two arguments of Forgery::send.
                              ForgeOwnBlock(GameMessageSender::MagicSelectBlock, seat, step);
                            }},
                    Forgery{"CardBlock", 17, PlayerBehaviourState::SelectBlockForUseCard,
                            [](const GamePlayer& seat, int32_t step) {
                              ForgeOwnBlock(GameMessageSender::SelectBlockForCard, seat, step);
                            }}),
    [](const testing::TestParamInfo<Forgery>& forgery) { return std::string(forgery.param.name); });

TEST_P(ForgedAnswerTest, IsRefusedAlikeAndTheSeatChoosesAgain) {
  const test::WithoutLobby withoutLobby;
  sim::PlayedMatch& bob = match.side(1);
  ASSERT_TRUE(match.PlayUntil([&] { return bob.decision() == GetParam().decision; }));
  const int32_t step = bob.game()->BehaviourCount;
  const GamePlayer& seat = *bob.game()->GetLocalPlayer();
  // These are copied before the forgery goes out because seat refers to the live game and would
  // change along with it.
  const uint32_t blockBefore = seat.player->BlockNumber;
  const size_t skillsBefore = seat.player->playerSkill.skills().size();
  const int handBefore = seat.player->cardHand.totalOwnCardCount();
  bob.client().Do([&] { GetParam().send(seat, step); });
  world.Run(3);
  for (const sim::PlayedMatch* side : {&match.side(0), &bob}) {
    const GamePlayer& mirrored = *side->game()->FindGamePlayer(seat.PlayerNumber());
    // The state and the step show that the decision is still open; the block, the skills and the
    // cards show that the forged answer had no effect before it was refused.
    EXPECT_EQ(mirrored.behaviourState(), GetParam().decision);
    EXPECT_EQ(side->game()->BehaviourCount, step);
    EXPECT_EQ(mirrored.player->BlockNumber, blockBefore);
    EXPECT_EQ(mirrored.player->playerSkill.skills().size(), skillsBefore);
    EXPECT_EQ(mirrored.player->cardHand.totalOwnCardCount(), handBefore);
  }

  ASSERT_TRUE(match.PlayToEnd());
  EXPECT_TRUE(match.side(0).hasResult());
  EXPECT_TRUE(bob.hasResult());
  EXPECT_EQ(match.CountDesyncs(), 0);
}

TEST_F(OnlineMatchTest, ASurrenderIsNotHeldBackByAMessageThatAnswersNothing) {
  const test::WithoutLobby withoutLobby;
  ASSERT_TRUE(match.PlayUntil([&] { return bob.decision() == PlayerBehaviourState::SelectCardTurnStart; }));
  const int32_t turn = bob.game()->BehaviourCount;
  const uint32_t seat = bob.game()->GetLocalPlayer()->PlayerNumber();
  bob.client().Do([&] {
    // Files a block choice under the current turn while the seat is being asked for a card. The
    // surrender follows in the same Do, so it arrives behind a message that no decision will ever
    // use up.
    GameMessageSender::SelectBlockForSkill(seat, turn, 1);
    GameMessageSender::Surrender(seat);
  });
  world.Run(3);
  EXPECT_EQ(ann.game()->FindGamePlayer(seat)->surrenderState(), GamePlayer::SurrenderState::ProcessingSurrender);

  ASSERT_TRUE(match.PlayToEnd());
  EXPECT_EQ(ann.nextScene(), SceneType::ResultWin);
  EXPECT_TRUE(ann.reports().empty()) << "nobody had to be made to surrender for his silence";
}

/// A match in which the second client forges, as the simulation plays it.
struct HostileMatch {
  uint32_t seed;
  bool withFaults;

  // Prints the match as options, for example "--seed 7800001 --faults".
  friend void PrintTo(const HostileMatch& match, std::ostream* out) {
    *out << "--seed " << match.seed << (match.withFaults ? " --faults" : "");
  }
};

class HostileMatchTest : public test::WorldTest, public testing::WithParamInterface<HostileMatch> {
 protected:
  HostileMatchTest() : WorldTest(sim::MatchWorld(GetParam().seed)) {}

  sim::OnlineMatch match{world, GetParam().seed};
};

// The first forges a card at his turn start that the rules would refuse; in the second his surrender would wait for
// ever behind what he filed under the turn's step, and with it both halves of its end.
INSTANTIATE_TEST_SUITE_P(Seeds, HostileMatchTest,
                         testing::Values(HostileMatch{7800000, false}, HostileMatch{7800001, true}),
                         [](const testing::TestParamInfo<HostileMatch>& match) {
                           // Gives names such as Seed7800001WithFaults, since the dashes and
                           // spaces of the printed form are not allowed in a test name.
                           return fmt::format("Seed{}{}", match.param.seed, match.param.withFaults ? "WithFaults" : "");
                         });

// Judges only the first client's result and reports, because the second is the one that forges.
// The whims, faults and hostile peer are all added before play starts.
TEST_P(HostileMatchTest, TheOtherClientComesToAResult) {
  const test::WithoutLobby withoutLobby;
  match.AddWhims();
  if (GetParam().withFaults) match.AddFaults();
  match.AddHostilePeer();
  ASSERT_TRUE(match.PlayToEnd());
  EXPECT_TRUE(match.side(0).hasResult());
  EXPECT_THAT(match.side(0).reports(), testing::Not(testing::Contains(OrvaneGame::ErrorSendType::ErrorLogInGame)));
  EXPECT_EQ(match.CountDesyncs(), 0);
}

TEST_F(OnlineMatchTest, AClientThatReturnsAfterItsSeatIsGoneIsTold) {
  ASSERT_TRUE(PlayUntilTurn(2));
  ann.client().link().SetOffline(true);
  // Bob's switch to AI mode is the sign that ann's seat has been given up. Reconnecting her
  // earlier would test a short break in the line instead.
  ASSERT_TRUE(match.PlayUntil([&] { return bob.client().Do(CurrentGameMode) == GameMode::AI; }));
  ann.client().link().SetOffline(false);

  const auto in = ann.client().Enter();
  ASSERT_TRUE(Sees(Etc("MsgDisconnectInfo"), 5));
  PressOk(ann.client());
  EXPECT_EQ(ann.nextScene(), SceneType::Lobby);
}

TEST_F(OnlineMatchTest, TheComputerPlaysOnForAnOpponentWhoVanishes) {
  ASSERT_TRUE(PlayUntilTurn(2));
  const protocol::Milliseconds closedAt = world.now();
  bob.client().Close();
  ASSERT_TRUE(match.PlayUntil([&] { return ann.client().Do(CurrentGameMode) == GameMode::AI; }));
  // A client that is closed ends its connection as it goes, so the match goes on without it within seconds, rather
  // than after the half minute that a line gone silent is given.
  EXPECT_LT(world.now() - closedAt, server::RelayServer::kPatienceAfterClose + std::chrono::seconds(2));
  {
    // The braces around this end the stay in ann's client before the match is played on.
    const auto in = ann.client().Enter();
    const std::string bobsName = ann.game()->GetLocalPlayer()->GetEnemyPlayer()->PlayerName;
    EXPECT_TRUE(Sees(Etc("BroadcastLeftToComputer", bobsName), 3)) << "the player is told who plays on";
  }
  ASSERT_TRUE(PlayUntilTurn(5));
  EXPECT_EQ(ann.client().Do(CurrentGameMode), GameMode::AI);

  // Adds an invented spectator to the relay's list and then reports that he left. His absence from
  // the list afterwards proves that the callback did run, without which playing on to turn 7 would
  // say nothing about spectators.
  const bool isStillListed = ann.client().Do([] {
    RelayNetwork& relay = *NetworkManager::relayNetworkInstance();
    relay.playerJoinRoom.emplace_back("a spectator");
    relay.networkListener().delegateExitRoomPlayer({.playGuid = "a spectator"});
    return Contains(relay.playerJoinRoom, std::string("a spectator"));
  });
  EXPECT_FALSE(isStillListed);
  EXPECT_TRUE(PlayUntilTurn(7)) << "Only a seat's leaving ends the match";
}

}  // namespace
}  // namespace orvane::match
