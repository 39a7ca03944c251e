/*
 * Stores profile replies whole, cuts their recordCount to what the list holds, and ranks the
 * heroes.
 */
#include "client/account/social/user_profile_data.h"

#include <tuple>

#include "client/account/reply_lists.h"

namespace orvane::inline client {

namespace {

// An announced 10 with 7 records held gives 7.
uint8_t HeldCount(const auto& records, uint8_t count) { return static_cast<uint8_t>(Counted(records, count).size()); }

}  // namespace

void UserProfileData::ApplyProtocol(const protocol::SC_PLAYER_RECORD& reply) {
  playerReocrd = reply;
  playerReocrd.recordCount = HeldCount(reply.battleRecord, reply.recordCount);
}

void UserProfileData::ApplyProtocol(const protocol::SC_PLAYER_LEAGUE& reply) {
  playerLeague = reply;
  playerLeague.recordCount = HeldCount(reply.leagueRecord, reply.recordCount);
}

void UserProfileData::ApplyProtocol(const protocol::SC_PLAYER_HERO& reply) {
  playerHero = reply;
  playerHero.recordCount = HeldCount(reply.heroRecord, reply.recordCount);
  // Equal plays and wins go to the lower chrId: -3 ranks above -7. Widening to int64_t first keeps
  // the negation from wrapping.
  SortHighestFirst(playerHero.heroRecord,
                   [](const HeroRecord& hero) { return std::tuple(hero.playCnt, hero.winCnt, -int64_t{hero.chrId}); });
}

}  // namespace orvane::inline client
