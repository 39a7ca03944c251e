#pragma once

#include <cstdint>
#include <vector>

#include "rules/fwd.h"
#include "tables/match/base_skill_table.h"
#include "tables/match/skill_data_table.h"

namespace orvane::rules {

/// The deal that a player chose at their fort's shop; the other forts need no input.
struct BaseSkillApplyArg {
  std::vector<uint32_t> buyCardIDs;
  PlayerCardDataList sellCardDatas;
};

/// What a fort skill did. The tent, the gold mine and the coffin report no more than this.
struct BaseSkillJobArg {
  virtual ~BaseSkillJobArg() = default;

  tables::FortJob jobType = tables::FortJob::None;
  /// The main change of hit points, attack or coins, when there was one.
  BehaviourResultPtr behaviourResult;
};

/// The blocks that a cathedral blessed.
struct BaseSkillJobArg_Cathedral : BaseSkillJobArg {
  BlockOptChangeResultList blessedBlockResults;
};

/// The pull of a breezy bastion, and the effect it added, if any.
struct BaseSkillJobArg_BreezyBastion : BaseSkillJobArg {
  TeleportResultPtr teleportResult;
  const tables::SkillPresetData* skillPresetData = nullptr;
  StatusEffectResultPtr seResult;
};

/// The fire that a flame guild laid.
struct BaseSkillJobArg_FlameGuild : BaseSkillJobArg {
  BlockStuffInstallResultList blockStuffInstallResults;
};

/// The cleanse of an elm tree; empty after a pass.
struct BaseSkillJobArg_ElmTree : BaseSkillJobArg {
  StatusEffectResultPtr seResult;
  BlockStuffRemoveResultList bsRemoveResult;
};

/// The ice of a frost tower, and on arrival its freeze.
struct BaseSkillJobArg_FrostTower : BaseSkillJobArg {
  BlockStuffInstallResultList blockStuffInstallResults;
  StatusEffectResultPtr statusEffectResult;
};

/// The shield of a command center.
struct BaseSkillJobArg_CommandCenter : BaseSkillJobArg {
  StatusEffectResultPtr seResult;
};

/// A deal at the shop or at the dice factory.
struct BaseSkillJobArg_Shop : BaseSkillJobArg {
  PlayerCardDataList buyCardDatas;
  PlayerCardDataList sellCardDatas;
  CardUseDataWithBonusPtr bonusCardUseData;
  int addCoin = 0;
};

/// The mark or the stun of a tesla coil.
struct BaseSkillJobArg_TeslaCoil : BaseSkillJobArg {
  StatusEffectResultPtr statusEffectResult;
};

/// The debuffs that a curse totem took off its owner and put on the enemy.
struct BaseSkillJobArg_CurseTotem : BaseSkillJobArg {
  StatusEffectResultPtr ownerSEResult;
  StatusEffectResultPtr targetSEResult;
};

/// The cards for which a police office fined the enemy.
struct BaseSkillJobArg_PoliceOffice : BaseSkillJobArg {
  PlayerCardDataList specialCards;
};

/// What a dice factory did to the enemy's hand.
struct BaseSkillJobArg_DiceFactory_PassBase : BaseSkillJobArg {
  int countCardsBeforeApply = 0;
  bool hasSpecialCards = false;
  PlayerCardDataList removedCards;
  PlayerCardDataList addedCards;
};

}  // namespace orvane::rules
