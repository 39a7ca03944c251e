#include "server/rooms/rooms.h"

#include "core/lists.h"

namespace orvane::server {

Seat* Room::FindSeat(const std::string& playGuid) {
  return FindIf(seats, [&](const Seat& seat) { return seat.member.playGuid == playGuid; });
}

Place Rooms::Find(const std::string& playGuid) {
  for (Room& room : all) {
    if (Seat* seat = room.FindSeat(playGuid)) return {&room, seat};
  }
  return {};
}

Room* Rooms::FindBattle(const std::string& battleId) {
  return FindIf(all, [&](const Room& room) { return room.battleId == battleId; });
}

}  // namespace orvane::server
