#pragma once

#include "rules/fwd.h"

namespace orvane::rules {

enum class BlockStuffRemoveSrcType {
  NaturalRemove,
  ReplacedOtherBS,
  TurnStartRemove,
  RollDiceMoveRemove,
  MoveDoneApply,
  MoveDoneRemove,
  MoveDoneWithImmuneDebuff,
  MoveToPrison,
  BeforeAttackRemove,
  UseCard,
  RemoveByStatusEffect,
  RemoveBySkill
};
enum class BlockStuffInstallType { Install, ModifyGroup, ModifyCategory };
enum class BlockStuffOverlapResult { CannotInstall, InstallOverlap, InstallReplace };
enum class BlockBaseProcessType { NoActivated, ModifyStack, Deactivate };
enum class BlockOptType { Bless, Capture };
enum class BlockOptChangeResultType { NormalChanged, PlayerNumberReplaced, OverlapChanged };

/// Who removed an object, and at which moment. The default is a natural removal.
struct BlockStuffRemoveSource {
  Player* bsRemover = nullptr;
  BlockStuffRemoveSrcType srcType = BlockStuffRemoveSrcType::NaturalRemove;
};

/// An object put on a block, and those that it replaced.
struct BlockStuffInstallResult {
  uint32_t targetBlockNumber = 0;
  BlockStuffInstallType installType = BlockStuffInstallType::Install;
  BlockStuffElementPtr installBSElement;
  BlockStuffRemoveResultList replacedBlockStuffResults;
};

/// An object that fired on a player.
struct BlockStuffApplyResult {
  uint32_t targetPlayerNumber = 0;
  uint32_t targetBlockNumber = 0;
  BlockStuffElementPtr installBSElement;
  BlockStuffApplyArgPtr applyArg;
  BlockStuffRemoveResultList removeResultsAfterApply;
};

/// An object changed by its owner's level.
struct BlockStuffModifyResult {
  uint32_t targetBlockNumber = 0;
  BlockStuffElementPtr installBSElement;
  BlockStuffModifyArgPtr modifyArg;
};

/// An object that attacked a player.
struct BlockStuffAttackResult {
  uint32_t targetPlayerNumber = 0;
  uint32_t targetBlockNumber = 0;
  BlockStuffElementPtr installBSElement;
  BlockStuffRemoveResultList removeResultsAfterAttack;
};

/// An object taken off a block.
struct BlockStuffRemoveResult {
  uint32_t targetBlockNumber = 0;
  BlockStuffElementPtr removedBSElement;
  uint32_t changedBlockPropID = 0;  // what the block became, 0 when unchanged
  BlockStuffRemoveSource removeSource;
};

/// The countdown of a blockaded fort.
struct BlockBaseProcessResult {
  Player* targetPlayer = nullptr;
  BlockBaseProcessType processType = BlockBaseProcessType::NoActivated;
  StatusEffectResultPtr disableSEResult;
};

/// A block blessed or captured.
struct BlockOptChangeResult {
  BlockOptType changeOptType = BlockOptType::Bless;
  uint32_t blockNumber = 0;
  uint32_t changePlayerNumber = 0;
  BlockOptChangeResultType resultType = BlockOptChangeResultType::NormalChanged;
};

}  // namespace orvane::rules
