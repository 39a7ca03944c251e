/*
 * Creates fort skills and runs the part common to all kinds. Initialize binds an element to its
 * game, owner and table row and works out one set of values for each usable property. Later calls
 * look those sets up by condition: CheckSkillAvailable decides whether a moment counts, Apply
 * passes it to the kind's override, and the override reads numbers and gives effects through the
 * helpers here. Initialize must come first, since the rest relies on the pointers and sets it
 * stores.
 */
#include "rules/effects/forts/base_skill_element.h"

#include "core/lists.h"
#include "core/parse.h"
#include "rules/effects/forts/fort_kinds.h"
#include "rules/engine/game_data.h"
#include "rules/player/player.h"
#include "tables/data_table.h"

namespace orvane::rules {

std::unique_ptr<BaseSkillElement> CreateBaseSkillElement(tables::FortJob job) {
  // Each creator returns null for a job outside its group, and the first element made ends the
  // search.
  for (const auto create : {CreateSupportFort, CreateAssaultFort, CreateGuardFort, CreateTradeFort}) {
    if (auto element = create(job)) return element;
  }
  return nullptr;
}

void BaseSkillElement::Initialize(IGameData& gameData, Player& baseOwner, const tables::BaseSkillData& data,
                                  uint32_t baseSkillLevel, bool boosted) {
  // Only addresses are stored, so the game, the owner and the table row must outlive this element.
  m_gameData = &gameData;
  owner = &baseOwner;
  tableData = &data;
  level = baseSkillLevel;
  isBoosted = boosted;
  for (const tables::BaseSkillProp* prop : data.skillProperties) {
    // The owner must be set by now, as it decides which values are used. A property that yields no
    // tuple is left out, and its condition then counts as missing. Tuples are appended, so call
    // this once per element.
    if (const auto tuple = prop->GenerateTuple(level, isBoosted, owner->UsesEventSkillValues())) {
      m_tablePropTuples.push_back(*tuple);
    }
  }
}

bool BaseSkillElement::IsOwner(const Player& player) const { return player.IsSamePlayer(owner); }

bool BaseSkillElement::CheckSkillAvailable(const Player& turnPlayer, Condition condition) const {
  // The two sides must agree: an owner-activated fort needs the owner's turn, true == true, and an
  // enemy-activated one needs the other player's, false == false.
  return IsOwner(turnPlayer) == (m_activatorType == PlayerType::Owner) && FindPropTupleWithConditionType(condition);
}

Player* BaseSkillElement::GetTargetPlayer() const {
  return m_applyTargetType == PlayerType::Owner ? owner : owner->GetEnemyPlayer();
}

const tables::BaseSkillPropTuple* BaseSkillElement::FindPropTupleWithConditionType(Condition condition) const {
  return FindIf(m_tablePropTuples, [&](const auto& tuple) { return tuple.prop->applyCondition == condition; });
}

BaseSkillJobArgPtr BaseSkillElement::Apply(Condition condition, Player& target, const BaseSkillApplyArg* applyArg) {
  // Overrides may count on an entry for their condition because of this test.
  if (!FindPropTupleWithConditionType(condition)) return nullptr;
  switch (condition) {
    case Condition::PassBase:
    // Without a deal, the temporary empty one lives until OnVisit returns, so an override must not
    // keep a reference to it.
    case Condition::ArriveBase: return OnVisit(condition, target, applyArg ? *applyArg : BaseSkillApplyArg{});
    case Condition::TurnEnd: return OnApplyTurnEnd(target);
    case Condition::ForceMoveDone: return OnApplyForceMoveDone(target);
    default: return nullptr;
  }
}

int BaseSkillElement::SkillValue(Condition condition, size_t index) const {
  const tables::BaseSkillPropTuple* tuple = FindPropTupleWithConditionType(condition);
  // These numbers come from the tuple made in Initialize and so depend on level and boost, unlike
  // those of FixedValue.
  return tuple ? ValueAt(tuple->changableData->skillValues, static_cast<int64_t>(index)) : 0;
}

int BaseSkillElement::FixedValue(Condition condition, size_t index) const {
  const tables::BaseSkillPropTuple* tuple = FindPropTupleWithConditionType(condition);
  std::vector<int> values;
  // The text is parsed anew on each call; with no entry the list stays empty.
  if (tuple) ParseStringToPrimitiveValues(tuple->prop->fixedSkillValues, values);
  return ValueAt(values, static_cast<int64_t>(index));
}

const tables::StatusEffectData* BaseSkillElement::FindEffect(int64_t id) const {
  return game().Tables().statusEffectTable().FindEffectDataWithID(static_cast<uint32_t>(id));
}

const tables::StatusEffectData* BaseSkillElement::StatusEffectOf(Condition condition) const {
  const tables::BaseSkillPropTuple* tuple = FindPropTupleWithConditionType(condition);
  return tuple ? FindEffect(tuple->prop->statusEffectID) : nullptr;
}

void BaseSkillElement::Give(Player& target, const tables::StatusEffectData* effect, const VariableData& values,
                            StatusEffectResult& result, uint32_t presetID) const {
  // Lets callers pass a lookup result directly, even when the table names no effect.
  if (!effect) return;
  target.playerStatusEffectController.AddStatusEffect(*owner, effect, StatusEffectSource::Base, ID(),
                                                      effect->FindPresetDataWithPresetID(presetID), values, result);
}

}  // namespace orvane::rules
