/*
 * Implements the effects that jail, replace a heal, or last until a turn, a fort or a trap says
 * otherwise. The classes are reachable only through CreateTurnStatus and work through the virtual
 * hooks of the base element. Job steps change the owner or fill in the report, while event hooks
 * answer Keep or Remove and leave the removal itself to the caller. Effects that give a further
 * effect do so through the owner's status effect controller.
 */
#include <algorithm>

#include "rules/board/map_data_file.h"
#include "rules/effects/blockstuff/emp.h"
#include "rules/effects/status/status_kinds.h"
#include "rules/engine/game_data.h"
#include "rules/events/skill_result.h"
#include "rules/player/player.h"
#include "tables/data_table.h"

namespace orvane::rules {
namespace {

/// Jails the owner where they stand.
class PlayerStatusEffectElement_TurnStartInJail : public PlayerStatusEffectElement {
  static constexpr int kCardsFrozenByFailedEscape = 5;

  ProcessJobResult OnProcessJob(const JobParameters& step) override {
    if (step.timing == Timing::Apply) return kDone;
    // Being given the effect again jails the owner again. Both cases are reported as CannotEscape,
    // since a way out is only known at a later step.
    if (step.IsGiven()) statusOwner->SetToPrison(true);
    const EscapeType escape = step.IsGiven() ? EscapeType::CannotEscape : EscapeOf(step);
    return ReportJob<StatusEffectJobArg_TurnStartInJail>(step, false, escape, nullptr);
  }

  // A key or a roll has opened the door already.
  ProcessJobResult OnProcessJobOrdinary(const OrdinaryParameters& step) override {
    // Only a forced release has to open the door here, and it must happen before the shared job
    // writes its report.
    if (step.timing == Timing::Deactivate && EscapeOf(step) == EscapeType::EscapeByMoveForce)
      statusOwner->ExitToPrison();
    return OnProcessJob(step);
  }

  static EscapeType EscapeOf(const JobParameters& step) {
    // A step that names no way of escape counts as a forced one, which makes OnProcessJobOrdinary
    // release the owner on Deactivate.
    return step.special.escapeType.value_or(EscapeType::EscapeByMoveForce);
  }

  // A jailer who knows how to freeze cards punishes a failed escape.
  EventResult OnEventCannotEscapePrison(StatusEffectResult& result, const Player& turnPlayer) override {
    const auto* freeze = game().Tables().statusEffectTable().FindEffectDataWithJob(tables::StatusJob::FreezeHandCard);
    // Only the owner's own failed attempt counts, and the table must hold a freeze effect. Every
    // path of this handler answers Keep, so a failed escape never ends the jail.
    if (&turnPlayer != statusOwner || !freeze) return kKeep;
    // The caster qualifies by having a skill that adds exactly the freeze effect found above,
    // matched by its ID.
    const auto* skill =
        statusCaster->playerSkill.FindSkillPropTupleWithPredicate([&](const tables::SkillPropTuple& tuple) {
          return tuple.skillProp->job == tables::SkillJob::AddStatusEffect &&
                 tuple.skillProp->statusEffectID == freeze->ID;
        });
    if (!skill) return kKeep;

    const auto* skillLook = skill->skillProp->FindPresetDataWithSkinID(statusCaster->skinData->skinid);
    // The look follows the caster's skin where the skill has a preset for it, and otherwise falls
    // back to the default of the freeze effect.
    const auto* look =
        skillLook ? freeze->FindPresetDataWithPresetID(skillLook->refPresetID) : freeze->defaultPresetData;
    // The strength is fixed and the stack comes from the caster's skill: a stack count of 2 gives
    // applyValues {5} and stackValue 2.
    statusOwner->playerStatusEffectController.AddStatusEffect(
        *statusCaster, freeze, StatusEffectSource::Skill, skill->skillProp->id, look,
        VariableData::Create(kCardsFrozenByFailedEscape, skill->skillChangableData.statusEffectStackCount), result);
    return kKeep;
  }
};

/// Cancels a heal and gives the effect that the row's assist value names in its place.
class PlayerStatusEffectElement_ReplaceToSkipTurn : public PlayerStatusEffectElement {
  ProcessJobResult OnProcessJobFromSkill(const SkillOriginParameters& step) override {
    if (step.timing != Timing::Apply) return kDone;
    // The single skills and the total hold separate figures, so both have to be cancelled to stay
    // in agreement.
    for (const AppliedSkillPtr& applied : step.skillResult.appliedSkillInfoList) CancelHealing(applied->skillCalc);
    CancelHealing(step.skillResult.totalCalcData);

    // With no replacement named, the heal is still cancelled but the step is not reported.
    if (data->GetJobAssistValueWithIntList().empty()) return kUnreported;
    const auto* replacement = game().Tables().statusEffectTable().FindEffectDataWithID(FirstAssistValue());
    if (!replacement) return kDone;
    const uint32_t presetID = replacement->defaultPresetData ? replacement->defaultPresetData->presetID : 0;
    // The owner is entered as the caster of the replacement, and this effect's ID as its source.
    // It has a stack of 1 and no strengths.
    statusOwner->playerStatusEffectController.AddStatusEffect(*statusOwner, replacement,
                                                              StatusEffectSource::OtherStatusEffect, ID(), presetID,
                                                              VariableData::CreateOnlyStack(1), step.skillResult);
    return kDone;
  }

  // Only gains are cut: +30 becomes 0, while -20 stays -20, so damage still goes through.
  static void CancelHealing(SkillCalcData& calc) { calc.changedHP = std::min(calc.changedHP, 0); }
};

/// Lasts as long as the enemy's fort is blockaded.
class PlayerStatusEffectElement_Anarchy : public PlayerStatusEffectElement {
  EventResult OnEventDisableEnemyBlockBase(const Player& baseOwner) override {
    // A notice about the owner's own fort keeps the effect; one about any other player's fort ends
    // it.
    return RemoveIf(&baseOwner != statusOwner);
  }
};

/// Lasts to the end of the caster's turn.
class PlayerStatusEffectElement_ExcessEnergy : public PlayerStatusEffectElement {
  EventResult OnEventPostTurnEnd(const Player& turnPlayer) override { return RemoveIf(&turnPlayer == statusCaster); }
};

/// Lasts while the owner stands in the zone of one of the caster's traps, whose id is the row's assist value.
class PlayerStatusEffectElement_EMP : public PlayerStatusEffectElement {
  ProcessJobResult OnProcessJob(const JobParameters& step) override {
    // Only the start and the end of the effect are reported; being given again adds no details.
    if (step.timing != Timing::Activate && step.timing != Timing::Deactivate) return kDone;
    return ReportJob<StatusEffectJobArg_EMP>(step);
  }

  EventResult OnEventPreMoveDone() override { return RemoveIf(!IsOwnerInZone()); }
  // The zone is checked again before the turn ends, which covers changes that did not come from a
  // finished move.
  EventResult OnEventPreTurnEnd(const Player&) override { return RemoveIf(!IsOwnerInZone()); }

  bool IsOwnerInZone() const {
    const auto covers = [&](const BlockStuffElementPtr& element) {
      const auto trap = As<BlockStuffElement_EMP>(element);
      return trap && trap->CheckEMPInside(statusOwner->BlockNumber, true, false);
    };
    // One covering trap is enough. If the caster has no such trap on the board, any_of answers
    // false and the effect is removed.
    return std::ranges::any_of(game().mapData().FindBlockStuffElementsWithID(*statusCaster, FirstAssistValue()),
                               covers);
  }
};

}  // namespace

PlayerStatusEffectElementPtr CreateTurnStatus(tables::StatusJob job) {
  using enum tables::StatusJob;
  switch (job) {
    case TurnStartInJail: return std::make_shared<PlayerStatusEffectElement_TurnStartInJail>();
    case ReplaceToSkipTurn: return std::make_shared<PlayerStatusEffectElement_ReplaceToSkipTurn>();
    case Anarchy: return std::make_shared<PlayerStatusEffectElement_Anarchy>();
    case ExcessEnergy: return std::make_shared<PlayerStatusEffectElement_ExcessEnergy>();
    case EMP: return std::make_shared<PlayerStatusEffectElement_EMP>();
    // Null tells CreateStatusEffectElement that the job does not belong to this family.
    default: return nullptr;
  }
}

}  // namespace orvane::rules
