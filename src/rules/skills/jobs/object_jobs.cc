/*
 * The jobs here choose blocks, look up the object that the skill's properties name and have the
 * caster's controller lay it there, or ask the board to remove objects. The results go into the
 * call's record. Laying on several blocks keeps the record even if no block took the object,
 * whereas laying on one block fails when nothing was laid. Number limits apply just to the
 * single-block path, and they are checked before the controller is called.
 */
#include "rules/board/map_data_file.h"
#include "rules/effects/blockstuff/block_stuff_element.h"
#include "rules/skills/jobs/skill_jobs.h"
#include "tables/data_table.h"

// Jobs that lay objects on blocks and take them off.
namespace orvane::rules {
namespace {

// The answer is null when the table has no such object, and the callers treat that as a failed
// install.
const tables::BlockStuffData* ObjectOf(const tables::SkillProp& prop, const IGameData& game) {
  return game.Tables().blockStuffDataTable().FindStuff(prop.blockStuffInstallID);
}

BlockStuffInstallResultList InstallFromSkill(Player& caster, const tables::SkillPropTuple& tuple,
                                             const tables::BlockStuffData& object, const BlockList& blocks) {
  // The skill is looked up from the properties and not from the call, so an object laid for a
  // chained skill carries that skill's level. A caster without the skill lays it at level 0.
  const SkillInfo* skill = caster.playerSkill.FindSkill(tuple.skillProp->id);
  const RefValueSourceFromSkill source{tuple, skill ? skill->currentLevel : 0};
  return caster.playerBlockStuffController.InstallBlockStuffElementWithPresetID(
      object, blocks, source, RefPresetIDOf(*tuple.skillProp, caster));
}

// All of the caster's properties of one job share their allowance: for the whole board, or for the block's side.
bool IsBelowNumberLimit(const Player& caster, SkillJob job, const BlockInfo& block) {
  const MapDataFile& board = caster.gameData().mapData();
  int room = 0;
  for (const tables::SkillPropTuple* tuple : caster.playerSkill.FindSkillPropTuplesWithJobType(job)) {
    // Added before the ID is checked, so a property without an object still raises the shared
    // limit. With allowances of 2 and 1 and two objects laid, 3 - 2 = 1 is left and one more fits.
    // With three laid nothing is left.
    room += tuple->skillChangableData.jobValue;
    const uint32_t id = tuple->skillProp->blockStuffInstallID;
    if (id == 0) continue;
    // The job for one side counts blocks along the side of the given block, and the others count
    // the caster's objects on the board.
    const int laid = job == SkillJob::InstallBSToCasterNumberLimitInLine
                         ? board.GetNumBlockStuffBlocksInEdge(caster, block, id)
                         : board.GetNumBlockStuffElements(caster, id);
    // A negative count is no number of objects, so the install is refused instead of letting the
    // subtraction enlarge the room.
    if (laid < 0) return false;
    room -= laid;
  }
  return room > 0;
}

bool FitsNumberLimit(const Player& caster, SkillJob job, const tables::BlockStuffData& object, const BlockInfo& block) {
  const bool isCorner = block.Is(BlockType::BaseCamp) || block.Is(BlockType::Portal);
  // Camps and portals are refused before counting, so not even a replacement gets past this for
  // the job with a limit per side.
  if (job == SkillJob::InstallBSToCasterNumberLimitInLine && isCorner) return false;
  // A used-up allowance still lets an object through if it would replace one on the block.
  return IsBelowNumberLimit(caster, job, block) ||
         block.CheckBlockStuffOverlapInstall(object.actionType, caster) == BlockStuffOverlapResult::InstallReplace;
}

// The record stays even when no block takes the object.
bool InstallOnBlocks(const SkillJobCall& call, const BlockNumbers& numbers) {
  const tables::BlockStuffData* object = ObjectOf(call.prop(), call.run.game);
  if (!object) return false;
  call.record->blockStuffInstallResults =
      InstallFromSkill(call.owner, call.tuple, *object, call.board().FindBlocks(numbers));
  return true;
}

// Without a limit job the allowance is not checked. The player given here only supplies the block
// number, while the caster owns the object.
bool RecordInstall(const SkillJobCall& call, const tables::SkillPropTuple& tuple, const Player& under,
                   std::optional<SkillJob> limitJob) {
  call.record->blockStuffInstallResults = InstallBlockStuffToOneBlock(call.owner, tuple, under.BlockNumber, limitJob);
  return !call.record->blockStuffInstallResults.empty();
}

// Answers true for an empty list too, so a removal that found nothing keeps its record and its
// status effect timing.
bool RecordRemoval(const SkillJobCall& call, BlockStuffRemoveResultList removed) {
  call.record->blockStuffRemoveResults = std::move(removed);
  call.record->addStatusEffectTiming = call.prop().addStatusEffectTiming;
  return true;
}

}  // namespace

// Needs no job call, just a caster and properties. An unknown object, a missing block and a
// reached limit all give the same empty list.
BlockStuffInstallResultList InstallBlockStuffToOneBlock(Player& caster, const tables::SkillPropTuple& tuple,
                                                        uint32_t blockNumber, std::optional<SkillJob> limitJob) {
  const tables::BlockStuffData* object = ObjectOf(*tuple.skillProp, caster.gameData());
  BlockInfo* block = caster.gameData().mapData().FindBlock(blockNumber);
  if (!object || !block || (limitJob && !FitsNumberLimit(caster, *limitJob, *object, *block))) return {};
  return InstallFromSkill(caster, tuple, *object, {block});
}

namespace jobs {

bool InstallAroundTarget(const SkillJobCall& call) {
  // A target held in the enemy's base gets no objects around it, but other prison states do not
  // stop the job.
  if (!call.target || call.target->prisonStatusType() == PrisonStatusType::InPrisonEnemyBase) return false;
  const uint32_t centre = call.target->BlockNumber;
  const int size = call.values().jobValue;
  BlockNumbers numbers;
  switch (call.prop().job) {
    case SkillJob::InstallBSToTargetFrontRange: numbers = call.board().GetBlockNumbersFront(centre, size); break;
    case SkillJob::InstallBSToTargetAroundRange: numbers = call.board().GetBlockNumbersNearByRange(centre, size); break;
    // Serves InstallBSToTargetAroundStep, the remaining job that the table sends here.
    default: numbers = call.board().GetBlockNumbersNearByStep(centre, size);
  }
  return !numbers.empty() && InstallOnBlocks(call, numbers);
}

bool InstallOnOneBlock(const SkillJobCall& call) {
  if (!call.target) return false;
  const SkillJob job = call.prop().job;
  // This job takes the block under call.target and has no limit.
  if (job == SkillJob::InstallBSToCaster) return RecordInstall(call, call.tuple, *call.target, std::nullopt);
  // The limit on the target uses the target's block, and the two limits on the caster use the
  // owner's. The job is passed on because it also decides how the objects are counted.
  return RecordInstall(call, call.tuple, job == SkillJob::InstallBSToTargetNumberLimit ? *call.target : call.owner,
                       job);
}

// Upgrades the object that the owner stands on.
bool InstallBSToTargetReplace(const SkillJobCall& call) {
  const tables::BlockStuffData* object = ObjectOf(call.prop(), call.run.game);
  const BlockInfo* block = call.board().FindBlock(call.owner.BlockNumber);
  // The old object is found by the assist value on the owner's block, and the new one comes from
  // the install ID of the same properties.
  const auto old = block ? block->FindBlockStuffElement(call.owner, call.prop().GetJobAssistToUInt()) : nullptr;
  if (!call.target || !object || !old) return false;
  // Any other overlap result ends the job here, so it never lays an object without the old one
  // being replaceable.
  if (CheckBlockStuffInstallOverlapType(object->actionType, old->actionType(), true) !=
      BlockStuffOverlapResult::InstallReplace)
    return false;
  return InstallOnBlocks(call, {call.owner.BlockNumber});
}

bool InstallBSAtMoving(const SkillJobCall& call) {
  if (!call.target) return false;
  // The first dice move among the skill's conditions decides, and later ones are not looked at.
  // Without such a move there is no path to cover and the job fails.
  for (const auto& source : call.run.conditions.skillCondArgs) {
    if (const auto move = As<const SkillSpecialCondSrcElem_MoveWithDice>(source)) {
      // The sign of the move count gives the direction: 4 asks for the blocks passed forwards, -4
      // for those passed backwards.
      return InstallOnBlocks(
          call, call.board().GetBetweenBlocks(move->startBlockNumber, move->destBlockNumber, move->moveCount > 0));
    }
  }
  return false;
}

bool FoxOverHeatInstallEMP(const SkillJobCall& call) {
  const SkillInfo* trapSkill = call.owner.playerSkill.FindSkill(call.prop().chainSkillIDToApply);
  // The object, its preset and its level come from the chained skill. If that skill is absent or
  // has no such property, the job fails before anything is laid.
  const auto* trap = trapSkill ? trapSkill->FindPropTupleByJobType(SkillJob::InstallBSToCaster) : nullptr;
  return call.target && trap && RecordInstall(call, *trap, *call.target, std::nullopt);
}

bool RemoveCasterBlockStuff(const SkillJobCall& call) {
  // The assist value names the object to remove, not the install ID that the laying jobs use.
  const uint32_t id = call.prop().GetJobAssistToUInt();
  return RecordRemoval(call, call.board().RemoveBlockStuffsWithID(call.owner, id, /*isChangeBlockProperty=*/true,
                                                                  call.RemovalBySkill()));
}

// Starts from the block under the owner and leaves the owner's own objects there in place.
bool RemoveEnemyBlockStuffs(const SkillJobCall& call) {
  return RecordRemoval(
      call, call.board().RemoveBlockStuffsForDebuffOff(call.owner, call.owner.BlockNumber,
                                                       /*isRemoveMyBSInBlock=*/false, call.RemovalBySkill()));
}

}  // namespace jobs
}  // namespace orvane::rules
