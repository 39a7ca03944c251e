#include "server/rooms/rooms.h"

#include <algorithm>

#include "core/lists.h"

namespace orvane::server {

Seat* Room::FindSeat(const std::string& playGuid) {
  return FindIf(seats, [&](const Seat& seat) { return seat.member.playGuid == playGuid; });
}

// In an event mode a computer seat never reports, and a person who has left for good never will.
bool Room::IsOver() const {
  if (!event) return seats[0].won && seats[1].won;
  return std::ranges::all_of(
      seats, [](const Seat& seat) { return !seat.IsPerson() || seat.won || seat.state == Seat::State::Gone; });
}

Place Rooms::Find(const std::string& playGuid) {
  for (Room& room : all) {
    if (Seat* seat = room.FindSeat(playGuid)) return {&room, seat};
  }
  return {};
}

Room* Rooms::FindEventRoom(const std::string& key) {
  return FindIf(all, [&](const Room& room) { return room.event && room.event->key == key; });
}

Room* Rooms::FindBattle(const std::string& battleId) {
  return FindIf(all, [&](const Room& room) { return room.battleId == battleId; });
}

}  // namespace orvane::server
