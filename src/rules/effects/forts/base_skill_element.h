#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "rules/board/block_info.h"
#include "rules/effects/forts/base_skill_args.h"
#include "rules/effects/status/variable_data.h"
#include "rules/fwd.h"
#include "tables/match/base_skill_table.h"

namespace orvane::rules {

/// What a fort's shop offers.
struct FortShopTerms {
  int numCardSlots = 0;
  int discountPercent = 0;
};

/// The order of a flame guild's numbers, which its fire reads too.
struct FlameGuildValue {
  enum { kDamage, kFireLength, kFireDamage };
};

/// The order of a frost tower's numbers, which its ice reads too.
struct FrostTowerValue {
  enum { kIceRange, kIceDamage, kIceTurns, kFrozenCards, kFreezeTurns };
};

/// The skill of one player's fort. Each kind overrides the moments at which it acts.
class BaseSkillElement {
 public:
  enum class PlayerType { Owner, Enemy };
  using Condition = tables::FortCondition;

  Player* owner = nullptr;
  const tables::BaseSkillData* tableData = nullptr;
  uint32_t level = 0;
  bool isBoosted = false;

  virtual ~BaseSkillElement() = default;

  void Initialize(IGameData& gameData, Player& baseOwner, const tables::BaseSkillData& data, uint32_t baseSkillLevel,
                  bool boosted);

  uint32_t ID() const { return tableData->id; }
  tables::FortJob jobType() const { return tableData->job; }
  bool IsOwner(const Player& player) const;
  bool CheckSkillAvailable(const Player& turnPlayer, Condition condition) const;
  Player* GetTargetPlayer() const;
  const tables::BaseSkillPropTuple* FindPropTupleWithConditionType(Condition condition) const;
  /// One of the skill's numbers for that moment; 0 when the table has none.
  int SkillValue(Condition condition, size_t index) const;

  /// Set for the forts whose owner may trade on arrival.
  virtual std::optional<FortShopTerms> ShopTerms() const { return std::nullopt; }
  /// The blocks that the fort guards; empty for most.
  virtual BlockNumbers ZoneBlockNumbers() const { return {}; }

  /// Runs the skill on `target`. Null when nothing happened, or the kind does not act at that moment. `applyArg` may be
  /// null.
  BaseSkillJobArgPtr Apply(Condition condition, Player& target, const BaseSkillApplyArg* applyArg);

  virtual BaseEventDataPtr OnEventEnterPrison() { return nullptr; }
  virtual BaseEventDataPtr OnEventGameStart() { return nullptr; }
  virtual BaseEventDataPtr OnEventArriveBase() { return nullptr; }
  virtual BaseEventDataPtr OnEventLeaveBase() { return nullptr; }
  virtual BaseEventDataPtr OnEventOwnerDirectHit(Player& /*attacker*/) { return nullptr; }

 protected:
  /// `activator` is whose turn sets the skill off; `target` is whom it acts on.
  BaseSkillElement(PlayerType activator, PlayerType target) : m_activatorType(activator), m_applyTargetType(target) {}

  /// The owner passes or reaches the fort. A visit without a deal brings an empty one.
  virtual BaseSkillJobArgPtr OnVisit(Condition, Player& /*target*/, const BaseSkillApplyArg& /*deal*/) {
    return nullptr;
  }
  virtual BaseSkillJobArgPtr OnApplyTurnEnd(Player& /*target*/) { return nullptr; }
  virtual BaseSkillJobArgPtr OnApplyForceMoveDone(Player& /*target*/) { return nullptr; }

  IGameData& game() const { return *m_gameData; }
  /// One of the numbers that do not depend on the level; 0 when the table has none.
  int FixedValue(Condition condition, size_t index) const;
  const tables::StatusEffectData* FindEffect(int64_t id) const;
  /// The status effect that the table names for that moment, or null.
  const tables::StatusEffectData* StatusEffectOf(Condition condition) const;
  /// Gives an effect in the owner's name; an unknown `presetID` gives it its default look.
  void Give(Player& target, const tables::StatusEffectData* effect, const VariableData& values,
            StatusEffectResult& result, uint32_t presetID = 0) const;

  template <typename Arg = BaseSkillJobArg>
  std::shared_ptr<Arg> Report(BehaviourResultPtr mainChange = nullptr) const {
    auto arg = std::make_shared<Arg>();
    arg->jobType = jobType();
    arg->behaviourResult = std::move(mainChange);
    return arg;
  }

 private:
  PlayerType m_activatorType;
  PlayerType m_applyTargetType;
  IGameData* m_gameData = nullptr;
  std::vector<tables::BaseSkillPropTuple> m_tablePropTuples;
};

/// Null for a job that names no kind.
std::unique_ptr<BaseSkillElement> CreateBaseSkillElement(tables::FortJob job);

}  // namespace orvane::rules
