#include "sim/economy/friend_intents.h"

#include <gtest/gtest.h>

#include "server/accounts/account.h"
#include "server/population/population.h"
#include "tables/built_tables.h"
#include "tables/const_data_table.h"

namespace orvane::sim {
namespace {

using protocol::FriendRequestType;
using server::Population;

constexpr uint64_t kAsker = 2;

int32_t Limit() {
  return tables::StarterTables().constDataTable().FindConstValueToInt(tables::ConstEnumType::MAX_FRIEND_COUNT);
}

// A list of friends that the residents fill, with one place that `last` takes and a request from `kAsker` waiting.
server::Account FullList(uint64_t last, FriendRequestType lastType) {
  server::Account account{.code = 1};
  for (int32_t n = 0; n + 1 < Limit(); ++n) {
    account.friends[Population::kFirstCode + static_cast<uint64_t>(n)] = {.type = FriendRequestType::AddFriend};
  }
  account.friends[last] = {.type = lastType};
  account.friends[kAsker] = {.type = FriendRequestType::InviteReceiver};
  return account;
}

TEST(FriendAcceptIntent, IsRefusedForAFullListOnlyIfNobodyCanFreeAPlaceMeanwhile) {
  const uint64_t lastResident = Population::kFirstCode + Population::kSize - 1;
  struct Case {
    uint64_t last;
    FriendRequestType lastType;
    bool mayReload;
    Intent expected;
  };
  for (const Case& row : {
           // Residents only: nobody ends a friendship or declines unasked.
           Case{lastResident, FriendRequestType::AddFriend, true, Intent::Illegal},
           // Another account may end its friendship, or decline the request, while the accept is on its way.
           Case{7, FriendRequestType::AddFriend, false, Intent::Either},
           Case{7, FriendRequestType::InviteSender, false, Intent::Either},
           // A resident answers a request as the lists are loaded again, which only a cut or a restart brings.
           Case{lastResident, FriendRequestType::InviteSender, false, Intent::Illegal},
           Case{lastResident, FriendRequestType::InviteSender, true, Intent::Either},
       }) {
    EXPECT_EQ(FriendAcceptIntent(FullList(row.last, row.lastType), kAsker, row.mayReload), row.expected)
        << row.last << " " << static_cast<int>(row.lastType) << " " << row.mayReload;
  }
}

TEST(FriendAcceptIntent, IsServedWithAPlaceLeftUnlessTheAskerMayWithdrawMeanwhile) {
  server::Account account{.code = 1};
  const uint64_t resident = Population::kFirstCode;
  account.friends[resident] = {.type = FriendRequestType::InviteReceiver};
  account.friends[kAsker] = {.type = FriendRequestType::InviteReceiver};
  EXPECT_EQ(FriendAcceptIntent(account, resident, true), Intent::Legal);
  EXPECT_EQ(FriendAcceptIntent(account, kAsker, false), Intent::Either);
}

}  // namespace
}  // namespace orvane::sim
