#include <algorithm>
#include <array>
#include <limits>
#include <utility>

#include "core/lists.h"
#include "core/log.h"
#include "server/rooms/event_members.h"
#include "server/rooms/match_server.h"

// The pairing of the event modes. Players who want the same mode and difficulty share a room in the order in which they
// came, and computer seats fill what people leave empty once the first of them has waited long enough.

namespace orvane::server {

using namespace protocol;

namespace {

constexpr size_t kMonsterJackSeats = 4;
constexpr size_t kTeamSize = 4;
constexpr size_t kHeroJackSeats = 2 * kTeamSize;

void Answer(MatchClient& client, ModeErrorCode code, std::string gameRoomKey = {}) {
  client.peer.Send(op::RequestMatching.reply.Encode({code, std::move(gameRoomKey)}));
}

/// Didezov Uraz has one side. In Ruzu Daza strangers alternate between the two sides, so that people meet people, and
/// a party stays together; the computer takes the places left, on the smaller side first.
uint8_t SideOf(GameMode mode, size_t index, size_t people, bool isParty, std::array<size_t, 2>& sideSizes) {
  size_t side = index / kTeamSize;
  if (mode == GameMode::HERO_JACK) {
    const bool isPerson = index < people;
    if (isPerson) {
      side = isParty ? 0 : index % 2;
    } else {
      side = sideSizes[1] < sideSizes[0] ? 1 : 0;
    }
  }
  ++sideSizes.at(side);
  return static_cast<uint8_t>(side);
}

}  // namespace

size_t EventSeatCount(GameMode mode) { return mode == GameMode::HERO_JACK ? kHeroJackSeats : kMonsterJackSeats; }

// The play identifier that the game server gave is the proof of having been cleared, and it is good for one wait.
void MatchServer::RequestMatching(MatchClient& client, const CS_MODE_REQUEST_MATCHING& request) {
  if (request.cancel) return CancelMatching(client, request);

  auto& tickets = m_world.rooms.eventTickets;
  const auto ticket = tickets.find(request.playGuid);
  if (ticket == tickets.end() || !client.playGuid.empty()) return Answer(client, ModeErrorCode::Unregistered);

  client.playGuid = request.playGuid;
  m_eventQueue.push_back({&client, std::move(tickets.extract(ticket).mapped()), m_world.clock()});
}

// Once the room is found it is too late: the answer crossed the cancel, and the client says so itself.
void MatchServer::CancelMatching(MatchClient& client, const CS_MODE_REQUEST_MATCHING& request) {
  const size_t removed = std::erase_if(m_eventQueue, [&](const EventWaiter& waiter) {
    return waiter.client == &client && waiter.ticket.member.playGuid == request.playGuid;
  });
  if (removed > 0) client.playGuid.clear();
  Answer(client, ModeErrorCode::CancelMatching);
}

// Strangers who want the same are seated together; a party takes a room of its own, which computer seats fill.
void MatchServer::PairEventPlayers() {
  std::map<std::pair<EventQueueKey, std::string>, std::vector<EventWaiter>> byGroup;
  for (EventWaiter& waiter : std::exchange(m_eventQueue, {})) {
    byGroup[{waiter.ticket.kind, waiter.ticket.partyKey}].push_back(std::move(waiter));
  }

  for (auto& [group, waiters] : byGroup) {
    const auto& [kind, partyKey] = group;
    const size_t seats = EventSeatCount(kind.mode);
    const auto wanted =
        static_cast<std::ptrdiff_t>(partyKey.empty() ? seats : std::min(seats, waiters.front().ticket.partySize));
    while (std::ssize(waiters) >= wanted) {
      OpenEventRoom(kind, {waiters.begin(), waiters.begin() + wanted});
      waiters.erase(waiters.begin(), waiters.begin() + wanted);
    }
    // A party waits for its own members, however long: computer seats stand in for strangers only.
    if (partyKey.empty() && !waiters.empty() && m_world.clock() - waiters.front().since >= m_world.switches.botWait) {
      OpenEventRoom(kind, std::exchange(waiters, {}));
    }
    // Only the order within each group matters.
    for (EventWaiter& waiter : waiters) m_eventQueue.push_back(std::move(waiter));
  }
}

// A member's player number is its place in the room, and the seat's slot the same.
void MatchServer::OpenEventRoom(const EventQueueKey& kind, const std::vector<EventWaiter>& players) {
  EventRoom event{.key = m_world.identifiers.NewPlayId(),
                  .kind = kind,
                  .seed = m_world.random.GetRandomNumber(0, std::numeric_limits<int32_t>::max())};
  Room room{.lastUsed = m_world.clock()};
  for (const EventWaiter& player : players) {
    room.seats.push_back({{.playerCode = player.ticket.playerCode,
                           .playGuid = player.ticket.member.playGuid,
                           .nickname = player.ticket.member.nickname}});
    event.members.push_back(player.ticket.member);
  }
  while (event.members.size() < EventSeatCount(kind.mode)) {
    event.members.push_back(DrawEventBot(m_world));
    room.seats.push_back(
        {{.playGuid = event.members.back().playGuid, .nickname = event.members.back().nickname}, BotType::AI});
  }
  const bool isParty = !players.empty() && !players.front().ticket.partyKey.empty();
  std::array<size_t, 2> sideSizes{};
  for (size_t index = 0; index < event.members.size(); ++index) {
    event.members[index].teamNumber = SideOf(kind.mode, index, players.size(), isParty, sideSizes);
    room.seats[index].member.slot = static_cast<uint8_t>(index);
  }

  LogInfo("Event room of {} for {} people", EnumName(kind.mode), players.size());
  for (const EventWaiter& player : players) Answer(*player.client, ModeErrorCode::Success, event.key);
  room.event = std::move(event);
  m_world.rooms.all.push_back(std::move(room));
}

}  // namespace orvane::server
