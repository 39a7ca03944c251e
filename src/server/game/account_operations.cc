/*
 * Answers the requests about the account itself: its profile for the lobby, its deletion, coupon
 * codes and the one-off video reward. AddAccount binds the handlers to their operations, and each
 * works on the account, tables, world and time that its Call carries. The profile and the claim
 * both take the video reward from VideoRewardOf, so the lobby shows it as waiting under the same
 * conditions as WatchVideo pays it.
 */
#include "server/accounts/catalog.h"
#include "server/game/event_mode_operations.h"
#include "server/game/guild_rules.h"
#include "server/game/inventory.h"
#include "server/game/ranking_rules.h"
#include "server/game/room_operations.h"
#include "tables/lobby/item_info_table.h"

namespace orvane::server {

using namespace protocol;

namespace {

/// What the community's video corner pays each account once, for joining the game's channel.
struct VideoReward {
  uint32_t itemId = 0;
  int32_t amount = 0;
};

// None when the tables name no gold or gem item for it.
std::optional<VideoReward> VideoRewardOf(const tables::DataTable& tables) {
  const VideoReward reward{IdOf(tables, Constant::UI_JOIN_TV_REWARD_ITEM_ID),
                           IntOf(tables, Constant::UI_JOIN_TV_REWARD_ITEM_VALUE)};
  const tables::ItemList* item = tables.iteminfoTable().FindItem(reward.itemId);
  const bool isMoney = item && (item->type == tables::ItemType::Gold || item->type == tables::ItemType::Cash);
  // An item id that the table does not know leaves item null and counts as no reward, as does an
  // amount of 0 or less.
  if (!isMoney || reward.amount <= 0) return std::nullopt;
  return reward;
}

bool IsVideoRewardWaiting(const Call& call) {
  return !call.account.isVideoRewardTaken && VideoRewardOf(call.tables).has_value();
}

SC_WATCH_VIDEO WatchVideo(Call& call) {
  const std::optional<VideoReward> reward = VideoRewardOf(call.tables);
  Require(reward.has_value(), "The videos pay no reward.");
  Require(!call.account.isVideoRewardTaken, ErrorCode::COMMON_REWARD_ALREADY_GIVEN);

  call.account.isVideoRewardTaken = true;
  Grant(call, {reward->itemId, reward->amount, reward->amount});
  // FindItem needs no null check here: VideoRewardOf gives a value only after it has found this
  // same item.
  const bool isGold = call.tables.iteminfoTable().FindItem(reward->itemId)->type == tables::ItemType::Gold;
  return {.videoRewardExist = false,
          .rewardItem = reward->itemId,
          .addStack = reward->amount,
          .totalStack = isGold ? call.account.gold : call.account.gems};
}

SC_PLAYER_INFO PlayerInfo(Call& call) {
  const Account& account = call.account;
  // The wire's names differ from the account's: coin is gold, cash is gems, and winStreak carries
  // the victory keys, the count that UseVictoryKeys sets back to 0.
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
          .globalRanking = GlobalPlaceOf(call.world, account, call.now),
          .localRanking = LocalPlaceOf(call.world, account, call.now),
          .storyLevel = account.storyLevel,
          .rulebookFlag = account.rulebookFlag,
          .rulebookFlagTotal = RulebookRewardBits(call.tables),
          .eventModeTicket = static_cast<uint8_t>(EventTicketsOf(call)),
          .equippedNFTBadgeTokenID = account.wallet.wornBadge,
          .videoRewardExist = IsVideoRewardWaiting(call)};
}

NoFields DeleteAccount(Call& call) {
  // The reply has no fields, so nothing here reads the account after its removal.
  call.world.store.Remove(call.account.code);
  return {};
}

// The request is not looked at: whatever the code, the answer is this refusal.
SC_OPEN_COUPON NoSuchCoupon(Call&) { throw Refused{ErrorCode::OPEN_COUPON_NOTEXIST_CODE}; }

}  // namespace

void Operations::AddAccount() {
  On(op::GetPlayerInfo, PlayerInfo);
  On(op::DeleteAccount, DeleteAccount);
  On(op::OpenCoupon, NoSuchCoupon);
  // The claim pays out, so it is bound to act once if the client sends it again; the flag on the
  // account stops later claims.
  OnceOn(op::WatchVideo, WatchVideo);
}

}  // namespace orvane::server
