#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "rules/board/block_info.h"
#include "rules/effects/blockstuff/ref_value_source.h"
#include "rules/effects/status/variable_data.h"
#include "rules/fwd.h"

namespace orvane::rules {

/// The numbers that an object's description can quote.
enum class TextTagValueType { None, Damage, DiceReduce };

/// An object that a player has laid on one or more blocks. Each kind overrides the moments at
/// which it acts.
class BlockStuffElement : public std::enable_shared_from_this<BlockStuffElement> {
 public:
  Player* owner = nullptr;
  const tables::BlockStuffData* tableData = nullptr;
  /// May be null.
  const tables::BlockStuffPresetData* presetData = nullptr;
  /// Tells this object from every other of the match.
  uint32_t groupID = 0;
  uint32_t createdTurnCount = 0;
  uint32_t createdBehaviourCount = 0;
  /// The first block it was laid on; unlike `blockNumber`, kept after it has left the board.
  uint32_t installBlockNumber = 0;

  virtual ~BlockStuffElement() = default;

  /// False when this kind cannot come from that source.
  bool Initialize(IGameData& gameData, Player& installer, const tables::BlockStuffData& data,
                  const tables::BlockStuffPresetData* preset, uint32_t group, const RefValueSource& source);

  uint32_t ID() const { return tableData->id; }
  tables::StuffAction actionType() const { return tableData->actionType; }
  bool IsOwner(const Player& player) const;

  const BlockList& blockInfos() const { return m_blockInfos; }
  /// The first block covered; 0 once the object has left the board.
  uint32_t blockNumber() const;
  bool IsEmptyBlocks() const { return m_blockInfos.empty(); }
  bool IsBlockContains(uint32_t number) const;
  bool IsAnyBlocksContains(const BlockNumbers& numbers) const;

  /// Empty when the kind has no such number.
  std::string GetTextTagValue(TextTagValueType type) const;
  /// What is left of a move that starts on this object.
  virtual int CalculateMoveCount(int /*originDiceNumber*/, int srcMoveCount) const { return srcMoveCount; }
  virtual bool CheckInstallAvailable(const BlockList& /*targets*/) const { return true; }

  virtual BlockStuffApplyResultPtr OnRollDiceApply(Player&, int /*diceNumber*/, int& /*totalMoveCount*/) { return {}; }
  virtual BlockStuffApplyResultList OnMoveDoneApply(Player&, uint32_t /*destBlockNumber*/) { return {}; }
  virtual BlockStuffApplyResultPtr OnBasicBlockEffectApply(Player&, uint32_t /*number*/) { return {}; }
  virtual BlockStuffApplyResultPtr OnTurnEndApply(Player&) { return {}; }
  virtual BlockStuffAttackResultPtr OnAttackFromBlockStuff(Player& /*target*/) { return {}; }
  virtual BlockStuffRemoveResultList OnTurnStartRemove(Player&) { return {}; }
  virtual BlockStuffRemoveResultList OnMoveDoneRemove(Player&, uint32_t /*destBlockNumber*/,
                                                      const RollDiceMoveDoneElement*) {
    return {};
  }
  virtual BlockStuffRemoveResultList OnMoveToPrisonRemove(Player&) { return {}; }
  virtual BlockStuffRemoveResultList OnTurnEndRemove(Player&) { return {}; }
  virtual BlockStuffRemoveResultList OnSessionEndRemove(Player&) { return {}; }
  /// A skill of the owner that this object follows has changed its level.
  virtual BlockStuffModifyResultPtr OnPlayerChangeSkillLevelModify(const tables::SkillPropTuple& /*installTuple*/,
                                                                   const SkillInfo&) {
    return {};
  }
  /// The owner has gained a level.
  virtual BlockStuffModifyResultPtr OnPlayerLevelUpModify() { return {}; }

 protected:
  /// Takes the kind's numbers from the source, or refuses it.
  virtual bool SetRefValue(const RefValueSource& source) = 0;
  /// The numbers that the description quotes.
  virtual std::optional<int> QuotedDamage() const { return std::nullopt; }
  virtual std::optional<int> QuotedDiceReduce() const { return std::nullopt; }

  IGameData& game() const { return *m_gameData; }
  MapDataFile& board() const;
  bool IsFromSkill() const { return m_isFromSkill; }
  bool IsInstalledBy(const tables::SkillPropTuple& tuple) const;
  /// Whether the tuple lays objects of that kind.
  bool Installs(const tables::SkillPropTuple& tuple, tables::StuffAction type) const;
  /// Whether `player` is not the owner and stands on this object.
  bool IsEnemyOnIt(const Player& player) const;
  /// The status effect that the table row names at that position, or null.
  const tables::StatusEffectData* ReferencedEffect(size_t index) const;
  /// The look of `effect` that goes with this object's look.
  const tables::StatusEffectPresetData* MatchingPreset(const tables::StatusEffectData* effect) const;
  int PercentOfOwnerAP(int rate) const;
  /// What the owner's equipment adds to this object's rate.
  int EquipmentRate() const;

  BehaviourResultPtr DealTrapDamage(Player& target, int amount);
  /// Damages a player where they stand and reports it.
  BlockStuffApplyResultPtr Hurt(Player& target, int amount);
  StatusEffectResultPtr Inflict(Player& target, const tables::StatusEffectData* effect,
                                const tables::StatusEffectPresetData* preset, const VariableData& values);
  BlockStuffRemoveResultList LeaveBoard(const BlockStuffRemoveSource& source = {});
  BlockStuffApplyResultPtr Applied(const Player& target, uint32_t number, BlockStuffApplyArgPtr arg,
                                   BlockStuffRemoveResultList removals = {});
  BlockStuffModifyResultPtr Modified(BlockStuffModifyArgPtr arg);

 private:
  // A block and its objects list each other; the block keeps both lists in step.
  friend class BlockInfo;

  IGameData* m_gameData = nullptr;
  BlockList m_blockInfos;
  bool m_isFromSkill = false;
};

/// Null for a type that names no kind.
BlockStuffElementPtr CreateBlockStuffElement(tables::StuffAction type);

}  // namespace orvane::rules
