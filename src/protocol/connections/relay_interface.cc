/*
 * Turns relay packets into listener calls and the game's requests into packets. An incoming
 * relayed event must carry the number right after the last accepted one; it then reaches the
 * listener through the router or, for a relay message, directly. `Tick` runs the timers, which
 * either reconnect or report that same last number to the relay.
 */
#include "protocol/connections/relay_interface.h"

#include <utility>

#include "core/log.h"
#include "protocol/operations/numbering.h"
#include "protocol/operations/operations.h"

namespace orvane::protocol {
namespace {

// The last two messages are registered by hand, because their listener functions take a bare
// number in place of the record.
Router<IRelayListener> MakeRelayRouter() {
  Router<IRelayListener> router;
#define ORVANE_REQUEST(Name, route, Request, OnReply, Reply) router.On(op::Name.reply, &IRelayListener::OnReply);
#define ORVANE_PUSH(Name, route, OnPush, Record) router.On(op::Name, &IRelayListener::OnPush);
#include "protocol/operations/relay_operations.inc"
#undef ORVANE_REQUEST
#undef ORVANE_PUSH
  router.On(op::RelayMessageTest, [](IRelayListener& listener, const SC_RELAY_MESSAGE_TEST& test) {
    listener.OnTestRelayMessage(test.actionTick);
  });
  router.On(op::RelayMessageAck,
            [](IRelayListener& listener, const SC_RELAY_MESSAGE_ACK& ack) { listener.OnRelayMessageAck(ack.sentNum); });
  return router;
}

bool IsRelayed(Type op) {
  return op == Type::PK_JOIN_ROOM_PLAYER || op == Type::PK_JOIN_ROOM_TIMEOUT || op == Type::PK_EXIT_ROOM_PLAYER ||
         op == Type::PK_RELAY_MESSAGE_TEST || op == Type::PK_RELAY_MESSAGE;
}

}  // namespace

void RelayHandler::OnRecv(const Packet& event) {
  static const Router<IRelayListener> router = MakeRelayRouter();

  // The check advances the stored number, so it must run once per event and before delivery.
  if (IsRelayed(OpCodeOf(event)) && !CheckRelayMessage(event)) return;
  if (OpCodeOf(event) == Type::PK_RELAY_MESSAGE) return m_listener.OnRelayMessage(event.parameters);
  Deliver(router, m_listener, event);
}

bool RelayHandler::CheckRelayMessage(const Packet& event) {
  const auto number = SequenceNumber::Of(event);
  // An event without a number never matches. With 7 accepted, only 8 passes: a repeated 7 and a 9
  // that skips ahead are both dropped, and 7 stays the number to report.
  if (number != m_msgNum + 1) {
    LogInfo("Drop packet type[{}] : {}/{}", EnumName(OpCodeOf(event)), m_msgNum, number.value_or(0));
    return false;
  }
  m_msgNum = *number;
  return true;
}

// `m_updateTime` calls `m_clock`, so the clock must stay declared before it.
RelayInterface::RelayInterface(Network& network, Clock clock, IRelayListener& listener)
    : PeerInterface(network, clock),
      m_handler(listener),
      m_clock(std::move(clock)),
      m_updateTime(m_clock()),
      m_messageSyncTime(m_updateTime) {}

void RelayInterface::Tick() {
  if (!isClosed()) RunTimers();
  PeerInterface::Tick();
}

void RelayInterface::RunTimers() {
  const Milliseconds now = m_clock();
  if (now - m_updateTime < UPDATE_INTERVAL) return;

  m_updateTime = now;
  if (!IsConnected()) {
    Reconnect();
  } else if (now - m_messageSyncTime >= MESSAGE_SYNC_INTERVAL) {
    // The sync time stands still while disconnected, so after an outage of over five seconds the
    // first connected pass reports at once.
    ReportMsgNum(now);
  }
}

void RelayInterface::ReportMsgNum(Milliseconds now) {
  if (Send(op::RelayMessageSync.Encode({m_handler.MsgNum()}))) {
    // Only a sent report restarts the interval; a failed one is tried again at the next pass.
    m_messageSyncTime = now;
  } else {
    LogInfo("The report to the relay could not be sent");
  }
}

bool RelayInterface::RegisterRoomPlayer(const CS_REGISTER_ROOM_PLAYER& request) {
  return Send(op::RegisterRoomPlayer.request.Encode(request));
}

bool RelayInterface::EnterGameRoom(const CS_MODE_ENTER_GAMEROOM& request) {
  return Send(op::EnterGameRoom.request.Encode(request));
}

bool RelayInterface::GameOver(const CS_MODE_GAME_OVER& request) { return Send(op::GameOver.request.Encode(request)); }

bool RelayInterface::RealyMessage(uint32_t sentNum, ParameterTable message) {
  Packet request{static_cast<uint8_t>(Type::PK_RELAY_MESSAGE), std::move(message)};
  // Replaces whatever the message itself holds under key 255.
  SendNumber::Set(request, sentNum);
  return Send(std::move(request));
}

}  // namespace orvane::protocol
