#include "sim/economy/friend_intents.h"

#include <algorithm>

#include "server/accounts/account.h"
#include "server/population/population.h"
#include "tables/built_tables.h"
#include "tables/const_data_table.h"

namespace orvane::sim {
namespace {

using protocol::FriendRequestType;
using server::Population;

int32_t FriendLimit() {
  return tables::StarterTables().constDataTable().FindConstValueToInt(tables::ConstEnumType::MAX_FRIEND_COUNT);
}

bool TakesAPlace(const server::Friendship& friendship) { return friendship.type != FriendRequestType::InviteReceiver; }

}  // namespace

// Friends and the requests on their way share the limit. Another account may end its friendship with this one, or
// decline this one's request, while the accept is on its way, and so free a place. A resident answers a request only
// as the server lists this account's friends, which a client does on its own only as it loads its lists again after
// a restart; nobody adds to the list but the account itself.
Intent FriendAcceptIntent(const server::Account& account, uint64_t from, bool mayReload) {
  const auto taken =
      std::ranges::count_if(account.friends, [](const auto& entry) { return TakesAPlace(entry.second); });
  if (taken < FriendLimit()) return Population::IsResident(from) ? Intent::Legal : Intent::Either;
  const bool mayBeFreed = std::ranges::any_of(account.friends, [mayReload](const auto& entry) {
    const auto& [code, friendship] = entry;
    if (!TakesAPlace(friendship)) return false;
    if (!Population::IsResident(code)) return true;
    return mayReload && friendship.type == FriendRequestType::InviteSender;
  });
  return mayBeFreed ? Intent::Either : Intent::Illegal;
}

}  // namespace orvane::sim
