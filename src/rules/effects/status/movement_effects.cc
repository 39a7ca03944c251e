#include <algorithm>
#include <cstdlib>

#include "core/lists.h"
#include "core/numbers.h"
#include "rules/board/map_data_file.h"
#include "rules/effects/status/status_kinds.h"
#include "rules/engine/game_data.h"
#include "rules/events/requests.h"
#include "rules/player/player.h"
#include "tables/data_table.h"

// What these effects do to the length of a move is worked out where the die is rolled.

namespace orvane::rules {
namespace {

/// Confusion that lasts as long as the owner's fort is blockaded.
class PlayerStatusEffectElement_ConfusionAnarchy : public PlayerStatusEffectElement {
  EventResult OnEventDisableMyBlockBase(const Player& baseOwner) override {
    return RemoveIf(&baseOwner == statusOwner);
  }
};

/// A debt of steps, paid off by the next moves.
class PlayerStatusEffectElement_SubtractDiceWithStack : public PlayerStatusEffectElement {
  ProcessJobResult OnProcessJob(const JobParameters& step) override {
    return ReportJob<StatusEffectJobArg_SubtractDiceWithStack>(step);
  }
};

/// Some faces of the die, or all, do not move the owner.
class PlayerStatusEffectElement_BlockDice : public PlayerStatusEffectElement {
  ProcessJobResult OnProcessJob(const JobParameters& step) override {
    if (step.timing == Timing::Modified) return kDone;
    step.processSE.jobArgument =
        std::make_shared<StatusEffectJobArg_BlockDice>(data->job, &step.processSE, step.timing);
    return kDone;
  }
};

/// The next roll hurts if it shows one of the feared faces. Any roll ends the terror.
class PlayerStatusEffectElement_Terror : public PlayerStatusEffectElement {
  ProcessJobResult OnProcessJobOrdinary(const OrdinaryParameters& step) override {
    if (step.timing != Timing::Apply) return kDone;
    const std::vector<int> fearedFaces = data->GetJobAssistValueWithIntList();
    if (!step.special.diceNumber || fearedFaces.empty()) return kUnreported;

    statusOwner->playerStatusEffectController.RemoveStatusEffect(ID(), CheckDestroyConditionType::DoNotCheckCondition,
                                                                 step.statusEffectResult);
    if (!Contains(fearedFaces, std::abs(*step.special.diceNumber))) return kUnreported;
    return ReportJob<StatusEffectJobArg_Terror>(step, DamageOwner(GetCurrentApplyValue() + ShareOfCasterAP()));
  }

  int ShareOfCasterAP() const {
    if (GetCurrentApplyValue2() < 1) return 0;
    return CalcUnit(statusCaster->AP.Value(), GetCurrentApplyValue2(), DecimalPointType::Round,
                    MinMaxValueType::MinValue, 1, CalcUnitType::Percent);
  }
};

/// A roll hurts for twice its face.
class PlayerStatusEffectElement_ExtremeTerror : public PlayerStatusEffectElement {
  ProcessJobResult OnProcessJobOrdinary(const OrdinaryParameters& step) override {
    if (step.timing != Timing::Apply) return kDone;
    if (!step.special.diceNumber) return kUnreported;
    return ReportJob<StatusEffectJobArg_ExtremeTerror>(step, DamageOwner(std::abs(2 * *step.special.diceNumber)));
  }
};

/// Sets the last blocks of the owner's dice moves on fire. Its second strength is the length of the trail.
class PlayerStatusEffectElement_Heat : public PlayerStatusEffectElement {
  BlockStuffInstallResultList OnEventBeforeDiceMove(const MoveRequestEvent& move, uint32_t startBlock,
                                                    uint32_t destBlock) override {
    const tables::BlockStuffData* fire = game().Tables().blockStuffDataTable().FindStuff(FirstAssistValue());
    if (!fire || move.totalMoveCount == 0) return {};

    MapDataFile& board = game().mapData();
    const bool isForward = move.totalMoveCount > 0;
    const BlockNumbers path =
        board.GetBetweenBlocks(move.firstMoveStartBlockNum, move.finalDestBlockNum, isForward, {.includeStart = true});
    const BlockNumbers leg = board.GetBetweenBlocks(startBlock, destBlock, isForward, {.includeStart = true});
    BlockNumbers trail;
    for (int behind = std::min(Count(path), GetCurrentApplyValue2()); behind > 0; --behind) {
      const uint32_t number = board.GetNextBlockNumber(move.finalDestBlockNum, isForward ? -behind : behind);
      if (Contains(leg, number)) trail.push_back(number);
    }
    return board.InstallBlockStuffElement(board.FindBlocks(trail), *statusOwner, fire, fire->defaultPresetData,
                                          RefValueSourceFromStatusEffect{this});
  }
};

}  // namespace

PlayerStatusEffectElementPtr CreateMovementStatus(tables::StatusJob job) {
  using enum tables::StatusJob;
  switch (job) {
    case ConfusionAnarchy: return std::make_shared<PlayerStatusEffectElement_ConfusionAnarchy>();
    case SubtractDiceWithStack: return std::make_shared<PlayerStatusEffectElement_SubtractDiceWithStack>();
    case BlockEvenDice:
    case BlockOddDice:
    case BlockHighDice:
    case BlockLowDice:
    case BlockDiceCard: return std::make_shared<PlayerStatusEffectElement_BlockDice>();
    case Terror: return std::make_shared<PlayerStatusEffectElement_Terror>();
    case ExtremeTerror: return std::make_shared<PlayerStatusEffectElement_ExtremeTerror>();
    case Heat:
    case OverHeat: return std::make_shared<PlayerStatusEffectElement_Heat>();
    default: return nullptr;
  }
}

}  // namespace orvane::rules
