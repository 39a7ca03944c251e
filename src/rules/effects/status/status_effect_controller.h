#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "rules/effects/status/status_effect_element.h"
#include "rules/events/rule_enums.h"
#include "rules/fwd.h"
#include "tables/match/skill_data_table.h"

namespace orvane::rules {

/// Whether a removal waits for the effect's destroy condition.
enum class CheckDestroyConditionType { CheckCondition, DoNotCheckCondition };

/// The status effects that one player carries. Everything it does is reported into the caller's
/// result: a `StatusEffectResult`, or a `SkillResult` while hero skills run.
class PlayerStatusEffectController {
 public:
  using Check = CheckDestroyConditionType;
  using Element = PlayerStatusEffectElement;
  using ElementPtr = PlayerStatusEffectElementPtr;
  using ElementList = PlayerStatusEffectElementList;
  using Predicate = std::function<bool(const Element&)>;

  PlayerStatusEffectController(IGameData& gameData, Player& owner) : m_gameData(gameData), m_owner(owner) {}

  /// Oldest first, at most one of each id.
  const ElementList& statusEffectsList() const { return m_elements; }

  // Adding. The answer is null when the effect is refused, or `data` is null.

  ProcessStatusEffectPtr AddStatusEffect(Player& caster, const tables::StatusEffectData* data,
                                         StatusEffectSource source, uint32_t sourceID,
                                         const tables::StatusEffectPresetData* preset, const VariableData& values,
                                         StatusEffectResult& result);
  AppliedSkillPtr AddStatusEffect(Player& caster, const tables::StatusEffectData* data, StatusEffectSource source,
                                  uint32_t sourceID, uint32_t presetID, const VariableData& values,
                                  SkillResult& result);
  ProcessStatusEffectPtr AddStatusEffectFromDefaultData(Player& caster, const tables::StatusEffectData* data,
                                                        StatusEffectSource source, uint32_t sourceID,
                                                        StatusEffectResult& result);

  // Applying. The answer lists the applications, and the removals of effects that they used up.

  ProcessStatusEffectList ApplyStatusEffects(tables::StatusTiming timing, StatusEffectResult& result,
                                             const SpecialParameterList& special = {});
  /// `deltaStat` may be null.
  AppliedSkillList ApplyStatusEffects(tables::StatusTiming timing, SkillResult& result,
                                      RealTimeDeltaStatCache* deltaStat);

  // Removing.

  ProcessStatusEffectPtr RemoveStatusEffect(uint32_t id, Check check, StatusEffectResult& result,
                                            const SpecialParameterList& special = {});
  AppliedSkillPtr RemoveStatusEffect(uint32_t id, Check check, SkillResult& result,
                                     const SpecialParameterList& special = {});
  /// `elements` is taken by value: it may be this controller's own list, which each removal changes.
  ProcessStatusEffectList RemoveStatusEffects(ElementList elements, StatusEffectResult& result, Check check,
                                              const SpecialParameterList& special = {});
  ProcessStatusEffectList RemoveStatusEffects(tables::StatusEffectTable::DestroyTiming timing,
                                              StatusEffectResult& result, Check check,
                                              const SpecialParameterList& special = {});
  ProcessStatusEffectList RemoveStatusEffects(tables::StatusEffectTable::SpecialFunction function,
                                              StatusEffectResult& result, Check check,
                                              const SpecialParameterList& special = {});
  AppliedSkillList RemoveStatusEffects(ElementList elements, SkillResult& result, Check check,
                                       const SpecialParameterList& special = {});
  AppliedSkillList RemoveStatusEffects(tables::StatusEffectTable::DestroyTiming timing, SkillResult& result,
                                       Check check, const SpecialParameterList& special = {});
  ProcessStatusEffectList RemoveStatusEffectsAll(StatusEffectResult& result, Check check,
                                                 const SpecialParameterList& special = {});
  ProcessStatusEffectList RemoveStatusEffectsOnlyDebuffAll(StatusEffectResult& result, Check check,
                                                           const SpecialParameterList& special = {});
  /// Draws when there is more than one to choose from.
  ProcessStatusEffectPtr RemoveStatusEffectOnlyDebuffOne(StatusEffectResult& result, Check check,
                                                         const SpecialParameterList& special = {});

  // Events. The effects that an event ends are removed into the result.

  void EventCannotEscapePrison(StatusEffectResult& result, const Player& turnPlayer);
  /// Answers the objects laid along this leg of the move.
  BlockStuffInstallResultList EventBeforeDiceMove(const MoveRequestEvent& move, uint32_t startBlock,
                                                  uint32_t destBlock);
  void EventPreMoveDone(StatusEffectResult& result);
  void EventPreTurnEnd(StatusEffectResult& result, const Player& turnPlayer);
  void EventPostTurnEnd(StatusEffectResult& result, const Player& turnPlayer);
  void EventPreDirectAttack(StatusEffectResult& result, const Player& attacker);
  void EventDisableMyBlockBase(StatusEffectResult& result, const Player& baseOwner);
  void EventDisableEnemyBlockBase(StatusEffectResult& result, const Player& baseOwner);

  /// Steps the stacks of that timing. An empty stack removes nothing by itself.
  void ChangeStackValues(tables::StatusEffectTable::ChangeStackTiming timing, StatusEffectResult& result);
  void CheckAndUnlockStackChange();
  void ClearCannotInstallIDList() { m_cannotInstallIDList.clear(); }
  /// Brings the effect that `tuple` gave up to the skill's new level.
  void ModifyStatusEffectAtChangeSkillLevel(Player& skillOwner, StatusEffectResult& result, const SkillInfo& skill,
                                            const tables::SkillPropTuple& tuple, SkillProcessTiming timing);

  // Finding, in the order carried.

  bool HasSkipTurnStatusEffect() const;
  ElementPtr FindStatusEffectElem(const Predicate& predicate) const;
  ElementPtr FindStatusEffectElemWithID(uint32_t id) const;
  ElementPtr FindStatusEffectElemWithJob(tables::StatusJob job) const;
  ElementPtr FindStatusEffectElemWithIgnoreMove() const;
  ElementPtr FindStatusEffectElemWithIgnoreSkill() const;
  ElementPtr FindStatusEffectElemWithIgnoreCard() const;
  ElementPtr FindStatusEffectElemWithApplyTimingType(tables::StatusTiming timing) const;
  ElementList FindStatusEffectElems(const Predicate& predicate) const;
  ElementList FindStatusEffectElemsWithApplyTimingType(tables::StatusTiming timing) const;
  ElementList FindStatusEffectElemsWithApplyTimingTypeAndJob(tables::StatusTiming timing, tables::StatusJob job) const;
  ElementList FindStatusEffectElemsWithDestroyTimingType(tables::StatusEffectTable::DestroyTiming timing) const;
  ElementList FindStatusEffectElemsWithSpecialFunction(tables::StatusEffectTable::SpecialFunction function) const;
  /// The debuffs that a cleanse lifts.
  ElementList FindStatusEffectElemsForDebuffOff() const;

 private:
  using EventHook = std::function<StatusEffectSpecialResult(Element&)>;

  ProcessStatusEffectPtr AddStatusEffectInternal(const tables::StatusEffectData& data, const StatusEffectOrigin& origin,
                                                 const VariableData& values);
  bool RemoveStatusEffectElement(const ElementPtr& element, Check check);
  ProcessStatusEffectPtr Remove(const ElementPtr& element, Check check, const tables::StatusEffectPresetData* preset,
                                StatusEffectResult& result, const SpecialParameterList& special);
  AppliedSkillPtr Remove(const ElementPtr& element, Check check, SkillResult& result,
                         const SpecialParameterList& special);
  ElementPtr FindGivenBy(const Player& caster, const tables::SkillPropTuple& tuple) const;
  ElementList EndedBy(const EventHook& hook) const;

  IGameData& m_gameData;
  Player& m_owner;
  ElementList m_elements;
  /// Effects that may not come back in the turn in which they ended.
  std::vector<uint32_t> m_cannotInstallIDList;
};

}  // namespace orvane::rules
