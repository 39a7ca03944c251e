#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/callback.h"
#include "core/ordered_map.h"
#include "protocol/records/friends.h"

namespace orvane::inline client {

/// What is known of every listed player.
struct FriendData {
  uint64_t playerCode = 0;
  int32_t score = 0;
};

/// How the player stands with another.
struct FriendAllData : FriendData {
  protocol::FriendRequestType friendType{};
};

/// A row of the friends list or of a list of requests.
struct FriendSocialData : FriendData {
  std::string socialID;
  std::string nickName;
  uint32_t country = 0;
  uint32_t leaderID = 0;  // The profile icon.
  // The friendly matches against this friend.
  uint32_t winCount = 0;
  uint32_t loseCount = 0;
  std::string guildName;
  uint64_t guildCode = 0;
  protocol::PlayerStatus connect{};
  protocol::FriendRequestType friendType{};
  int32_t rankNumber = 0;  // 0 until the list has been numbered.

  void ApplyProtocol(const protocol::SOCIAL_INFO& info);
};
using FriendSocialDataPtr = std::shared_ptr<FriendSocialData>;

/// A player whom a search has found.
struct SearchPlayerData : FriendData {
  std::string nickName;
  protocol::PlayerStatus status{};
  uint32_t titleIcon = 0;
};

/// The player's friends and open requests. The player is listed among the friends, to take a place in their ranking.
class UserFriends {
 public:
  UserFriends();

  std::vector<SearchPlayerData> searchPlayerList;

  void ApplyProtocol(const protocol::SC_FRIEND_ALL& reply);
  /// Details of a player with whom there is no relation are dropped.
  void ApplyProtocol(const protocol::SC_FRIEND_LIST& reply);
  void ApplyProtocol(const protocol::SC_FRIEND_SYNC& reply, const Action& onApplied = nullptr);
  void ApplyProtocol(const protocol::SC_SEARCH_PLAYER& reply);
  void ApplyProtocol(const protocol::SC_FRIEND_MATCH_RESULT& reply);
  /// Brings the player's own row up to date with the account.
  void RefreshMyData();
  void SearchReset() { searchPlayerList.clear(); }

  /// Forgets a player. The row of a friend stays listed until `RemoveAddFriend`.
  void RemoveFriendAllData(uint64_t playerCode);
  void RemoveAddFriend(uint64_t playerCode);

  std::optional<FriendAllData> FindFriendAllData(uint64_t playerCode) const;
  FriendSocialDataPtr FindFriendData(uint64_t playerCode) const;
  /// A row of the sent requests, the received ones or else the friends, best score first; null outside the list.
  FriendSocialDataPtr FindFriendSocialList(protocol::FriendRequestType type, int32_t index);
  int32_t FriendCount(protocol::FriendRequestType type) const;
  int32_t OnLineFriendCount() const;
  /// The request for the details of all known players.
  protocol::CS_FRIEND_LIST FriendCodeAll() const;

  bool GetShowOnlyOnline() const { return m_isShowOnlyOnline; }
  void SetShowOnlyOnline(bool isOnlyOnline);

 private:
  void SetRelation(const protocol::FRIEND_SIMPLE& simple);
  void SetDetails(const protocol::SOCIAL_INFO& info);
  std::vector<FriendSocialDataPtr>& ListOf(protocol::FriendRequestType type);
  void ClearLists();
  void ForgetPlaces();
  void FillLists();

  OrderedMap<uint64_t, FriendAllData> m_friendAllData;
  OrderedMap<uint64_t, FriendSocialDataPtr> m_friendSocialData;
  // Made from the two tables above when a row of an empty one is asked for.
  std::vector<FriendSocialDataPtr> m_addFriendData;
  std::vector<FriendSocialDataPtr> m_sendFriendData;
  std::vector<FriendSocialDataPtr> m_recvFriendData;
  bool m_isShowOnlyOnline;
};

}  // namespace orvane::inline client
