#pragma once

#include "rules/fwd.h"

namespace orvane::rules {

/// What a magic did. An effect fills its own fields; these three are filled for it.
struct MagicSpecialArg {
  virtual ~MagicSpecialArg() = default;

  const tables::MagicData* magicData = nullptr;
  uint32_t magicUserNumber = 0;
  uint32_t targetPlayerNumber = 0;
};

/// A magic without an effect.
struct MagicSpecialArg_Empty : MagicSpecialArg {};

/// A reward that a later request grants.
struct MagicSpecialArg_Realization : MagicSpecialArg {
  uint32_t rewardID = 0;
};

/// Cards exchanged at random.
struct MagicSpecialArg_Chaos : MagicSpecialArg {
  PlayerCardDataList removeCards;
  PlayerCardDataList addCards;
};

/// Both players sent home.
struct MagicSpecialArg_StartingPoint : MagicSpecialArg {
  TeleportResultPtr myTeleportResult;
  TeleportResultPtr enemyTeleportResult;
};

/// Skill levels gained.
struct MagicSpecialArg_Mastery : MagicSpecialArg {
  LevelMultipleModifyResultPtr levelUpResult;
};

/// The stats of both players set to their average.
struct MagicSpecialArg_Balance : MagicSpecialArg {
  int casterAddHP = 0;
  int casterResultHP = 0;
  int casterAddAP = 0;
  int casterAddCoin = 0;
  int targetAddHP = 0;
  int targetResultHP = 0;
  int targetAddAP = 0;
  int targetAddCoin = 0;
};

/// The base of the magics that act through one behaviour.
struct MagicSpecialArg_BehaviourResult : MagicSpecialArg {
  BehaviourResultPtr behaviourResult;
};

/// Magic damage.
struct MagicSpecialArg_Damage : MagicSpecialArg_BehaviourResult {};

/// Magic damage that leaves a status effect.
struct MagicSpecialArg_DamageAndStatusEffect : MagicSpecialArg_Damage {
  StatusEffectResultPtr seResult;
};

/// Damage that also costs a survivor one card.
struct MagicSpecialArg_Meteor : MagicSpecialArg_BehaviourResult {
  PlayerCardDataPtr removedCardData;
};

/// Coins gained.
struct MagicSpecialArg_AddCoin : MagicSpecialArg_BehaviourResult {};

/// Action points gained.
struct MagicSpecialArg_AddAP : MagicSpecialArg_BehaviourResult {};

/// Healing and cleansing.
struct MagicSpecialArg_Blessing : MagicSpecialArg_BehaviourResult {
  StatusEffectResultPtr seResult;
  BlockBaseProcessResultPtr blockBaseResult;
  BlockStuffRemoveResultList bsRemoveResult;
};

/// A player moved.
struct MagicSpecialArg_Teleport : MagicSpecialArg_BehaviourResult {
  TeleportResultPtr teleportResult;  // none when the target is not on the board
};

}  // namespace orvane::rules
