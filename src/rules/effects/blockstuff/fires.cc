/*
 * Provides three kinds of fire that hurt an enemy who ends a turn on them. The two walls share
 * their removal rules and differ in their damage: one takes a percentage of the owner's attack,
 * the other a fixed number. The third is a trail tied to the owner's heat effect, and it is
 * trimmed after the owner's dice moves. Setup stores a rate or a damage, the turn end applies it,
 * and the remove hooks decide when the fire goes.
 */
#include "core/lists.h"
#include "core/parse.h"
#include "rules/board/map_data_file.h"
#include "rules/effects/blockstuff/block_stuff_kinds.h"
#include "rules/effects/forts/base_skill_element.h"
#include "rules/player/player.h"

namespace orvane::rules {
namespace {

/// Burns an enemy who ends a turn in it, and goes out as soon as it holds none.
class WallOfFire : public BlockStuffElement {
  // Runs at the start of either player's turn, so a wall that caught nobody does not outlast the
  // next turn start.
  BlockStuffRemoveResultList OnTurnStartRemove(Player&) override { return GoOutIfEmpty(); }
  BlockStuffRemoveResultList OnSessionEndRemove(Player&) override { return GoOutIfEmpty(); }

  BlockStuffRemoveResultList OnMoveDoneRemove(Player& mover, uint32_t destBlockNumber,
                                              const RollDiceMoveDoneElement*) override {
    // The owner's moves do not matter. An enemy who stops on the wall keeps it burning, and one
    // who stops elsewhere puts it out.
    if (IsOwner(mover) || IsBlockContains(destBlockNumber)) return {};
    return LeaveBoard();
  }

  BlockStuffRemoveResultList OnMoveToPrisonRemove(Player& prisoner) override {
    if (IsOwner(prisoner)) return {};
    return LeaveBoard({&prisoner, BlockStuffRemoveSrcType::MoveToPrison});
  }

  BlockStuffRemoveResultList GoOutIfEmpty() {
    const Player* enemy = owner->GetEnemyPlayer();
    // With no enemy to look at, the wall stays.
    if (!enemy || IsEnemyOnIt(*enemy)) return {};
    return LeaveBoard();
  }
};

/// A hero's wall, as hot as a share of the owner's attack.
class BlockStuffElement_Firewall : public WallOfFire {
  bool SetRefValue(const RefValueSource& source) override {
    const auto* skill = std::get_if<RefValueSourceFromSkill>(&source);
    if (skill) m_damageRate = skill->mainSkillPropTuple.skillChangableData.skillValue;
    return skill != nullptr;
  }

  BlockStuffApplyResultPtr OnTurnEndApply(Player& turnPlayer) override {
    // The rate is tested before equipment is added, so equipment alone cannot make a wall with a
    // rate of 0 burn.
    if (!IsEnemyOnIt(turnPlayer) || m_damageRate < 1) return nullptr;
    // The two rates are added before the percentage is taken: 50 from the skill and 10 from
    // equipment ask for 60 percent of the owner's AP.
    return Hurt(turnPlayer, PercentOfOwnerAP(m_damageRate + EquipmentRate()));
  }

  BlockStuffModifyResultPtr OnPlayerChangeSkillLevelModify(const tables::SkillPropTuple& tuple,
                                                           const SkillInfo&) override {
    if (IsInstalledBy(tuple)) m_damageRate = tuple.skillChangableData.skillValue;
    return nullptr;
  }

  std::optional<int> QuotedDamage() const override { return m_damageRate; }

  int m_damageRate = 0;
};

/// The wall of a card or a fort, with a fixed damage.
class BlockStuffElement_CardFirewall : public WallOfFire {
  bool SetRefValue(const RefValueSource& source) override {
    if (const auto* card = std::get_if<RefValueSourceFromCard>(&source)) {
      // Text that does not parse as a number gives 0. The wall is still accepted, but its turn end
      // then does no damage.
      m_damageValue = Parse<int>(card->cardData->actionValues).value_or(0);
      return true;
    }
    // A fort lays fire only on a visit, and only with numbers for that visit.
    const auto* fort = std::get_if<RefValueSourceFromBaseSkill>(&source);
    if (!fort || !IsVisit(fort->applyConditionType) ||
        !fort->baseSkillElement->FindPropTupleWithConditionType(fort->applyConditionType))
      return false;
    m_damageValue = fort->baseSkillElement->SkillValue(fort->applyConditionType, FlameGuildValue::kFireDamage);
    return true;
  }

  BlockStuffApplyResultPtr OnTurnEndApply(Player& turnPlayer) override {
    return IsEnemyOnIt(turnPlayer) && m_damageValue > 0 ? Hurt(turnPlayer, m_damageValue) : nullptr;
  }

  std::optional<int> QuotedDamage() const override { return m_damageValue; }

  int m_damageValue = 0;
};

/// The burning trail behind a heated hero. It follows their dice moves, and anything else puts it out.
class BlockStuffElement_HeatFire : public BlockStuffElement {
  bool SetRefValue(const RefValueSource& source) override {
    const auto* status = std::get_if<RefValueSourceFromStatusEffect>(&source);
    if (!status || !status->seElem || !IsHeat(*status->seElem)) return false;
    // The rate is copied out of the effect, so the trail keeps its strength until a skill change
    // sets a new one.
    m_damageRate = status->seElem->variableData.applyValue3();
    return true;
  }

  static bool IsHeat(const PlayerStatusEffectElement& effect) {
    return effect.data->job == tables::StatusJob::Heat || effect.data->job == tables::StatusJob::OverHeat;
  }

  BlockStuffApplyResultPtr OnTurnEndApply(Player& turnPlayer) override {
    return IsEnemyOnIt(turnPlayer) && m_damageRate > 0 ? Hurt(turnPlayer, PercentOfOwnerAP(m_damageRate)) : nullptr;
  }

  BlockStuffRemoveResultList OnTurnStartRemove(Player& turnPlayer) override {
    // The trail lasts as long as the owner has either Heat or OverHeat, and it is checked at the
    // start of their own turns.
    if (!IsOwner(turnPlayer) || OwnerHeat()) return {};
    return LeaveBoard();
  }

  BlockStuffRemoveResultList OnMoveDoneRemove(Player& mover, uint32_t,
                                              const RollDiceMoveDoneElement* diceMove) override {
    if (!IsOwner(mover)) return {};
    const tables::ActionCardData* card = owner->inBehaviourStatus.usedCardData;
    const PlayerStatusEffectElementPtr heat = OwnerHeat();
    // Trimming needs a dice move of at least one step, made with a dice card while the heat is
    // still on. Any other finished move of the owner, such as one with no dice element, removes
    // the whole fire.
    if (!diceMove || diceMove->totalMoveCount == 0 || !card || !card->isDiceCard() || !heat) return LeaveBoard();
    return Trim(*diceMove, heat->GetCurrentApplyValue2());
  }

  BlockStuffRemoveResultList OnMoveToPrisonRemove(Player& prisoner) override {
    if (!IsOwner(prisoner)) return {};
    return LeaveBoard({owner, BlockStuffRemoveSrcType::MoveToPrison});
  }

  BlockStuffModifyResultPtr OnPlayerChangeSkillLevelModify(const tables::SkillPropTuple& tuple,
                                                           const SkillInfo&) override {
    // The entry is matched by its job and not with IsInstalledBy, since this fire comes from a
    // status effect and not straight from a skill.
    if (tuple.skillProp->job == tables::SkillJob::FoxAddStatusEffectHeat)
      m_damageRate = tuple.skillChangableData.jobValue;
    return nullptr;
  }

  std::optional<int> QuotedDamage() const override { return m_damageRate; }

  PlayerStatusEffectElementPtr OwnerHeat() const {
    const PlayerStatusEffectController& effects = owner->playerStatusEffectController;
    const PlayerStatusEffectElementPtr heat = effects.FindStatusEffectElemWithJob(tables::StatusJob::Heat);
    return heat ? heat : effects.FindStatusEffectElemWithJob(tables::StatusJob::OverHeat);
  }

  /// Keeps the unbroken stretch of fire right behind the owner, up to `length` blocks.
  BlockStuffRemoveResultList Trim(const RollDiceMoveDoneElement& move, int length) {
    // Starts with all the owner's blocks of this kind of fire and strikes out those to keep,
    // walking back from the destination. After a forward move to block 10 with fire on 9, 8 and 6
    // and a length of 3, blocks 9 and 8 are kept, the gap at 7 ends the walk, and 6 is stale. A
    // length of 0 keeps nothing.
    BlockList stale = board().FindBlocksContainBlockStuffsAll(*owner, ID());
    uint32_t number = move.destBlockNumber;
    for (int kept = 0; kept < length; ++kept) {
      // The step comes before the test, so the walk begins behind the owner and not on the block
      // where they stopped. Its direction is the reverse of the move.
      number = board().GetNextBlockNumber(number, move.isPositiveMove() ? -1 : 1);
      if (!RemoveFirst(stale, board().FindBlock(number))) break;
    }
    // The walk spans the fires of several elements, but each element removes just its own blocks.
    // The kept stretch stays whole, so the other elements reach the same answer in their turn.
    const BlockList ownStale = Filter(blockInfos(), [&](BlockInfo* block) { return Contains(stale, block); });
    return board().RemoveBlockStuffBlocks(ownStale, *owner, ID(), {});
  }

  int m_damageRate = 0;
};

}  // namespace

BlockStuffElementPtr CreateFire(tables::StuffAction type) {
  using enum tables::StuffAction;
  switch (type) {
    case Firewall: return std::make_shared<BlockStuffElement_Firewall>();
    case CardFirewall: return std::make_shared<BlockStuffElement_CardFirewall>();
    case HeatFire: return std::make_shared<BlockStuffElement_HeatFire>();
    // Other stuff types get null, so a caller must test the result.
    default: return nullptr;
  }
}

}  // namespace orvane::rules
