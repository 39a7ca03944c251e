#include "server/game/event_mode_operations.h"
#include "server/game/guild_rules.h"
#include "server/game/room_operations.h"

namespace orvane::server {

using namespace protocol;

namespace {

SC_PLAYER_INFO PlayerInfo(Call& call) {
  const Account& account = call.account;
  // The residents stand on the ladder too.
  const Population& residents = call.world.population;
  return {.nickname = account.nickname,
          .nameFlag = account.profile.nameFlag,
          .country = account.country,
          .playerCode = account.code,
          .coin = account.gold,
          .cash = account.gems,
          .serverTime = call.now.ticks,
          .level = LevelOf(call.tables, account.exp),
          .exp = account.exp,
          .chrId = account.heroId,
          .fortId = account.fortId,
          .titleId = account.profile.titleId,
          .titleIcon = account.titleIcon,
          .winStreak = account.victoryKeys,
          .guildCode = GuildCodeOf(call),
          .arenaScore = static_cast<float>(account.score),
          .globalRanking = call.world.store.GlobalRanking(account) + residents.CountAhead(account.score, call.now),
          .localRanking =
              call.world.store.LocalRanking(account) + residents.CountAhead(account.score, call.now, account.country),
          .storyLevel = account.storyLevel,
          .rulebookFlag = account.rulebookFlag,
          .rulebookFlagTotal = RulebookRewardBits(call.tables),
          .eventModeTicket = static_cast<uint8_t>(EventTicketsOf(call)),
          .equippedNFTBadgeTokenID = account.wallet.wornBadge,
          .videoRewardExist = false};
}

NoFields DeleteAccount(Call& call) {
  call.world.store.Remove(call.account.code);
  return {};
}

SC_OPEN_COUPON NoSuchCoupon(Call&) { throw Refused{ErrorCode::OPEN_COUPON_NOTEXIST_CODE}; }

}  // namespace

void Operations::AddAccount() {
  On(op::GetPlayerInfo, PlayerInfo);
  On(op::DeleteAccount, DeleteAccount);
  On(op::OpenCoupon, NoSuchCoupon);
}

}  // namespace orvane::server
