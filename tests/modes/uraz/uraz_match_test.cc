#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "client/app/main_controller.h"
#include "client/app/start_up.h"
#include "client/assets/client_tables.h"
#include "client/net/network_manager.h"
#include "client/net/peer/game_message_sender.h"
#include "client/net/peer/game_network.h"
#include "client/net/peer/messages.h"
#include "client/net/room_info.h"
#include "client/net/rooms/relay_network.h"
#include "client/support/screen_fixture.h"
#include "client/widgets/ui_root.h"
#include "core/random.h"
#include "engine/scene/app.h"
#include "match/board/game_block_monster.h"
#include "match/templates.h"
#include "modes/jack/vadoruv_player.h"
#include "modes/uraz/didezov_uraz_manager.h"
#include "protocol/records/relay.h"
#include "tables/built_tables.h"
#include "tables/data_table.h"
#include "tables/events/event_mode_table.h"
#include "tables/match/action_card_data_table.h"

namespace orvane::modes {
namespace {

constexpr int32_t kUrazRoomSeed = 4242;
constexpr double kFrameSeconds = 1.0 / 60;
constexpr int32_t kTurns = 7;
constexpr int32_t kUrazSeatHp = 90;
constexpr int32_t kUrazSeatAp = 9;
constexpr uint32_t kUrazHero = 10100001;

/// Dice of many kinds, and the cards of the mode that are not dice.
std::vector<uint32_t> Deck() {
  std::vector<uint32_t> deck;
  for (uint32_t id = 30300001; id <= 30300023; ++id) deck.push_back(id);
  for (const uint32_t id : {30301006u, 30301008u, 30301009u, 30301013u, 30301019u, 30301020u, 30301087u, 30301103u}) {
    deck.push_back(id);
  }
  return deck;
}

using Relay = std::deque<NetMessagePtr>;

/// One device of the match: an App of its own with the starter tables, and the manager with a seat for every room
/// player, its own last. The person on it plays a card that is not a die on odd turns, then its first die.
class Client {
 public:
  Client(uint32_t appSeed, int32_t localId, const std::vector<bool>& isAI, uint32_t mapTableId, Relay& relay,
         int32_t stride, bool autoPlay = true)
      : stride(stride), autoPlay(autoPlay), m_app({.seed = appSeed}) {
    App::Scope scope(m_app);
    RegisterClient();
    match::RegisterMatch();
    ClientTables::Instance().LoadTablesFrom(tables::BuiltTableFiles());
    ClientTables::Instance().data().LoadEventModeTable();
    UIRoot::WakeUp();
    RoomInfo& room = MainController::Instance().roomInfo;
    room = {};
    room.RandomSeed = kUrazRoomSeed;
    room.LocalPlayerIdx = localId;
    for (int32_t id = 0; id < static_cast<int32_t>(isAI.size()); ++id) {
      PlayerInfo player;
      player.playerId = id;
      player.playerNumber = static_cast<uint32_t>(id) + 1;
      player.playGUID = "guid" + std::to_string(id);
      player.aiPlayer = isAI[static_cast<size_t>(id)];
      player.isLocalPlayer = id == localId;
      player.characterId = kUrazHero;
      room.AddPlayer(player);
    }
    mode = Node::Create("Uraz")->Add<DidezovUrazManager>();
    mode->StartRoutine(mode->Initialize());
    for (int i = 0; i < 8; ++i) m_app.Step(kFrameSeconds);
    // The test is the relay: what a client sends goes into one queue, which every client then hears in one order.
    GameNetwork::Instance().SetNetwork(GameNetwork::NetworkType::Local);
    GameNetwork::Instance().BindRelayMessageEvent(
        {kNoOwner, [&relay](int32_t, const NetMessagePtr& message) { relay.push_back(message); }}, nullptr);
    mode->SetMapTableId(mapTableId);
    std::vector<uint32_t> deck = Deck();
    int32_t next = 0;
    for (int32_t id = 0; id < static_cast<int32_t>(isAI.size()); ++id) {
      const bool ai = isAI[static_cast<size_t>(id)];
      const int32_t index = id == localId ? mode->myJackIndex : next++;
      auto* seat = Node::Create("Seat", mode->node())->Add<VadOruvPlayer>();
      seat->Initialize(id == localId ? 1 : (ai ? 2 : 0));
      seat->SetId(id, index, "guid" + std::to_string(id), kUrazHero, 0);
      seat->SetHP(kUrazSeatHp);
      seat->SetAP(kUrazSeatAp);
      Shuffle(deck, *mode);
      seat->InitCardControl(*mode, deck);
      seat->CreateBuffSystem();
      mode->SetPlayer(index, seat);
    }
    mode->InitLevelJoinedRoomPlayers(false);
    mode->InitDrawCardFirst();
    mode->StartRoutine(mode->StartPlayerTurn(), "Turn");
  }

  void Step() {
    App::Scope scope(m_app);
    m_app.Step(kFrameSeconds * stride);
    if (autoPlay) Act();
    if (mode->behaviourCount != m_lastCount) {
      m_lastCount = mode->behaviourCount;
      digests[m_lastCount] = mode->UrazStateDigest();
    }
  }

  void Hear(const NetMessage& message) {
    App::Scope scope(m_app);
    // Through the wire format, as a relay would pass it on.
    mode->OnNetMessage(0, NetMessage::Deserialize(message.messageType(), message.SerializeMsg()));
  }

  bool IsOver() const { return mode->netResultState != VadoruvManagerBase::NetworkResultState::NONE; }

  /// Runs `action` as this device.
  template <class F>
  void As(F action) {
    App::Scope scope(m_app);
    action();
  }

  const int32_t stride;
  const bool autoPlay;
  DidezovUrazManager* mode = nullptr;
  std::map<int32_t, std::string> digests;

 private:
  void Act() {
    const VadOruvPlayer* local = mode->LocalSeat();
    if (!mode->isStateCardPlay || !local || local->isSendCardJack || m_diceSentAt == mode->behaviourCount) return;
    const JackCardControl& cards = *local->CardCtrl;
    if (m_comboSentAt == mode->behaviourCount) {
      // Its die waits until the card before it has been played, which may have changed the hand.
      if (cards.HasHandCard(m_combo.cardId, m_combo.uniqueNumber)) return;
    } else if (mode->turnCount % 2 == 1) {
      for (const JackCardControl::CardData& card : cards.HandCardPile()) {
        const tables::ActionCardData* row = cards.Find(card.cardId);
        if (!row || row->isDiceCard() || row->isPassiveCard()) continue;
        m_combo = card;
        m_comboSentAt = mode->behaviourCount;
        GameMessageSender::SelectCard(mode->localPlayerNumber, mode->behaviourCount, card.cardId, card.uniqueNumber,
                                      SelectCardState::Normal);
        return;
      }
    }
    int32_t unique = 0;
    const uint32_t die = mode->GetFirstDiceCard(mode->myJackIndex, unique);
    m_diceSentAt = mode->behaviourCount;
    GameMessageSender::SelectCard(mode->localPlayerNumber, mode->behaviourCount, die, unique, SelectCardState::Normal);
  }

  App m_app;
  int32_t m_lastCount = -1;
  int32_t m_diceSentAt = -1;
  int32_t m_comboSentAt = -1;
  JackCardControl::CardData m_combo;
};

/// Two people and two computer seats, on two devices at different frame rates, against each monster of the starter
/// content: whatever each device's pace, both reach every turn in the same state.
class UrazLockstepTest : public testing::TestWithParam<uint32_t> {};

TEST_P(UrazLockstepTest, TwoDevicesAtDifferentRatesStayTogether) {
  Relay relay;
  const std::vector<bool> isAI = {false, true, false, true};
  std::vector<std::unique_ptr<Client>> clients;
  clients.push_back(std::make_unique<Client>(1, 0, isAI, GetParam(), relay, 1));
  clients.push_back(std::make_unique<Client>(2, 2, isAI, GetParam(), relay, 7));

  const auto isDone = [&] {
    for (const auto& client : clients) {
      if (!client->IsOver() && client->mode->turnCount <= kTurns) return false;
    }
    return true;
  };
  for (int32_t frame = 0; frame < 60 * 60 * 10 && !isDone(); ++frame) {
    for (const auto& client : clients) {
      if (frame % client->stride == 0) client->Step();
    }
    while (!relay.empty()) {
      const NetMessagePtr message = relay.front();
      relay.pop_front();
      for (const auto& client : clients) client->Hear(*message);
    }
  }
  const auto flags = [](const DidezovUrazManager& mode) {
    std::string text = mode.UrazStateDigest() + (mode.isStateCardPlay ? " open" : " closed");
    for (const VadOruvPlayer* seat : mode.Seats()) {
      text += " [" + std::to_string(seat->playerId) + (seat->isSendCardJack ? " sent" : "") +
              (seat->isCompleteCardJack ? " done" : "") + "]";
    }
    return text;
  };
  ASSERT_TRUE(isDone()) << "the match hung:\n" << flags(*clients[0]->mode) << "\n" << flags(*clients[1]->mode);
  int32_t compared = 0;
  for (const auto& [count, digest] : clients[0]->digests) {
    const auto other = clients[1]->digests.find(count);
    if (other == clients[1]->digests.end()) continue;
    EXPECT_EQ(digest, other->second) << "at step " << count;
    ++compared;
  }
  EXPECT_GE(compared, 3);
}

// One monster for each skill: Heal, Smite, Frostbite, DiceChaos, Embers, Chemotherapy, Confusion, Poison,
// Incinerate, GreatChaos.
INSTANTIATE_TEST_SUITE_P(EveryMonsterSkill, UrazLockstepTest, testing::Values(1u, 4u, 7u, 2u, 5u, 8u, 3u, 6u, 9u, 10u));

/// A device alone with its player, who plays nothing by itself, against one monster.
class UrazAloneTest : public testing::Test {
 protected:
  void Start(uint32_t mapTableId) {
    client = std::make_unique<Client>(3, 0, std::vector<bool>{false}, mapTableId, relay, 1, false);
    // Into the first turn, whose choices are open.
    for (int32_t frame = 0; frame < 600 && !client->mode->isStateCardPlay; ++frame) Run();
    ASSERT_TRUE(client->mode->isStateCardPlay);
  }
  void Run() {
    client->Step();
    while (!relay.empty()) {
      const NetMessagePtr message = relay.front();
      relay.pop_front();
      client->Hear(*message);
    }
  }
  void RunUntil(const std::function<bool()>& condition) {
    for (int32_t frame = 0; frame < 60 * 60 && !condition(); ++frame) Run();
    ASSERT_TRUE(condition());
  }
  void Play(uint32_t cardId, int32_t unique) {
    client->As([&] {
      GameMessageSender::SelectCard(mode().localPlayerNumber, mode().behaviourCount, cardId, unique,
                                    SelectCardState::Normal);
    });
    Run();
  }
  DidezovUrazManager& mode() const { return *client->mode; }
  VadOruvPlayer& seat() const { return *client->mode->LocalSeat(); }
  JackCardControl& cards() const { return *seat().CardCtrl; }
  void AddToHand(uint32_t cardId) {
    int32_t unique = 0;
    cards().AddHandCard(cardId, unique);
  }

  Relay relay;
  std::unique_ptr<Client> client;
};

constexpr uint32_t kFrostbiteMonster = 7;
constexpr uint32_t kPoisonMonster = 6;
constexpr uint32_t kHealMonster = 1;
constexpr uint32_t kDollCard = 30301087;

TEST_F(UrazAloneTest, AChoiceOfACardWithoutARowIsDroppedAndTheSeatChoosesAgain) {
  Start(kHealMonster);
  const int32_t held = cards().GetHandCardCount();
  Play(99999999, 0);
  EXPECT_FALSE(seat().isSendCardJack);
  EXPECT_EQ(cards().GetHandCardCount(), held);
  int32_t unique = 0;
  const uint32_t die = mode().GetFirstDiceCard(mode().myJackIndex, unique);
  Play(die, unique);
  EXPECT_TRUE(seat().isSendCardJack);
  EXPECT_EQ(mode().vadOruvDiceNumberList.size(), 1u);
}

// A fall is shown after its hit, at a moment that differs from device to device; what the seat loses with it is lost at
// once, so that the state at the turn's end is the same everywhere.
// The growth effect is the monster's for the whole match: it shows at every growth, with a HUD or without one.
TEST_F(UrazAloneTest, TheGrowthEffectShowsAtEveryGrowth) {
  Start(kHealMonster);
  client->As([&] { mode().SetMob(Node::Create("Mob", mode().node())->Add<match::GameBlockMonster>(), "Mob"); });
  const Ref<Node> effect = mode().monsterPowerUpFX;
  ASSERT_TRUE(effect);
  EXPECT_FALSE(effect->active()) << "unseen before the monster grows";
  for (int32_t growth = 1; growth <= 2; ++growth) {
    client->As([&] { mode().GrowthMonster(); });
    ASSERT_TRUE(effect) << "growth " << growth;
    EXPECT_TRUE(effect->active()) << "growth " << growth;
    // Past the effect's end.
    for (int32_t frame = 0; frame < 300; ++frame) Run();
  }
  EXPECT_TRUE(effect);
  EXPECT_EQ(mode().mobLevel, 3);
}

TEST_F(UrazAloneTest, AFallenSeatLosesItsPendingCriticalAtOnce) {
  Start(kHealMonster);
  client->As([&] {
    // Still showing something else, as a slow device may be.
    mode().QueueSeatPresentation(seat().jackPlayerIdx, {&mode(), [](const Action& /*done*/) {}});
    seat().SetCritical(150);
    mode().HandleDamagePlayer(seat(), seat().HP, false);
  });
  EXPECT_TRUE(seat().isDeath);
  EXPECT_EQ(seat().criDmgMultiplier, 0);
}

// The catch-up after a reconnect must draw what the live play drew: a confused player's card that is not a die makes
// no confusion draw on the clients that played it live, so it makes none in catch-up either.
TEST_F(UrazAloneTest, AConfusedPlayersCardThatIsNotADieDrawsNothingLiveOrInCatchUp) {
  constexpr uint32_t kConfusionMonster = 3;
  constexpr uint32_t kPotion = 30301008;
  for (const bool isCatchUp : {false, true}) {
    SCOPED_TRACE(isCatchUp ? "catch-up" : "live");
    Start(kConfusionMonster);
    seat().AddStatusBuff(ToUnderlying(tables::EventModeTable::MonsterSkillType::Confusion), 5, nullptr, 0, false, {});
    int32_t unique = 0;
    cards().AddHandCard(kPotion, unique);
    if (isCatchUp) mode().disconnectedBehaviourCount = mode().behaviourCount;
    const uint32_t draws = mode().GetRandomCount();
    Play(kPotion, unique);
    EXPECT_FALSE(cards().HasHandCard(kPotion, unique));
    EXPECT_EQ(mode().GetRandomCount(), draws);
    client.reset();
    relay.clear();
  }
}

// The monster's confusion tells the confused player, by its icon's description, how often a die rolls backwards: half
// of the time, as its draw decides, where the description said a chance of 0%.
TEST_F(UrazAloneTest, TheConfusedPlayerIsToldThatHalfOfItsRollsGoBackwards) {
  constexpr uint32_t kConfusionMonster = 3;
  const auto confusion = ToUnderlying(tables::EventModeTable::MonsterSkillType::Confusion);
  Start(kConfusionMonster);
  for (int step = 0; step < 6 && !seat().HasBuff(confusion); ++step) {
    const int32_t count = mode().behaviourCount;
    int32_t unique = 0;
    Play(mode().GetFirstDiceCard(mode().myJackIndex, unique), unique);
    RunUntil([&] { return mode().behaviourCount > count && mode().isStateCardPlay; });
  }
  ASSERT_TRUE(seat().HasBuff(confusion));
  EXPECT_EQ(VadOruvPlayer::GetBuffDesc(seat().buffDesc, 1, seat().buffDescValue),
            "Each roll has a 50% chance to send you the wrong way. Turns left: 1.");
}

TEST_F(UrazAloneTest, ADollThatFrostFiresIsWaitedForOnceAndHitsTheMonsterBack) {
  Start(kFrostbiteMonster);
  AddToHand(kDollCard);
  int32_t unique = 0;
  const uint32_t frozen = cards().Freeze(unique);
  ASSERT_NE(frozen, 0u);
  const int32_t hp = seat().HP;
  const int32_t monsterHp = mode().monsterHP;
  const int32_t frost = mode().vadoruvMonsterSkill->value;
  Play(frozen, unique);
  EXPECT_EQ(seat().HP, hp - frost);
  EXPECT_EQ(mode().monsterHP, monsterHp - frost);
  EXPECT_FALSE(cards().HasHandCard(kDollCard, 0));
  // Raised as the doll fired, and lowered once the frost and the doll have been shown; never below nothing.
  EXPECT_EQ(mode().extraTurnDelayCount, 1);
  int32_t lowest = mode().extraTurnDelayCount;
  RunUntil([&] {
    lowest = std::min(lowest, mode().extraTurnDelayCount);
    return mode().extraTurnDelayCount == 0;
  });
  EXPECT_EQ(lowest, 0);
  // The frozen card was still played once the frost had hurt.
  EXPECT_EQ(seat().isSendCardJack, cards().Find(frozen)->isDiceCard());
}

TEST_F(UrazAloneTest, ADollThatPoisonFiresIsWaitedForOnceAndHitsTheMonsterBack) {
  Start(kPoisonMonster);
  AddToHand(kDollCard);
  const int32_t poison = mode().vadoruvMonsterSkill->value;
  seat().AddStatusBuff(ToUnderlying(DidezovUrazManager::MonsterSkillType::Poison), 3, nullptr, poison, false, {});
  int32_t unique = 0;
  const uint32_t die = mode().GetFirstDiceCard(mode().myJackIndex, unique);
  Play(die, unique);
  RunUntil([&] { return mode().behaviourCount == 2; });
  const int32_t monsterHp = mode().monsterHP;
  const int32_t hp = seat().HP;
  RunUntil([&] { return mode().isStateCardPlay; });
  EXPECT_EQ(seat().HP, hp - poison);
  EXPECT_EQ(mode().monsterHP, monsterHp - poison);
  EXPECT_EQ(mode().extraTurnDelayCount, 0);
  EXPECT_EQ(seat().turnBuffSystem->RemainTurn(ToUnderlying(DidezovUrazManager::MonsterSkillType::Poison)), 2);
}

TEST_F(UrazAloneTest, TheMonsterKeepsItsShareOfHitPointsInSinglePrecision) {
  Start(kHealMonster);
  struct Case {
    int32_t hp;
    int32_t maxHp;
    int32_t rowHp;
    int32_t expected;
  };
  // The row of one player has 140 hit points.
  for (const Case& c : {Case{300, 1000, 140, 42}, Case{50, 100, 140, 70}, Case{1, 3, 140, 47}, Case{7, 7, 140, 140}}) {
    mode().monsterHP = c.hp;
    mode().monsterMaxHP = c.maxHp;
    mode().InitMonsterStat(1);
    EXPECT_EQ(mode().monsterHP, c.expected) << c.hp << "/" << c.maxHp;
    EXPECT_EQ(mode().monsterMaxHP, c.rowHp);
  }
}

TEST_F(UrazAloneTest, JudgesTheDiceAgainstTheTarget) {
  Start(kHealMonster);
  namespace Consts = VadoruvDefine::MobjackConsts;
  struct Case {
    bool isOver;
    std::vector<int32_t> dice;
    int32_t result;
  };
  const std::vector<Case> cases = {
      {true, {5, 5}, Consts::JACK_HIT},          {true, {6, 6}, Consts::JACK_POT},
      {true, {4, 5}, Consts::JACK_FAILED},       {false, {3, 3, 3}, Consts::JACK_POT},
      {false, {10}, Consts::JACK_HIT},           {false, {11}, Consts::JACK_FAILED},
      {true, {12, -3, 4}, Consts::JACK_SUCCESS}, {false, {9}, Consts::JACK_SUCCESS},
  };
  for (const Case& c : cases) {
    mode().isUpDown = c.isOver;
    mode().targetDiceNum = 10;
    mode().vadOruvDiceNumberList = c.dice;
    client->As([&] { mode().CheckDiceJack(); });
    EXPECT_EQ(mode().jackResult, c.result) << (c.isOver ? "over" : "under") << " " << c.dice.size();
  }
}

/// The monster of a match from the room and the match seed, which may be negative.
class UrazMonsterChoiceTest : public test::ScreenTest {
 protected:
  UrazMonsterChoiceTest() { ClientTables::Instance().data().LoadEventModeTable(); }
  RoomInfo Room(int32_t people) const {
    RoomInfo room;
    for (int32_t id = 0; id < people; ++id) {
      PlayerInfo player;
      player.playerId = id;
      room.AddPlayer(player);
    }
    return room;
  }
};

TEST_F(UrazMonsterChoiceTest, PicksByTheNonNegativeRemainderOfTheSeed) {
  const tables::EventModeTable& table = *Tables().eventModeTable();
  // A party of one without skin scores has the three easiest monsters to choose from.
  struct Case {
    int64_t seed;
    bool isBossJack;
    int32_t people;
    uint32_t expected;
  };
  for (const Case& c : {Case{1000, false, 1, 2}, Case{0, false, 1, 1}, Case{-1, false, 1, 3}, Case{-1000, false, 1, 3},
                        Case{-5, true, 2, 10}, Case{7, false, 5, 1}}) {
    EXPECT_EQ(SelectMonsterTableId(table, Room(c.people), c.seed, c.isBossJack), c.expected) << c.seed;
  }
}

/// This device's player and another person, with a relay room that the test tells of comings and goings.
class UrazPartyTest : public UrazAloneTest {
 protected:
  void StartParty() {
    client = std::make_unique<Client>(4, 0, std::vector<bool>{false, false}, kHealMonster, relay, 1, false);
    client->As([&] {
      RelayNetwork& room = NetworkManager::Instance().RelayNetworkInit();
      room.playerJoinRoom = {"guid0", "guid1"};
      mode().RegisterFirstRelay();
      // As after the ready exchange.
      mode().isStartedGameInit = true;
    });
    for (int32_t frame = 0; frame < 600 && !mode().isStateCardPlay; ++frame) Run();
    ASSERT_TRUE(mode().isStateCardPlay);
  }
  RelayNetworkListener& Listener() {
    RelayNetworkListener* listener = nullptr;
    client->As([&] { listener = &NetworkManager::relayNetworkInstance()->networkListener(); });
    return *listener;
  }
  VadOruvPlayer& Other() const { return *mode().SeatOfPlayerId(1); }
};

TEST_F(UrazPartyTest, TheOneLeftConnectedPlaysForAPlayerWhoseConnectionDropped) {
  StartParty();
  const int32_t held = Other().CardCtrl->GetHandCardCount();
  client->As(
      [&] { Listener().delegateDisconnectRoomPlayer(protocol::SC_DISCONNECT_ROOM_PLAYER{.playGuid = "guid1"}); });
  Run();
  EXPECT_TRUE(Other().isDisconnected);
  EXPECT_TRUE(Other().isSendCardJack);
  EXPECT_EQ(Other().CardCtrl->GetHandCardCount(), held - 1);
  EXPECT_EQ(mode().disconnectedPlayerList, std::vector<std::string>{"guid1"});

  client->As([&] {
    Listener().delegateRequestEnterGameRoomNotice(
        protocol::SC_MODE_ENTER_GAMEROOM_NOTICE{.playGuid = "guid1", .gameState = 1});
  });
  EXPECT_FALSE(Other().isDisconnected);
  EXPECT_TRUE(mode().disconnectedPlayerList.empty());
}

// The timer may run out while the relay is lost, when a turn begins meanwhile: the time-over is then seen to as soon as
// the relay says that this player is back.
TEST_F(UrazPartyTest, ATimeOverThatCameWhileTheRelayWasLostIsPlayedOnTheReturn) {
  StartParty();
  client->As([&] {
    NetworkManager::relayNetworkInstance()->onDisconnectedNetwork();
    mode().OnTurnTimeOver();
  });
  Run();
  EXPECT_FALSE(seat().isSendCardJack) << "nothing is sent without the relay";
  client->As([&] {
    Listener().delegateRequestEnterGameRoomNotice(protocol::SC_MODE_ENTER_GAMEROOM_NOTICE{
        .playGuid = MainController::Instance().roomInfo.PlayGUID, .gameState = 1});
  });
  EXPECT_TRUE(mode().isConnectedRelay);
  RunUntil([&] { return seat().isSendCardJack; });
  EXPECT_EQ(mode().timeOverCount, 1);
}

// A die that the player tapped as the monster's chaos changed the hand is refused on every client: it is no choice,
// whether the refusal comes before the timer runs out or after it, and the step must not wait for the player for ever.
TEST_F(UrazPartyTest, ARefusedDieIsNoChoiceAndTheTimerPlaysForThePlayerWithoutCountingIt) {
  StartParty();
  struct Case {
    bool isRefusedAfterTimer;
    int32_t timeOvers;
  };
  for (const Case c : {Case{false, 1}, Case{true, 0}}) {
    const int32_t step = mode().behaviourCount;
    client->As([&] {
      mode().timeOverCount = 0;
      mode().SelectTurnCardDone();
      if (c.isRefusedAfterTimer) mode().OnTurnTimeOver();
    });
    // A die that the hand no longer holds: the chaos has turned it into another.
    Play(30300023, 7);
    if (!c.isRefusedAfterTimer) {
      EXPECT_FALSE(seat().isSendCardJack);
      EXPECT_FALSE(mode().IsSelectTurnCardDone());
      client->As([&] { mode().OnTurnTimeOver(); });
    }
    RunUntil([&] { return seat().isSendCardJack; });
    EXPECT_EQ(mode().timeOverCount, c.timeOvers) << c.isRefusedAfterTimer;
    // The other plays, and the next step opens.
    client->As([&] {
      int32_t unique = 0;
      const uint32_t die = mode().GetFirstDiceCard(Other().jackPlayerIdx, unique);
      GameMessageSender::SelectCard(2, mode().behaviourCount, die, unique, SelectCardState::Normal);
    });
    RunUntil([&] { return mode().behaviourCount > step && mode().isStateCardPlay; });
  }
}

// Another client may play the local player's die for it, as the substitute of a member it holds for disconnected:
// that die is the player's choice of the step, and its own timer, running out later, neither plays a second one nor
// counts a time-over against it.
TEST_F(UrazPartyTest, ADiePlayedForThePlayerByASubstituteIsItsChoiceAndNoTimeOver) {
  StartParty();
  client->As([&] {
    int32_t unique = 0;
    const uint32_t die = mode().GetFirstDiceCard(mode().myJackIndex, unique);
    GameMessageSender::SelectCard(mode().localPlayerNumber, mode().behaviourCount, die, unique,
                                  SelectCardState::TimeOver);
  });
  Run();
  EXPECT_TRUE(seat().isSendCardJack);
  EXPECT_TRUE(mode().IsSelectTurnCardDone());
  client->As([&] { mode().OnTurnTimeOver(); });
  Run();
  EXPECT_EQ(mode().timeOverCount, 0);
}

TEST_F(UrazPartyTest, APlayerWhoLeavesIsPlayedForAndTheMonsterIsFittedToThoseWhoStay) {
  StartParty();
  const auto shareOf = [&] { return static_cast<float>(mode().monsterHP) / static_cast<float>(mode().monsterMaxHP); };
  const float share = shareOf();
  client->As([&] { Listener().delegateExitRoomPlayer(protocol::SC_EXIT_ROOM_PLAYER{.playGuid = "guid1"}); });
  EXPECT_TRUE(mode().isLeftRoomSomeone);
  int32_t unique = 0;
  const uint32_t die = mode().GetFirstDiceCard(mode().myJackIndex, unique);
  Play(die, unique);
  // At the timer's end the one who stays plays the departed seat's first die.
  client->As([&] { mode().OnTurnTimeOver(); });
  Run();
  EXPECT_TRUE(Other().isSendCardJack);
  RunUntil([&] { return mode().behaviourCount == 2; });
  ASSERT_EQ(mode().Seats().size(), 1u);
  const tables::MobjackMonster& alone = Tables().eventModeTable()->records_MobjackMonster.front();
  EXPECT_EQ(mode().monsterMaxHP, alone.hp);
  // Its share of hit points, less what the players' attack took.
  EXPECT_NEAR(shareOf(), share, 0.1f);
}

// The notice of an exit may come after the step's timer ran out, which is when the one who stays plays for those who
// have left: it plays for them at once then, or the step would wait for the departed seat for ever.
TEST_F(UrazPartyTest, APlayerWhoLeavesAfterTheTimerRanOutIsPlayedForAtOnce) {
  StartParty();
  int32_t unique = 0;
  const uint32_t die = mode().GetFirstDiceCard(mode().myJackIndex, unique);
  Play(die, unique);
  client->As([&] { mode().OnTurnTimeOver(); });
  Run();
  EXPECT_FALSE(Other().isSendCardJack);
  client->As([&] { Listener().delegateExitRoomPlayer(protocol::SC_EXIT_ROOM_PLAYER{.playGuid = "guid1"}); });
  Run();
  EXPECT_TRUE(Other().isSendCardJack);
  RunUntil([&] { return mode().behaviourCount == 2; });
}

// One device may still be setting up when it hears of an exit that another hears in its first step: the seat must go at
// the same step on both, so it is not taken away at once.
TEST_F(UrazPartyTest, AnExitHeardBeforeTheStartTakesTheSeatAwayAtTheFirstStep) {
  client = std::make_unique<Client>(4, 0, std::vector<bool>{false, false}, kHealMonster, relay, 1, false);
  client->As([&] {
    RelayNetwork& room = NetworkManager::Instance().RelayNetworkInit();
    room.playerJoinRoom = {"guid0", "guid1"};
    mode().RegisterFirstRelay();
    Listener().delegateExitRoomPlayer(protocol::SC_EXIT_ROOM_PLAYER{.playGuid = "guid1"});
  });
  EXPECT_EQ(mode().Seats().size(), 2u) << "still there while the set-up goes on";
  client->As([&] { mode().InitLevelJoinedRoomPlayers(false); });
  EXPECT_EQ(mode().Seats().size(), 2u) << "one who came is no seat that never came";
  client->As([&] { mode().isStartedGameInit = true; });
  RunUntil([&] { return mode().isStateCardPlay; });
  int32_t unique = 0;
  const uint32_t die = mode().GetFirstDiceCard(mode().myJackIndex, unique);
  Play(die, unique);
  if (!Other().isSendCardJack) client->As([&] { mode().SelectCardExitPlayers(); });
  RunUntil([&] { return mode().behaviourCount == 2; });
  EXPECT_EQ(mode().Seats().size(), 1u);
}

// Devices hear the exit at different steps of their own; the relay's one order makes the last choice heard before the
// notice the same on all. A device still at the step before that choice must not fit the monster sooner than one that
// has reached it, and one that has already refused a choice must count it as heard as one that still holds it back.
TEST_F(UrazPartyTest, ADepartedSeatGoesAtTheStepAfterTheLastChoiceHeardBeforeTheExit) {
  enum class Heard { Nothing, NextStepsDie, RefusedNow };
  struct Case {
    Heard heard;
    int32_t goneAfterSteps;
  };
  for (const Case& c : {Case{Heard::Nothing, 1}, Case{Heard::NextStepsDie, 3}, Case{Heard::RefusedNow, 2}}) {
    SCOPED_TRACE(ToUnderlying(c.heard));
    StartParty();
    if (c.heard == Heard::NextStepsDie) {
      // The departed player's die for the next step, other than the first, which a substitute plays for it now.
      const JackCardControl& cards = *Other().CardCtrl;
      JackCardControl::CardData die;
      for (const JackCardControl::CardData& card : cards.HandCardPile()) {
        const tables::ActionCardData* row = cards.Find(card.cardId);
        if (row && row->isDiceCard()) die = card;
      }
      ASSERT_NE(die.cardId, 0u);
      client->As([&] {
        GameMessageSender::SelectCard(2, mode().behaviourCount + 1, die.cardId, die.uniqueNumber,
                                      SelectCardState::Normal);
      });
      Run();
    } else if (c.heard == Heard::RefusedNow) {
      // A card without a row, for this step: refused at once here, still held back where the step is not open yet.
      client->As([&] { GameMessageSender::SelectCard(2, mode().behaviourCount, 1, 0, SelectCardState::Normal); });
      Run();
      EXPECT_FALSE(Other().isSendCardJack);
    }
    client->As([&] { Listener().delegateExitRoomPlayer(protocol::SC_EXIT_ROOM_PLAYER{.playGuid = "guid1"}); });
    // The seat goes at the monster phase of the step after the last choice heard, and is gone from the step after it.
    const int32_t goneAt = mode().behaviourCount + c.goneAfterSteps;
    while (mode().behaviourCount < goneAt) {
      EXPECT_EQ(mode().Seats().size(), 2u) << "at step " << mode().behaviourCount;
      RunUntil([&] { return mode().isStateCardPlay; });
      const int32_t step = mode().behaviourCount;
      int32_t unique = 0;
      const uint32_t die = mode().GetFirstDiceCard(mode().myJackIndex, unique);
      Play(die, unique);
      // What the one who stays sends at the timer's end for the departed seat, where it has not played.
      if (!Other().isSendCardJack) client->As([&] { mode().SelectCardExitPlayers(); });
      RunUntil([&] { return mode().behaviourCount == step + 1; });
      if (HasFatalFailure()) return;
    }
    EXPECT_EQ(mode().Seats().size(), 1u);
    EXPECT_FALSE(mode().isLeftRoomSomeone);
    client.reset();
    relay.clear();
  }
}

}  // namespace
}  // namespace orvane::modes
