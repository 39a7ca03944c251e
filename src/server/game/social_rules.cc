/*
 * Keeps the relations between a player, other accounts and computer residents, and builds the rows
 * that show them. A relation between two accounts is held twice, once in each account's `friends`,
 * so asking, accepting and ending write both sides; one with a resident is held on the player's
 * side alone. A request goes from InviteSender and InviteReceiver to AddFriend on both sides, or
 * is erased. Residents act only when `SettleResidents` runs, which the friend list and sync
 * handlers call before they read the list.
 */
#include "server/game/social_rules.h"

#include <algorithm>

#include "core/lists.h"
#include "core/ordered_map.h"
#include "server/accounts/catalog.h"
#include "server/accounts/ladder.h"
#include "server/game/guild_rules.h"

namespace orvane::server {

using namespace protocol;

namespace {

using enum FriendRequestType;

constexpr int32_t kResidentCallsADay = 2;

int32_t Limit(const Call& call) { return IntOf(call.tables, Constant::MAX_FRIEND_COUNT); }

// Friends and the requests on their way both take a place on the list.
int32_t Taken(const Account& account) {
  // Requests received are left out, so others cannot fill a player's list by asking. With 3
  // friends, 2 requests sent and 4 received, 5 places are taken.
  return static_cast<int32_t>(
      std::ranges::count_if(account.friends, [](const auto& entry) { return entry.second.type != InviteReceiver; }));
}

// An event-mode entry stays open until its result is paid, which one who left never asks for: the player is in a
// match only while still looking for a room, or while seated in one that goes on.
bool IsInEventMatch(World& world, const EventMatch& match) {
  if (match.playGuid.empty()) return false;
  const Place place = world.rooms.Find(match.playGuid);
  // With no room to be found, the entry counts as a match only until it is charged.
  if (!place) return !match.isCharged;
  return place.seat->state != Seat::State::Gone && !place.room->IsOver();
}

// A row names the guild that its player belongs to, as the player's profile does.
SOCIAL_INFO WithGuild(Store& store, SOCIAL_INFO info) {
  if (const std::optional<Guild> guild = GuildOfMember(store, info.playerCode)) {
    info.guildCode = guild->code;
    info.guildName = guild->name;
  }
  return info;
}

SOCIAL_INFO InfoOf(Store& store, const Account& account, PlayerStatus status) {
  return WithGuild(store, {.nickname = account.nickname,
                           .playerCode = account.code,
                           .country = account.country,
                           .leaderId = account.titleIcon,
                           .score = static_cast<float>(account.score),
                           .connStat = status});
}

// Score and status are worked out for the time of the call; `Rivals` asks for the score in the
// same way, so both show the same points.
SOCIAL_INFO InfoOf(Call& call, const Resident& resident) {
  const int32_t season = SeasonAt(call.now).number;
  return WithGuild(call.world.store,
                   {.nickname = resident.nickname,
                    .playerCode = resident.code,
                    .country = resident.country,
                    .leaderId = resident.titleIcon,
                    .score = static_cast<float>(call.world.population.ScoreIn(resident, season, call.now)),
                    .connStat = call.world.population.StatusAt(resident, call.now)});
}

// The other side of a relation between two accounts, which the call stores along with the player's own.
void WriteOtherSide(Call& call, uint64_t code, const std::function<void(Account& other)>& change) {
  // A resident has no account to write to. A code that the store does not find is passed over as
  // well.
  if (Population::IsResident(code)) return;
  const std::optional<Account> other = call.world.store.Find(code);
  if (other) change(call.Other(*other));
}

// Replaces whatever stood between the two on both sides, with `since` starting again. The code
// also leaves the other's `friendsGone`, or the next sync would name a new friend as removed.
void Befriend(Call& call, uint64_t code) {
  call.account.friends[code] = {.type = AddFriend, .since = call.now.ticks};
  WriteOtherSide(call, code, [&](Account& other) {
    other.friends[call.account.code] = {.type = AddFriend, .since = call.now.ticks};
    std::erase(other.friendsGone, call.account.code);
  });
}

void AnswerRequests(Call& call) {
  // A request sent at second 100 is answered by the first call at 100 + kResidentThinkingSeconds
  // or later; a younger one is passed over.
  const int64_t due = call.now.ticks - kResidentThinkingSeconds * kTicksPerSecond;
  for (auto entry = call.account.friends.begin(); entry != call.account.friends.end();) {
    const auto& [code, friendship] = *entry;
    const Resident* resident = call.world.population.Find(code);
    if (!resident || friendship.type != InviteSender || friendship.since > due) {
      ++entry;
      continue;
    }
    if (call.world.population.Welcomes(*resident, call.account.code)) {
      entry->second = {.type = AddFriend, .since = call.now.ticks};
      ++entry;
    } else {
      // A refusal reaches the client as a removal in its next sync. `code` refers into the entry,
      // so it must be read before the erase, which answers the next entry to go on with.
      call.account.friendsGone.push_back(code);
      entry = call.account.friends.erase(entry);
    }
  }
}

// A few residents who have nothing to do with the player yet ask to be friends, once a day.
void SendTheDaysRequests(Call& call) {
  const int64_t today = call.now.Date().ticks;
  if (call.account.residentsCalledOn >= today) return;
  // The day is marked before anyone is chosen, so a day on which nobody could ask is not tried
  // again.
  call.account.residentsCalledOn = today;

  const auto& residents = call.world.population.residents();
  // The start moves on by one resident each day. With 100 residents, code 10 on day 20000 starts
  // at 20070 % 100 = 70, and steps of 13 lead on to 83, 96 and 9. The steps reach every resident
  // as long as their number is no multiple of 13.
  const auto first =
      static_cast<size_t>((call.account.code * 7 + static_cast<uint64_t>(today / kTicksPerDay)) % residents.size());
  int32_t sent = 0;
  for (size_t step = 0; step < residents.size() && sent < kResidentCallsADay; ++step) {
    const Resident& resident = residents[(first + step * 13) % residents.size()];
    // The requests made here take no place themselves, so a list that is full at the start gets
    // none, and one with a single free place can still get them all.
    if (call.account.friends.contains(resident.code) || Taken(call.account) >= Limit(call)) continue;
    if (!call.world.population.Welcomes(resident, call.account.code)) continue;
    call.account.friends[resident.code] = {.type = InviteReceiver, .since = call.now.ticks};
    ++sent;
  }
}

}  // namespace

// Empty for a code that is neither the player's, a resident's nor an account's, which callers
// leave out of their lists. Without a friendship the wins and losses keep their defaults.
std::optional<SOCIAL_INFO> SocialInfoOf(Call& call, uint64_t code, const Friendship* friendship) {
  std::optional<SOCIAL_INFO> info;
  if (code == call.account.code) {
    info = InfoOf(call.world.store, call.account, PlayerStatus::Logon);
  } else if (const Resident* resident = call.world.population.Find(code)) {
    info = InfoOf(call, *resident);
  } else if (const std::optional<Account> account = call.world.store.Find(code)) {
    info = InfoOf(call.world.store, *account, StatusOf(call, code));
  }
  if (info && friendship) {
    info->winCnt = friendship->wins;
    info->loseCnt = friendship->losses;
  }
  return info;
}

PlayerStatus StatusOf(Call& call, uint64_t code) {
  if (const Resident* resident = call.world.population.Find(code)) {
    return call.world.population.StatusAt(*resident, call.now);
  }
  // Presence comes before the matches, so an account that left with a match still open reads as
  // logged off.
  if (!call.world.present.contains(code)) return PlayerStatus::Logoff;
  const std::optional<Account> account = call.world.store.Find(code);
  const bool isPlaying = account && (account->openMatch.isPlayed || IsInEventMatch(call.world, account->openEvent));
  return isPlaying ? PlayerStatus::Play : PlayerStatus::Logon;
}

bool AreFriends(const Account& account, uint64_t code) {
  const Friendship* friendship = FindValue(account.friends, code);
  return friendship && friendship->type == AddFriend;
}

// Answers come first, as a refused request frees a place that the day's requests then find open.
void SettleResidents(Call& call) {
  AnswerRequests(call);
  SendTheDaysRequests(call);
}

FriendRequestType AskToBeFriends(Call& call, uint64_t code) {
  Require(code != call.account.code, "One cannot befriend oneself.");
  Require(call.world.population.Find(code) || call.world.store.Find(code), "There is no such player.");
  const Friendship* known = FindValue(call.account.friends, code);
  Require(!known || known->type != AddFriend, "That player is a friend already.");
  // Two players who ask each other become friends at once, without a further answer.
  if (known && known->type == InviteReceiver) {
    AcceptFriend(call, code);
    return AddFriend;
  }
  // Asking again keeps the first `since`, so a resident's time to answer does not start over.
  if (known) return InviteSender;

  Require(Taken(call.account) < Limit(call), ErrorCode::FRIEND_ADD_MAX_USER);
  if (!Population::IsResident(code)) {
    // The other's list must have room already now, though the request takes a place there only
    // once accepted.
    Require(Taken(*call.world.store.Find(code)) < Limit(call), ErrorCode::FRIEND_ADD_MAX_OPPONENT);
  }
  call.account.friends[code] = {.type = InviteSender, .since = call.now.ticks};
  WriteOtherSide(call, code, [&](Account& other) {
    other.friends[call.account.code] = {.type = InviteReceiver, .since = call.now.ticks};
    std::erase(other.friendsGone, call.account.code);
  });
  return InviteSender;
}

void AcceptFriend(Call& call, uint64_t code) {
  const Friendship* known = FindValue(call.account.friends, code);
  Require(known && known->type == InviteReceiver, "That player has sent no request.");
  // Accepting turns a request that took no place into a friend who does. The sender's side needs
  // no such check, as its request has been counted since it was sent.
  Require(Taken(call.account) < Limit(call), ErrorCode::FRIEND_ADD_MAX_USER);
  Befriend(call, code);
}

// Ends a friendship, withdraws a request or turns one down, whichever stands. The other account
// notes the code in `friendsGone` only if it held the relation, and keeps it there until its
// player asks for a sync.
void EndRelation(Call& call, uint64_t code) {
  Require(call.account.friends.erase(code) > 0, "There is nothing to end with that player.");
  WriteOtherSide(call, code, [&](Account& other) {
    if (other.friends.erase(call.account.code) > 0) other.friendsGone.push_back(call.account.code);
  });
}

}  // namespace orvane::server
