/*
 * Builds the forts that reward their owner, each through one OnVisit override that serves both
 * passing and arriving. The visit's condition is handed on to SkillValue, so one piece of code can
 * give different amounts for the two kinds of visit. The simple forts wrap a single player
 * behaviour in a report, and the others fill in a report of their own type step by step. None of
 * them keeps state between visits.
 */
#include "rules/board/map_data_file.h"
#include "rules/effects/forts/fort_kinds.h"
#include "rules/engine/game_data.h"
#include "rules/player/player.h"

namespace orvane::rules {
namespace {

/// A fort that does its owner good on each visit.
class SupportFort : public BaseSkillElement {
 public:
  SupportFort() : BaseSkillElement(PlayerType::Owner, PlayerType::Owner) {}
};

/// Raises attack.
class BaseSkillElement_Tent : public SupportFort {
  BaseSkillJobArgPtr OnVisit(Condition visit, Player& target, const BaseSkillApplyArg&) override {
    return Report(target.BehaviourChangeAP(SkillValue(visit, 0)));
  }
};

/// Pays coins.
class BaseSkillElement_GoldMine : public SupportFort {
  BaseSkillJobArgPtr OnVisit(Condition visit, Player& target, const BaseSkillApplyArg&) override {
    return Report(target.BehaviourTakeCoin(SkillValue(visit, 0)));
  }
};

/// Heals, and cleanses an owner who stops there.
class BaseSkillElement_ElmTree : public SupportFort {
  BaseSkillJobArgPtr OnVisit(Condition visit, Player& target, const BaseSkillApplyArg&) override {
    const auto report = Report<BaseSkillJobArg_ElmTree>(target.BehaviourHeal(SkillValue(visit, 0)));
    // Passing by only heals. In that case, or when the target is not alive, seResult and
    // bsRemoveResult are left unset in the report.
    if (visit != Condition::ArriveBase || !target.IsAlive()) return report;

    report->seResult = std::make_shared<StatusEffectResult>();
    target.playerStatusEffectController.RemoveStatusEffectsOnlyDebuffAll(
        *report->seResult, CheckDestroyConditionType::DoNotCheckCondition, {.debuffOff = true});
    // The cleansing covers the block as well as the player: debuffs on the target go first, then
    // block stuffs where the target stands.
    report->bsRemoveResult = game().mapData().RemoveBlockStuffsForDebuffOff(
        target, target.BlockNumber, true, {&target, BlockStuffRemoveSrcType::UseCard});
    return report;
  }
};

/// Blesses drawn blocks.
class BaseSkillElement_Cathedral : public SupportFort {
  BaseSkillJobArgPtr OnVisit(Condition visit, Player& target, const BaseSkillApplyArg&) override {
    const auto report = Report<BaseSkillJobArg_Cathedral>();
    // The table value is the number of blocks to draw, and the visitor's number goes along with
    // the request.
    report->blessedBlockResults = game().mapData().BlessRandomBlocks(SkillValue(visit, 0), target.PlayerNumber);
    return report;
  }
};

/// Shields its owner and shells the enemy.
class BaseSkillElement_CommandCenter : public SupportFort {
  enum Value { kShield, kDamage };

  BaseSkillJobArgPtr OnVisit(Condition visit, Player& target, const BaseSkillApplyArg&) override {
    const auto report = Report<BaseSkillJobArg_CommandCenter>();
    report->seResult = std::make_shared<StatusEffectResult>();
    // The shield's strength comes from the table, its stack is 0, and the preset is fixed value 0
    // of the same visit.
    Give(target, StatusEffectOf(visit), VariableData::Create(SkillValue(visit, kShield), 0), *report->seResult,
         static_cast<uint32_t>(FixedValue(visit, 0)));

    const int damage = SkillValue(visit, kDamage);
    Player* enemy = target.GetEnemyPlayer();
    // A value of 0 or less means no shot at all, so a visit can be set up to give the shield
    // alone. The report then has no behaviourResult.
    if (enemy && damage > 0) report->behaviourResult = enemy->BehaviourTakeBaseSkillDamage(damage);
    return report;
  }
};

}  // namespace

// A new support fort needs a case here as well as a class; without one its job falls through to
// null.
std::unique_ptr<BaseSkillElement> CreateSupportFort(tables::FortJob job) {
  using enum tables::FortJob;
  switch (job) {
    case Tent: return std::make_unique<BaseSkillElement_Tent>();
    case GoldMine: return std::make_unique<BaseSkillElement_GoldMine>();
    case ElmTree: return std::make_unique<BaseSkillElement_ElmTree>();
    case Cathedral: return std::make_unique<BaseSkillElement_Cathedral>();
    case CommandCenter: return std::make_unique<BaseSkillElement_CommandCenter>();
    default: return nullptr;
  }
}

}  // namespace orvane::rules
