#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "protocol/records/account.h"
#include "protocol/records/rewards.h"

namespace orvane::inline client {

/// Who the player is. Replies fill it, and screens write a field after their request has succeeded.
struct UserAccountData {
  std::string nickName = "Player";
  uint8_t NameChangeFlag = 0;
  int32_t level = 1;
  int32_t exp = 0;
  uint32_t characterID = 0;
  uint32_t baseID = 0;
  uint32_t skinId = 0;
  uint64_t playerCode = 0;
  uint32_t playerCountry = 0;
  std::string socialId;
  uint32_t titleId = 0;
  uint32_t titleIcon = 0;
  int32_t awardArenaSeason = 0;  // The season whose award waits in the mailbox.
  uint8_t storyLevel = 0;        // Progress through the tutorial.
  uint8_t winSteak = 0;
  uint64_t guildCode = 0;
  int32_t RulebookRewardFlag = 0;     // A bit for each chapter whose reward was taken.
  int32_t RulebookRewardAllFlag = 0;  // A bit for each chapter that has one.
  int32_t eventModeTicketCount = 0;
  int32_t ArenaSeasonCount = 0;

  void ApplyProtocol(const protocol::SC_PLAYER_INFO& reply);
  /// Pays for entering the running event mode, unless a free pass runs or the tickets do not suffice.
  void ConsumeEventModeTicket();
  bool HasRulebookReward() const { return RulebookRewardFlag != RulebookRewardAllFlag; }
};

/// The account record with what the result screens and the tutorial remember between replies.
class UserAccount {
 public:
  UserAccountData userAccountData;
  /// The experience and the streak from which the result screens animate.
  int32_t SaveExp = 0;
  uint8_t changeWinSteak = 0;

  static int32_t maxLevel();

  bool IsBeforeTutorial() const { return userAccountData.storyLevel == 1; }

  void ApplyProtocol(const protocol::SC_PLAYER_INFO& reply);
  void ApplyProtocol(const protocol::SC_PLAYER_LEVEL& push) { userAccountData.level = push.level; }
  void ApplyProtocol(const protocol::SC_READ_RULEBOOK& reply) {
    userAccountData.RulebookRewardFlag = reply.rulebookFlag;
  }
  void ApplyProtocol(const protocol::SC_CLEAR_TUTORIAL& reply);
  /// The chest that the tutorial granted last, once; then 0.
  uint32_t TutorialBoxID() { return std::exchange(m_tutorialBoxID, 0); }

 private:
  uint32_t m_tutorialBoxID = 0;
};

using UserPlatformInfo = protocol::PLATFORM_INFO;

/// The sign-in platforms that the account is linked to.
struct UserLog {
  std::vector<UserPlatformInfo> userPlatformInfo;

  void ApplyPlatformLogin(int32_t joinCount, const std::vector<protocol::PLATFORM_INFO>& platformData);
  void ApplyPlatformLogin(protocol::Platform platform);
  void DeletePlatformLogin(protocol::Platform platform);
};

}  // namespace orvane::inline client
