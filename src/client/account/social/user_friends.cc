/*
 * Keeps the player's friends and requests in two tables keyed by player code, one for relations
 * and one for detailed rows. Relations have to arrive first, since details of a stranger are
 * dropped. Three sorted lists are derived from the rows: changes empty them, and asking for a row
 * of an empty list fills them again. Tables and lists share the row objects, so an update to a row
 * shows in both.
 */
#include "client/account/social/user_friends.h"

#include "client/account/reply_lists.h"
#include "client/account/user_data_manager.h"
#include "engine/platform/preferences.h"

namespace orvane::inline client {

namespace {

using Relation = protocol::FriendRequestType;

constexpr std::string_view kOnlyOnlineKey = "FriendOnlineShow";

bool IsOnline(const FriendSocialData& row) { return row.connect != protocol::PlayerStatus::Logoff; }

void RemoveFriendRow(std::vector<FriendSocialDataPtr>& rows, uint64_t playerCode) {
  std::erase_if(rows, [&](const FriendSocialDataPtr& row) { return row->playerCode == playerCode; });
}

// Describes the player in the form of a server record, so that `SetDetails` can treat the own row
// like a friend's.
protocol::SOCIAL_INFO MySocialInfo() {
  const UserAccountData& me = MyAccount();
  return {
      .socialId = me.socialId,
      .nickname = me.nickName,
      .playerCode = me.playerCode,
      .country = me.playerCountry,
      .leaderId = me.titleIcon,
      .score = static_cast<float>(UserData().UserRank.RankPoint),
      .connStat = protocol::PlayerStatus::Logon,
      .guildName = {},
  };
}

}  // namespace

// Leaves `friendType` and `rankNumber` alone: `SetDetails` sets the first, and a row that is
// merely refreshed keeps its place.
void FriendSocialData::ApplyProtocol(const protocol::SOCIAL_INFO& info) {
  playerCode = info.playerCode;
  score = ToInt(info.score);
  socialID = info.socialId;
  nickName = info.nickname;
  country = info.country;
  leaderID = info.leaderId;
  winCount = info.winCnt;
  loseCount = info.loseCnt;
  guildName = info.guildName;
  guildCode = info.guildCode;
  connect = info.connStat;
}

UserFriends::UserFriends() : m_isShowOnlyOnline(Prefs().GetInt(kOnlyOnlineKey) > 0) {}

void UserFriends::ApplyProtocol(const protocol::SC_FRIEND_ALL& reply) {
  // Only the relations are replaced. Detailed rows stay until the next `SC_FRIEND_LIST`, though
  // `SetRelation` updates the type of those it finds.
  m_friendAllData.clear();
  for (const protocol::FRIEND_SIMPLE& simple : Counted(reply.simpleList, reply.friendCount)) SetRelation(simple);
}

void UserFriends::ApplyProtocol(const protocol::SC_FRIEND_LIST& reply) {
  ClearLists();
  m_friendSocialData.clear();
  for (const protocol::SOCIAL_INFO& info : Counted(reply.friendList, reply.listCount)) SetDetails(info);
  // When the reply does not include the player, the own row is made from the account, so that the
  // player still takes a place in the ranking.
  if (!FindFriendData(MyAccount().playerCode)) RefreshMyData();
}

void UserFriends::ApplyProtocol(const protocol::SC_FRIEND_SYNC& reply, const Action& onApplied) {
  // A reply without changes keeps the lists, which spares a rebuild; `onApplied` is called either
  // way.
  if (reply.removeCount > 0 || reply.friendInfoCount > 0 || reply.friendSocialInfoCount > 0) ClearLists();
  // The order matters: removals first, so that a player who is both removed and sent again ends up
  // listed, and relations before details, because `SetDetails` drops players without one.
  for (const int64_t playerCode : Counted(reply.removeFriendList, reply.removeCount)) RemoveFriendAllData(playerCode);
  for (const protocol::FRIEND_SIMPLE& simple : Counted(reply.friendInfo, reply.friendInfoCount)) SetRelation(simple);
  for (const protocol::SOCIAL_INFO& info : Counted(reply.friendSocialInfo, reply.friendSocialInfoCount))
    SetDetails(info);
  NumberPlaces(m_addFriendData, &FriendData::score, &FriendSocialData::rankNumber);
  onApplied();
}

void UserFriends::ApplyProtocol(const protocol::SC_SEARCH_PLAYER& reply) {
  SearchReset();
  for (const protocol::SEARCH_PLAYER& found : Counted(reply.searchPlayers, reply.searchCount)) {
    searchPlayerList.push_back({{found.playerCode, ToInt(found.score)}, found.nickname, found.status, found.titleIcon});
  }
}

void UserFriends::ApplyProtocol(const protocol::SC_FRIEND_MATCH_RESULT& reply) {
  const FriendSocialDataPtr row = FindFriendData(reply.friendCode);
  if (!row) return;
  row->winCount = reply.winCnt;
  row->loseCount = reply.loseCnt;
}

void UserFriends::RefreshMyData() {
  // Without an own row yet, the friends list is emptied as well, so that the next fill takes the
  // new row in.
  const FriendSocialDataPtr mine = FindFriendData(MyAccount().playerCode);
  const protocol::SOCIAL_INFO info = MySocialInfo();
  // With another score the player may belong elsewhere in the ranking.
  if (!mine || mine->score != ToInt(info.score)) ForgetPlaces();
  // Has to follow the comparison, as it overwrites the score in the very row that `mine` points
  // to.
  SetDetails(info);
}

void UserFriends::SetRelation(const protocol::FRIEND_SIMPLE& simple) {
  m_friendAllData[simple.playerCode] = {{simple.playerCode, ToInt(simple.score)}, simple.friendType};
  // A request that becomes a friendship changes type here, in the existing row; its score waits
  // for new details.
  if (const FriendSocialDataPtr row = FindFriendData(simple.playerCode)) row->friendType = simple.friendType;
}

void UserFriends::SetDetails(const protocol::SOCIAL_INFO& info) {
  const bool isMe = info.playerCode == MyAccount().playerCode;
  const FriendAllData* relation = FindValue(m_friendAllData, info.playerCode);
  // The player has no relation to themselves and is let through. For anyone else `relation` is not
  // null from here on.
  if (!isMe && !relation) return;
  FriendSocialDataPtr& row = m_friendSocialData[info.playerCode];
  // An existing row is reused rather than replaced, so lists that hold it see the new details.
  if (!row) row = std::make_shared<FriendSocialData>();
  row->ApplyProtocol(info);
  row->friendType = isMe ? Relation::AddFriend : relation->friendType;
}

void UserFriends::RemoveFriendAllData(uint64_t playerCode) {
  m_friendAllData.erase(playerCode);
  // `m_addFriendData` still shares the friend's row and keeps it alive, while `FindFriendData` no
  // longer finds it.
  m_friendSocialData.erase(playerCode);
  RemoveFriendRow(m_sendFriendData, playerCode);
  RemoveFriendRow(m_recvFriendData, playerCode);
}

void UserFriends::RemoveAddFriend(uint64_t playerCode) {
  RemoveFriendRow(m_addFriendData, playerCode);
  // Closes the gap in the places that the removed row leaves.
  NumberPlaces(m_addFriendData, &FriendData::score, &FriendSocialData::rankNumber);
}

std::optional<FriendAllData> UserFriends::FindFriendAllData(uint64_t playerCode) const {
  return CopyOf(FindValue(m_friendAllData, playerCode));
}

FriendSocialDataPtr UserFriends::FindFriendData(uint64_t playerCode) const {
  return ValueOr(m_friendSocialData, playerCode);
}

FriendSocialDataPtr UserFriends::FindFriendSocialList(Relation type, int32_t index) {
  // One fill replaces all three lists. A list that has no rows even then triggers another fill at
  // the next request.
  if (ListOf(type).empty()) FillLists();
  return ValueAt(ListOf(type), index);
}

std::vector<FriendSocialDataPtr>& UserFriends::ListOf(Relation type) {
  if (type == Relation::InviteSender) return m_sendFriendData;
  return type == Relation::InviteReceiver ? m_recvFriendData : m_addFriendData;
}

void UserFriends::ClearLists() {
  // This empties the friends list; the two request lists follow.
  ForgetPlaces();
  m_sendFriendData.clear();
  m_recvFriendData.clear();
}

// The player's own place goes with the list it was counted in, so that the friend card counts it again.
void UserFriends::ForgetPlaces() {
  m_addFriendData.clear();
  if (const FriendSocialDataPtr mine = FindFriendData(MyAccount().playerCode)) mine->rankNumber = 0;
}

void UserFriends::FillLists() {
  std::vector<FriendSocialDataPtr> rows;
  for (const auto& [playerCode, row] : m_friendSocialData) rows.push_back(row);
  // Sorting once before the split puts all three lists in score order.
  SortHighestFirst(rows, &FriendData::score);

  m_sendFriendData = Filter(rows, [](const auto& row) { return row->friendType == Relation::InviteSender; });
  m_recvFriendData = Filter(rows, [](const auto& row) { return row->friendType == Relation::InviteReceiver; });
  m_addFriendData = Filter(rows, [&](const auto& row) {
    // The online switch narrows the friends alone, not the requests. `MySocialInfo` reports the
    // player as logged on, so a row made from it passes.
    return row->friendType == Relation::AddFriend && (!m_isShowOnlyOnline || IsOnline(*row));
  });
  // Places are counted among the rows shown: with the switch on, an online friend with 800 points
  // comes first even if an offline one has 900.
  NumberPlaces(m_addFriendData, &FriendData::score, &FriendSocialData::rankNumber);
}

// Counts the table, not the lists, so the online switch has no effect. The player's own row is of
// type `AddFriend` and is counted with the friends.
int32_t UserFriends::FriendCount(Relation type) const {
  return static_cast<int32_t>(
      std::ranges::count_if(m_friendSocialData, [&](const auto& entry) { return entry.second->friendType == type; }));
}

int32_t UserFriends::OnLineFriendCount() const {
  return static_cast<int32_t>(std::ranges::count_if(m_friendSocialData, [](const auto& entry) {
    return entry.second->friendType == Relation::AddFriend && IsOnline(*entry.second);
  }));
}

protocol::CS_FRIEND_LIST UserFriends::FriendCodeAll() const {
  protocol::CS_FRIEND_LIST request;
  for (const auto& [playerCode, relation] : m_friendAllData) {
    // Stops at 255 codes, the most that a `uint8_t` count can express; of 300 relations the first
    // 255 are requested.
    if (request.listCount == std::numeric_limits<uint8_t>::max()) break;
    request.friendsCode.push_back(static_cast<int64_t>(playerCode));
    ++request.listCount;
  }
  return request;
}

void UserFriends::SetShowOnlyOnline(bool isOnlyOnline) {
  // `std::exchange` stores the new value and returns the old one, so setting the same value again
  // neither empties the list nor writes the preferences.
  if (std::exchange(m_isShowOnlyOnline, isOnlyOnline) == isOnlyOnline) return;
  // Only the friends list depends on the switch, so the request lists can stay.
  ForgetPlaces();
  Prefs().SetInt(kOnlyOnlineKey, isOnlyOnline ? 1 : 0);
  Prefs().Save();
}

}  // namespace orvane::inline client
