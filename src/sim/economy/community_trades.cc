#include <algorithm>
#include <iterator>

#include "client/account/user_data_manager.h"
#include "client/net/game/socket_network.h"
#include "client/net/network_manager.h"
#include "core/ordered_map.h"
#include "server/accounts/account.h"
#include "server/population/population.h"
#include "sim/economy/friend_intents.h"
#include "sim/economy/trader.h"

// The friends' requests. None moves money; what they must keep is that two accounts agree on how they stand.

namespace orvane::sim {
namespace {

using namespace protocol;
using server::Population;
using enum FriendRequestType;

// Accounts count from 1, so a guess among the first few finds the other traders, and sometimes nobody.
constexpr int32_t kGuessedAccounts = 30;

uint64_t AnyResident(Trader& trader) {
  return Population::kFirstCode + static_cast<uint64_t>(trader.random().GetRandomNumber(0, Population::kSize));
}

uint64_t AnyAccount(Trader& trader) {
  return static_cast<uint64_t>(trader.random().GetRandomNumber(1, kGuessedAccounts));
}

/// The relation that the other side must keep of the player's.
FriendRequestType MirrorOf(FriendRequestType type) {
  if (type == InviteSender) return InviteReceiver;
  return type == InviteReceiver ? InviteSender : type;
}

// Another trader may change a relation between the two while a request is on its way; a resident changes only its own
// answer, which the server gives while it serves the request.
Intent SureOf(uint64_t code) { return Population::IsResident(code) ? Intent::Legal : Intent::Either; }

void AskToBeFriends(Trader& trader, uint64_t code) {
  trader.Send<SC_FRIEND_REQUEST>("friend request", Intent::Either,
                                 [code](const auto& onAnswer) { GameServer().RequestFriendRequest({code}, onAnswer); });
}

// A relation with another account that this one lacks, or keeps otherwise, is one that the two disagree on.
void CheckBothSides(Trader& trader) {
  const auto mine = trader.Stored();
  if (!mine) return;
  for (const auto& [code, friendship] : mine->friends) {
    if (Population::IsResident(code)) continue;
    const auto other = trader.StoredOf(code);
    const server::Friendship* theirs = other ? FindValue(other->friends, mine->code) : nullptr;
    if (!theirs || theirs->type != MirrorOf(friendship.type)) {
      trader.Mismatch(fmt::format("account {} does not keep the relation with this one", code));
    }
  }
}

void BefriendAResident(Trader& trader) { AskToBeFriends(trader, AnyResident(trader)); }

void BefriendAPlayer(Trader& trader) { AskToBeFriends(trader, AnyAccount(trader)); }

void BefriendOneself(Trader& trader) {
  const uint64_t me = trader.playerCode();
  trader.Send<SC_FRIEND_REQUEST>("friend request to oneself", Intent::Illegal,
                                 [me](const auto& onAnswer) { GameServer().RequestFriendRequest({me}, onAnswer); });
}

void AnswerARequest(Trader& trader) {
  const auto account = trader.Stored();
  if (!account) return;
  for (const auto& [code, friendship] : account->friends) {
    if (friendship.type != InviteReceiver) continue;
    const bool accepts = trader.Chance(70);
    const uint64_t from = code;
    const Intent intent = accepts ? FriendAcceptIntent(*account, from, trader.isUnderFaults) : SureOf(from);
    return trader.Send<SC_FRIEND_REQUEST>(accepts ? "friend accept" : "friend decline", intent,
                                          [from, accepts](const auto& onAnswer) {
                                            if (accepts) return GameServer().RequestFriendAccept({from}, onAnswer);
                                            GameServer().RequestFriendReject({from}, onAnswer);
                                          });
  }
  // Nobody has asked, so there is nothing to accept.
  const uint64_t stranger = AnyResident(trader);
  const bool isAsked = account->friends.contains(stranger);
  trader.Send<SC_FRIEND_REQUEST>(
      "friend accept of nobody", isAsked ? Intent::Either : Intent::Illegal,
      [stranger](const auto& onAnswer) { GameServer().RequestFriendAccept({stranger}, onAnswer); });
}

void EndARelation(Trader& trader) {
  const auto account = trader.Stored();
  if (!account) return;
  if (!account->friends.empty()) {
    const auto size = static_cast<int32_t>(account->friends.size());
    const uint64_t code = std::next(account->friends.begin(), trader.random().GetRandomNumber(0, size))->first;
    return trader.Send<SC_FRIEND_REQUEST>("friend removal", SureOf(code), [code](const auto& onAnswer) {
      GameServer().RequestFriendReject({code}, onAnswer);
    });
  }
  const uint64_t stranger = AnyResident(trader);
  trader.Send<SC_FRIEND_REQUEST>("friend removal of nobody", Intent::Illegal, [stranger](const auto& onAnswer) {
    GameServer().RequestFriendReject({stranger}, onAnswer);
  });
}

void LookAtTheFriends(Trader& trader) {
  trader.Send<SC_FRIEND_SYNC>(
      "friend sync", Intent::Legal, [](const auto& onAnswer) { GameServer().RequestFriendSync(onAnswer); }, {},
      [&trader](const SC_FRIEND_SYNC& reply) {
        UserData().userFriends.ApplyProtocol(reply, {});
        CheckBothSides(trader);
      });
}

// The video corner pays each account once; every later claim is refused and pays nothing.
void TakeTheVideoReward(Trader& trader) {
  const auto account = trader.Stored();
  if (!account) return;
  trader.Send<SC_WATCH_VIDEO>(
      "video reward", account->isVideoRewardTaken ? Intent::Illegal : Intent::Legal,
      [](const auto& onAnswer) { GameServer().RequestVideoReward(onAnswer); }, {},
      [](const SC_WATCH_VIDEO& reply) {
        UserData().moneyData.ApplyProtocol(reply);
        UserData().UserVideos.VideoRewardGet(reply.videoRewardExist);
      },
      [](const SC_WATCH_VIDEO& reply) { return Holdings{{reply.rewardItem, reply.addStack}}; });
}

}  // namespace

void AddCommunityTrades(std::vector<TradeRow>& rows) {
  rows.push_back({"take the video reward", 1, TakeTheVideoReward});
  rows.push_back({"befriend a resident", 2, BefriendAResident});
  rows.push_back({"befriend a player", 2, BefriendAPlayer});
  rows.push_back({"befriend oneself", 1, BefriendOneself});
  rows.push_back({"answer a request", 2, AnswerARequest});
  rows.push_back({"end a relation", 1, EndARelation});
  rows.push_back({"look at the friends", 2, LookAtTheFriends});
}

}  // namespace orvane::sim
