#include <algorithm>

#include "server/accounts/ladder.h"
#include "server/draws.h"
#include "server/game/operations.h"
#include "server/rooms/members.h"

namespace orvane::server {

using namespace protocol;

namespace {

constexpr int32_t kRivalLeagueSize = 5;
// The top rank has no end, so its computer rivals keep to its first stretch.
constexpr int32_t kWidestRivalSpread = 300;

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

// A player's rivals are the nearest others of the same rank.
SC_RIVAL_RANKING_LIST Rivals(Call& call) {
  const tables::Rank& rank = RankOf(call.tables, call.account.score);
  std::vector<RIVALRANKER_INFO> rivals{RivalOf(call.account)};
  for (const Account& other :
       call.world.store.Neighbours(call.account, rank.rankMin, rank.rankMax, kRivalLeagueSize - 1)) {
    rivals.push_back(RivalOf(other));
  }
  FillWithStrangers(rivals, call, rank);
  StableSortBy(rivals, [](const RIVALRANKER_INFO& rival) { return -rival.rankPoint; });
  return {rivals};
}

}  // namespace

void Operations::AddSocial() {
  On(op::GetRivalRankingList, Rivals);
  AnswerEmpty(op::GetFriendListAll);
  AnswerEmpty(op::GetFriendList);
  AnswerEmpty(op::FriendSync);
}

}  // namespace orvane::server
