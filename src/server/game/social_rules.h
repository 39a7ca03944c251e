#pragma once

#include <cstdint>
#include <optional>

#include "protocol/records/friends.h"
#include "server/game/operations.h"

namespace orvane::server {

/// How long a resident takes to answer a friend request or an invitation, in seconds of the calendar.
inline constexpr int64_t kResidentThinkingSeconds = 20;

/// What the player may see of another player, an account or a resident; nothing for an unknown code. `friendship` is
/// the player's relation with that one, if any.
std::optional<protocol::SOCIAL_INFO> SocialInfoOf(Call& call, uint64_t code, const Friendship* friendship);
/// Whether that one is in the lobby, in a match or away.
protocol::PlayerStatus StatusOf(Call& call, uint64_t code);
bool AreFriends(const Account& account, uint64_t code);

/// Lets the residents answer the requests that they have had long enough, and send the day's requests of their own.
void SettleResidents(Call& call);

/// Sends a request, or accepts the one that the other has sent; answers how the two now stand.
protocol::FriendRequestType AskToBeFriends(Call& call, uint64_t code);
/// Accepts a request that the other has sent.
void AcceptFriend(Call& call, uint64_t code);
/// Declines or withdraws a request, or ends a friendship.
void EndRelation(Call& call, uint64_t code);

}  // namespace orvane::server
