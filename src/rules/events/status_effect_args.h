/*
 * Carries the side results of status effects as a family of plain data records. Each record
 * derives from one base that holds the job, the timing and a pointer back to the process entry,
 * and most add a payload such as a damage result, a card list or a coin amount. Apart from the
 * dice record, the constructors fix the job themselves, so a caller gives just the entry, the
 * timing and the payload. The outcome is worked out before a record is built; the constructors
 * store it without checking it.
 */
#pragma once

#include <utility>
#include <vector>

#include "rules/events/move_results.h"
#include "rules/fwd.h"
#include "tables/match/status_effect_table.h"

namespace orvane::rules {

enum class StatusEffectTiming { None, Activate, Modified, ReplaceStack, Apply, Deactivate };

/// What a status effect did besides applying its value.
struct StatusEffectJobArg {
  // This is the base's sole constructor besides copying, so a derived record cannot be built
  // without naming its job, entry and timing.
  StatusEffectJobArg(tables::StatusJob jobType, ProcessStatusEffect* processSE, StatusEffectTiming statusEffectTiming)
      : jobType(jobType), processSE(processSE), statusEffectTiming(statusEffectTiming) {}
  // Virtual so that deleting a record through a base pointer also releases the derived payload,
  // and so that dynamic_cast can recover the derived type.
  virtual ~StatusEffectJobArg() = default;

  // The job alone does not always identify the derived type: AbsorbHP is used by both
  // StatusEffectJobArg_AbsorbHP_Absorb and StatusEffectJobArg_AbsorbHP_AddAP, while
  // StatusEffectJobArg_BlockDice serves several jobs. Check the type before a static cast.
  tables::StatusJob jobType{};
  // A plain back pointer that does not keep the entry alive, so it must not be used once the entry
  // is gone. It has to point at the entry's final address, not at a temporary that is later moved.
  ProcessStatusEffect* processSE = nullptr;  // the entry that owns this record
  // Has no default value; it is whatever the caller passed, since no constructor here derives it
  // from the job.
  StatusEffectTiming statusEffectTiming;
};

/// Damage over time.
struct StatusEffectJobArg_Damage : StatusEffectJobArg {
  // Parameter and member share a name: inside the parentheses it means the parameter, which is
  // empty after the move. Code added to the constructor body would see that emptied parameter, not
  // the member.
  StatusEffectJobArg_Damage(ProcessStatusEffect* processSE, StatusEffectTiming timing,
                            BehaviourResultPtr damageBehaviourResult)
      : StatusEffectJobArg(tables::StatusJob::Damage, processSE, timing),
        damageBehaviourResult(std::move(damageBehaviourResult)) {}

  BehaviourResultPtr damageBehaviourResult;
};

/// The frozen cards, and the damage of using one.
struct StatusEffectJobArg_FreezeHandCard : StatusEffectJobArg {
  // The initializers follow the order in which the fields are declared, which is the order C++
  // runs them in whatever the list says; keep the two in step.
  StatusEffectJobArg_FreezeHandCard(ProcessStatusEffect* processSE, StatusEffectTiming timing,
                                    PlayerCardDataList freezedCardDataList, PlayerCardDataPtr appliedFreezedCardData,
                                    BehaviourResultPtr damageBehaviourResult)
      : StatusEffectJobArg(tables::StatusJob::FreezeHandCard, processSE, timing),
        freezedCardDataList(std::move(freezedCardDataList)),
        appliedFreezedCardData(std::move(appliedFreezedCardData)),
        damageBehaviourResult(std::move(damageBehaviourResult)) {}

  PlayerCardDataList freezedCardDataList;
  // Nothing here checks that this card is among freezedCardDataList.
  PlayerCardDataPtr appliedFreezedCardData;
  BehaviourResultPtr damageBehaviourResult;
};

/// A jailing by skill began or ended.
struct StatusEffectJobArg_TurnStartInJail : StatusEffectJobArg {
  // Defined in the source file because it has to allocate escapePrisonData from escapeType.
  StatusEffectJobArg_TurnStartInJail(ProcessStatusEffect* processSE, StatusEffectTiming timing, bool isEscapeByKey,
                                     EscapeType escapeType, CardUseDataPtr escapeCardUseData);

  // Stored independently of the escape type; the constructor does not check that the two agree.
  bool isEscapeByKey;
  CardUseDataPtr escapeCardUseData;
  // Set to a new object by the constructor even when escapeCardUseData is null, so a fresh record
  // can be asked for its escape type without a null check.
  EscapePrisonDataPtr escapePrisonData;
};

/// The die faces that do not move the player.
struct StatusEffectJobArg_BlockDice : StatusEffectJobArg {
  // Takes the job as an argument because several dice jobs share this type, and the job decides
  // the blocked faces.
  StatusEffectJobArg_BlockDice(tables::StatusJob jobType, ProcessStatusEffect* processSE, StatusEffectTiming timing);

  // Face values from 1 to 6 in ascending order, worked out once at construction. For BlockLowDice
  // it holds 1, 2 and 3, so a roll of 2 is blocked and a roll of 4 is not. Changing jobType later
  // does not refresh it.
  std::vector<int> blockDiceNumbers;
};

/// Action points pinned.
struct StatusEffectJobArg_FixAP : StatusEffectJobArg {
  StatusEffectJobArg_FixAP(ProcessStatusEffect* processSE, StatusEffectTiming timing, int currentAP)
      : StatusEffectJobArg(tables::StatusJob::FixAP, processSE, timing), currentAP(currentAP) {}

  // A copied number, so later changes to the player's points do not show here.
  int currentAP = 0;
};

/// The special cards that are locked.
struct StatusEffectJobArg_BlockHandSpecialCard : StatusEffectJobArg {
  StatusEffectJobArg_BlockHandSpecialCard(ProcessStatusEffect* processSE, StatusEffectTiming timing,
                                          std::vector<uint32_t> blockedCardIDList)
      : StatusEffectJobArg(tables::StatusJob::BlockHandSpecialCard, processSE, timing),
        blockedCardIDList(std::move(blockedCardIDList)) {}

  // Holds card IDs rather than card pointers, so the list does not keep card objects alive.
  std::vector<uint32_t> blockedCardIDList;
};

/// Steps absorbed.
struct StatusEffectJobArg_SubtractDiceWithStack : StatusEffectJobArg {
  // Adds no payload: the job and timing say that it happened, and the number of steps is not
  // recorded here.
  StatusEffectJobArg_SubtractDiceWithStack(ProcessStatusEffect* processSE, StatusEffectTiming timing)
      : StatusEffectJobArg(tables::StatusJob::SubtractDiceWithStack, processSE, timing) {}
};

/// Healing that hurt.
struct StatusEffectJobArg_EnemyHeal : StatusEffectJobArg {
  StatusEffectJobArg_EnemyHeal(ProcessStatusEffect* processSE, StatusEffectTiming timing,
                               BehaviourResultPtr damageBehaviourResult)
      : StatusEffectJobArg(tables::StatusJob::EnemyHeal, processSE, timing),
        damageBehaviourResult(std::move(damageBehaviourResult)) {}

  BehaviourResultPtr damageBehaviourResult;
};

/// The damage of terror.
struct StatusEffectJobArg_Terror : StatusEffectJobArg {
  // Separate from StatusEffectJobArg_ExtremeTerror although the fields match: neither derives from
  // the other, so a dynamic_cast between them gives null.
  StatusEffectJobArg_Terror(ProcessStatusEffect* processSE, StatusEffectTiming timing,
                            BehaviourResultPtr damageBehaviourResult)
      : StatusEffectJobArg(tables::StatusJob::Terror, processSE, timing),
        damageBehaviourResult(std::move(damageBehaviourResult)) {}

  BehaviourResultPtr damageBehaviourResult;
};

/// The damage of extreme terror.
struct StatusEffectJobArg_ExtremeTerror : StatusEffectJobArg {
  StatusEffectJobArg_ExtremeTerror(ProcessStatusEffect* processSE, StatusEffectTiming timing,
                                   BehaviourResultPtr damageBehaviourResult)
      : StatusEffectJobArg(tables::StatusJob::ExtremeTerror, processSE, timing),
        damageBehaviourResult(std::move(damageBehaviourResult)) {}

  BehaviourResultPtr damageBehaviourResult;
};

/// Action points scaled.
struct StatusEffectJobArg_AddAPPercent : StatusEffectJobArg {
  StatusEffectJobArg_AddAPPercent(ProcessStatusEffect* processSE, StatusEffectTiming timing, int currentAP)
      : StatusEffectJobArg(tables::StatusJob::AddAPPercent, processSE, timing), currentAP(currentAP) {}

  // The points as a plain number; the percentage is not kept in this record.
  int currentAP = 0;
};

/// Where the shots fell.
struct StatusEffectJobArg_CannonAttack : StatusEffectJobArg {
  // The lists are taken by value and moved in, so a caller that no longer needs its own can pass
  // it with std::move and avoid copying the elements.
  StatusEffectJobArg_CannonAttack(ProcessStatusEffect* processSE, StatusEffectTiming timing,
                                  BehaviourResultPtr damageBehaviourResult, std::vector<uint32_t> attackBlockNums,
                                  uint32_t ownerHitBlockNum, BlockStuffRemoveResultList blockStuffRemoveResults)
      : StatusEffectJobArg(tables::StatusJob::CannonAttack, processSE, timing),
        damageBehaviourResult(std::move(damageBehaviourResult)),
        attackBlockNums(std::move(attackBlockNums)),
        ownerHitBlockNum(ownerHitBlockNum),
        blockStuffRemoveResults(std::move(blockStuffRemoveResults)) {}

  BehaviourResultPtr damageBehaviourResult;
  std::vector<uint32_t> attackBlockNums;
  // Kept apart from attackBlockNums, and the constructor does not check that the block is one of
  // them.
  uint32_t ownerHitBlockNum = 0;
  BlockStuffRemoveResultList blockStuffRemoveResults;
};

/// The bounty paid.
struct StatusEffectJobArg_Wanted : StatusEffectJobArg {
  StatusEffectJobArg_Wanted(ProcessStatusEffect* processSE, StatusEffectTiming timing, int addCoins)
      : StatusEffectJobArg(tables::StatusJob::Wanted, processSE, timing), addCoins(addCoins) {}

  // Signed, and stored without a range check.
  int addCoins = 0;
};

/// An attack missed.
struct StatusEffectJobArg_Stealth : StatusEffectJobArg {
  StatusEffectJobArg_Stealth(ProcessStatusEffect* processSE, StatusEffectTiming timing)
      : StatusEffectJobArg(tables::StatusJob::Stealth, processSE, timing) {}
};

/// The damage of overwork.
struct StatusEffectJobArg_OverWork : StatusEffectJobArg {
  StatusEffectJobArg_OverWork(ProcessStatusEffect* processSE, StatusEffectTiming timing,
                              BehaviourResultPtr damageBehaviourResult)
      : StatusEffectJobArg(tables::StatusJob::OverWork, processSE, timing),
        damageBehaviourResult(std::move(damageBehaviourResult)) {}

  BehaviourResultPtr damageBehaviourResult;
};

/// Overwork that heals the enemy.
struct StatusEffectJobArg_OverWorkSoul : StatusEffectJobArg {
  // Both results have the same type, so swapped arguments would still compile: the owner's damage
  // comes first, the enemy's healing second.
  StatusEffectJobArg_OverWorkSoul(ProcessStatusEffect* processSE, StatusEffectTiming timing,
                                  BehaviourResultPtr ownerDamageBehaviourResult,
                                  BehaviourResultPtr enemyHealBehaviourResult)
      : StatusEffectJobArg(tables::StatusJob::OverWorkSoul, processSE, timing),
        ownerDamageBehaviourResult(std::move(ownerDamageBehaviourResult)),
        enemyHealBehaviourResult(std::move(enemyHealBehaviourResult)) {}

  BehaviourResultPtr ownerDamageBehaviourResult;
  BehaviourResultPtr enemyHealBehaviourResult;
};

/// Hit points drained.
struct StatusEffectJobArg_AbsorbHP_Absorb : StatusEffectJobArg {
  // Uses the same job as the AddAP record below; this one carries the two hit point changes, with
  // the owner's damage before the enemy's healing.
  StatusEffectJobArg_AbsorbHP_Absorb(ProcessStatusEffect* processSE, StatusEffectTiming timing,
                                     BehaviourResultPtr ownerDamageBR, BehaviourResultPtr enemyHealBR)
      : StatusEffectJobArg(tables::StatusJob::AbsorbHP, processSE, timing),
        ownerDamageBR(std::move(ownerDamageBR)),
        enemyHealBR(std::move(enemyHealBR)) {}

  BehaviourResultPtr ownerDamageBR;
  BehaviourResultPtr enemyHealBR;
};

/// Action points gained from a drain.
struct StatusEffectJobArg_AbsorbHP_AddAP : StatusEffectJobArg {
  StatusEffectJobArg_AbsorbHP_AddAP(ProcessStatusEffect* processSE, StatusEffectTiming timing,
                                    uint32_t targetPlayerNumber, int addedAP)
      : StatusEffectJobArg(tables::StatusJob::AbsorbHP, processSE, timing),
        targetPlayerNumber(targetPlayerNumber),
        addedAP(addedAP) {}

  // Names the player by number, so the record holds no pointer to the player.
  uint32_t targetPlayerNumber = 0;
  int addedAP = 0;
};

/// Hit points passed to the caster.
struct StatusEffectJobArg_ExploitSoul : StatusEffectJobArg {
  // The healing here belongs to the caster, unlike the two drains above, which record the enemy's.
  StatusEffectJobArg_ExploitSoul(ProcessStatusEffect* processSE, StatusEffectTiming timing,
                                 BehaviourResultPtr ownerDamageBR, BehaviourResultPtr casterHealBR)
      : StatusEffectJobArg(tables::StatusJob::ExploitSoul, processSE, timing),
        ownerDamageBR(std::move(ownerDamageBR)),
        casterHealBR(std::move(casterHealBR)) {}

  BehaviourResultPtr ownerDamageBR;
  BehaviourResultPtr casterHealBR;
};

/// The tainted cards, and the damage of using one.
struct StatusEffectJobArg_TaintHandCard : StatusEffectJobArg {
  // The job is called TaintedCard, not TaintHandCard as the type name suggests. Unlike the freeze
  // record, this one has no field for the single card that was used.
  StatusEffectJobArg_TaintHandCard(ProcessStatusEffect* processSE, StatusEffectTiming timing,
                                   PlayerCardDataList taintedCardDataList, BehaviourResultPtr damageBR)
      : StatusEffectJobArg(tables::StatusJob::TaintedCard, processSE, timing),
        taintedCardDataList(std::move(taintedCardDataList)),
        damageBR(std::move(damageBR)) {}

  PlayerCardDataList taintedCardDataList;
  BehaviourResultPtr damageBR;
};

/// Skills jammed.
struct StatusEffectJobArg_EMP : StatusEffectJobArg {
  StatusEffectJobArg_EMP(ProcessStatusEffect* processSE, StatusEffectTiming timing)
      : StatusEffectJobArg(tables::StatusJob::EMP, processSE, timing) {}
};

/// The card made unstable.
struct StatusEffectJobArg_Instability : StatusEffectJobArg {
  StatusEffectJobArg_Instability(ProcessStatusEffect* processSE, StatusEffectTiming timing,
                                 PlayerCardDataPtr instableCardData)
      : StatusEffectJobArg(tables::StatusJob::Instability, processSE, timing),
        instableCardData(std::move(instableCardData)) {}

  // A single card, where the freeze and taint records hold lists.
  PlayerCardDataPtr instableCardData;
};

/// Damage taken and coins lost to the curse.
struct StatusEffectJobArg_GoldCurse : StatusEffectJobArg {
  StatusEffectJobArg_GoldCurse(ProcessStatusEffect* processSE, StatusEffectTiming timing,
                               BehaviourResultPtr ownerDamageBR, Player* addCoinPlayer, int stealCoins)
      : StatusEffectJobArg(tables::StatusJob::GoldCurse, processSE, timing),
        ownerDamageBR(std::move(ownerDamageBR)),
        addCoinPlayer(addCoinPlayer),
        stealCoins(stealCoins) {}

  BehaviourResultPtr ownerDamageBR;
  // A borrowed pointer: the record neither owns the player nor keeps it alive.
  Player* addCoinPlayer = nullptr;
  // Kept separately from ownerDamageBR, so a reader that wants the whole outcome must look at
  // both.
  int stealCoins = 0;
};

}  // namespace orvane::rules
