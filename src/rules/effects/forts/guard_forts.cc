/*
 * Builds the forts that work against the enemy player and hands them out as BaseSkillElement
 * pointers. ZoneFort decides whether an intruder is within reach and leaves the penalty to the
 * subclass's Punish, while the Coffin acts on a player who is already jailed. The numbers come
 * from SkillValue and FixedValue, picked by condition and by position, so the local enums have to
 * keep the order of those values. The Coffin's turn count is the one piece of state here that
 * changes between calls.
 */
#include <algorithm>
#include <cstdlib>

#include "core/lists.h"
#include "rules/board/map_data_file.h"
#include "rules/effects/effect_steps.h"
#include "rules/effects/forts/fort_kinds.h"
#include "rules/engine/game_data.h"
#include "rules/events/base_event_data.h"
#include "rules/player/player.h"

namespace orvane::rules {
namespace {

/// Hurts a jailed enemy at the end of each of their turns, by a number of its own for the first two.
class BaseSkillElement_Coffin : public BaseSkillElement {
 public:
  BaseSkillElement_Coffin() : BaseSkillElement(PlayerType::Enemy, PlayerType::Enemy) {}

 private:
  static constexpr size_t kLastDamageValue = 2;

  BaseSkillJobArgPtr OnApplyTurnEnd(Player& target) override {
    if (!IsJailedInEnemyFort(target)) return nullptr;
    // The count is used before it is raised and is capped at 2, so the first three turns in jail
    // read values 0, 1 and 2 and later turns stay at 2. The jail test above comes first, so a turn
    // spent outside does not move the count on.
    const int damage = SkillValue(Condition::TurnEnd, std::min(m_applyCount++, kLastDamageValue));
    return Report(target.BehaviourTakeBaseSkillDamage(std::abs(damage), false));
  }

  BaseEventDataPtr OnEventEnterPrison() override {
    // Each stay starts again from value 0; without the reset, a second stay would go on where the
    // last one ended.
    m_applyCount = 0;
    return nullptr;
  }

  size_t m_applyCount = 0;
};

/// A fort that punishes an enemy who ends a turn near it, or is thrown there.
class ZoneFort : public BaseSkillElement {
 protected:
  // The argument is a position among the TurnEnd values, not a distance. The subclasses keep their
  // range in different places: 1 for the TeslaCoil, 0 for the PoliceOffice.
  explicit ZoneFort(size_t rangeValue)
      : BaseSkillElement(PlayerType::Enemy, PlayerType::Enemy), m_rangeValue(rangeValue) {}

  virtual BaseSkillJobArgPtr Punish(Player& intruder) = 0;

 private:
  BlockNumbers ZoneBlockNumbers() const override {
    const int range = SkillValue(Condition::TurnEnd, m_rangeValue);
    return game().mapData().GetBlockNumbersNearByRange(owner->BasecampBlockId, range, {.exceptTarget = true});
  }

  BaseSkillJobArgPtr OnApplyTurnEnd(Player& target) override {
    // A player jailed in an enemy fort is left alone even on a block inside the zone.
    return Contains(ZoneBlockNumbers(), target.BlockNumber) && !IsJailedInEnemyFort(target) ? Punish(target) : nullptr;
  }

  // A thrown player is judged as if a turn had ended on the landing block, so this path reads the
  // TurnEnd values as well.
  BaseSkillJobArgPtr OnApplyForceMoveDone(Player& target) override { return OnApplyTurnEnd(target); }

  size_t m_rangeValue;
};

/// Shocks and marks an intruder, and stuns one who is marked.
class BaseSkillElement_TeslaCoil : public ZoneFort {
 public:
  BaseSkillElement_TeslaCoil() : ZoneFort(kRange) {}

 private:
  enum Value { kDamage, kRange };
  /// Each effect is followed by its preset.
  enum Fixed { kMarkEffect = 0, kStunEffect = 2 };

  // An unmarked intruder takes damage and then the mark, unless the damage was blocked. A marked
  // one loses the mark and is stunned without damage, so the visit after that starts over with
  // damage.
  BaseSkillJobArgPtr Punish(Player& intruder) override {
    const auto report = Report<BaseSkillJobArg_TeslaCoil>();
    report->statusEffectResult = std::make_shared<StatusEffectResult>();
    StatusEffectResult& effects = *report->statusEffectResult;

    const auto markID = static_cast<uint32_t>(FixedValue(Condition::TurnEnd, kMarkEffect));
    PlayerStatusEffectController& carried = intruder.playerStatusEffectController;
    if (carried.FindStatusEffectElemWithID(markID)) {
      carried.RemoveStatusEffect(markID, CheckDestroyConditionType::DoNotCheckCondition, effects);
      GiveFixed(intruder, kStunEffect, effects);
      return report;
    }
    // IsDamageBlocked needs the HP from before the hit, so it has to be read ahead of the damage
    // call.
    const int hpBefore = intruder.HP.Value();
    report->behaviourResult = intruder.BehaviourTakeBaseSkillDamage(std::abs(SkillValue(Condition::TurnEnd, kDamage)));
    if (!intruder.IsDamageBlocked(hpBefore, report->behaviourResult)) GiveFixed(intruder, kMarkEffect, effects);
    return report;
  }

  void GiveFixed(Player& target, size_t effect, StatusEffectResult& result) const {
    // The effect's id is at the given position and its preset one further on: the mark uses 0 and
    // 1, the stun 2 and 3.
    Give(target, FindEffect(FixedValue(Condition::TurnEnd, effect)), VariableData::CreateOnlyStack(1), result,
         static_cast<uint32_t>(FixedValue(Condition::TurnEnd, effect + 1)));
  }
};

/// Fines an intruder for each special card, and stops direct attacks on an owner who is at home.
class BaseSkillElement_PoliceOffice : public ZoneFort {
 public:
  BaseSkillElement_PoliceOffice() : ZoneFort(kRange) {}

 private:
  enum Value { kRange, kDamagePerCard };

  BaseSkillJobArgPtr Punish(Player& intruder) override {
    const auto report = Report<BaseSkillJobArg_PoliceOffice>();
    report->specialCards = intruder.cardHand.specialCards();
    if (report->specialCards.empty()) return report;
    // With a value of 5 and three special cards the fine is 15. The empty hand has already
    // returned, with a report that carries no damage.
    const int fine = SkillValue(Condition::TurnEnd, kDamagePerCard) * Count(report->specialCards);
    report->behaviourResult = intruder.BehaviourTakeBaseSkillDamage(std::abs(fine));
    return report;
  }

  BaseEventDataPtr OnEventGameStart() override { return std::make_shared<BaseEventData_PoliceOfficeGameStart>(this); }
  BaseEventDataPtr OnEventArriveBase() override {
    return std::make_shared<BaseEventData_PoliceOfficeOwnerArrive>(this);
  }
  BaseEventDataPtr OnEventLeaveBase() override { return std::make_shared<BaseEventData_PoliceOfficeOwnerLeave>(this); }

  BaseEventDataPtr OnEventOwnerDirectHit(Player& attacker) override {
    // Null lets the attack go on. FortGuards in shared_rules.cc counts the attack as stopped only
    // when it gets an event of the PoliceOffice_OwnerDirectHit type.
    if (owner->BlockNumber != owner->BasecampBlockId || owner->BlockBaseStatus.IsOn) return nullptr;
    return std::make_shared<BaseEventData_PoliceOfficeOwnerDirectHit>(this, &attacker);
  }
};

}  // namespace

// Each call makes a new element, so every Coffin counts its own turns.
std::unique_ptr<BaseSkillElement> CreateGuardFort(tables::FortJob job) {
  using enum tables::FortJob;
  switch (job) {
    case Coffin: return std::make_unique<BaseSkillElement_Coffin>();
    case TeslaCoil: return std::make_unique<BaseSkillElement_TeslaCoil>();
    case PoliceOffice: return std::make_unique<BaseSkillElement_PoliceOffice>();
    default: return nullptr;
  }
}

}  // namespace orvane::rules
