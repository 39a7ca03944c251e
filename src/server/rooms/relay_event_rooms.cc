#include "server/rooms/relay_server.h"

// The relay of the event modes. A player enters with the room's key rather than registering, every member hears every
// message in one order, its sender included, and a seat may speak for another player number: a connected client plays
// the choice of one who is away, and the room's log, not the envelope, tells whose turn it is.

namespace orvane::server {

using namespace protocol;

namespace {

constexpr uint8_t kGameEnded = 0;
constexpr uint8_t kGameRunning = 1;

}  // namespace

void RelayServer::EnterGameRoom(RelayClient& client, const CS_MODE_ENTER_GAMEROOM& request) {
  const auto refuse = [&](ModeErrorCode code) { client.peer.Send(op::EnterGameRoom.reply.Encode({code})); };
  Room* room = m_world.rooms.FindEventRoom(request.gameRoomKey);
  Seat* seat = room ? room->FindSeat(request.playGuid) : nullptr;
  const bool isOtherSeat = !client.playGuid.empty() && client.playGuid != request.playGuid;
  if (!seat || !seat->IsPerson() || isOtherSeat) return refuse(ModeErrorCode::InvalidRoomKey);
  if (seat->state == Seat::State::Gone) return refuse(ModeErrorCode::AlreadyLeavePlayer);
  if (seat->state != Seat::State::Expected) return ReturnToGameRoom(client, *room, *seat);

  TakeSeat(client, *room, *seat, op::EnterGameRoom.reply.Encode({ModeErrorCode::Success}), 0);
  if (!room->openedAt) room->openedAt = m_world.clock();
  // Numbered and kept, so that each person is announced once to everyone, also to those who come later.
  Publish(*room, op::JoinRoomPlayer.Encode({request.playGuid, BotType::User}));
}

// A kept seat is taken again with the answer to a registration, which the returning client waits for; an answer to
// the entry itself would tell it that the seat is lost. The notice that the player is back goes to the player too,
// after what it missed: only then does its match count itself connected and run its timer again, even when the server
// had not yet seen the old connection close. The others hear it only if they were told that the player was away.
void RelayServer::ReturnToGameRoom(RelayClient& client, Room& room, Seat& seat) {
  const bool wasAway = seat.state == Seat::State::Away;
  TakeSeat(client, room, seat, op::RegisterRoomPlayer.reply.Encode({RegisterType::Attach}), seat.confirmedEvents);

  const Packet notice =
      op::RequestEnterGameRoomNotice.Encode({seat.member.playGuid, room.IsOver() ? kGameEnded : kGameRunning});
  for (const Seat& other : room.seats) {
    if (other.relayPeer && (&other == &seat || wasAway)) other.relayPeer->Send(notice);
  }
}

// The first report of a seat stands; the game server pays by it.
void RelayServer::ReportGameOver(RelayClient& client, const CS_MODE_GAME_OVER& report) {
  const auto [room, seat] = PlaceOf(client);
  if (!seat || !room->event) {
    client.peer.Send(op::GameOver.reply.Encode({ModeErrorCode::NoGameRoomInfo}));
    return;
  }
  if (!seat->won) {
    seat->won = report.win;
    seat->monsterId = report.monsterID;
  }
  client.peer.Send(op::GameOver.reply.Encode({ModeErrorCode::Success}));
}

}  // namespace orvane::server
