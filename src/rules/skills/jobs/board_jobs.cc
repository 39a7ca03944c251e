/*
 * The jobs here settle one skill effect each on positions, cards, coins, status effects or blocks,
 * and pass what happened to call.Report for the call's record. A false answer makes
 * ApplySkillJobAction drop that record, while true keeps it even if little came of the job. New
 * positions come from call.Move and travel in the report, whereas coins, cards and blocks are
 * changed on the way. Several jobs read the board or a hand before changing it, so their steps
 * cannot be swapped freely.
 */
#include <algorithm>
#include <set>

#include "core/lists.h"
#include "core/numbers.h"
#include "rules/board/map_data_file.h"
#include "rules/effects/blockstuff/cube.h"
#include "rules/events/status_effect_result.h"
#include "rules/skills/jobs/skill_jobs.h"
#include "tables/data_table.h"

// Jobs that move players and change the board.
namespace orvane::rules::jobs {
namespace {

// Nests at this level are passed over by RangerGrownMonster: one at level 2 still grows, one at
// level 3 does not.
constexpr uint32_t kTopNestLevel = 3;

// Covers the null check as well, so a caller may dereference the target once this answers true.
bool CanBeMoved(const Player* player) { return player && !player->IsInPrison(); }

// Dereferences call.target, so the caller has to rule out null first, as CheckTarget does.
StatusEffectResultPtr MarkSuspect(const SkillJobCall& call) {
  auto result = std::make_shared<StatusEffectResult>();
  const auto* effect = call.run.game.Tables().statusEffectTable().FindEffectDataWithID(call.prop().statusEffectID);
  call.target->playerStatusEffectController.AddStatusEffect(
      call.owner, effect, StatusEffectSource::Skill, call.skill.id(), effect ? effect->defaultPresetData : nullptr,
      VariableData::CreateOnlyStack(call.values().statusEffectStackCount), *result);
  return result;
}

// The free blocks in the zones of the owner's cubes, ascending.
BlockNumbers FreeBlocksAroundCubes(const MapDataFile& board, const Player& owner) {
  constexpr auto kCube = tables::BlockStuffDataTable::ActionType::Cube;
  // Zones of neighbouring cubes can overlap. The set keeps each number once and gives the
  // ascending order.
  std::set<uint32_t> zone;
  for (const BlockStuffElementPtr& cube : board.FindBlockStuffElementsWithType(owner, kCube)) {
    for (const uint32_t number : As<BlockStuffElement_Cube>(cube)->GetRangeBlockNumbers()) zone.insert(number);
  }
  // Runs after all zones are gathered, because a cube can stand in the zone of another and a later
  // insert would bring its block back. This lookup names no owner, unlike the one above.
  for (const BlockStuffElementPtr& cube : board.FindBlockStuffElementsWithType(kCube))
    zone.erase(cube->installBlockNumber);
  return Filter(zone, [&](uint32_t number) {
    const BlockInfo* block = board.FindBlock(number);
    return block && !block->Is(BlockType::BaseCamp) && !board.IsAnyPlayerInBlock(*block);
  });
}

// An empty list means that nobody moves: the target is dead, or one of the two has no camp, which
// is stored as block 0. A target in prison stays there, but the owner still goes home.
SkillMoveDataList SendBothHome(const SkillJobCall& call) {
  Player& target = *call.target;
  SkillMoveDataList moves;
  if (!target.IsAlive() || target.BasecampBlockId == 0 || call.owner.BasecampBlockId == 0) return moves;
  if (!target.IsInPrison()) moves.push_back(call.Move(target, target.BasecampBlockId));
  moves.push_back(call.Move(call.owner, call.owner.BasecampBlockId));
  return moves;
}

}  // namespace

// Drags the target the shorter way towards the owner's camp, and into it if it is near enough.
bool MoveBlockToAttackerBasecamp(const SkillJobCall& call) {
  if (!CanBeMoved(call.target)) return false;
  const BlockInfo* camp = call.board().FindBaseCampBlock(call.owner.PlayerNumber);
  // Without a camp the record stays, but it gets no move.
  if (!camp) return true;
  const uint32_t from = call.target->BlockNumber;
  const int reach = call.values().skillValue;
  // The distance is signed, so the clamp limits both directions. With a reach of 3, a distance of
  // -5 becomes 3 steps back, and a distance of 2 stays 2 and ends on the camp.
  const int steps = Clamp(call.board().GetShortBlockDistance(from, camp->firstBlockNum()), -reach, reach);
  call.Report<PlayerSkillJobArg_MoveBlockToAttackerBaseCamp>(
      call.preset(), call.Move(*call.target, call.board().GetNextBlockNumber(from, steps)));
  return true;
}

bool MoveBlockToAttackerBackward(const SkillJobCall& call) {
  // One step back from the owner's own block, wherever the target stands now.
  const BlockInfo* behind = call.board().FindBlock(call.board().GetNextBlockNumber(call.owner.BlockNumber, -1));
  if (!CanBeMoved(call.target) || !behind) return false;
  call.Report<PlayerSkillJobArg_MoveBlockToAttackerBackward>(call.preset(),
                                                             call.Move(*call.target, behind->firstBlockNum()));
  return true;
}

// A search: few special cards earn a mark, more a fine, and a fine that cannot be paid an arrest.
bool CheckTarget(const SkillJobCall& call) {
  // A suspect on the owner's own block is not searched, and the record is dropped.
  if (!call.target || call.target->BlockNumber == call.owner.BlockNumber) return false;
  Player& suspect = *call.target;
  const int fine = call.values().skillValue2;
  // The report starts out empty and exactly one branch below may fill it. If the suspect can
  // neither pay nor be moved, it stays empty and the record is kept.
  auto& report =
      call.Report<PlayerSkillJobArg_CheckTarget>(suspect.PlayerNumber, nullptr, 0, 0, nullptr, call.preset());
  // With skillValue 2 and a fine of 3, a suspect with one special card is marked. With two cards
  // and 3 coins he pays, and with two cards and 2 coins he is moved to the owner's camp.
  if (suspect.cardHand.specialCardCount() < call.values().skillValue) {
    report.seResult = MarkSuspect(call);
  } else if (suspect.Coin >= fine) {
    report.enemyStolenCoins = suspect.AddCoin(-fine);
    report.casterTakeCoins = call.owner.AddCoin(fine);
  } else if (!suspect.IsInPrison() && call.owner.BasecampBlockId != 0) {
    report.skillMoveData = call.Move(suspect, call.owner.BasecampBlockId);
  }
  return true;
}

// Unstable cards blow up and send both players home. Without any, the owner chooses where the target lands.
bool EngineerSuitEnhanceAttack(const SkillJobCall& call) {
  using Arg = PlayerSkillJobArg_EngineerSuitEnhanceAttack;
  if (!call.target) return false;
  call.record->specialMotion = SpecialMotionType::SpecialMotion_3;
  // The cards leave the hand here, before it is known whether anybody can be sent home.
  const PlayerCardDataList blown = call.target->cardHand.RemovePlayerCardsByPredicate(
      [](const PlayerCardData& card) { return card.HasStatus(CardStatus::Instable); });
  if (!blown.empty()) {
    const SkillMoveDataList moves = SendBothHome(call);
    // The preset goes along only when nobody moves. The list of blocks to choose from is empty in
    // this case, which tells it apart from the report below.
    call.Report<Arg>(call.target, blown, moves.empty() ? call.preset() : nullptr, BlockNumbers{}, moves);
    return true;
  }
  const BlockNumbers choices = FreeBlocksAroundCubes(call.board(), call.owner);
  // Nothing has been changed in the hand at this point, since no card was unstable, so giving up
  // only costs the record.
  if (choices.empty() || call.target->IsInPrison()) return false;
  call.record->isQuestMarked = true;
  call.Report<Arg>(call.target, blown, call.preset(), choices, SkillMoveDataList{});
  return true;
}

// Nests near the owner grow a level, and plain and food blocks become nests.
bool RangerGrownMonster(const SkillJobCall& call) {
  if (call.owner.IsInPrison()) return false;
  MapDataFile& board = call.board();
  const BlockList near = board.FindBlocks(
      board.GetBlockNumbersNearByRange(call.owner.BlockNumber, call.values().skillValue,
                                       {.changeableOnly = true, .exceptTarget = true, .exceptPlayers = true}));
  // Both lists are picked before any block changes. Otherwise the nests made from meadows, which
  // start at level 1, would be found here and grow again in the same use.
  const BlockList nests = Filter(near, [](const BlockInfo* block) {
    return block->Is(BlockType::MonsterNest) && block->blockProp->level < kTopNestLevel;
  });
  const BlockList meadows =
      Filter(near, [](const BlockInfo* block) { return block->Is(BlockType::Basic) || block->Is(BlockType::AddHP); });
  BlockNumbers changed = board.LevelUpBlocksWithType(nests, BlockType::MonsterNest);
  AppendAll(changed, board.ChangeBlocks(meadows, BlockType::MonsterNest, 1));
  // Nests already at the top level and blocks of other types do not count as a change, so the
  // record goes if there was nothing else nearby.
  if (changed.empty()) return false;
  call.Report<PlayerSkillJobArg_RangerGrownMonster>(changed);
  return true;
}

// The length of the block is calculated by the skill, while the AP for the owner is the plain
// second value and is added while the report is being built.
bool BlockBase(const SkillJobCall& call) {
  if (!call.target) return false;
  const int turns = call.skill.CalcValue(call.target, &call.result(), call.tuple, call.run.timing);
  const BlockList unblessed = call.target->EnableBlockBase(turns);
  call.Report<PlayerSkillJobArg_BlockBase>(call.target, unblessed, call.owner.AddAp(call.values().skillValue2));
  // This is set on the whole result and not on the record of this job.
  call.result().lookingTarget = LookingTargetType::EnemyBase;
  return true;
}

}  // namespace orvane::rules::jobs
