/*
 * Provides ice that shortens an enemy's move when they roll high while standing on it, and hurts
 * them. The shared base holds the slipping rule and the damage, and the two kinds differ in where
 * their numbers come from and how long they last. One melts at the end of an owner's turn once its
 * time is up; the other has no such limit and borrows its strength from the owner's skill that
 * lays the melting kind.
 */
#include <algorithm>
#include <cstdlib>

#include "rules/effects/blockstuff/block_stuff_kinds.h"
#include "rules/effects/forts/base_skill_element.h"
#include "rules/engine/game_data.h"
#include "rules/player/player.h"

namespace orvane::rules {
namespace {

/// Trips an enemy who rolls high on it: the move is shortened, and it hurts.
class Ice : public BlockStuffElement {
 protected:
  void TakeSkillValues(const tables::SkillPropTuple& tuple) {
    m_damageValue = tuple.skillChangableData.skillValue;
    m_reduceMoveValue = tuple.skillChangableData.skillValue2;
  }

  /// The ice storm card, if that is the source.
  static const tables::ActionCardData* StormCard(const RefValueSource& source) {
    const auto* card = std::get_if<RefValueSourceFromCard>(&source);
    return card && card->cardData->action == tables::CardAction::IceMageStorm ? card->cardData : nullptr;
  }

  int m_damageValue = 0;

 private:
  static constexpr int kLowestSlipperyRoll = 4;
  static constexpr int kUsualStepsLost = 3;

  // The sign gives the direction of the move, so a roll of -5 slips just as 5 does.
  static bool Slips(int diceNumber) { return std::abs(diceNumber) >= kLowestSlipperyRoll; }

  int CalculateMoveCount(int originDiceNumber, int srcMoveCount) const override {
    // The roll decides whether the player slips, but the steps are taken off the move count, which
    // can differ from the roll.
    if (!Slips(originDiceNumber) || srcMoveCount == 0) return srcMoveCount;
    // Works on the size and puts the sign back, so a loss of 3 turns 5 into 2 and -4 into -1. The
    // floor of 0 keeps a count of 2 from becoming a step backwards.
    const int steps = std::max(0, std::abs(srcMoveCount) - m_reduceMoveValue);
    return srcMoveCount < 0 ? -steps : steps;
  }

  BlockStuffApplyResultPtr OnRollDiceApply(Player& player, int diceNumber, int& totalMoveCount) override {
    if (!IsEnemyOnIt(player) || !Slips(diceNumber)) return nullptr;
    // The count is a reference, so the caller goes on with the shortened move.
    totalMoveCount = CalculateMoveCount(diceNumber, totalMoveCount);
    return Hurt(player, m_damageValue);
  }

  std::optional<int> QuotedDamage() const override { return m_damageValue; }
  std::optional<int> QuotedDiceReduce() const override { return m_reduceMoveValue; }

  // Only TakeSkillValues changes this, so ice from a card or a fort keeps the usual loss.
  int m_reduceMoveValue = kUsualStepsLost;
};

/// Ice that melts after some rounds.
class BlockStuffElement_IceRoads : public Ice {
  bool SetRefValue(const RefValueSource& source) override {
    if (const auto* skill = std::get_if<RefValueSourceFromSkill>(&source)) {
      TakeSkillValues(skill->mainSkillPropTuple);
      // The lifetime is read at setup only. A later skill change updates damage and lost steps but
      // does not make the ice last longer.
      m_numExistTurns = skill->mainSkillPropTuple.skillChangableData.jobValue;
      return true;
    }
    if (const tables::ActionCardData* card = StormCard(source)) {
      m_damageValue = card->GetMultipleValue2(0);
      m_numExistTurns = card->GetMultipleValue2(1);
      return true;
    }
    const auto* fort = std::get_if<RefValueSourceFromBaseSkill>(&source);
    if (!fort || fort->baseSkillElement->jobType() != tables::FortJob::FrostTower || !IsVisit(fort->applyConditionType))
      return false;
    m_damageValue = fort->baseSkillElement->SkillValue(fort->applyConditionType, FrostTowerValue::kIceDamage);
    m_numExistTurns = fort->baseSkillElement->SkillValue(fort->applyConditionType, FrostTowerValue::kIceTurns);
    return true;
  }

  BlockStuffRemoveResultList OnTurnEndRemove(Player& turnPlayer) override {
    // Ice made on turn 5 with 3 turns stays while the count is below 8 and melts at the first
    // owner's turn end from 8 on. The sum is made in 64 bits so that it cannot wrap.
    if (!IsOwner(turnPlayer) || game().currentTurnCount() < int64_t{createdTurnCount} + m_numExistTurns) return {};
    return LeaveBoard();
  }

  BlockStuffModifyResultPtr OnPlayerChangeSkillLevelModify(const tables::SkillPropTuple& tuple,
                                                           const SkillInfo&) override {
    if (IsInstalledBy(tuple)) TakeSkillValues(tuple);
    return nullptr;
  }

  int m_numExistTurns = 0;
};

/// Ice that stays. A hero's is as strong as the melting ice that they lay.
class BlockStuffElement_InfinityIceRoads : public Ice {
  // The returned test captures this element, so it must not outlive it. Both callers use it at
  // once.
  auto LaysMeltingIce() const {
    return [this](const tables::SkillPropTuple& tuple) { return Installs(tuple, tables::StuffAction::IceRoads); };
  }

  bool SetRefValue(const RefValueSource& source) override {
    if (const tables::ActionCardData* card = StormCard(source)) {
      m_damageValue = card->GetMultipleValue2(0);
      return true;
    }
    // The skill that laid this ice is not read for strength. The owner's skills are searched for
    // an entry that lays the melting kind, and setup fails if there is none.
    const auto* tuple = IsFromSkill() ? owner->playerSkill.FindSkillPropTupleWithPredicate(LaysMeltingIce()) : nullptr;
    if (tuple) TakeSkillValues(*tuple);
    return tuple != nullptr;
  }

  BlockStuffModifyResultPtr OnPlayerChangeSkillLevelModify(const tables::SkillPropTuple&,
                                                           const SkillInfo& changedSkill) override {
    const auto* tuple = changedSkill.FindPropTupleByPredicate(LaysMeltingIce());
    // Ice from the storm card keeps its card damage, even if its owner improves the skill.
    if (tuple && IsFromSkill()) TakeSkillValues(*tuple);
    return nullptr;
  }
};

}  // namespace

BlockStuffElementPtr CreateIce(tables::StuffAction type) {
  using enum tables::StuffAction;
  switch (type) {
    case IceRoads: return std::make_shared<BlockStuffElement_IceRoads>();
    case InfinityIceRoads: return std::make_shared<BlockStuffElement_InfinityIceRoads>();
    // A type that is not one of the two ices gives null.
    default: return nullptr;
  }
}

}  // namespace orvane::rules
