/*
 * Moves peer messages between the running match and the relay, or loops them back when the network
 * is local. Send tells the send handler, and what arrives from either source goes through
 * ProcessRecvEvent into one queue. DeliverArrivals empties that queue in order, but in a duel it
 * waits until both players are in the room; OnFrame tries again each frame. Before the receive
 * handler is called, a decision is checked against the seat of its sender.
 */
#include "client/net/peer/game_network.h"

#include "client/app/main_controller.h"
#include "client/net/network_manager.h"
#include "client/net/rooms/relay_network.h"
#include "core/lists.h"
#include "protocol/operations/numbering.h"

namespace orvane::inline client {
namespace {

// The keys of the envelope in which a message crosses the relay.
constexpr uint8_t kTypeKey = 1;
constexpr uint8_t kSenderKey = protocol::kRelaySenderKey;
constexpr uint8_t kBodyKey = 3;
constexpr uint8_t kReserveKey = 4;

constexpr int32_t kLoopBackSender = 1;

bool IsDuelOfTwoClients() {
  const GameMode mode = MainController::Instance().gameMode();
  return mode == GameMode::Pvp || mode == GameMode::Friend;
}

bool IsWaitingForOpponent() {
  // Other modes never wait, so their messages are delivered without looking at the relay.
  if (!IsDuelOfTwoClients()) return false;
  const RelayNetwork* relay = NetworkManager::relayNetworkInstance();
  return !relay || relay->playerJoinRoom.size() < 2;
}

bool IsDecision(MessageType type) {
  using enum MessageType;
  // The ranges go by number: 2100 to 2102, 2110 to 2114, and 2202 alone. TurnEnd, at 2103, falls
  // just outside, and a new type numbered inside a range would become a decision.
  return (type >= SelectCard && type <= SkillUp) || (type >= SelectBlockForUseCard && type <= SelectBlockForSkill) ||
         type == Surrender;
}

/// In a duel each player decides only for their own seat, or for one whose player has left.
bool MaySend(int32_t sender, const NetMessage& message) {
  if (!IsDuelOfTwoClients() || !IsDecision(message.messageType())) return true;
  const PlayerInfoPtr seat =
      FirstOrDefault(MainController::Instance().roomInfo.Players,
                     [&](const PlayerInfoPtr& each) { return each->playerNumber == message.playerNumber; });
  // A player number with no seat is refused. The relay can be used without a null check because
  // DeliverArrivals doesn't get here in a duel while there is no relay. For example, slot 2 may
  // decide for the player in slot 1 only once that player has left.
  return seat && (seat->playerSlot == sender || NetworkManager::relayNetworkInstance()->HasLeft(seat->playGUID));
}

}  // namespace

void GameNetwork::BindRelayMessageEvent(MessageHandler onSendMessage, MessageHandler onRecvMessage) {
  m_onSendMessage = std::move(onSendMessage);
  m_onRecvMessage = std::move(onRecvMessage);
}

void GameNetwork::OnFrame() {
  // Arrivals come before the jobs, so that a job sees in this frame what the messages have
  // changed.
  DeliverArrivals();
  m_jobProcessorManager.Update();
}

void GameNetwork::Send(const NetMessagePtr& message, uint32_t reserveData) {
  if (m_currentNetwork == NetworkType::Local) {
    // Delivery is put off so that the send handler below hears of the message before the receive
    // handler does. The lambda shares the message, which therefore must not change after Send.
    CallAfter(0, {this, [this, message] { ProcessRecvEvent(kLoopBackSender, message); }});
    return m_onSendMessage(kLoopBackSender, message);
  }

  RelayNetwork* relay = NetworkManager::relayNetworkInstance();
  // Without a relay the message is dropped, and the send handler is not told.
  if (!relay) return;
  const int32_t sender = MainController::Instance().roomInfo.LocalPlayerIdx;
  relay->RelayMessage(m_sendIDCount++, {{kTypeKey, ToUnderlying(message->messageType())},
                                        {kSenderKey, sender},
                                        {kBodyKey, message->SerializeMsg()},
                                        {kReserveKey, reserveData}});
  m_onSendMessage(sender, message);
}

void GameNetwork::OnRelayMessageRecvEvent(const protocol::ParameterTable& parameters) {
  const auto* type = protocol::Find<int32_t>(parameters, kTypeKey);
  const auto* sender = protocol::Find<int32_t>(parameters, kSenderKey);
  const auto* body = protocol::Find<protocol::Bytes>(parameters, kBodyKey);
  // The reserve data is not needed here, so its absence doesn't matter.
  if (!type || !sender || !body) return;

  NetMessagePtr message;
  try {
    message = NetMessage::Deserialize(static_cast<MessageType>(*type), *body);
  } catch (const MessageDecodeError& error) {
    LogWarning("A peer message of type {} was dropped: {}", *type, error.what());
  }
  // A type with no message class gives null and is dropped without a log line, unlike a body that
  // can't be decoded.
  if (message) ProcessRecvEvent(*sender, std::move(message));
}

void GameNetwork::ProcessRecvEvent(int32_t sender, NetMessagePtr message) {
  m_arrivals.push_back({sender, std::move(message), NetworkManager::relayNetworkInstance()});
  DeliverArrivals();
}

void GameNetwork::DeliverArrivals() {
  while (!m_arrivals.empty() && !IsWaitingForOpponent()) {
    // Taken off the queue before the handler runs, so that a handler which causes another delivery
    // can't get the same message twice.
    const Arrival arrival = std::move(m_arrivals.front());
    m_arrivals.pop_front();
    // What was held back in a room that has been left must not reach the next match.
    if (!arrival.relay && !arrival.relay.Watch().IsEmpty()) continue;

    if (MaySend(arrival.sender, *arrival.message)) {
      Guarded([&] { m_onRecvMessage(arrival.sender, arrival.message); });
    } else {
      LogWarning("Slot {} may not decide for player {}", arrival.sender, arrival.message->playerNumber);
    }
  }
}

}  // namespace orvane::inline client
