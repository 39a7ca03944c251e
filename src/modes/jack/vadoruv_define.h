#pragma once

#include <cstdint>
#include <map>
#include <string_view>

#include "core/callback.h"
#include "engine/scene/color.h"
#include "tables/events/event_mode_table.h"
#include "tables/match/character_info_table.h"

namespace orvane::tables {
struct ActionCardData;
class DataTable;
}  // namespace orvane::tables

/// What the event modes share: their constants, text keys, small sums and callback shapes.
namespace orvane::modes::VadoruvDefine {

/// The Jack modes; Didezov Uraz unless a name says otherwise.
namespace MobjackConsts {

inline constexpr int32_t PLAYERCOUNT_MAX = 4;
/// Consecutive time-overs after which the local player is sent back to the lobby.
inline constexpr int32_t BANCOUNT_TIMEOVER = 2;
inline constexpr float PLAYER_TURN_TIME = 15.0f;
inline constexpr float WARNING_TIME = 5.0f;
/// Within this many seconds a dropped relay connection may take its seat again.
inline constexpr float RECONNECT_TIME_LIMIT = 60.0f;
inline constexpr float DEATH_ANI_TIME = 2.0f;
inline constexpr float JACKHIT_REWARD_DURATION = 1.4f;
inline constexpr float JACKHIT_REWARD_CARDTIME = 1.5f;

// How the dice of a turn came out against its target.
inline constexpr int32_t JACK_FAILED = 0;
inline constexpr int32_t JACK_SUCCESS = 1;
/// The sum hit the target exactly.
inline constexpr int32_t JACK_HIT = 2;
/// Two or more dice, all equal, on the right side.
inline constexpr int32_t JACK_POT = 3;

/// The hero-skill kinds: Attack, Heal, Support and Util.
inline constexpr int32_t SKILL_MAX = 4;
inline constexpr int32_t GUILDPARTY_MIN_MEMBER_COUNT = 2;
inline constexpr int32_t LIMIT_ROOM_TIME = 2;

namespace MessageTextKey {
inline constexpr std::string_view NOTICE_OVER_DICE = "EventModeOverNoticeText";
inline constexpr std::string_view NOTICE_UNDER_DICE = "EventModeUnderNoticeText";
inline constexpr std::string_view NOTICE_WEAKED_MOB = "EventModeMonsterHPWeakedText";
inline constexpr std::string_view NOTICE_TIMELIMIT_WARNING = "DidezovUrazTimeLimitWarningText";
inline constexpr std::string_view INFO_ENEMYTURN = "EventModeTurnErrorText";
inline constexpr std::string_view INFO_HANDMAX = "InfoHandMax";
inline constexpr std::string_view DISCONNECT_WAIT = "EventModeWaitingPlayerText";
inline constexpr std::string_view NOTICE_DICE = "HeroJackBattleNoticeText";
}  // namespace MessageTextKey

}  // namespace MobjackConsts

/// Ruzu Daza.
namespace HerojackConsts {
inline constexpr int32_t PLAYERCOUNT_MAX = 8;
inline constexpr float PLAYER_TURN_TIME = 15.0f;
}  // namespace HerojackConsts

namespace WantedConsts {
inline constexpr int32_t RANKING_MAX = 10;
inline constexpr int32_t WANTED_REPEAT_MAGIC = 1;
inline constexpr int32_t WANTED_FINAL_MAGIC = 2;
}  // namespace WantedConsts

namespace GuildBossRaidConsts {
inline constexpr int32_t PLAYERCOUNT_MIN = 4;
inline constexpr int32_t PLAYERCOUNT_MAX = 8;
inline constexpr int32_t HITCOUNT_BOSS = 4;
inline constexpr int32_t BOSS_HPBAR_MIN = 100;
inline constexpr float BOSS_SCALE_LOBBY = 1.0f;
}  // namespace GuildBossRaidConsts

/// A hero that fills a seat of the raid.
struct DummyCharacterData {
  tables::CharacterInfoTable::CareerDataType charType = tables::CharacterInfoTable::CareerDataType::None;
  bool isAI = false;
};

/// The card rows that the Jack rules look for by what they do rather than by id. They are found once per App, the
/// first time a Jack match or the raid starts, and kept after the tables are loaded again.
class VadoruvActionCards {
 public:
  static void InitActionCardDataRefs(const tables::DataTable& tables);
  static bool IsInit();
  /// The voodoo doll: the first passive card that returns damage. Null when the tables have none.
  static const tables::ActionCardData* VoodooDollCard();
};

/// The colour of the local player's name.
namespace CustomColor {
inline constexpr Color COLOR_MYNAME = {47 / 255.0f, 1.0f, 129 / 255.0f, 1.0f};
}  // namespace CustomColor

/// The animator states and parameters of monsters and Jack seats. The engine's animators go by name.
namespace AnimHash {
inline constexpr std::string_view ANIM_ATTACK = "Base Layer.attack";
inline constexpr std::string_view ANIM_DEATH = "Base Layer.death";
inline constexpr std::string_view PARAM_IDLE = "Idle";
inline constexpr std::string_view PARAM_DIE = "Die";
inline constexpr std::string_view PARAM_ATTACK = "Attack";
inline constexpr std::string_view PARAM_HIT = "Hit";
inline constexpr std::string_view PARAM_BUFF = "Buff";
inline constexpr std::string_view PARAM_STUN = "Stun";
}  // namespace AnimHash

namespace Functions {

/// x to the power n in 32-bit arithmetic, which wraps; 1 for n below 1.
int32_t MathPowInt(int32_t x, int32_t n);
inline int32_t Abs(int32_t value) { return value < 0 ? -value : value; }
inline float Abs(float value) { return value < 0 ? -value : value; }
/// `apply` percent of `src`, rounded up. The product is taken whole before it is divided, so 7 percent of 100 is 7.
int32_t CalcPercentCeiling(int32_t src, int32_t apply);
/// x mod m in [0, |m|), for an index that a signed seed picks. x mod 0 is x.
int64_t NonNegativeRemainder(int64_t x, int64_t m);
/// x mod m as the rules take it: x itself for m of 0, with the sign of x otherwise.
int32_t ModOrSelf(int32_t x, int32_t m);

}  // namespace Functions

// The callback shapes of the event modes.
using VoidDel = Action;
using BoolDel = Callback<bool()>;
using IntDel = Callback<int32_t()>;
template <class... T>
using VoidAction = Callback<void(T...)>;
template <class... T>
using BoolAction = Callback<bool(T...)>;
template <class... T>
using IntAction = Callback<int32_t(T...)>;

}  // namespace orvane::modes::VadoruvDefine

namespace orvane::modes {

/// Which hero-skill kinds a side of a Jack match has.
class MobjackSkill {
 public:
  using SkillType = tables::EventModeTable::SkillType;

  /// All four kinds, inactive.
  void InitSkill();
  bool HasSkill(SkillType skillType) const;
  void SetSkillActive(SkillType skillType, bool isActive);

  std::map<SkillType, bool> mobjackSkillFlag;
};

}  // namespace orvane::modes
