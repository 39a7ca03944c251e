#include <gtest/gtest.h>

#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "client/app/main_controller.h"
#include "client/app/start_up.h"
#include "client/assets/client_tables.h"
#include "client/net/peer/game_message_sender.h"
#include "client/net/peer/game_network.h"
#include "client/net/peer/messages.h"
#include "client/net/room_info.h"
#include "client/widgets/ui_root.h"
#include "match/templates.h"
#include "core/random.h"
#include "engine/scene/app.h"
#include "modes/jack/vadoruv_player.h"
#include "modes/uraz/didezov_uraz_manager.h"
#include "tables/built_tables.h"
#include "tables/data_table.h"
#include "tables/match/action_card_data_table.h"

namespace orvane::modes {
namespace {

constexpr int32_t kRoomSeed = 4242;
constexpr double kFrame = 1.0 / 60;
constexpr int32_t kTurns = 7;
constexpr int32_t kSeatHp = 90;
constexpr int32_t kSeatAp = 9;
constexpr uint32_t kHero = 10100001;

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
         int32_t stride)
      : stride(stride), m_app({.seed = appSeed}) {
    App::Scope scope(m_app);
    RegisterClient();
    match::RegisterMatch();
    ClientTables::Instance().LoadTablesFrom(tables::BuiltTableFiles());
    ClientTables::Instance().data().LoadEventModeTable();
    UIRoot::WakeUp();
    RoomInfo& room = MainController::Instance().roomInfo;
    room = {};
    room.RandomSeed = kRoomSeed;
    room.LocalPlayerIdx = localId;
    for (int32_t id = 0; id < static_cast<int32_t>(isAI.size()); ++id) {
      PlayerInfo player;
      player.playerId = id;
      player.playerNumber = static_cast<uint32_t>(id) + 1;
      player.playGUID = "guid" + std::to_string(id);
      player.aiPlayer = isAI[static_cast<size_t>(id)];
      player.isLocalPlayer = id == localId;
      player.characterId = kHero;
      room.AddPlayer(player);
    }
    mode = Node::Create("Uraz")->Add<DidezovUrazManager>();
    mode->StartRoutine(mode->Initialize());
    for (int i = 0; i < 8; ++i) m_app.Step(kFrame);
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
      seat->SetId(id, index, "guid" + std::to_string(id), kHero, 0);
      seat->SetHP(kSeatHp);
      seat->SetAP(kSeatAp);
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
    m_app.Step(kFrame * stride);
    Act();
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

  const int32_t stride;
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

}  // namespace
}  // namespace orvane::modes
