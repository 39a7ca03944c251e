/*
 * Turns a skill property into numbers. There are two readings of its entity: one takes stats from
 * the players as they stand, the other from the figures noted in a result, and both fall back on
 * the same counting of hands and objects. The bonus is a separate step on a value already worked
 * out: its source is first resolved to an operand, and only if there is one does the operator
 * change the value. An entity or source without a case is no error; it counts as 0 or leaves the
 * value alone.
 */
#include "rules/skills/skill_values.h"

#include <optional>

#include "core/lists.h"
#include "core/numbers.h"
#include "core/parse.h"
#include "rules/engine/game_data.h"
#include "rules/player/player.h"
#include "tables/data_table.h"

namespace orvane::rules {
namespace {

using BonusSource = tables::SkillDataTable::BonusSourceType;
using BonusOperator = tables::SkillDataTable::BonusCalcOperatorType;

int CountListedCards(const Player* holder, const tables::SkillProp& prop) {
  if (!holder) return 0;
  return holder->cardHand.CountCards(
      [&](const PlayerCardData& card) { return Contains(prop.entityAssistList, card.id()); });
}

int CountGroupCards(const Player* holder, const tables::SkillProp& prop) {
  if (!holder) return 0;
  // The listed ids name groups here, so they are resolved to cards first, and the hand is then
  // matched by table entry instead of by card id.
  const auto group = holder->gameData().Tables().actionCardDataTable().FindCardsWithGroupIDs(prop.entityAssistList);
  return holder->cardHand.CountCards([&](const PlayerCardData& card) { return Contains(group, card.tableData); });
}

// The damage of the skill that the property names, by any caster when `caster` is null.
int DamageOfNamedSkill(const tables::SkillProp& prop, const SkillResult& result, const Player* caster) {
  if (prop.entityAssistList.empty()) return 0;
  // Only the first listed id is looked up, and the damage is that of a single matching step, not a
  // sum over several. Activate and Deactivate steps are passed over even when they carry the same
  // skill id.
  const AppliedSkillPtr found = result.FindAppliedSkillInfo([&](const AppliedSkill& step) {
    return step.skillID == prop.entityAssistList.front() &&
           (!caster || step.casterPlayerNumber == caster->PlayerNumber) &&
           step.appliedState != AppliedStateType::Activate && step.appliedState != AppliedStateType::Deactivate;
  });
  return found ? found->skillCalc.damage.totalDamage() : 0;
}

// The entities that both readings count on the players themselves. `holder` is whose hand and objects are meant.
int CountEntity(const tables::SkillProp& prop, const Player& caster, const Player* target, const Player* holder) {
  // `holder` matters only to the hand totals and the block stuff. Listed cards, group cards and
  // the undamaged turns stay with `caster` or `target`, even when `holder` is the other player.
  switch (prop.entity) {
    case SkillEntity::CasterAllCardNumber: return holder ? holder->cardHand.totalOwnCardCount() : 0;
    case SkillEntity::CasterDiceCardNumber: return holder ? holder->cardHand.normalCardCount() : 0;
    case SkillEntity::CasterMagicCardNumber:
    case SkillEntity::CasterMagicCardNumberNoZero: return holder ? holder->cardHand.specialCardCount() : 0;
    case SkillEntity::CasterSpecificCardNumber: return CountListedCards(&caster, prop);
    case SkillEntity::TargetSpecificCardNumber: return CountListedCards(target, prop);
    case SkillEntity::CasterGroupCardNumber: return CountGroupCards(&caster, prop);
    case SkillEntity::TargetGroupCardNumber: return CountGroupCards(target, prop);
    case SkillEntity::CasterBlockStuffNumber:
      if (!holder || prop.entityAssistList.empty()) return 0;
      return holder->playerBlockStuffController.GetNumInstalledBlockStuffGroups(prop.entityAssistList.front());
    case SkillEntity::CasterTurnCountNoDamaged: return static_cast<int>(caster.turnCountNoDamaged);
    default: return 0;
  }
}

// A missing carrier, id or effect gives nothing, which differs from an effect whose value is 0:
// multiplying by nothing keeps the value, multiplying by 0 wipes it out.
std::optional<int> StatusValueOf(const Player* carrier, std::optional<uint32_t> effectID, size_t index) {
  const auto effect =
      carrier && effectID ? carrier->playerStatusEffectController.FindStatusEffectElemWithID(*effectID) : nullptr;
  return effect ? std::optional(effect->variableData.ValueAt(index)) : std::nullopt;
}

// Nothing when the bonus does not apply.
std::optional<int> BonusOperand(const tables::SkillProp& prop, const Player& caster, SkillProcessTiming timing) {
  const Player* enemy = caster.GetEnemyPlayer();
  const std::optional<uint32_t> id = Parse<uint32_t>(prop.bonusSourceValue);
  // Both arguments are worked out before the call, so an operand must be safe to compute even when
  // the condition is false.
  const auto when = [](bool holds, int operand) { return holds ? std::optional(operand) : std::nullopt; };
  switch (prop.bonusSourceType) {
    // Existence counts as 1, so Add raises the value by one, Multiply leaves it and PercentMax
    // makes it 100.
    case BonusSource::CasterStatusEffectExist: return when(StatusValueOf(&caster, id, 0).has_value(), 1);
    case BonusSource::EnemyAnyStatusEffectExist:
      return when(enemy && !enemy->playerStatusEffectController.statusEffectsList().empty(), 1);
    case BonusSource::CasterStatusEffectValue1: return StatusValueOf(&caster, id, 0);
    case BonusSource::CasterStatusEffectValue2: return StatusValueOf(&caster, id, 1);
    case BonusSource::EnemyStatusEffectValue1: return StatusValueOf(enemy, id, 0);
    case BonusSource::EnemyStatusEffectValue2: return StatusValueOf(enemy, id, 1);
    case BonusSource::CasterAllCardNumber: return caster.cardHand.totalOwnCardCount();
    case BonusSource::CasterDiceCardNumber: return caster.cardHand.normalCardCount();
    case BonusSource::EnemyAllCardNumber:
      return enemy ? std::optional(enemy->cardHand.totalOwnCardCount()) : std::nullopt;
    // The source value is a timing's name here, not an id. The operand 0 suits Half and Double,
    // which ignore it; Multiply would turn the value into 0.
    case BonusSource::SkillProcessTiming: return when(EnumName(timing) == prop.bonusSourceValue, 0);
    case BonusSource::CasterBlockStuffNumber:
      // Without an id the count for 0 is still taken and then dropped; `value_or` avoids reading
      // an empty optional.
      return when(id.has_value(), caster.playerBlockStuffController.GetNumInstalledBlockStuffGroups(id.value_or(0)));
    default: return std::nullopt;
  }
}

int CalculateBonusValue(BonusOperator bonusOperator, int value, int operand) {
  const auto amount = static_cast<float>(value);
  switch (bonusOperator) {
    case BonusOperator::Add: return value + operand;
    case BonusOperator::Multiply: return value * operand;
    // A value of 8 with an operand of 30 gives 2.4 + 8 = 10.4, which is rounded once, after the
    // sum.
    case BonusOperator::PercentAdd: return RoundHalfAway(static_cast<float>(operand) * 0.01f * amount + amount);
    case BonusOperator::PercentMax: return operand >= 1 ? 100 : value;
    // Multiplying by 0.5 keeps the fraction for the rounding: 7 becomes 3.5, where integer
    // division would have cut it to 3.
    case BonusOperator::Half: return RoundHalfAway(value * 0.5);
    case BonusOperator::Double: return value * 2;
    default: return value;
  }
}

}  // namespace

// AP and CasterAP are the same number in this reading. PreAttackDamage, PreHitDamage and
// DiceCardNumber have no case here and come out as 0, as do the damage entities without a result.
int GetEntityValue(const tables::SkillProp& prop, const Player& caster, const Player* target,
                   const SkillResult* result) {
  switch (prop.entity) {
    case SkillEntity::HP: return caster.HP.Value();
    case SkillEntity::AP:
    case SkillEntity::CasterAP: return caster.AP.Value();
    case SkillEntity::MP: return caster.MP.Value();
    case SkillEntity::APMPMultiply: return caster.AP.Value() * caster.MP.Value();
    case SkillEntity::APDirectAttack: return caster.APDirectAttack;
    case SkillEntity::Damage: return result ? result->totalCalcData.damage.totalDamage() : 0;
    case SkillEntity::SkillDamage: return result ? DamageOfNamedSkill(prop, *result, nullptr) : 0;
    // Only a result that names its caster counts the caster's objects.
    case SkillEntity::CasterBlockStuffNumber:
      return result && result->casterNumber != 0 ? CountEntity(prop, caster, target, &caster) : 0;
    default: return CountEntity(prop, caster, target, &caster);
  }
}

int GetEntityValueFromSkillResult(const tables::SkillProp& prop, const Player& caster, const Player* target,
                                  const SkillResult& result) {
  // While a defender's skills answer an attack, the result's caster is the attacker.
  const Player* resultCaster = caster.gameData().FindPlayer(result.casterNumber);
  switch (prop.entity) {
    case SkillEntity::HP: return result.casterHP;
    case SkillEntity::AP: return result.casterAP;
    case SkillEntity::MP: return result.casterMP;
    case SkillEntity::APMPMultiply: return result.casterAP * result.casterMP;
    case SkillEntity::APDirectAttack: return result.casterAPDirectAttack;
    // Unlike in the live reading, CasterAP is kept apart from AP and has a field of its own in the
    // result.
    case SkillEntity::CasterAP: return result.statusEffectCasterAP;
    case SkillEntity::Damage: return result.totalCalcData.damage.totalDamage();
    // Looked up by the skill's own caster, who need not be the result's caster.
    case SkillEntity::PreAttackDamage: return result.GetLatestAttackDamage(caster.PlayerNumber);
    case SkillEntity::PreHitDamage: return result.GetLatestHitDamage(caster.PlayerNumber);
    case SkillEntity::SkillDamage: return DamageOfNamedSkill(prop, result, &caster);
    case SkillEntity::DiceCardNumber: return resultCaster ? resultCaster->cardHand.GetCountDiceCards() : 0;
    // When the two casters differ, CasterAllCardNumber counts the hand of the result's caster,
    // while CasterSpecificCardNumber still counts that of `caster`.
    default: return CountEntity(prop, caster, target, resultCaster);
  }
}

int ApplyBonus(const tables::SkillProp& prop, const Player& caster, tables::SkillDataTable::BonusDestType dest,
               SkillProcessTiming timing, int value) {
  if (dest != prop.bonusDestType) return value;
  const std::optional<int> operand = BonusOperand(prop, caster, timing);
  // With Multiply and EnemyStatusEffectValue1, a value of 40 becomes 120 if the enemy's effect
  // holds 3, and stays 40 if the enemy lacks the effect.
  return operand ? CalculateBonusValue(prop.bonusCalcOperatorType, value, *operand) : value;
}

}  // namespace orvane::rules
