#include "client/account/social/user_profile_data.h"

#include <tuple>

#include "client/account/reply_lists.h"

namespace orvane::inline client {

void UserProfileData::ApplyProtocol(const protocol::SC_PLAYER_HERO& reply) {
  playerHero = reply;
  SortHighestFirst(playerHero.heroRecord,
                   [](const HeroRecord& hero) { return std::tuple(hero.playCnt, hero.winCnt, -int64_t{hero.chrId}); });
}

}  // namespace orvane::inline client
