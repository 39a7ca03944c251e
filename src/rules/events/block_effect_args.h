#pragma once

#include <utility>

#include "rules/events/rule_enums.h"
#include "rules/fwd.h"
#include "tables/match/block_property_table.h"

namespace orvane::rules {

/// What a block did. Healing, traps, item boxes and dealers report through the response alone.
struct PlayerBlockEffectSpecialArg {
  PlayerBlockEffectSpecialArg(tables::BlockType blockType, Player* blockEffectUser)
      : blockType(blockType), blockEffectUser(blockEffectUser) {}
  virtual ~PlayerBlockEffectSpecialArg() = default;

  tables::BlockType blockType{};
  Player* blockEffectUser = nullptr;
};

/// The objects on a plain block that acted.
struct PlayerBlockEffectSpecialArg_Basic : PlayerBlockEffectSpecialArg {
  PlayerBlockEffectSpecialArg_Basic(Player* user, BlockStuffApplyResultList blockStuffApplyResults)
      : PlayerBlockEffectSpecialArg(tables::BlockType::Basic, user),
        blockStuffApplyResults(std::move(blockStuffApplyResults)) {}

  BlockStuffApplyResultList blockStuffApplyResults;
};

/// The attack of an attack block; its user is the attacker.
struct PlayerBlockEffectSpecialArg_Attack : PlayerBlockEffectSpecialArg {
  PlayerBlockEffectSpecialArg_Attack(Player* user, Player* defenser, DirectAttackResultPtr directAttackResult)
      : PlayerBlockEffectSpecialArg(tables::BlockType::Attack, user),
        defenser(defenser),
        directAttackResult(std::move(directAttackResult)) {}

  Player* defenser = nullptr;
  DirectAttackResultPtr directAttackResult;
};

/// A battle against the monster of a nest.
struct PlayerBlockEffectSpecialArg_Monster : PlayerBlockEffectSpecialArg {
  explicit PlayerBlockEffectSpecialArg_Monster(Player* user)
      : PlayerBlockEffectSpecialArg(tables::BlockType::MonsterNest, user) {}

  BlockInfo* monsterBlockInfo = nullptr;
  const tables::CharacterInfo* monsterInfo = nullptr;
  CardUseDataPtr cardUseData;
  PlayerCardDataPtr cardDataAfterAttackMonster;  // a chain-hunt card that may be played next
  BehaviourResultPtr playerHitBR;
  BehaviourResultPtr playerAfterSuccessedBR;
  BehaviourResultPtr enemyAfterFailedBR;
  StatusEffectResultPtr failedSEResult;
  MonsterBattleStatus monsterBattleStatus = MonsterBattleStatus::None;
  int diceNumber = 1;
  bool isMonsterBattleWin = false;
  bool isRematchMonster = false;  // the card refilled the hand, so the battle is fought again
  PlayerCardDataList addCardsUsingSpecialCard;
};

/// The magic of a magic circle.
struct PlayerBlockEffectSpecialArg_Magic : PlayerBlockEffectSpecialArg {
  PlayerBlockEffectSpecialArg_Magic(Player* user, MagicSpecialArgPtr magicSpecialArg)
      : PlayerBlockEffectSpecialArg(tables::BlockType::MagicCircle, user),
        magicSpecialArg(std::move(magicSpecialArg)) {}

  MagicSpecialArgPtr magicSpecialArg;
};

/// The trip to the paired portal.
struct PlayerBlockEffectSpecialArg_Portal : PlayerBlockEffectSpecialArg {
  PlayerBlockEffectSpecialArg_Portal(Player* user, TeleportResultPtr teleportResult)
      : PlayerBlockEffectSpecialArg(tables::BlockType::Portal, user), teleportResult(std::move(teleportResult)) {}

  TeleportResultPtr teleportResult;
};

}  // namespace orvane::rules
