/*
 * Gives the protocol its shared limits, the price rule for opening a chest early, and enums that
 * are one byte wide with every number written out. A value is known by its number and not by its
 * place in the list, so a new name needs a free number and the old ones must keep theirs. Zero has
 * no common meaning: in some enums it is None, in others a real case such as Lose or System.
 */
#pragma once

#include <cstdint>

#include "core/enum.h"

namespace orvane::protocol {

/// The version of the protocol, which the game server must share.
inline constexpr const char* kLocalVersion = "1.4.0.0";

inline constexpr int MAX_EVENT_DISCOUNT_SLOT = 2;
inline constexpr int MAX_BASE_SHOP_SLOT = 4;

/// The gems it costs to open a chest at once: one for every `secondsPerGem` that has begun.
constexpr int32_t GetPriceOpenBox(int32_t remainedTimeSec, int32_t secondsPerGem) {
  // A rate of zero would divide by zero below, so any time left costs a flat gem and none left
  // costs nothing.
  if (secondsPerGem == 0) return remainedTimeSec > 0 ? 1 : 0;
  // Rounds up: at 600 seconds per gem, 1200 seconds cost 2, while 1201 leave a remainder of 1 and
  // cost 3. Testing the remainder, instead of adding to the time before dividing, keeps long times
  // from overflowing.
  return remainedTimeSec / secondsPerGem + (remainedTimeSec % secondsPerGem != 0 ? 1 : 0);
}

ORVANE_ENUM(OsType, uint8_t, ETC = 0, AOS = 1, IOS = 2);
ORVANE_ENUM(AccessLevel, uint8_t, Ban = 0, User = 1, Tester = 2, Publisher = 10, Master = 11, Dev = 12, Admin = 13);
// MAX closes only the first run of numbers. The Trovik values start at 100, so a value above MAX
// can still be a valid platform, and a loop up to MAX misses them.
ORVANE_ENUM(Platform, uint8_t, Guest = 0, GooglePlay = 1, GameCenter = 2, Facebook = 3, GMail = 4, Apple = 5, MAX = 6,
            Trovik = 100, TrovikFacebook = 101, TrovikKestrum = 102, TrovikError = 103, TrovikFacebookError = 104,
            TrovikEnd = 105);
ORVANE_ENUM(FriendRequestType, uint8_t, InviteSender = 0, InviteReceiver = 1, Accept = 2, Reject = 3, AddFriend = 9,
            PlatformFriend = 10);
ORVANE_ENUM(RegisterType, uint8_t, Load = 0, Attach = 1, Start = 2, Patch = 3);
// A zeroed result reads as a loss; a match without a result needs None, which is 3.
ORVANE_ENUM(MatchResult, uint8_t, Lose = 0, Win = 1, Draw = 2, None = 3);
ORVANE_ENUM(MatchBonus, uint8_t, None = 0, KeepWinStreak = 1);
ORVANE_ENUM(RankingMode, uint8_t, Arena = 0, Guild = 1, Rival = 2, BossRaid = 3);
ORVANE_ENUM(RankingCategory, uint8_t, Global = 0, Local = 1, Max = 2);
ORVANE_ENUM(RankingSubCategory, uint8_t, Player = 0, Hero = 1, Max = 2);
ORVANE_ENUM(GuildRankingType, uint8_t, Arena = 0, Mission = 1, Integration = 2);
ORVANE_ENUM(MailType, uint8_t, System = 0, Event = 1, Friend = 2, Guild = 3, TopUp = 4);
ORVANE_ENUM(MatchType, uint8_t, None = 0, Training = 1, AI = 2, VS = 3, Friendship = 4);
ORVANE_ENUM(GameMode, uint8_t, NONE = 0, ARENA = 1, MONSTER_JACK = 2, HERO_JACK = 3, WANTED = 4, Max = 5);
ORVANE_ENUM(ModeDifficulty, uint8_t, NONE = 0, NORMAL = 1, BOSS = 2, Max = 3);
ORVANE_ENUM(PlayerStatus, uint8_t, Logoff = 0, Logon = 1, Play = 2);
ORVANE_ENUM(DeadType, uint8_t, None = 0, EnemyAttack = 1, BaseDamage = 2, HuntFail = 3, Trap = 4, Magic = 5, Debuff = 6,
            BlockStuff = 7, AttackBlock = 8);
ORVANE_ENUM(Language, uint8_t, textKR = 0, textEN = 1, textCN = 2, textJP = 3, textTH = 4, textID = 5, textVN = 6,
            textPL = 7, textRU = 8, textES = 9, textDE = 10, textFR = 11, textPT = 12, textIT = 13, Max = 14);
ORVANE_ENUM(BotType, uint8_t, User = 0, AI = 1, Observer = 2, Max = 3);
// The numbers do not follow rank: SUBMASTER is 3 and MEMBER is 2, so compare grades by name and
// not by size.
ORVANE_ENUM(GuildGrade, uint8_t, PENDING = 0, MASTER = 1, SUBMASTER = 3, MEMBER = 2);
ORVANE_ENUM(GuildState, uint8_t, None = 0, Disband = 1, Join = 2, Leave = 3, Ban = 4, Accept = 5, Reject = 6,
            Delegate = 7, SubMasterIn = 8, SubMasterOut = 9);
// Date takes 255, the highest number a byte can hold, which leaves 4 to 254 free for further
// kinds.
ORVANE_ENUM(ChatType, uint8_t, System = 0, Normal = 1, InviteDidezovUraz = 2, InviteBossJack = 3, Date = 255);
ORVANE_ENUM(GuildMissionStatus, uint8_t, Recruit = 0, Complete = 1, Clear = 2, Giveup = 3);
// Success is 1 here and in the next two enums, so testing a code against zero finds None and not
// success.
ORVANE_ENUM(ModeErrorCode, uint8_t, None = 0, Success = 1, NoSeason = 2, NoTicket = 3, FailedGainTicket = 4,
            InsufficientTicketCost = 5, InsufficientRentalCost = 6, TimeOut = 7, DisbandParty = 8, CancelMatching = 9,
            AlreadyStarted = 10, Unregistered = 11, InvalidRoomKey = 12, ExpiredRoomKey = 13,
            FailedToGetMemberInfo = 14, FailedAcquiredMatchInfo = 15, FailedAcquiredRelayInfo = 16,
            AlreadyLeavePlayer = 17, InvalidModeType = 18, NoGameRoomInfo = 19, NoMember = 20, NoGameOver = 21,
            FailedPayReward = 22, AlreadyPayReward = 23, FailedCreateParty = 24, NoPartyInfo = 25, NoPermission = 26,
            FullParty = 27, LackOfMinCount = 28, MismatchAppVersion = 29, FailedAcquiredPartyInfo = 30,
            NoMemberInParty = 31, AlreadyClearedMaxStage = 32, InvalidFinishData = 33);
ORVANE_ENUM(BossRaidErrorCode, uint8_t, None = 0, Success = 1, NoGuildMember = 2, DoNotHaveHero = 3,
            InvalidHeroSelection = 4, InvalidHeroSelectionForInitial = 5, InsufficientHeroTimeLimitCost = 6,
            InvalidCalledFinish = 7, InvalidHeroID = 8, FailedConsumeWealth = 9);
ORVANE_ENUM(NFTErrorCode, uint8_t, None = 0, Success = 1, Error = 2, HaveNotNFTBadge = 3);
ORVANE_ENUM(GambleType, uint8_t, Hero = 0, Base = 1, Equipment = 2, Max = 3);
ORVANE_ENUM(EventDiscountType, uint8_t, UnitUpgrade = 0, CardCraft = 1, Max = 2);

}  // namespace orvane::protocol
