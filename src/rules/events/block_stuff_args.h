#pragma once

#include <utility>

#include "rules/fwd.h"

namespace orvane::rules {

enum class BlockStuffApplyArgType {
  Bomb,
  RangeBomb,
  Damage,
  AddStatusEffect,
  AddAP,
  SkullHeal,
  SoulAttack,
  EMPOwnerArrive,
  EMPOwnerLeave,
  EMPEnemyArrive,
  EMPEnemyInsideRange,
  CubeOwnerArrive,
  CubeOwnerBasicBlockEffect,
  CubeEnemyInsideRange,
  CubeEnemyArrive,
  CubeRangeBuffEnd
};
enum class BlockStuffModifyArgType { EMPLevelChange, CubeRangeChange };

/// What an object on a block did when it fired.
struct BlockStuffApplyArg {
  explicit BlockStuffApplyArg(BlockStuffApplyArgType argType) : argType(argType) {}
  virtual ~BlockStuffApplyArg() = default;

  BlockStuffApplyArgType argType;
};

/// The base of the acts that hurt.
struct BlockStuffApplyArg_DamageBase : BlockStuffApplyArg {
  BlockStuffApplyArg_DamageBase(BlockStuffApplyArgType argType, BehaviourResultPtr damageBR)
      : BlockStuffApplyArg(argType), damageBR(std::move(damageBR)) {}

  BehaviourResultPtr damageBR;
};

/// A bomb went off, a fire burnt or an ice road hurt.
struct BlockStuffApplyArg_Damage : BlockStuffApplyArg_DamageBase {
  explicit BlockStuffApplyArg_Damage(BehaviourResultPtr damageBR)
      : BlockStuffApplyArg_DamageBase(BlockStuffApplyArgType::Damage, std::move(damageBR)) {}
};

/// An opponent stepped on a skull.
struct BlockStuffApplyArg_AddStatusEffect : BlockStuffApplyArg {
  explicit BlockStuffApplyArg_AddStatusEffect(StatusEffectResultPtr statusEffectResult)
      : BlockStuffApplyArg(BlockStuffApplyArgType::AddStatusEffect),
        statusEffectResult(std::move(statusEffectResult)) {}

  StatusEffectResultPtr statusEffectResult;
};

/// The owner picked up a skull.
struct BlockStuffApplyArg_SkullHeal : BlockStuffApplyArg {
  BlockStuffApplyArg_SkullHeal(BehaviourResultPtr addAPBehaviourResult, BehaviourResultPtr addHPBehaviourResult)
      : BlockStuffApplyArg(BlockStuffApplyArgType::SkullHeal),
        addAPBehaviourResult(std::move(addAPBehaviourResult)),
        addHPBehaviourResult(std::move(addHPBehaviourResult)) {}

  BehaviourResultPtr addAPBehaviourResult;
  BehaviourResultPtr addHPBehaviourResult;
};

/// A soul attacked.
struct BlockStuffApplyArg_SoulAttack : BlockStuffApplyArg {
  explicit BlockStuffApplyArg_SoulAttack(DirectAttackResultPtr directAttackResult)
      : BlockStuffApplyArg(BlockStuffApplyArgType::SoulAttack), directAttackResult(std::move(directAttackResult)) {}

  DirectAttackResultPtr directAttackResult;
};

/// The owner reached the EMP.
struct BlockStuffApplyArg_EMPOwnerArrive : BlockStuffApplyArg {
  BlockStuffApplyArg_EMPOwnerArrive() : BlockStuffApplyArg(BlockStuffApplyArgType::EMPOwnerArrive) {}
};

/// The owner left the EMP.
struct BlockStuffApplyArg_EMPOwnerLeave : BlockStuffApplyArg {
  BlockStuffApplyArg_EMPOwnerLeave() : BlockStuffApplyArg(BlockStuffApplyArgType::EMPOwnerLeave) {}
};

/// An opponent stepped on the EMP.
struct BlockStuffApplyArg_EMPEnemyArrive : BlockStuffApplyArg_DamageBase {
  BlockStuffApplyArg_EMPEnemyArrive(BehaviourResultPtr damageBR, StatusEffectResultPtr statusEffectResult)
      : BlockStuffApplyArg_DamageBase(BlockStuffApplyArgType::EMPEnemyArrive, std::move(damageBR)),
        statusEffectResult(std::move(statusEffectResult)) {}

  StatusEffectResultPtr statusEffectResult;
};

/// An opponent stopped within reach of the EMP.
struct BlockStuffApplyArg_EMPEnemyInsideRange : BlockStuffApplyArg {
  explicit BlockStuffApplyArg_EMPEnemyInsideRange(StatusEffectResultPtr statusEffectResult)
      : BlockStuffApplyArg(BlockStuffApplyArgType::EMPEnemyInsideRange),
        statusEffectResult(std::move(statusEffectResult)) {}

  StatusEffectResultPtr statusEffectResult;
};

/// The owner reached the cube.
struct BlockStuffApplyArg_CubeOwnerArrive : BlockStuffApplyArg {
  explicit BlockStuffApplyArg_CubeOwnerArrive(BehaviourResultPtr addAPBehaviourResult)
      : BlockStuffApplyArg(BlockStuffApplyArgType::CubeOwnerArrive),
        addAPBehaviourResult(std::move(addAPBehaviourResult)) {}

  BehaviourResultPtr addAPBehaviourResult;
};

/// The cube recalled the players.
struct BlockStuffApplyArg_CubeOwnerBasicBlockEffect : BlockStuffApplyArg {
  BlockStuffApplyArg_CubeOwnerBasicBlockEffect(TeleportResultPtr enemyTeleportResult,
                                               TeleportResultPtr ownerTeleportResult)
      : BlockStuffApplyArg(BlockStuffApplyArgType::CubeOwnerBasicBlockEffect),
        enemyTeleportResult(std::move(enemyTeleportResult)),
        ownerTeleportResult(std::move(ownerTeleportResult)) {}

  TeleportResultPtr enemyTeleportResult;
  TeleportResultPtr ownerTeleportResult;
};

/// An opponent stopped within reach of the cube.
struct BlockStuffApplyArg_CubeEnemyInsideRange : BlockStuffApplyArg {
  explicit BlockStuffApplyArg_CubeEnemyInsideRange(StatusEffectResultPtr statusEffectResult)
      : BlockStuffApplyArg(BlockStuffApplyArgType::CubeEnemyInsideRange),
        statusEffectResult(std::move(statusEffectResult)) {}

  StatusEffectResultPtr statusEffectResult;
};

/// An opponent stepped on the cube.
struct BlockStuffApplyArg_CubeEnemyArrive : BlockStuffApplyArg_DamageBase {
  explicit BlockStuffApplyArg_CubeEnemyArrive(BehaviourResultPtr damageBR)
      : BlockStuffApplyArg_DamageBase(BlockStuffApplyArgType::CubeEnemyArrive, std::move(damageBR)) {}
};

/// The cube's reach shrank back.
struct BlockStuffApplyArg_CubeRangeBuffEnd : BlockStuffApplyArg {
  BlockStuffApplyArg_CubeRangeBuffEnd(int originalCubeRange, int modifiedCubeRange)
      : BlockStuffApplyArg(BlockStuffApplyArgType::CubeRangeBuffEnd),
        originalCubeRange(originalCubeRange),
        modifiedCubeRange(modifiedCubeRange) {}

  int originalCubeRange = 0;
  int modifiedCubeRange = 0;
};

/// How a change of level changed an object.
struct BlockStuffModifyArg {
  explicit BlockStuffModifyArg(BlockStuffModifyArgType argType) : argType(argType) {}
  virtual ~BlockStuffModifyArg() = default;

  BlockStuffModifyArgType argType;
};

/// The new level of an EMP.
struct BlockStuffModifyArg_EMPLevelChange : BlockStuffModifyArg {
  explicit BlockStuffModifyArg_EMPLevelChange(uint32_t level)
      : BlockStuffModifyArg(BlockStuffModifyArgType::EMPLevelChange), level(level) {}

  uint32_t level = 0;
};

/// The new reach of a cube.
struct BlockStuffModifyArg_CubeRangeChange : BlockStuffModifyArg {
  BlockStuffModifyArg_CubeRangeChange(int originalCubeRange, int modifiedCubeRange)
      : BlockStuffModifyArg(BlockStuffModifyArgType::CubeRangeChange),
        originalCubeRange(originalCubeRange),
        modifiedCubeRange(modifiedCubeRange) {}

  int originalCubeRange = 0;
  int modifiedCubeRange = 0;
};

}  // namespace orvane::rules
