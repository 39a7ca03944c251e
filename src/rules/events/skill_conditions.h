#pragma once

#include <utility>
#include <vector>

#include "rules/fwd.h"
#include "tables/match/skill_data_table.h"

namespace orvane::rules {

/// A fact of the current step that the special condition of a skill can ask about.
struct SkillSpecialCondSrcElem {
  explicit SkillSpecialCondSrcElem(tables::SkillDataTable::SpecialConditionType conditionType)
      : conditionType(conditionType) {}
  virtual ~SkillSpecialCondSrcElem() = default;

  virtual bool CheckCondition(const tables::SkillCondition& /*condition*/) const { return true; }

  tables::SkillDataTable::SpecialConditionType conditionType;
};

/// The move passed an enemy.
struct SkillSpecialCondSrcElem_PassEnemy : SkillSpecialCondSrcElem {
  SkillSpecialCondSrcElem_PassEnemy()
      : SkillSpecialCondSrcElem(tables::SkillDataTable::SpecialConditionType::PassEnemy) {}
};

/// The move passed blocks, on which the mover may have an object.
struct SkillSpecialCondSrcElem_PassMyBlockStuff : SkillSpecialCondSrcElem {
  SkillSpecialCondSrcElem_PassMyBlockStuff(Player* moveDonePlayer, RollDiceMoveDoneElementPtr rollDiceMoveDoneElem)
      : SkillSpecialCondSrcElem(tables::SkillDataTable::SpecialConditionType::PassMyBlockStuff),
        moveDonePlayer(moveDonePlayer),
        rollDiceMoveDoneElem(std::move(rollDiceMoveDoneElem)) {}

  bool CheckCondition(const tables::SkillCondition& condition) const override;

  Player* moveDonePlayer = nullptr;
  RollDiceMoveDoneElementPtr rollDiceMoveDoneElem;
};

/// The move was made with dice.
struct SkillSpecialCondSrcElem_MoveWithDice : SkillSpecialCondSrcElem {
  SkillSpecialCondSrcElem_MoveWithDice(uint32_t startBlockNumber, uint32_t destBlockNumber, int moveCount)
      : SkillSpecialCondSrcElem(tables::SkillDataTable::SpecialConditionType::MoveWithDice),
        startBlockNumber(startBlockNumber),
        destBlockNumber(destBlockNumber),
        moveCount(moveCount) {}

  uint32_t startBlockNumber = 0;
  uint32_t destBlockNumber = 0;
  int moveCount = 0;
};

/// The die showed this number.
struct SkillSpecialCondSrcElem_DiceNumber : SkillSpecialCondSrcElem {
  explicit SkillSpecialCondSrcElem_DiceNumber(int diceNumber)
      : SkillSpecialCondSrcElem(tables::SkillDataTable::SpecialConditionType::DiceNumber), diceNumber(diceNumber) {}

  bool CheckCondition(const tables::SkillCondition& condition) const override;

  int diceNumber = 0;
};

/// Status effects ended just before the attack.
struct SkillSpecialCondSrcElem_RemovedStatusEffectBeforeDirectAttack : SkillSpecialCondSrcElem {
  explicit SkillSpecialCondSrcElem_RemovedStatusEffectBeforeDirectAttack(StatusEffectResultPtr seResultBeforeAttack)
      : SkillSpecialCondSrcElem(tables::SkillDataTable::SpecialConditionType::RemovedStatusEffectBeforeDirectAttack),
        seResultBeforeAttack(std::move(seResultBeforeAttack)) {}

  bool CheckCondition(const tables::SkillCondition& condition) const override;

  StatusEffectResultPtr seResultBeforeAttack;
};

/// The facts of the current step. Most steps have none and pass `{}`.
struct SkillConditionSrcList {
  template <class Source, class... Args>
  static SkillConditionSrcList Of(Args&&... args) {
    SkillConditionSrcList list;
    list.Add<Source>(std::forward<Args>(args)...);
    return list;
  }

  template <class Source, class... Args>
  void Add(Args&&... args) {
    skillCondArgs.push_back(std::make_shared<Source>(std::forward<Args>(args)...));
  }

  /// Asks the first source of the condition's type; without one the answer is no.
  bool CheckCondition(const tables::SkillCondition& condition) const;

  std::vector<std::shared_ptr<const SkillSpecialCondSrcElem>> skillCondArgs;
};

}  // namespace orvane::rules
