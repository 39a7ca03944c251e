/*
 * Implements the four forts that act against the enemy when their owner passes or reaches the
 * base. BaseSkillElement::Apply checks that the table has an entry for the visit and then calls
 * the kind's OnVisit, which reads its numbers by visit and index, acts on the target and fills a
 * report. The shared base class fixes who triggers the skill and whom it hits, and lays objects
 * for the two kinds that cover the road. CreateAssaultFort picks the class for a job.
 */
#include <cstdlib>

#include "core/lists.h"
#include "core/numbers.h"
#include "rules/board/map_data_file.h"
#include "rules/effects/effect_steps.h"
#include "rules/effects/forts/fort_kinds.h"
#include "rules/effects/shared_rules.h"
#include "rules/engine/game_data.h"
#include "rules/events/behaviour_result.h"
#include "rules/player/player.h"
#include "tables/data_table.h"

namespace orvane::rules {
namespace {

/// A fort that strikes the enemy on each visit of its owner.
class AssaultFort : public BaseSkillElement {
 public:
  // The skill goes off on the owner's turn and is aimed at the enemy; CheckSkillAvailable and
  // GetTargetPlayer read these two settings.
  AssaultFort() : BaseSkillElement(PlayerType::Owner, PlayerType::Enemy) {}

 protected:
  MapDataFile& board() const { return game().mapData(); }

  /// Lays the object that the table names for this visit, unless the target is out of reach in prison.
  BlockStuffInstallResultList Lay(Condition visit, const Player& target, const BlockNumbers& numbers) const {
    // The entry is used without a null test, so `visit` must be the condition that Apply has
    // already found in the table.
    const uint32_t id = FindPropTupleWithConditionType(visit)->prop->blockStuffID;
    const tables::BlockStuffData* stuff = game().Tables().blockStuffDataTable().FindStuff(id);
    if (!stuff || IsJailedInEnemyFort(target)) return {};
    // The source names this fort and the visit, which ties the laid object to the numbers of that
    // same visit.
    return board().InstallBlockStuffElement(board().FindBlocks(numbers), *owner, stuff, stuff->defaultPresetData,
                                            RefValueSourceFromBaseSkill{this, visit});
  }
};

/// Burns the enemy and sets the road ahead of them on fire.
class BaseSkillElement_FlameGuild : public AssaultFort {
  using Value = FlameGuildValue;

  BaseSkillJobArgPtr OnVisit(Condition visit, Player& target, const BaseSkillApplyArg&) override {
    // Must be read before the damage, since the block test below compares against it.
    const int hpBefore = target.HP.Value();
    // Only the size of the table value counts: -30 and 30 both deal 30.
    const auto damage = target.BehaviourTakeBaseSkillDamage(std::abs(SkillValue(visit, Value::kDamage)), false);
    // Set before the early return, so a blocked hit carries the outcome of the revival check as
    // well.
    damage->revivalData = game().CheckRevival();

    const auto report = Report<BaseSkillJobArg_FlameGuild>(damage);
    // A blocked hit lays no fire, and the report goes out with an empty install list.
    if (target.IsDamageBlocked(hpBefore, damage)) return report;
    const BlockNumbers road = board().GetBlockNumbersFront(target.BlockNumber, SkillValue(visit, Value::kFireLength));
    report->blockStuffInstallResults = Lay(visit, target, road);
    return report;
  }
};

/// Ices the road around the enemy; on arrival it also freezes their cards.
class BaseSkillElement_FrostTower : public AssaultFort {
  using Value = FrostTowerValue;

  BaseSkillJobArgPtr OnVisit(Condition visit, Player& target, const BaseSkillApplyArg&) override {
    const auto report = Report<BaseSkillJobArg_FrostTower>();
    const BlockNumbers road =
        board().GetBlockNumbersNearByRange(target.BlockNumber, SkillValue(visit, Value::kIceRange));
    report->blockStuffInstallResults = Lay(visit, target, road);
    // The ice is already in the report here, so passing, a jailed target or a missing effect
    // leaves out only the freeze, and statusEffectResult stays null.
    if (visit != Condition::ArriveBase || IsJailedInEnemyFort(target) || !StatusEffectOf(visit)) return report;

    report->statusEffectResult = std::make_shared<StatusEffectResult>();
    const auto freeze =
        VariableData::Create(SkillValue(visit, Value::kFrozenCards), SkillValue(visit, Value::kFreezeTurns));
    Give(target, StatusEffectOf(visit), freeze, *report->statusEffectResult);
    return report;
  }
};

/// On arrival it pulls the enemy towards the fort, and may leave them with an effect.
class BaseSkillElement_BreezyBastion : public AssaultFort {
  enum Value { kPullDistance, kEffectPercent };

  BaseSkillJobArgPtr OnVisit(Condition visit, Player& target, const BaseSkillApplyArg&) override {
    const BlockInfo* camp = board().FindBaseCampBlock(owner->PlayerNumber);
    // The only kind here that returns null from a visit: passing does nothing, and without a camp
    // block there is nowhere to pull towards.
    if (visit != Condition::ArriveBase || IsJailedInEnemyFort(target) || !camp) return nullptr;

    const int reach = SkillValue(visit, kPullDistance);
    // The sign gives the direction and the size gives the steps. With a reach of 3, a distance of
    // -7 becomes -3, while a distance of 2 stays 2 and ends on the camp.
    int pull = board().GetShortBlockDistance(target.BlockNumber, camp->firstBlockNum());
    // Never further than the reach, whichever way the fort lies.
    if (std::abs(pull) > reach) pull = (pull > 0 ? 1 : pull < 0 ? -1 : 0) * reach;
    const auto report = Report<BaseSkillJobArg_BreezyBastion>();
    // The last argument is false, as in Send: the target is made to move.
    report->teleportResult =
        GenerateTeleportResult(target, board().GetNextBlockNumber(target.BlockNumber, pull), false);
    report->skillPresetData =
        game().Tables().skillDataTable().FindSkillPreset(static_cast<uint32_t>(FixedValue(visit, 0)));
    // The pull stands whatever this roll gives; a failed roll only leaves seResult null.
    if (!CheckPercentPassed(SkillValue(visit, kEffectPercent), game())) return report;

    report->seResult = std::make_shared<StatusEffectResult>();
    Give(target, StatusEffectOf(visit), VariableData::CreateOnlyStack(1), *report->seResult);
    return report;
  }
};

/// Curses the enemy with a drawn debuff; on arrival it first hands them the owner's own.
class BaseSkillElement_CurseTotem : public AssaultFort {
  using Table = tables::StatusEffectTable;

  BaseSkillJobArgPtr OnVisit(Condition visit, Player& target, const BaseSkillApplyArg&) override {
    const auto report = Report<BaseSkillJobArg_CurseTotem>();
    report->targetSEResult = std::make_shared<StatusEffectResult>();
    // The handover comes before the draw, so the draw already sees the debuffs just given and will
    // not pick one of them again. On a pass ownerSEResult stays null.
    if (visit == Condition::ArriveBase) report->ownerSEResult = HandOverDebuffs(target, *report->targetSEResult);
    if (const tables::StatusEffectData* curse = DrawCurse(target)) {
      Give(target, curse, VariableData::CreateDefaultWithStack(*curse, SkillValue(visit, 0)), *report->targetSEResult);
    }
    return report;
  }

  // Accepts Common and Advanced debuffs whose process property is anything but None, a wider set
  // than the one DrawCurse picks from.
  static bool CanBeHandedOver(const PlayerStatusEffectElement& element) {
    const tables::StatusEffectData& data = *element.data;
    return data.buffType == Table::BuffType::Debuff && data.processProperties != Table::ProcessProperties::None &&
           (data.gradeType == Table::GradeType::Common || data.gradeType == Table::GradeType::Advanced);
  }

  StatusEffectResultPtr HandOverDebuffs(Player& target, StatusEffectResult& targetResult) const {
    auto ownerResult = std::make_shared<StatusEffectResult>();
    PlayerStatusEffectController& effects = owner->playerStatusEffectController;
    // All matching debuffs leave the owner at once, and the loop then works from the removal
    // records, which still give access to each element.
    const ProcessStatusEffectList lifted = effects.RemoveStatusEffects(
        effects.FindStatusEffectElems(CanBeHandedOver), *ownerResult, CheckDestroyConditionType::DoNotCheckCondition);
    for (const ProcessStatusEffectPtr& removal : lifted) {
      const PlayerStatusEffectElement& debuff = *removal->element;
      // A debuff the target already has is not given again, yet the owner is rid of it all the
      // same.
      if (target.playerStatusEffectController.FindStatusEffectElemWithID(debuff.ID())) continue;
      // The copy takes the current values and stack, not the table's defaults, so a partly spent
      // debuff arrives as it was.
      const auto values = VariableData::Create(debuff.GetCurrentApplyValue(), debuff.GetCurrentApplyValue2(),
                                               debuff.GetCurrentStackValue());
      Give(target, debuff.data, values, targetResult, debuff.presetData ? debuff.presetData->presetID : 0);
    }
    return ownerResult;
  }

  /// Draws until it finds one that the target lacks; null, without a draw, when there is none.
  const tables::StatusEffectData* DrawCurse(const Player& target) const {
    const auto curses =
        game().Tables().statusEffectTable().FindEffectDatasWithPredicate([](const tables::StatusEffectData& data) {
          return data.buffType == Table::BuffType::Debuff && data.gradeType == Table::GradeType::Common &&
                 data.processProperties == Table::ProcessProperties::Turn;
        });
    const auto isNew = [&](const tables::StatusEffectData* curse) {
      return !target.playerStatusEffectController.FindStatusEffectElemWithID(curse->ID);
    };
    // The endless loop below relies on this test: without at least one curse that the target
    // lacks, it would never return.
    if (!FindIf(curses, isNew)) return nullptr;
    // A single candidate has just been shown to be new, so it is returned without using up a
    // random number.
    if (curses.size() == 1) return curses.front();
    while (true) {
      const tables::StatusEffectData* curse = curses[game().GetRandomNumber(0, Count(curses))];
      // A curse the target already has is thrown back and drawn again, so the count of random
      // numbers used varies. With four candidates and three already on the target, it draws until
      // the fourth comes up.
      if (isNew(curse)) return curse;
    }
  }
};

}  // namespace

std::unique_ptr<BaseSkillElement> CreateAssaultFort(tables::FortJob job) {
  using enum tables::FortJob;
  switch (job) {
    case FlameGuild: return std::make_unique<BaseSkillElement_FlameGuild>();
    case FrostTower: return std::make_unique<BaseSkillElement_FrostTower>();
    case BreezyBastion: return std::make_unique<BaseSkillElement_BreezyBastion>();
    case CurseTotem: return std::make_unique<BaseSkillElement_CurseTotem>();
    // Null tells CreateBaseSkillElement to try the next group of forts.
    default: return nullptr;
  }
}

}  // namespace orvane::rules
