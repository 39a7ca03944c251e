/*
 * Creates the objects that players lay on blocks and supplies what the kinds share: setup, block
 * queries, table lookups, and the damage, status effects and removals they report.
 * CreateBlockStuffElement makes a bare object; Initialize must run before the helpers are used,
 * because they go through the owner, table row and game pointers that it stores. Those pointers
 * are borrowed, so what they point to must outlive the object.
 */
#include "rules/effects/blockstuff/block_stuff_element.h"

#include <algorithm>
#include <cstdlib>

#include "core/lists.h"
#include "core/numbers.h"
#include "rules/board/map_data_file.h"
#include "rules/effects/blockstuff/block_stuff_kinds.h"
#include "rules/effects/blockstuff/cube.h"
#include "rules/effects/blockstuff/emp.h"
#include "rules/engine/game_data.h"
#include "rules/events/block_stuff_args.h"
#include "rules/events/damage_data.h"
#include "rules/player/player.h"
#include "tables/data_table.h"

namespace orvane::rules {

BlockStuffElementPtr CreateBlockStuffElement(tables::StuffAction type) {
  if (type == tables::StuffAction::EMP) return std::make_shared<BlockStuffElement_EMP>();
  if (type == tables::StuffAction::Cube) return std::make_shared<BlockStuffElement_Cube>();
  // The families are asked in turn until one recognises the type; a new family has to be added to
  // this list to be reachable.
  for (const auto create : {CreateBomb, CreateFire, CreateIce, CreateSpirit}) {
    if (auto element = create(type)) return element;
  }
  return nullptr;
}

bool BlockStuffElement::Initialize(IGameData& gameData, Player& installer, const tables::BlockStuffData& data,
                                   const tables::BlockStuffPresetData* preset, uint32_t group,
                                   const RefValueSource& source) {
  m_gameData = &gameData;
  m_isFromSkill = std::holds_alternative<RefValueSourceFromSkill>(source);
  owner = &installer;
  tableData = &data;
  presetData = preset;
  groupID = group;
  createdTurnCount = gameData.currentTurnCount();
  createdBehaviourCount = gameData.currentBehaviourCount();
  // Comes last because a kind may need the fields above to find its numbers: the range bomb
  // searches the owner's skills and the game's tables here. On a refusal those fields stay set, so
  // the caller must go by the result.
  return SetRefValue(source);
}

bool BlockStuffElement::IsOwner(const Player& player) const { return player.IsSamePlayer(owner); }

// The check for emptiness comes first because front() on an empty list is undefined.
uint32_t BlockStuffElement::blockNumber() const { return IsEmptyBlocks() ? 0 : m_blockInfos.front()->firstBlockNum(); }

bool BlockStuffElement::IsBlockContains(uint32_t number) const {
  // Only a block's first number is compared: a block that spans 2 and 3 is found by 2 and not by
  // 3.
  return std::ranges::any_of(m_blockInfos, [&](const BlockInfo* block) { return block->firstBlockNum() == number; });
}

bool BlockStuffElement::IsAnyBlocksContains(const BlockNumbers& numbers) const {
  return std::ranges::any_of(numbers, [&](uint32_t number) { return IsBlockContains(number); });
}

std::string BlockStuffElement::GetTextTagValue(TextTagValueType type) const {
  if (type == TextTagValueType::None) return {};
  const std::optional<int> value = type == TextTagValueType::Damage ? QuotedDamage() : QuotedDiceReduce();
  // Quoted without its sign, so a stored -2 reads as "2".
  return value ? std::to_string(std::abs(*value)) : std::string();
}

MapDataFile& BlockStuffElement::board() const { return game().mapData(); }

bool BlockStuffElement::IsInstalledBy(const tables::SkillPropTuple& tuple) const {
  return tuple.skillProp->blockStuffInstallID == ID();
}

bool BlockStuffElement::Installs(const tables::SkillPropTuple& tuple, tables::StuffAction type) const {
  const auto* stuff = game().Tables().blockStuffDataTable().FindStuff(tuple.skillProp->blockStuffInstallID);
  // An ID that the table does not know counts as no match.
  return stuff && stuff->actionType == type;
}

bool BlockStuffElement::IsEnemyOnIt(const Player& player) const {
  return !IsOwner(player) && IsBlockContains(player.BlockNumber);
}

const tables::StatusEffectData* BlockStuffElement::ReferencedEffect(size_t index) const {
  if (index >= tableData->listReferenceIDs.size()) return nullptr;
  return game().Tables().statusEffectTable().FindEffectDataWithID(tableData->listReferenceIDs[index]);
}

const tables::StatusEffectPresetData* BlockStuffElement::MatchingPreset(const tables::StatusEffectData* effect) const {
  // Null when either side is missing, in which case Inflict falls back on the effect's default
  // look.
  return effect && presetData ? effect->FindPresetDataWithPresetID(presetData->refPresetID) : nullptr;
}

int BlockStuffElement::PercentOfOwnerAP(int rate) const {
  // Uses the owner's AP at the moment of the call, so the result follows later changes to it.
  return CalcUnit(owner->AP.Value(), rate, DecimalPointType::Floor, MinMaxValueType::None, 0, CalcUnitType::Percent);
}

int BlockStuffElement::EquipmentRate() const {
  const auto bonus = owner->FindEquipBonus(tables::EquipmentTable::EquipType::STUFF, ID());
  return bonus ? bonus->typeValue : 0;
}

BehaviourResultPtr BlockStuffElement::DealTrapDamage(Player& target, int amount) {
  return target.BehaviourBlockStuffDamage(owner, *tableData, DamageData::NewTrapDamage(amount));
}

BlockStuffApplyResultPtr BlockStuffElement::Hurt(Player& target, int amount) {
  const BehaviourResultPtr damage = DealTrapDamage(target, amount);
  // The target's block is read after the damage has been dealt.
  return Applied(target, target.BlockNumber, std::make_shared<BlockStuffApplyArg_Damage>(damage));
}

StatusEffectResultPtr BlockStuffElement::Inflict(Player& target, const tables::StatusEffectData* effect,
                                                 const tables::StatusEffectPresetData* preset,
                                                 const VariableData& values) {
  auto result = std::make_shared<StatusEffectResult>();
  // The default look can only be taken from an effect that exists; a null effect is handed on as
  // it is.
  if (effect && !preset) preset = effect->defaultPresetData;
  // The controller records the outcome in the result passed by reference, which is then returned.
  target.playerStatusEffectController.AddStatusEffect(*owner, effect, StatusEffectSource::BlockStuff, ID(), preset,
                                                      values, *result);
  return result;
}

BlockStuffRemoveResultList BlockStuffElement::LeaveBoard(const BlockStuffRemoveSource& source) {
  // Needs the object to be held by a shared_ptr, as the factories make it. The temporary pointer
  // also keeps the object alive for the length of the call.
  return board().RemoveBlockStuffOneElement(shared_from_this(), source);
}

BlockStuffApplyResultPtr BlockStuffElement::Applied(const Player& target, uint32_t number, BlockStuffApplyArgPtr arg,
                                                    BlockStuffRemoveResultList removals) {
  // The block number comes from the caller because blockNumber() answers 0 for an object that has
  // already been removed.
  return std::make_shared<BlockStuffApplyResult>(
      BlockStuffApplyResult{target.PlayerNumber, number, shared_from_this(), std::move(arg), std::move(removals)});
}

BlockStuffModifyResultPtr BlockStuffElement::Modified(BlockStuffModifyArgPtr arg) {
  return std::make_shared<BlockStuffModifyResult>(
      BlockStuffModifyResult{blockNumber(), shared_from_this(), std::move(arg)});
}

}  // namespace orvane::rules
