#include <algorithm>
#include <cstdlib>
#include <span>

#include "core/lists.h"
#include "core/ordered_map.h"
#include "core/text.h"
#include "server/accounts/ladder.h"
#include "server/draws.h"
#include "server/game/operations.h"
#include "server/game/social_rules.h"
#include "server/rooms/members.h"

namespace orvane::server {

using namespace protocol;

namespace {

using enum FriendRequestType;

constexpr int32_t kRivalLeagueSize = 5;
// The top rank has no end, so its computer rivals keep to its first stretch.
constexpr int32_t kWidestRivalSpread = 300;
constexpr int32_t kMostFound = 20;

RIVALRANKER_INFO RivalOf(const Account& account) {
  return {account.code,  account.country,   account.nickname,
          account.score, account.titleIcon, static_cast<uint32_t>(account.straightWins)};
}

// The same computer players, with the same points, until the player's rank or the season changes.
void FillWithStrangers(std::vector<RIVALRANKER_INFO>& rivals, const Call& call, const tables::Rank& rank) {
  constexpr uint32_t kSeedStride = 1000;
  const auto season = static_cast<uint32_t>(SeasonAt(call.now).number);
  SeededRandom random((static_cast<uint32_t>(call.account.code) * kSeedStride + season) * kSeedStride + rank.rankId);
  const int32_t best = std::min(rank.rankMax - 1, rank.rankMin + kWidestRivalSpread);
  while (Count(rivals) < kRivalLeagueSize) {
    const MATCH_MEMBER stranger = DrawStranger(call.tables, random);
    rivals.push_back({stranger.playerCode, stranger.country, stranger.nickname, DrawBetween(random, rank.rankMin, best),
                      stranger.titleIcon});
  }
}

// A player's rivals are the nearest others: accounts of the same rank and residents, so that each of them has a
// profile to open and a place in the rankings. Passing computer players fill only what neither can.
SC_RIVAL_RANKING_LIST Rivals(Call& call) {
  const tables::Rank& rank = RankOf(call.tables, call.account.score);
  std::vector<RIVALRANKER_INFO> others;
  for (const Account& other :
       call.world.store.Neighbours(call.account, rank.rankMin, rank.rankMax, kRivalLeagueSize - 1)) {
    others.push_back(RivalOf(other));
  }
  const int32_t season = SeasonAt(call.now).number;
  for (const Resident& resident : call.world.population.residents()) {
    others.push_back({resident.code, resident.country, resident.nickname,
                      call.world.population.ScoreIn(resident, season, call.now), resident.titleIcon});
  }
  const int32_t mine = call.account.score;
  StableSort(others, [mine](const RIVALRANKER_INFO& a, const RIVALRANKER_INFO& b) {
    const int32_t nearA = std::abs(a.rankPoint - mine);
    const int32_t nearB = std::abs(b.rankPoint - mine);
    return nearA != nearB ? nearA < nearB : a.playerCode < b.playerCode;
  });
  std::vector<RIVALRANKER_INFO> rivals{RivalOf(call.account)};
  for (RIVALRANKER_INFO& other : others) {
    if (Count(rivals) >= kRivalLeagueSize) break;
    rivals.push_back(std::move(other));
  }
  FillWithStrangers(rivals, call, rank);
  StableSortBy(rivals, [](const RIVALRANKER_INFO& rival) { return -rival.rankPoint; });
  return {rivals};
}

std::vector<FRIEND_SIMPLE> RelationsOf(Call& call) {
  std::vector<FRIEND_SIMPLE> relations;
  for (const auto& [code, friendship] : call.account.friends) {
    if (const auto info = SocialInfoOf(call, code, &friendship)) {
      relations.push_back({code, info->score, friendship.type});
    }
  }
  return relations;
}

std::vector<SOCIAL_INFO> DetailsOf(Call& call, const std::vector<uint64_t>& codes) {
  std::vector<SOCIAL_INFO> details;
  for (const uint64_t code : codes) {
    const Friendship* friendship = FindValue(call.account.friends, code);
    if (!friendship && code != call.account.code) continue;
    if (auto info = SocialInfoOf(call, code, friendship)) details.push_back(std::move(*info));
  }
  return details;
}

std::vector<uint64_t> RelatedCodes(const Account& account) {
  std::vector<uint64_t> codes;
  for (const auto& [code, friendship] : account.friends) codes.push_back(code);
  return codes;
}

SC_FRIEND_ALL FriendListAll(Call& call) {
  SettleResidents(call);
  SC_FRIEND_ALL all;
  all.simpleList = RelationsOf(call);
  all.friendCount = static_cast<uint16_t>(all.simpleList.size());
  return all;
}

SC_FRIEND_LIST FriendList(Call& call, const CS_FRIEND_LIST& request) {
  std::vector<uint64_t> codes;
  // A count that says more than the list holds asks for no more than it holds.
  const size_t asked = std::min<size_t>(request.listCount, request.friendsCode.size());
  for (const int64_t code : std::span(request.friendsCode).first(asked)) codes.push_back(static_cast<uint64_t>(code));
  SC_FRIEND_LIST list;
  list.friendList = DetailsOf(call, codes);
  list.listCount = static_cast<uint8_t>(list.friendList.size());
  return list;
}

// Everything as it stands, with those whom the other side has dropped since the last sync; only a sync that the
// player asked for takes them off the list.
SC_FRIEND_SYNC SyncOf(Call& call, bool isAsked) {
  SC_FRIEND_SYNC sync;
  const std::vector<uint64_t> gone = isAsked ? std::exchange(call.account.friendsGone, {}) : call.account.friendsGone;
  for (const uint64_t code : gone) sync.removeFriendList.push_back(static_cast<int64_t>(code));
  sync.friendInfo = RelationsOf(call);
  sync.friendSocialInfo = DetailsOf(call, RelatedCodes(call.account));
  sync.removeCount = static_cast<int16_t>(sync.removeFriendList.size());
  sync.friendInfoCount = static_cast<int16_t>(sync.friendInfo.size());
  sync.friendSocialInfoCount = static_cast<int16_t>(sync.friendSocialInfo.size());
  return sync;
}

SC_FRIEND_SYNC FriendSync(Call& call) {
  SettleResidents(call);
  return SyncOf(call, true);
}

// The other account of a request, an answer or an ending hears of it at once, as the sync that it would get by asking,
// so that its open friend list shows it without a refresh.
void TellTheOtherSide(Call& call, uint64_t code) {
  const auto other = call.others.find(code);
  if (other == call.others.end()) return;
  Call theirs{.world = call.world, .account = other->second};
  call.Tell(code, op::RecvFriendSync.Encode(SyncOf(theirs, false)));
}

SC_FRIEND_REQUEST FriendRequest(Call& call, const CS_PLAYER_CODE& request) {
  const FriendRequestType type = AskToBeFriends(call, request.playerCode);
  TellTheOtherSide(call, request.playerCode);
  return {request.playerCode, type};
}

SC_FRIEND_ACCEPT FriendAccept(Call& call, const CS_PLAYER_CODE& request) {
  AcceptFriend(call, request.playerCode);
  TellTheOtherSide(call, request.playerCode);
  return {request.playerCode, AddFriend};
}

SC_FRIEND_REJECT FriendReject(Call& call, const CS_PLAYER_CODE& request) {
  EndRelation(call, request.playerCode);
  TellTheOtherSide(call, request.playerCode);
  return {request.playerCode, Reject};
}

// A spectator's client sends it too, as it takes the match for one between friends; it changes nothing.
SC_FRIEND_MATCH_RESULT FriendMatchResult(Call& call, const CS_FRIEND_MATCH_RESULT& request) {
  Friendship* friendship = FindValue(call.account.friends, request.friendCode);
  if (!friendship || friendship->type != AddFriend) return {request.friendCode, request.result};
  if (request.result == MatchResult::Win) ++friendship->wins;
  if (request.result == MatchResult::Lose) ++friendship->losses;
  return {request.friendCode, request.result, friendship->wins, friendship->losses};
}

// Accounts first, then residents, each by code: one who looks for a person of a name that a computer player shares
// means the person. What a player chose as a nickname travels as it was typed.
SC_SEARCH_PLAYER SearchPlayer(Call& call, const CS_SEARCH_PLAYER& request) {
  SC_SEARCH_PLAYER found{.searchNickname = request.searchNickname};
  const auto add = [&](uint64_t code) {
    if (const auto info = SocialInfoOf(call, code, FindValue(call.account.friends, code))) {
      found.searchPlayers.push_back({info->nickname, code, info->connStat, info->leaderId, info->score});
    }
  };
  if (!Trim(request.searchNickname).empty()) {
    for (const Account& account : call.world.store.FindByNickname(Trim(request.searchNickname), kMostFound)) {
      add(account.code);
    }
  }
  const int32_t room = kMostFound - Count(found.searchPlayers);
  if (room > 0) {
    for (const Resident* resident : call.world.population.Search(request.searchNickname, room)) add(resident->code);
  }
  found.searchCount = static_cast<uint8_t>(found.searchPlayers.size());
  return found;
}

}  // namespace

void Operations::AddSocial() {
  On(op::GetRivalRankingList, Rivals);
  On(op::GetFriendListAll, FriendListAll);
  On(op::GetFriendList, FriendList);
  On(op::FriendSync, FriendSync);
  OnceOn(op::FriendRequest, FriendRequest);
  OnceOn(op::FriendAccept, FriendAccept);
  OnceOn(op::FriendReject, FriendReject);
  OnceOn(op::FriendMatchResult, FriendMatchResult);
  On(op::SearchPlayer, SearchPlayer);
}

}  // namespace orvane::server
