#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "authoring/support/edited_tables.h"
#include "client/app/main_controller.h"
#include "client/assets/client_tables.h"
#include "client/dialogs/message_dialog.h"
#include "client/net/network_manager.h"
#include "client/net/peer/game_message_sender.h"
#include "client/net/peer/game_network.h"
#include "client/net/peer/messages.h"
#include "client/net/rooms/relay_network.h"
#include "client/support/screen_fixture.h"
#include "modes/jack/vadoruv_manager_base.h"
#include "modes/jack/vadoruv_player.h"
#include "tables/const_data_table.h"
#include "tables/data_table.h"
#include "tables/match/action_card_data_table.h"

namespace orvane::modes {
namespace {

// Starter cards: dice, a combo card that plays again, and the default die.
constexpr uint32_t kStarterOne = 30300001;
constexpr uint32_t kStarterTwo = 30300002;
constexpr uint32_t kStarterDefault = 30300007;  // the default die
constexpr uint32_t kStarterWhetstone = 30301009;
constexpr uint32_t kStarterShield = 30301006;

/// A mode of the fewest rules: each choice is taken from the seat's hand and written down, and a seat that played a
/// card other than a die chooses again.
class LoggingMode final : public VadoruvManagerBase {
 public:
  struct Played {
    int32_t seat = 0;
    uint32_t card = 0;
    int32_t unique = 0;
    SelectCardState state = SelectCardState::Normal;
    bool immediately = false;
    bool operator==(const Played&) const = default;
  };

  void StartTurn() {
    OnStartTurnBase();
    for (VadOruvPlayer* seat : Seats()) {
      RegisterMessageSync_Card(seat->jackPlayerIdx, static_cast<uint32_t>(seat->playerId) + 1);
      seat->OnStartTurn();
    }
    HandleNetMessageQueue(behaviourCount);
  }
  void EndCardPhase() { isStateCardPlay = false; }

  /// As a mode whose step ends with one die.
  bool endsPhaseOnDie = false;
  std::vector<Played> played;
  std::vector<Played> shownAI;
  int32_t drawsAtAIChoice = -1;

 protected:
  void OnUseMyCard(JackCardView& card) override {
    GameMessageSender::SelectCard(localPlayerNumber, behaviourCount, card.cardData()->id, card.UniqueNumber(),
                                  SelectCardState::Normal);
  }
  void ExecuteCard(uint32_t cardID, int32_t cardUniqueNum, int32_t mjPlayerIdx, SelectCardState state) override {
    Execute({mjPlayerIdx, cardID, cardUniqueNum, state, false});
  }
  void ExecuteCardImmediately(uint32_t cardID, int32_t cardUniqueNum, int32_t mjPlayerIdx,
                              SelectCardState state) override {
    Execute({mjPlayerIdx, cardID, cardUniqueNum, state, true});
  }
  void ExecuteCardAction(const tables::ActionCardData& /*cardData*/, int32_t /*mjPlayerIdx*/,
                         bool /*isSimul*/) override {}
  Action ExecuteJackCardAI(uint32_t cardID, int32_t cardUniqueNum, int32_t mjPlayerIdx, int32_t /*dice*/) override {
    drawsAtAIChoice = static_cast<int32_t>(GetRandomCount());
    const Played card{mjPlayerIdx, cardID, cardUniqueNum, SelectCardState::Normal, false};
    return {this, [this, card] { shownAI.push_back(card); }};
  }

 private:
  void Execute(const Played& card) {
    VadOruvPlayer& seat = *Seat(card.seat);
    seat.CardCtrl->UseCard(card.card, card.unique, false);
    played.push_back(card);
    const tables::ActionCardData* row = Tables().actionCardDataTable().FindCard(card.card);
    if (row && !row->isDiceCard()) {
      RegisterMessageSync_Card(card.seat, static_cast<uint32_t>(seat.playerId) + 1);
      return;
    }
    seat.OnUseCard();
    if (endsPhaseOnDie) EndCardPhase();
  }
};

/// A Jack match on one client, without widgets: the local player has the last of four seats, the others are people
/// elsewhere or computer seats.
class JackMatchTest : public test::ScreenTest {
 protected:
  JackMatchTest() = default;
  explicit JackMatchTest(tables::TableSource tables) : ScreenTest(std::move(tables)) {}

  struct Member {
    bool isAI = false;
    uint32_t diceSkin = 0;
    std::vector<uint32_t> deck = {kStarterOne, kStarterTwo, kStarterWhetstone, kStarterOne, kStarterTwo,
                                  kStarterOne, kStarterTwo, kStarterOne,       kStarterTwo, kStarterOne};
  };

  void Start(const std::vector<Member>& members, int32_t localId) {
    ClientTables::Instance().data().LoadEventModeTable();
    RoomInfo& room = MainController::Instance().roomInfo;
    room = {};
    room.RandomSeed = 77;
    room.LocalPlayerIdx = localId;
    for (int32_t id = 0; id < static_cast<int32_t>(members.size()); ++id) {
      PlayerInfo player;
      player.playerId = id;
      player.playerNumber = static_cast<uint32_t>(id) + 1;
      player.playGUID = "guid" + std::to_string(id);
      player.aiPlayer = members[static_cast<size_t>(id)].isAI;
      player.isLocalPlayer = id == localId;
      player.characterId = 10100001;
      room.AddPlayer(player);
    }
    mode = Spawn<LoggingMode>();
    mode->StartRoutine(mode->InitGameBase());
    StepFrames(5);
    mode->InitlayerDatas(VadoruvDefine::MobjackConsts::PLAYERCOUNT_MAX);
    // The others in room order, the local player last.
    int32_t next = 0;
    for (int32_t id = 0; id < static_cast<int32_t>(members.size()); ++id) {
      const int32_t index = id == localId ? mode->myJackIndex : next++;
      auto* seat = Node::Create("Seat", mode->node())->Add<VadOruvPlayer>();
      const int32_t flag = id == localId ? 1 : (members[static_cast<size_t>(id)].isAI ? 2 : 0);
      seat->Initialize(flag);
      seat->SetId(id, index, "guid" + std::to_string(id), 10100001, members[static_cast<size_t>(id)].diceSkin);
      seat->InitCardControl(*mode, members[static_cast<size_t>(id)].deck);
      seat->CreateBuffSystem();
      mode->SetPlayer(index, seat);
    }
    // One client alone: what it sends comes straight back to it.
    GameNetwork::Instance().SetNetwork(GameNetwork::NetworkType::Local);
    mode->InitDrawCardFirst();
  }

  /// Delivers a peer message as the relay would.
  void Arrive(uint32_t playerNumber, int32_t count, uint32_t card, int32_t unique,
              SelectCardState state = SelectCardState::Normal) {
    Arrive(Choice(playerNumber, count, card, unique, state));
  }
  void Arrive(const NetMessagePtr& message) { mode->OnNetMessage(0, message); }
  static NetMessagePtr Choice(uint32_t playerNumber, int32_t count, uint32_t card, int32_t unique,
                              SelectCardState state = SelectCardState::Normal) {
    auto message = std::make_shared<SelectCardMsg>();
    message->playerNumber = playerNumber;
    message->behaviourCount = count;
    message->cardID = card;
    message->cardUniqueNumber = unique;
    message->selectCardState = state;
    return message;
  }
  VadOruvPlayer& SeatOf(int32_t playerId) const { return *mode->SeatOfPlayerId(playerId); }
  RelayNetwork& RelayWith(const std::vector<std::string>& members) {
    RelayNetwork& relay = NetworkManager::Instance().RelayNetworkInit();
    relay.playerJoinRoom = members;
    return relay;
  }

  LoggingMode* mode = nullptr;
};

using Played = LoggingMode::Played;

TEST_F(JackMatchTest, DealsTheOpeningHandsFromEachDeck) {
  Start({{}, {}}, 1);
  const int32_t count = Tables().constDataTable().FindConstValueToInt(tables::ConstEnumType::INIT_PLAYER_CARD_COUNT);
  for (const VadOruvPlayer* seat : mode->Seats()) EXPECT_EQ(seat->CardCtrl->GetHandCardCount(), count);
  EXPECT_EQ(mode->cardCtrl, SeatOf(1).CardCtrl.get());
  EXPECT_EQ(mode->myJackIndex, 3);
  EXPECT_EQ(SeatOf(0).jackPlayerIdx, 0);
  for (int i = 0; i < 50; ++i) {
    const uint32_t die = mode->GetRandomDiceNumber();
    EXPECT_TRUE(die >= 1 && die <= 6) << die;
  }
}

TEST_F(JackMatchTest, HoldsBackChoicesUntilTheirStepOpens) {
  Start({{}, {}}, 1);
  // Before the phase of step 1 opens, and one for step 2, which is ahead; the first comes twice.
  const NetMessagePtr early = Choice(1, 1, kStarterOne, 0);
  Arrive(early);
  Arrive(early);
  Arrive(1, 2, kStarterTwo, 0);
  EXPECT_TRUE(mode->played.empty());

  mode->StartTurn();
  EXPECT_EQ(mode->played, (std::vector<Played>{{0, kStarterOne, 0}}));
  mode->EndCardPhase();

  mode->StartTurn();
  EXPECT_EQ(mode->played.back(), (Played{0, kStarterTwo, 0}));
  EXPECT_EQ(mode->played.size(), 2u);
}

// A client that was cut off may hear the whole of a step before it opens it. The step then ends as it opens, and must
// stay closed: open, it would take the next step's choices before that step's draws.
TEST_F(JackMatchTest, AStepEndedByItsHeldBackChoicesStaysClosed) {
  Start({{}, {}}, 1);
  mode->endsPhaseOnDie = true;
  Arrive(1, 1, kStarterOne, 0);
  mode->StartTurn();
  EXPECT_EQ(mode->played.size(), 1u);
  EXPECT_FALSE(mode->isStateCardPlay);
}

TEST_F(JackMatchTest, RefusesACardWithoutARowOrNotInTheHandAndWaitsAgain) {
  Start({{}, {}}, 1);
  mode->StartTurn();
  Arrive(1, 1, 999999, 0);          // no such card
  Arrive(1, 1, kStarterShield, 0);  // not in the hand
  Arrive(1, 1, kStarterOne, 5);     // no such copy
  EXPECT_TRUE(mode->played.empty());
  Arrive(1, 1, kStarterOne, 1);  // the second copy
  EXPECT_EQ(mode->played, (std::vector<Played>{{0, kStarterOne, 1}}));
}

// What no seat or step of this client waits for: a choice of no seat, of a step long closed, far ahead or before the
// first, and a second die of one step. None plays or draws, and the step is still ended by its real choice.
TEST_F(JackMatchTest, StrayChoicesPlayNothingAndLeaveTheStepToItsOwn) {
  Start({{}, {}}, 1);
  mode->StartTurn();
  Arrive(1, 1, kStarterOne, 0);
  mode->EndCardPhase();
  mode->StartTurn();
  const uint32_t draws = mode->GetRandomCount();
  const std::vector<NetMessagePtr> strays{
      Choice(9, 2, kStarterTwo, 0),          // a player number that the room does not have
      Choice(0, 2, kStarterTwo, 0),          // nobody's
      Choice(1, 1, kStarterTwo, 0),          // the step before, whose choice has been played
      Choice(1, -7, kStarterTwo, 0),         // before the first step
      Choice(1, 1'000'000, kStarterTwo, 0),  // far ahead: held back for a step that never comes
  };
  for (const NetMessagePtr& stray : strays) Arrive(stray);
  EXPECT_EQ(mode->played.size(), 1u);
  EXPECT_EQ(mode->GetRandomCount(), draws);

  Arrive(1, 2, kStarterTwo, 0);
  EXPECT_EQ(mode->played.back(), (Played{0, kStarterTwo, 0}));
  Arrive(1, 2, kStarterOne, 1);  // a second die in the same step
  EXPECT_EQ(mode->played.size(), 2u);
}

TEST_F(JackMatchTest, TakesTheDefaultDieThatNoHandHolds) {
  Start({{}, {}}, 1);
  mode->StartTurn();
  Arrive(1, 1, kStarterDefault, 1);
  EXPECT_TRUE(mode->played.empty());
  Arrive(1, 1, kStarterDefault, 0, SelectCardState::TimeOver);
  EXPECT_EQ(mode->played, (std::vector<Played>{{0, kStarterDefault, 0, SelectCardState::TimeOver}}));
}

TEST_F(JackMatchTest, CatchesUpOnTheStepsThatItMissed) {
  Start({{}, {}}, 1);
  mode->disconnectedBehaviourCount = 1;
  mode->StartTurn();
  Arrive(1, 1, kStarterOne, 0);
  mode->EndCardPhase();
  mode->StartTurn();
  Arrive(1, 2, kStarterTwo, 0);
  ASSERT_EQ(mode->played.size(), 2u);
  EXPECT_TRUE(mode->played[0].immediately);
  EXPECT_FALSE(mode->played[1].immediately);
}

TEST_F(JackMatchTest, ASeatPlaysAgainAfterACardThatIsNoDie) {
  Start({{}, {}}, 1);
  mode->StartTurn();
  // Both arrive before the first has been shown; the second is taken in the relay's order all the same.
  Arrive(1, 1, kStarterWhetstone, 0);
  Arrive(1, 1, kStarterOne, 0);
  EXPECT_EQ(mode->played, (std::vector<Played>{{0, kStarterWhetstone, 0}, {0, kStarterOne, 0}}));
}

TEST_F(JackMatchTest, TheSubstituteSenderIsStillInTheRoom) {
  // Player 1 plays here; 2 has lost its connection; 3, the highest, has left the relay room.
  Start({{}, {}, {}, {}}, 1);
  RelayWith({"guid0", "guid1", "guid2"});
  SeatOf(2).OnDisconnect();
  mode->disconnectedPlayerList = {"guid2"};
  mode->StartTurn();
  EXPECT_EQ(mode->GetPlayerIdSendCardInstead(2), 1);

  mode->SelectCardDisconnectedPlayers(SelectCardState::TimeOver);
  StepFrames(2);
  ASSERT_EQ(mode->played.size(), 1u);
  EXPECT_EQ(mode->played[0].seat, SeatOf(2).jackPlayerIdx);
  EXPECT_EQ(mode->played[0].state, SelectCardState::TimeOver);
  EXPECT_EQ(mode->played[0].card, kStarterOne);  // its first die
}

TEST_F(JackMatchTest, SenderRules) {
  struct Case {
    std::vector<int32_t> disconnected;
    std::vector<std::string> room;
    int32_t substituted;
    int32_t sender;
  };
  const std::vector<Case> cases = {
      {{2}, {"guid0", "guid1", "guid2", "guid3"}, 2, 3},
      {{3}, {"guid0", "guid1", "guid2", "guid3"}, 3, 2},
      {{2, 3}, {"guid0", "guid1", "guid2", "guid3"}, 3, 1},
      {{2}, {"guid0", "guid1", "guid2"}, 2, 1},  // 3 has gone
      {{0, 1, 2}, {"guid3"}, 3, -1},             // nobody else is left to send
  };
  Start({{}, {}, {}, {}}, 3);
  for (const Case& each : cases) {
    RelayWith(each.room);
    for (VadOruvPlayer* seat : mode->Seats()) seat->OnReconnect();
    for (const int32_t id : each.disconnected) SeatOf(id).OnDisconnect();
    EXPECT_EQ(mode->GetPlayerIdSendCardInstead(each.substituted), each.sender) << each.substituted;
  }
}

TEST_F(JackMatchTest, ADepartedMembersChoiceIsSentByTheHighestPresent) {
  Start({{}, {}}, 1);
  RelayWith({"guid1"});
  mode->StartTurn();
  // Player 0 left: only player 1 remains, which is here, so this client sends for it.
  mode->SelectCardInsteadSomePlayer(1, kStarterDefault, 0, SelectCardState::TimeOver);
  StepFrames(2);
  EXPECT_EQ(mode->played, (std::vector<Played>{{0, kStarterDefault, 0, SelectCardState::TimeOver}}));
}

TEST_F(JackMatchTest, TimeOverPlaysTheDefaultDieForAHandWithoutDice) {
  Start({{}, {.deck = {kStarterWhetstone, kStarterWhetstone, kStarterWhetstone, kStarterWhetstone, kStarterOne}}}, 1);
  mode->StartTurn();
  mode->StartRoutine(mode->CorSendCardTimeOver(false));
  StepFrames(2);
  EXPECT_TRUE(mode->IsSelectTurnCardDone());
  EXPECT_EQ(mode->played, (std::vector<Played>{{3, kStarterDefault, 0, SelectCardState::TimeOver}}));
  EXPECT_FALSE(mode->isExitLobby);

  mode->EndCardPhase();
  mode->StartTurn();
  mode->StartRoutine(mode->CorSendCardTimeOver(false));
  StepFrames(2);
  EXPECT_TRUE(mode->isExitLobby);  // the second in a row
}

TEST_F(JackMatchTest, TimeOversApartSendNobodyAway) {
  Start({{}, {}}, 1);
  mode->StartTurn();
  mode->StartRoutine(mode->CorSendCardTimeOver(false));
  StepFrames(2);
  EXPECT_EQ(mode->played.back().card, kStarterOne);
  mode->timeOverCount = 0;  // what a card played by hand does
  mode->EndCardPhase();
  mode->StartTurn();
  mode->StartRoutine(mode->CorSendCardTimeOver(false));
  StepFrames(2);
  EXPECT_FALSE(mode->isExitLobby);
}

TEST_F(JackMatchTest, ComputerCardsAreDecidedAtTheTurnStartAndShownLater) {
  Start({{.isAI = true}, {}}, 1);
  mode->StartTurn();
  const uint32_t before = mode->GetRandomCount();
  mode->ChooseAICards();
  // The die was rolled, and the card applied, before anything was shown.
  EXPECT_GT(mode->GetRandomCount(), before);
  EXPECT_EQ(mode->drawsAtAIChoice, static_cast<int32_t>(mode->GetRandomCount()));
  EXPECT_TRUE(mode->shownAI.empty());

  mode->StartRoutine(mode->SelectJackCardAI());
  StepSeconds(1);
  EXPECT_TRUE(mode->shownAI.empty());  // at least 1.4 s of thought
  StepSeconds(15);
  ASSERT_FALSE(mode->shownAI.empty());
  EXPECT_EQ(mode->shownAI.front().seat, SeatOf(0).jackPlayerIdx);
  EXPECT_FALSE(mode->isSelectJackAIs);
  EXPECT_EQ(mode->GetRandomCount(), static_cast<uint32_t>(mode->drawsAtAIChoice));  // showing drew nothing
}

TEST_F(JackMatchTest, ThinkTimesWithoutAMapSeed) {
  Start({{.isAI = true}, {}}, 1);
  EXPECT_FLOAT_EQ(mode->GetDelayAISelectDiceCard(0), 1.8f);
  EXPECT_FLOAT_EQ(mode->GetDelayAISelectComboCard(0), 1.4f);
}

TEST_F(JackMatchTest, HitRewardsForAFullHandAreLost) {
  Start({{}, {}}, 1);
  VadOruvPlayer& other = SeatOf(0);
  const int32_t limit = mode->maxHandCardCount;
  other.CardCtrl->DrawCards(limit - other.CardCtrl->GetHandCardCount());
  mode->GiveHitRewardCard(other.jackPlayerIdx, kStarterShield);
  EXPECT_EQ(other.CardCtrl->GetHandCardCount(), limit);

  VadOruvPlayer& local = SeatOf(1);
  mode->GiveHitRewardCard(local.jackPlayerIdx, kStarterShield);
  EXPECT_TRUE(local.CardCtrl->GetHandCard(kStarterShield).cardId == kStarterShield);
  const tables::ActionCardData* shield = nullptr;
  EXPECT_TRUE(local.CardCtrl->HasShieldCard(shield));  // registered as the seat's shield
}

TEST_F(JackMatchTest, TheFirstResultCountsAndTiesShareTheMVP) {
  Start({{}, {}, {}}, 2);
  SeatOf(0).AddMvpDamage(120);
  SeatOf(1).AddMvpDamage(120);
  SeatOf(2).AddMvpDamage(80);
  mode->RequestGameResult(true);  // without a relay, the exit box says so
  mode->RequestGameResult(false);
  EXPECT_TRUE(mode->isVictoryDefeat);
  EXPECT_EQ(mode->netResultState, VadoruvManagerBase::NetworkResultState::REQUEST_GAMEOVER);
  EXPECT_TRUE(SeatOf(0).IsMVP);
  EXPECT_TRUE(SeatOf(1).IsMVP);
  EXPECT_FALSE(SeatOf(2).IsMVP);
  EXPECT_TRUE(mode->isExitLobby);
}

TEST_F(JackMatchTest, PresentationsOfASeatFollowOneAnother) {
  Start({{}, {}}, 1);
  std::vector<int> order;
  Action firstDone;
  mode->QueueSeatPresentation(0, {kNoOwner, [&](const Action& done) {
                                    order.push_back(1);
                                    firstDone = done;
                                  }});
  mode->QueueSeatPresentation(0, {kNoOwner, [&](const Action& done) {
                                    order.push_back(2);
                                    done();
                                  }});
  mode->QueueSeatPresentation(1, {kNoOwner, [&](const Action& done) {
                                    order.push_back(3);
                                    done();
                                  }});
  EXPECT_EQ(order, (std::vector<int>{1, 3}));  // another seat does not wait
  EXPECT_TRUE(mode->IsSeatPresenting(0));
  firstDone();
  firstDone();  // a second report counts for nothing
  EXPECT_EQ(order, (std::vector<int>{1, 3, 2}));
  EXPECT_FALSE(mode->IsSeatPresenting(0));
}

TEST_F(JackMatchTest, ReleaseLeavesNothingBound) {
  Start({{}, {}}, 1);
  RelayWith({"guid0", "guid1"});
  mode->RegisterFirstRelay();
  const Ref<Node> seat = SeatOf(0).node();
  mode->StartTurn();
  mode->node()->Destroy();
  StepFrames(2);
  EXPECT_FALSE(seat);
  EXPECT_EQ(NetworkManager::relayNetworkInstance(), nullptr);
  EXPECT_TRUE(MainController::Instance().roomInfo.Players.empty());
}

TEST_F(JackMatchTest, TheMatchStartsWhenEveryMemberIsReady) {
  Start({{}, {}}, 1);
  RelayWith({"guid0", "guid1"});
  mode->RegisterFirstRelay();
  auto ready = [](uint32_t slot) {
    auto message = std::make_shared<ReadyGameMsg>();
    message->playerSlot = slot;
    return message;
  };
  Arrive(ready(1));
  StepFrames(2);
  EXPECT_FALSE(mode->isStartedGameInit);  // one of two
  Arrive(ready(0));
  EXPECT_TRUE(mode->isStartedGameInit);
}

// The others may all be ready, and one may have sent its ReadyGame twice, while this client is still setting up: the
// start waits for its own, which comes back once its set-up has ended.
TEST_F(JackMatchTest, TheMatchStartsOnlyOnceThisClientsOwnSetUpIsDone) {
  Start({{}, {}, {}}, 2);
  RelayWith({"guid0", "guid1", "guid2"});
  mode->RegisterFirstRelay();
  for (const uint32_t slot : {0u, 0u, 1u}) {
    auto message = std::make_shared<ReadyGameMsg>();
    message->playerSlot = slot;
    Arrive(message);
  }
  StepFrames(2);
  EXPECT_FALSE(mode->isStartedGameInit);
  auto own = std::make_shared<ReadyGameMsg>();
  own->playerSlot = 2;
  Arrive(own);
  EXPECT_TRUE(mode->isStartedGameInit);
}

TEST_F(JackMatchTest, AMemberWhoNeverGetsReadyHoldsTheStartAMinute) {
  Start({{}, {}}, 1);
  RelayWith({"guid0", "guid1"});
  mode->RegisterFirstRelay();
  auto message = std::make_shared<ReadyGameMsg>();
  message->playerSlot = 1;
  Arrive(message);
  StepSeconds(59);
  EXPECT_FALSE(mode->isStartedGameInit);
  StepSeconds(2);
  EXPECT_TRUE(mode->isStartedGameInit);
}

TEST_F(JackMatchTest, TheExtraTurnPauseIsWaitedOnce) {
  Start({{}, {}}, 1);
  EXPECT_FALSE(mode->ExtraTurnDelay());
  mode->ApplyExtraTurnDelay(1.0f);
  mode->ApplyExtraTurnDelay(0.5f);  // the longer stays
  EXPECT_EQ(mode->ExtraTurnDelay(), 1.0f);
  EXPECT_FALSE(mode->ExtraTurnDelay());
}

// Two dice skins that always give a bonus card when their turn comes: every turn, and every third.
constexpr uint32_t kEveryTurnSkin = 40500001;
constexpr uint32_t kThirdTurnSkin = 40500002;

class JackDiceSkinTest : public JackMatchTest {
 protected:
  JackDiceSkinTest()
      : JackMatchTest(test::EditedTableFiles({{"DiceSkinEffect", R"(skinId,turn,rate,cardGroup
40500001,-1,100,30301008
40500002,3,100,30301006)"}})) {}
};

TEST_F(JackDiceSkinTest, BonusCardsComeOnTheirTurns) {
  Start({{.diceSkin = kThirdTurnSkin}, {.diceSkin = kEveryTurnSkin}}, 1);
  std::vector<int32_t> everyTurn;
  std::vector<int32_t> thirdTurn;
  for (int32_t turn = 1; turn <= 6; ++turn) {
    mode->StartTurn();
    mode->DrawCardPlayers({});
    if (SeatOf(1).DiceSkinEffectCardId != 0) everyTurn.push_back(mode->turnCount);
    if (SeatOf(0).DiceSkinEffectCardId != 0) thirdTurn.push_back(mode->turnCount);
    for (VadOruvPlayer* seat : mode->Seats()) {
      // Each plays two cards, so that the hand never fills.
      for (int i = 0; i < 2; ++i) {
        int32_t unique = 0;
        const uint32_t card = seat->CardCtrl->GetFirstCard(unique);
        seat->CardCtrl->UseCard(card, unique, false);
      }
    }
    mode->EndCardPhase();
  }
  EXPECT_EQ(everyTurn, (std::vector<int32_t>{1, 2, 3, 4, 5, 6}));
  EXPECT_EQ(thirdTurn, (std::vector<int32_t>{3, 6}));
  // A shield that a bonus brings is the seat's shield.
  const tables::ActionCardData* shield = nullptr;
  EXPECT_TRUE(SeatOf(0).CardCtrl->HasShieldCard(shield));
}

TEST_F(JackDiceSkinTest, NoBonusWhenOneMoreCardFillsTheHand) {
  Start({{}, {.diceSkin = kEveryTurnSkin}}, 1);
  VadOruvPlayer& local = SeatOf(1);
  local.CardCtrl->DrawCards(mode->maxHandCardCount - 1 - local.CardCtrl->GetHandCardCount());
  mode->StartTurn();
  const uint32_t before = mode->GetRandomCount();
  mode->DrawCardPlayers({});
  EXPECT_EQ(local.DiceSkinEffectCardId, 0u);
  EXPECT_EQ(mode->GetRandomCount(), before);  // not even tried
}

}  // namespace
}  // namespace orvane::modes
