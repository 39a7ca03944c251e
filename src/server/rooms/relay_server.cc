#include "server/rooms/relay_server.h"

#include <algorithm>
#include <functional>
#include <span>
#include <utility>

#include "protocol/operations/numbering.h"
#include "protocol/transport/frame.h"

namespace orvane::server {

using namespace protocol;
using namespace std::chrono_literals;

namespace {

// Long enough for a late result to find its room.
constexpr Milliseconds kDesertedRoomLife = 10min;
// Far more than a match says, and little enough that the replay of two such players fits a connection's send buffer.
constexpr size_t kMaxBytesPerPlayer = 2 << 20;
constexpr size_t kMaxMessageBytes = 64 << 10;

void Unseat(Seat& seat) {
  if (RemotePeer* peer = std::exchange(seat.relayPeer, nullptr)) peer->Close();
}

}  // namespace

void RelayServer::SendToAll(const Room& room, const Packet& event) {
  for (const Seat& seat : room.seats) {
    if (seat.relayPeer) seat.relayPeer->Send(event);
  }
}

void RelayServer::Publish(Room& room, Packet event) {
  SequenceNumber::Set(event, static_cast<uint32_t>(room.events.size() + 1));
  SendToAll(room, event);
  room.events.push_back(std::move(event));
}

RelayServer::RelayServer(World& world) : m_world(world) {
  m_router.On(op::RegisterRoomPlayer.request, std::bind_front(&RelayServer::Register, this));
  m_router.On(op::RelayMessageSync, std::bind_front(&RelayServer::Confirm, this));
  m_router.On(op::EnterGameRoom.request, std::bind_front(&RelayServer::EnterGameRoom, this));
  m_router.On(op::GameOver.request, std::bind_front(&RelayServer::ReportGameOver, this));
}

void RelayServer::Serve(RelayClient& client, const Packet& request) {
  if (OpCodeOf(request) == Type::PK_RELAY_MESSAGE) return Forward(client, request);
  RequireDelivered(m_router.Dispatch(client, request));
}

void RelayServer::Register(RelayClient& client, const CS_REGISTER_ROOM_PLAYER& request) {
  const auto [room, seat] = m_world.rooms.Find(request.playGuid);
  Require(seat && seat->kind != BotType::AI && seat->state != Seat::State::Gone &&
              (client.playGuid.empty() || client.playGuid == request.playGuid),
          ErrorCode::RELAY_UNABLE_REGISTRATION);

  const bool resumes = request.regType == RegisterType::Attach;
  const Packet reply = op::RegisterRoomPlayer.reply.Encode({resumes ? RegisterType::Attach : RegisterType::Load});
  if (!TakeSeat(client, *room, *seat, reply, resumes ? seat->confirmedEvents : 0) || !seat->IsPerson()) return;

  if (!room->openedAt) room->openedAt = m_world.clock();
  Publish(*room, op::JoinRoomPlayer.Encode({request.playGuid, BotType::User}));
}

bool RelayServer::TakeSeat(RelayClient& client, Room& room, Seat& seat, const Packet& reply, size_t from) {
  // A connection has been sent all that was numbered while it held the seat, so only a new one needs the log. Sending
  // it again would let a few bytes of requests make the server send whole matches.
  const bool isNewConnection = seat.relayPeer != &client.peer;
  if (isNewConnection) Unseat(seat);
  client.playGuid = seat.member.playGuid;
  seat.relayPeer = &client.peer;
  const bool isFirstTime = std::exchange(seat.state, Seat::State::Present) == Seat::State::Expected;

  client.peer.Send(reply);
  if (isNewConnection) {
    for (const Packet& event : std::span(room.events).subspan(std::min(from, room.events.size()))) {
      client.peer.Send(event);
    }
    TellOfAbsentPlayers(room, seat);
  }
  return isFirstTime;
}

// A client reports on a timer, also between connecting and registering, so an early report is no error.
void RelayServer::Confirm(RelayClient& client, const CS_RELAY_MESSAGE_SYNC& report) {
  if (const auto [room, seat] = PlaceOf(client); seat) {
    seat->confirmedEvents = std::min<size_t>(report.msgNum, room->events.size());
  }
}

void RelayServer::Forward(RelayClient& client, const Packet& message) {
  const auto [room, seat] = PlaceOf(client);
  Require(seat != nullptr, ErrorCode::RELAY_UNABLE_REGISTRATION);
  const auto number = SendNumber::Of(message);
  Require(number.has_value(), "The message has no send number.");

  if (seat->IsPerson() && number > seat->lastSendNumber) {
    const auto* sender = Find<int32_t>(message.parameters, kRelaySenderKey);
    Require(!sender || *sender == seat->member.slot, "The message names another sender.");
    const auto frame = EncodeFrame(message);
    Require(frame && frame->size() <= kMaxMessageBytes && seat->sentBytes + frame->size() <= kMaxBytesPerPlayer,
            "The message is too large.");
    seat->sentBytes += frame->size();
    seat->lastSendNumber = number;
    Publish(*room, message);
  }
  client.peer.Send(op::RelayMessageAck.Encode({*number}));
}

void RelayServer::OnLeave(RelayClient& client) {
  const auto [room, seat] = PlaceOf(client);
  if (!seat) return;

  seat->relayPeer = nullptr;
  seat->state = Seat::State::Away;
  seat->awaySince = m_world.clock();
  seat->awayPatience = client.peer.wasClosedByClient() ? kPatienceAfterClose : kPatience;
  if (!seat->IsPerson() || seat->won) return;

  SendToAll(*room, NoticeOfAbsence(*seat));
}

// The notice of a lost connection is not numbered and not kept, so one who was away as well when it went out would
// take the silence of the absent player for a refusal to play.
void RelayServer::TellOfAbsentPlayers(Room& room, const Seat& listener) {
  for (const Seat& seat : room.Players()) {
    if (&seat == &listener || seat.state != Seat::State::Away || !seat.IsPerson() || seat.won) continue;
    listener.relayPeer->Send(NoticeOfAbsence(seat));
  }
}

Packet RelayServer::NoticeOfAbsence(const Seat& seat) const {
  const Milliseconds remaining = std::max(seat.awayPatience - (m_world.clock() - seat.awaySince), Milliseconds{0});
  return op::DisconnectRoomPlayer.Encode(
      {seat.member.playGuid, m_world.calendar.Now().ticks, static_cast<int32_t>(remaining.count())});
}

void RelayServer::Tick() {
  const Milliseconds now = m_world.clock();
  for (Room& room : m_world.rooms.all) {
    if (std::ranges::any_of(room.seats, &Seat::relayPeer)) room.lastUsed = now;
    // Alone against the computer, a player keeps nobody waiting; and a finished match must reach slow spectators whole.
    // In an event mode the computer seats play in everyone's client, so the people there wait for those who are away.
    if (!room.openedAt || (!room.event && room.HasBot()) || room.IsOver()) continue;

    for (Seat& seat : room.Players()) {
      if (seat.IsPerson()) WatchSeat(room, seat);
    }
  }
  std::erase_if(m_world.rooms.all, [&](const Room& room) { return now - room.lastUsed >= kDesertedRoomLife; });
}

void RelayServer::WatchSeat(Room& room, Seat& seat) {
  const Milliseconds now = m_world.clock();
  const Milliseconds elapsed = now - *room.openedAt;
  switch (seat.state) {
    case Seat::State::Expected:
      if (elapsed < kPatience) return;
      seat.state = Seat::State::Gone;
      // The clients of an event mode each begin at a moment of their own, so none can tell by itself who will not
      // come: they hear it in the room's one order, as an exit.
      if (room.event) {
        return Publish(room, op::ExitRoomPlayer.Encode({static_cast<int32_t>(elapsed / 1s), seat.member.playGuid}));
      }
      return Publish(room, op::JoinRoomTimeout.Encode());
    case Seat::State::Present:
    case Seat::State::Away:
      if (!seat.hasLeft && (seat.relayPeer || now - seat.awaySince < seat.awayPatience)) return;
      Unseat(seat);
      seat.state = Seat::State::Gone;
      return Publish(room, op::ExitRoomPlayer.Encode({static_cast<int32_t>(elapsed / 1s), seat.member.playGuid}));
    case Seat::State::Gone: return;
  }
}

// A connection whose seat has passed to a newer one has no place.
Place RelayServer::PlaceOf(const RelayClient& client) {
  const Place place = m_world.rooms.Find(client.playGuid);
  return place && place.seat->relayPeer == &client.peer ? place : Place{};
}

}  // namespace orvane::server
