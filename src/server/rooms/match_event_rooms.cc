#include <algorithm>
#include <limits>
#include <utility>
#include <vector>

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

/// The place in the room of each person, in the order they came. Each side of Ruzu Daza is a half of the room;
/// strangers alternate between the halves, so that people meet people, and a party keeps to the first. The computer
/// takes the places left.
std::vector<size_t> PlacesOfPeople(GameMode mode, size_t people, bool isParty) {
  const bool alternates = mode == GameMode::HERO_JACK && !isParty;
  std::vector<size_t> places;
  for (size_t person = 0; person < people; ++person) {
    places.push_back(alternates ? (person % 2) * kTeamSize + person / 2 : person);
  }
  return places;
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
  if (client.playGuid == request.playGuid && GiveUpEventSearch(client)) client.playGuid.clear();
  Answer(client, ModeErrorCode::CancelMatching);
}

// Friends see one who searches as in a match; one who has stopped searching is not.
bool MatchServer::GiveUpEventSearch(const MatchClient& client) {
  const auto waiter = std::ranges::find(m_eventQueue, &client, &EventWaiter::client);
  if (waiter == m_eventQueue.end()) return false;
  std::optional<Account> account = m_world.store.Find(waiter->ticket.playerCode);
  if (account && account->openEvent.playGuid == waiter->ticket.member.playGuid && !account->openEvent.isCharged) {
    account->openEvent = {};
    m_world.store.Save(*account);
  }
  m_eventQueue.erase(waiter);
  return true;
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
  const bool isParty = !players.empty() && !players.front().ticket.partyKey.empty();
  const std::vector<size_t> places = PlacesOfPeople(kind.mode, players.size(), isParty);
  std::vector<std::string> names;
  for (const EventWaiter& player : players) names.push_back(player.ticket.member.nickname);
  for (size_t index = 0; index < EventSeatCount(kind.mode); ++index) {
    const auto person = std::ranges::find(places, index);
    if (person == places.end()) {
      event.members.push_back(DrawEventBot(m_world, names));
      names.push_back(event.members.back().nickname);
      room.seats.push_back(
          {{.playGuid = event.members.back().playGuid, .nickname = event.members.back().nickname}, BotType::AI});
    } else {
      const EventWaiter& player = players.at(static_cast<size_t>(person - places.begin()));
      room.seats.push_back({{.playerCode = player.ticket.playerCode,
                             .playGuid = player.ticket.member.playGuid,
                             .nickname = player.ticket.member.nickname}});
      event.members.push_back(player.ticket.member);
    }
    event.members.back().teamNumber = static_cast<uint8_t>(index / kTeamSize);
    room.seats.back().member.slot = static_cast<uint8_t>(index);
  }

  LogInfo("Event room of {} for {} people", EnumName(kind.mode), players.size());
  for (const EventWaiter& player : players) Answer(*player.client, ModeErrorCode::Success, event.key);
  room.event = std::move(event);
  m_world.rooms.all.push_back(std::move(room));
}

}  // namespace orvane::server
