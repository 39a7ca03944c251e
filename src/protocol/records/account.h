#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "protocol/common.h"
#include "protocol/op_codes.h"
#include "protocol/wire/layout.h"

namespace orvane::protocol {

/// One platform account linked to the player.
struct PLATFORM_INFO {
  std::string userId;
  Platform platform{};
  int64_t regTime = 0;

  void Fields(auto& wire) {
    wire.Field(1, userId);
    wire.Field(2, platform);
    wire.Field(3, regTime);
  }
};

/// The account summary returned when a platform account is joined.
struct ACCOUNT_INFO {
  std::string nickname;
  int64_t cash = 0;
  int64_t coin = 0;
  uint8_t level = 0;

  void Fields(auto& wire) {
    wire.Field(1, nickname);
    wire.Field(2, cash);
    wire.Field(3, coin);
    wire.Field(4, level);
  }
};

/// A video offered to the player.
struct VIDEO_INFO {
  std::string video;
  std::string thumbnail;

  void Fields(auto& wire) {
    wire.Field(1, video);
    wire.Field(2, thumbnail);
  }
};

/// The versions that the client runs, for the server to accept or refuse.
struct CS_CHK_VERSION {
  std::string netVersion = kLocalVersion;
  std::string appVersion;
  int32_t bundleVersion = 0;
  std::string whiteKey;
  std::string whiteValue;
  int32_t arenaModeVersion = 0;
  int32_t eventModeVersion = 0;

  void Fields(auto& wire) {
    wire.Field(5, netVersion);
    wire.Field(6, appVersion);
    wire.Field(7, bundleVersion);
    wire.Field(10, whiteKey);
    wire.Field(11, whiteValue);
    wire.Field(8, arenaModeVersion);
    wire.Field(9, eventModeVersion);
  }
};

/// The versions are accepted.
struct SC_CHK_VERSION {
  std::string serviceType;

  void Fields(auto& wire) { wire.Field(5, serviceType); }
};

/// Logs in to an existing account.
struct CS_LOGIN_USER {
  std::string userId;
  std::string userPwd;
  std::string userName;
  std::string regKey;
  uint32_t country = 0;
  OsType osType{};
  Platform platform{};

  void Fields(auto& wire) {
    wire.Field(1, userId);
    wire.Field(2, userPwd);
    wire.Field(3, userName);
    wire.Field(4, regKey);
    wire.Field(5, country);
    wire.Field(6, osType);
    wire.Field(7, platform);
  }
};

/// Creates a guest account and logs in to it.
struct CS_JOIN_GUEST {
  std::string regKey;
  uint32_t country = 0;
  OsType osType{};

  void Fields(auto& wire) {
    wire.Field(1, regKey);
    wire.Field(2, country);
    wire.Field(3, osType);
  }
};

/// The account that a log-in of any kind has reached.
struct SC_LOGIN_USER {
  std::string loginGuid;
  int32_t friendHash = 0;
  AccessLevel accessLv{};
  AccessLevel serverLv{};
  int64_t banTick = 0;
  uint8_t joinCount = 0;
  std::vector<PLATFORM_INFO> joinPlatform;

  void Fields(auto& wire) {
    wire.Field(1, loginGuid);
    wire.Field(2, friendHash);
    wire.Field(3, accessLv);
    wire.Field(4, serverLv);
    wire.Field(5, banTick);
    wire.Run(10, joinCount, 11, joinPlatform);
  }
};

/// Links a platform account to the one that is logged in.
struct CS_JOIN_PLATFORM {
  std::string userId;
  std::string userName;
  Platform platform{};
  Platform logonPlatform{};
  std::string logonId;

  void Fields(auto& wire) {
    wire.Field(1, userId);
    wire.Field(2, userName);
    wire.Field(3, platform);
    wire.Field(10, logonPlatform);
    wire.Field(11, logonId);
  }
};

/// The account that the platform account belongs to.
struct SC_JOIN_PLATFORM {
  std::string loginGuid;
  std::string userName;
  Platform platform{};
  ACCOUNT_INFO accountInfo;

  void Fields(auto& wire) {
    wire.Field(1, loginGuid);
    wire.Field(2, userName);
    wire.Field(3, platform);
    wire.Field(4, accountInfo);
  }
};

/// Moves a platform link to another account.
struct CS_UPDATE_PLATFORM {
  std::string userId;
  std::string updateGuid;
  std::string userName;
  Platform platform{};

  void Fields(auto& wire) {
    wire.Field(1, userId);
    wire.Field(4, updateGuid);
    wire.Field(2, userName);
    wire.Field(3, platform);
  }
};

/// The platform link after the move.
struct SC_UPDATE_PLATFORM {
  std::string loginGuid;
  std::string userName;
  Platform platform{};

  void Fields(auto& wire) {
    wire.Field(1, loginGuid);
    wire.Field(2, userName);
    wire.Field(3, platform);
  }
};

/// Removes a platform link.
struct CS_RELEASE_PLATFORM {
  Platform platform{};

  void Fields(auto& wire) { wire.Field(1, platform); }
};

/// The platform that is no longer linked.
struct SC_RELEASE_PLATFORM {
  Platform platform{};

  void Fields(auto& wire) { wire.Field(1, platform); }
};

/// Starts a session after a log-in, or takes it up again after a reconnect.
struct CS_REGISTER_PLAYER {
  RegisterType regType{};
  std::string loginGuid;
  std::string loginMacAddr;
  std::string region;
  std::string resVersion;
  std::string etcJsonLog;

  void Fields(auto& wire) {
    wire.Field(1, regType);
    wire.Field(2, loginGuid);
    wire.Field(3, loginMacAddr);
    wire.Field(6, region);
    wire.Field(4, resVersion);
    wire.Field(5, etcJsonLog);
  }
};

/// How the session was registered, and the op codes whose requests carry a cache identifier from now on.
struct SC_REGISTER_PLAYER {
  RegisterType regType{};
  bool isStoreReview = false;
  std::vector<Type> cacheOperations;

  void Fields(auto& wire) {
    wire.Field(1, regType);
    wire.Field(2, isStoreReview);
    wire.Optional(10, cacheOperations, kAsOpCodes);
  }
};

/// Sets the nickname.
struct CS_REGISTER_NICK {
  std::string nickname;

  void Fields(auto& wire) { wire.Field(1, nickname); }
};

/// The new nickname and the gems left after paying for it.
struct SC_REGISTER_NICK {
  std::string nickname;
  uint8_t nameFlag = 0;
  int64_t cash = 0;

  void Fields(auto& wire) {
    wire.Field(1, nickname);
    wire.Field(2, nameFlag);
    wire.Field(3, cash);
  }
};

/// The language in which the texts of the reply are wanted.
struct CS_LOCALE_INFO {
  Language language{};

  void Fields(auto& wire) { wire.Field(1, language); }
};

/// The player's own record.
struct SC_PLAYER_INFO {
  std::string socialId;
  std::string nickname;
  uint8_t nameFlag = 0;
  uint32_t country = 0;
  uint64_t playerCode = 0;
  int64_t coin = 0;
  int64_t cash = 0;
  int32_t key = 0;
  int64_t keyTime = 0;
  int64_t serverTime = 0;
  uint8_t level = 0;
  int32_t exp = 0;
  uint32_t chrId = 0;
  uint32_t fortId = 0;
  uint32_t titleId = 0;
  uint32_t titleIcon = 0;
  uint8_t winStreak = 0;
  uint64_t guildCode = 0;
  int64_t guildUpdateTime = 0;
  float arenaScore = 0;
  int32_t globalRanking = 0;
  int32_t localRanking = 0;
  uint32_t emoticonId = 0;
  uint32_t diceSkinId = 0;
  uint8_t storyLevel = 0;
  int32_t rulebookFlag = 0;
  int32_t rulebookFlagTotal = 0;
  uint8_t eventModeTicket = 0;
  int32_t equippedNFTBadgeTokenID = 0;
  bool videoRewardExist = true;
  uint8_t videoCount = 0;
  std::vector<VIDEO_INFO> videoList;

  void Fields(auto& wire) {
    wire.Field(13, socialId);
    wire.Field(1, nickname);
    wire.Field(2, nameFlag);
    wire.Field(3, country);
    wire.Field(4, playerCode);
    wire.Field(5, coin);
    wire.Field(6, cash);
    wire.Field(7, key);
    wire.Field(15, keyTime);
    wire.Field(14, serverTime);
    wire.Field(8, level);
    wire.Field(9, exp);
    wire.Field(10, chrId);
    wire.Field(11, fortId);
    wire.Field(12, titleId);
    wire.Field(16, titleIcon);
    wire.Field(17, winStreak);
    wire.Field(18, guildCode);
    wire.Field(19, guildUpdateTime);
    wire.Field(21, arenaScore);
    wire.Field(22, globalRanking);
    wire.Field(23, localRanking);
    wire.Field(30, storyLevel);
    wire.Field(31, rulebookFlag);
    wire.Optional(32, rulebookFlagTotal);
    wire.Field(40, eventModeTicket);
    wire.Field(45, equippedNFTBadgeTokenID);
    wire.Optional(60, videoRewardExist, kAsInvertedByte);
    if (wire.Has(61, 62)) wire.Counted(61, videoCount, 62, videoList);
  }
};

/// The player's level or experience has changed.
struct SC_PLAYER_LEVEL {
  uint8_t level = 0;
  int32_t exp = 0;
  uint8_t invenCount = 0;

  void Fields(auto& wire) {
    wire.Field(1, level);
    wire.Field(2, exp);
    wire.Field(3, invenCount);
  }
};

/// Chooses the title to show.
struct CS_PLAYER_TITLESELECT {
  uint32_t titleId = 0;

  void Fields(auto& wire) { wire.Field(1, titleId); }
};

/// The title that is now shown.
struct SC_PLAYER_TITLESELECT {
  uint32_t titleId = 0;

  void Fields(auto& wire) { wire.Field(1, titleId); }
};

/// Totals over the life of the account.
struct SC_ANALYTICS_INFO {
  int64_t registeredTime = 0;
  uint32_t sessionCount = 0;
  int64_t sessionLength = 0;
  uint32_t arenaWin = 0;
  uint32_t arenaLose = 0;
  bool newRegistered = false;
  int16_t totalGemPurchaseCount = 0;

  void Fields(auto& wire) {
    wire.Field(1, registeredTime);
    wire.Field(2, sessionCount);
    wire.Field(3, sessionLength);
    wire.Field(4, arenaWin);
    wire.Field(5, arenaLose);
    wire.Field(10, newRegistered);
    wire.Field(11, totalGemPurchaseCount);
  }
};

}  // namespace orvane::protocol
