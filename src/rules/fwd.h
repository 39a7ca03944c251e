/*
 * Declares the rule engine's types by name only, together with the shared pointer and list aliases
 * built on them. Headers can then mention each other's types without including each other, which
 * keeps include cycles away and rebuilds small. Code that reads a member, creates an object or
 * casts between types still has to include the full definition. The aliases also settle ownership:
 * a type with a Ptr alias is held jointly, while the plainly declared ones are reached by
 * reference or raw pointer. The only code that runs from here is the cast helper at the end.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace orvane::tables {

// An incomplete type is enough for pointers, references and function declarations. Keep the class
// or struct keyword in step with the definition, since some compilers warn about a mismatch and
// may even encode it in symbol names, which then breaks linking.
class DataTable;
struct ActionCardData;
struct BlockProperty;
struct CharacterInfo;
struct CharacterSkin;
struct MagicData;
struct TutorialFlow;

}  // namespace orvane::tables

namespace orvane::rules {

// Being inline, the constant is one object across all translation units that include it. It is
// unsigned, so compare it with unsigned indices to avoid sign conversions.
inline constexpr uint32_t kSkillSlotCount = 3;

/// These live as long as the match, so records point at them plainly.
class BaseSkillElement;
class BaseSkillManager;
class BlockInfo;
// The hand and the deck use it for table lookups and also pass it on as their random source, so
// the order in which they draw from it decides the outcome of a match.
class IGameData;
class MapDataFile;
// A seat's hand and deck each keep a reference to their Player, and the deck reads the hand
// through it. The Player must therefore outlive both and stay at the same address.
class Player;
class RealTimeDeltaStatCache;
class RuleManager;
class SkillInfo;

// A plain value type, defined in rules/player/account_own_data.h. Include that header before
// reading a deck list or a flag from it.
struct AccountOwnData;
struct BaseSkillApplyRequestEvent;
struct BlockEffectResponseEvent;
struct BlockStuffRemoveSource;
struct DamageData;
struct MatchOptions;
struct MoveRequestEvent;
struct SkillCalcData;
struct SkillConditionSrcList;
struct TutorialInGameCharacterData;
struct TutorialInGameData;
struct UsePlayerCardResponseEvent;

/// Elements and results outlive their source and are compared by identity.
using PlayerStatusEffectElementPtr = std::shared_ptr<class PlayerStatusEffectElement>;
using BlockStuffElementPtr = std::shared_ptr<class BlockStuffElement>;
using PlayerCardOwnFuncPtr = std::shared_ptr<class PlayerCardOwnFunc>;

using EventProtocolPtr = std::shared_ptr<struct EventProtocol>;
using InvalidRuleEventPtr = std::shared_ptr<struct InvalidRuleEvent>;
using BaseSkillApplyResponseEventPtr = std::shared_ptr<struct BaseSkillApplyResponseEvent>;
using BehaviourResultPtr = std::shared_ptr<struct BehaviourResult>;
using AttackDataPtr = std::shared_ptr<struct AttackData>;
using DirectAttackResultPtr = std::shared_ptr<struct DirectAttackResult>;
using RevivalDataPtr = std::shared_ptr<struct RevivalData>;
using AttackDiceNumberInfoPtr = std::shared_ptr<struct AttackDiceNumberInfo>;
using SkipPenaltyDataPtr = std::shared_ptr<struct SkipPenaltyData>;
using SkillResultPtr = std::shared_ptr<struct SkillResult>;
using AppliedSkillPtr = std::shared_ptr<struct AppliedSkill>;
using SkillMoveDataPtr = std::shared_ptr<struct SkillMoveData>;
using TeleportResultPtr = std::shared_ptr<struct TeleportResult>;
using LevelModifyResultPtr = std::shared_ptr<struct LevelModifyResult>;
using LevelMultipleModifyResultPtr = std::shared_ptr<struct LevelMultipleModifyResult>;
using StatusEffectResultPtr = std::shared_ptr<struct StatusEffectResult>;
using ProcessStatusEffectPtr = std::shared_ptr<struct ProcessStatusEffect>;
using BlockStuffInstallResultPtr = std::shared_ptr<struct BlockStuffInstallResult>;
using BlockStuffApplyResultPtr = std::shared_ptr<struct BlockStuffApplyResult>;
using BlockStuffModifyResultPtr = std::shared_ptr<struct BlockStuffModifyResult>;
using BlockStuffAttackResultPtr = std::shared_ptr<struct BlockStuffAttackResult>;
using BlockStuffRemoveResultPtr = std::shared_ptr<struct BlockStuffRemoveResult>;
using BlockBaseProcessResultPtr = std::shared_ptr<struct BlockBaseProcessResult>;
using BlockOptChangeResultPtr = std::shared_ptr<struct BlockOptChangeResult>;
using PlayerCardDataPtr = std::shared_ptr<struct PlayerCardData>;
using CardUseDataPtr = std::shared_ptr<struct CardUseData>;
using CardUseDataWithBonusPtr = std::shared_ptr<struct CardUseDataWithBonus>;
using CardUseInterferencePtr = std::shared_ptr<struct CardUseInterference>;
using CardUseDataSpecialArgPtr = std::shared_ptr<struct CardUseDataSpecialArg>;
using UsePlayerCardRequestArgPtr = std::shared_ptr<struct UsePlayerCardRequestArg>;
using UsePlayerCardDiceResultPtr = std::shared_ptr<struct UsePlayerCardDiceResult>;
using CardOwnFuncApplyResultPtr = std::shared_ptr<struct CardOwnFuncApplyResult>;
using CardOwnFuncApplyArgPtr = std::shared_ptr<struct CardOwnFuncApplyArg>;
using MoveElementPtr = std::shared_ptr<struct MoveElement>;
using RollDiceMoveDoneElementPtr = std::shared_ptr<struct RollDiceMoveDoneElement>;
using MoveToPrisonDataPtr = std::shared_ptr<struct MoveToPrisonData>;
using EscapePrisonDataPtr = std::shared_ptr<struct EscapePrisonData>;
using AvoidPrisonDataPtr = std::shared_ptr<struct AvoidPrisonData>;
using ProcessBlockEffectPrisonPtr = std::shared_ptr<struct ProcessBlockEffectPrison>;
using ProcessBlockEffectCounterPrisonPtr = std::shared_ptr<struct ProcessBlockEffectCounterPrison>;
using PrizeRewardElementPtr = std::shared_ptr<struct PrizeRewardElement>;
using ShopDealItemDataPtr = std::shared_ptr<struct ShopDealItemData>;
using BaseEventDataPtr = std::shared_ptr<struct BaseEventData>;
using PlayerBlockEffectSpecialArgPtr = std::shared_ptr<struct PlayerBlockEffectSpecialArg>;
using BlockStuffApplyArgPtr = std::shared_ptr<struct BlockStuffApplyArg>;
using BlockStuffModifyArgPtr = std::shared_ptr<struct BlockStuffModifyArg>;
using PlayerActionCardSpecialArgPtr = std::shared_ptr<struct PlayerActionCardSpecialArg>;
using PlayerSkillJobArgPtr = std::shared_ptr<struct PlayerSkillJobArg>;
using StatusEffectJobArgPtr = std::shared_ptr<struct StatusEffectJobArg>;
using MagicSpecialArgPtr = std::shared_ptr<struct MagicSpecialArg>;
using BaseSkillApplyArgPtr = std::shared_ptr<struct BaseSkillApplyArg>;
using BaseSkillJobArgPtr = std::shared_ptr<struct BaseSkillJobArg>;

using PlayerStatusEffectElementList = std::vector<PlayerStatusEffectElementPtr>;
using BlockStuffElementList = std::vector<BlockStuffElementPtr>;
using AppliedSkillList = std::vector<AppliedSkillPtr>;
using SkillMoveDataList = std::vector<SkillMoveDataPtr>;
using ProcessStatusEffectList = std::vector<ProcessStatusEffectPtr>;
using BlockStuffInstallResultList = std::vector<BlockStuffInstallResultPtr>;
using BlockStuffApplyResultList = std::vector<BlockStuffApplyResultPtr>;
using BlockStuffModifyResultList = std::vector<BlockStuffModifyResultPtr>;
using BlockStuffAttackResultList = std::vector<BlockStuffAttackResultPtr>;
using BlockStuffRemoveResultList = std::vector<BlockStuffRemoveResultPtr>;
using BlockOptChangeResultList = std::vector<BlockOptChangeResultPtr>;
using PlayerCardDataList = std::vector<PlayerCardDataPtr>;
using CardUseDataList = std::vector<CardUseDataPtr>;
using CardOwnFuncApplyResultList = std::vector<CardOwnFuncApplyResultPtr>;
using BaseEventDataList = std::vector<BaseEventDataPtr>;

/// The record as a member of its family; none when it is another member or missing.
template <class Member, class Family>
std::shared_ptr<Member> As(const std::shared_ptr<Family>& record) {
  // The result shares ownership with the argument, so it keeps the record alive by itself. A null
  // argument gives null, as does a record of another type, so one check of the answer covers both
  // cases. Family needs at least one virtual function and Member must be fully defined where this
  // is used, or the cast does not compile. For example, card_hand.cc casts a card's ownFunc to the
  // hero suit type and reads the stored damage only when the answer is not null.
  return std::dynamic_pointer_cast<Member>(record);
}

}  // namespace orvane::rules
