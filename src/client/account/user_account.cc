/*
 * Fills the account record from server replies and keeps the small state around it. A player-info
 * reply overwrites the record first, and then the result screens' starting values are taken from
 * the fresh numbers. The tutorial reply moves the story level and may leave a chest to be fetched
 * once. Linked platforms form a separate list that is extended and pruned on its own.
 */
#include "client/account/user_account.h"

#include "client/account/reply_lists.h"
#include "client/account/user_data_manager.h"
#include "client/assets/client_tables.h"
#include "tables/const_data_table.h"

namespace orvane::inline client {

// Fields that this reply does not carry, such as `skinId` and `awardArenaSeason`, keep their
// values.
void UserAccountData::ApplyProtocol(const protocol::SC_PLAYER_INFO& reply) {
  nickName = reply.nickname;
  NameChangeFlag = reply.nameFlag;
  level = reply.level;
  exp = reply.exp;
  characterID = reply.chrId;
  baseID = reply.fortId;
  playerCode = reply.playerCode;
  playerCountry = reply.country;
  socialId = reply.socialId;
  titleId = reply.titleId;
  titleIcon = reply.titleIcon;
  storyLevel = reply.storyLevel;
  winSteak = reply.winStreak;
  guildCode = reply.guildCode;
  RulebookRewardFlag = reply.rulebookFlag;
  RulebookRewardAllFlag = reply.rulebookFlagTotal;
  eventModeTicketCount = reply.eventModeTicket;
}

void UserAccountData::ConsumeEventModeTicket() {
  const UserEvent& event = UserData().userEvent;
  // The boss variant of MONSTER_JACK can have its own price, so the flag is true just when both
  // the mode and the boss choice match.
  const int32_t price =
      event.GetTicketCost(event.EventGameMode == protocol::GameMode::MONSTER_JACK && event.IsBossJackPlay);
  if (eventModeTicketCount >= price) eventModeTicketCount -= price;
}

int32_t UserAccount::maxLevel() {
  return Tables().constDataTable().FindConstValueToInt(tables::ConstEnumType::ACCOUNT_LEVEL_MAX);
}

void UserAccount::ApplyProtocol(const protocol::SC_PLAYER_INFO& reply) {
  userAccountData.ApplyProtocol(reply);
  m_tutorialBoxID = 0;
  // Must follow the copy above: both starting values equal the new record, so nothing is left to
  // animate until a later change.
  SaveExp = userAccountData.exp;
  changeWinSteak = userAccountData.winSteak;
}

void UserAccount::ApplyProtocol(const protocol::SC_CLEAR_TUTORIAL& reply) {
  userAccountData.storyLevel = reply.storyLevel;
  // A result of 0 means no chest to remember and leaves an earlier unfetched one in place.
  if (const uint32_t lastBox = MyCollection().InsertRewardBoxes(Counted(reply.rewardBox, reply.boxCnt)))
    m_tutorialBoxID = lastBox;
}

void UserLog::ApplyPlatformLogin(int32_t joinCount, const std::vector<protocol::PLATFORM_INFO>& platformData) {
  AppendAll(userPlatformInfo, Counted(platformData, joinCount));
}

// Only the platform is known at this point, so the other fields of the new entry keep their
// defaults.
void UserLog::ApplyPlatformLogin(protocol::Platform platform) { userPlatformInfo.emplace_back().platform = platform; }

void UserLog::DeletePlatformLogin(protocol::Platform platform) {
  std::erase_if(userPlatformInfo, [&](const UserPlatformInfo& link) { return link.platform == platform; });
}

}  // namespace orvane::inline client
