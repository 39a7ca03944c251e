/*
 * Implements three kinds of bomb on a common base that decides when one explodes and what goes
 * with it. When a mover stops, the base checks ownership, arming and reach, gathers the line of
 * adjoining bombs, adds up their shares, deals the sum as one hit and removes the line. The kinds
 * supply only the reach, the arming test and their share of the damage. Skill bombs keep a rate
 * that follows skill level changes and turn it into damage when they explode, whereas card bombs
 * keep a fixed value.
 */
#include "core/lists.h"
#include "core/parse.h"
#include "rules/board/map_data_file.h"
#include "rules/effects/blockstuff/block_stuff_kinds.h"
#include "rules/events/block_stuff_args.h"
#include "rules/player/player.h"

namespace orvane::rules {
namespace {

/// Explodes when an enemy stops within reach, and takes the owner's bombs on the adjoining blocks with it.
class BlockStuffElement_BombBase : public BlockStuffElement {
 protected:
  explicit BlockStuffElement_BombBase(int applyRange) : m_applyRange(applyRange) {}

  virtual bool IsArmed() const = 0;
  /// This bomb's share of an explosion.
  virtual int bombDamage() const = 0;

 private:
  using Bomb = BlockStuffElement_BombBase;

  BlockStuffApplyResultList OnMoveDoneApply(Player& mover, uint32_t destBlockNumber) override {
    // A bomb that is not armed stays on the board and does not start an explosion.
    if (IsOwner(mover) || !IsArmed()) return {};
    // The reach is measured from where the mover stops: with a reach of 1, a bomb on block 7 is
    // set off by a stop on 6.
    if (!IsAnyBlocksContains(board().GetBlockNumbersNearByRange(destBlockNumber, m_applyRange))) return {};
    return {ProcessBombWithLine(mover)};
  }

  BlockStuffApplyResultPtr ProcessBombWithLine(Player& target) {
    // Taken before the removal below, after which blockNumber() would answer 0.
    const uint32_t origin = blockNumber();
    const BlockStuffElementList line = FindLinedBombs();
    int total = 0;
    // Three bombs in line worth 30, 20 and 10 make one hit of 60, not three hits.
    for (const BlockStuffElementPtr& bomb : line) total += static_cast<const Bomb&>(*bomb).bombDamage();

    const BehaviourResultPtr damage = DealTrapDamage(target, total);
    // The whole line goes, since each bomb's share has been spent in the total.
    const auto removals =
        board().RemoveBlockStuffSpecificElements(line, {&target, BlockStuffRemoveSrcType::MoveDoneApply});
    return Applied(target, origin, std::make_shared<BlockStuffApplyArg_Damage>(damage), removals);
  }

  /// This bomb, those ahead of it, then those behind.
  BlockStuffElementList FindLinedBombs() {
    const auto isOwnBomb = [&](const BlockStuffElement& other) {
      // The cast to the base lets different kinds of bomb link up in one line.
      return other.IsOwner(*owner) && dynamic_cast<const Bomb*>(&other);
    };
    BlockStuffElementList line{shared_from_this()};
    // Visited blocks end the walk on a ring full of bombs, where it would otherwise circle
    // forever; the backward pass then stops at once. On a ring of 8 with bombs on 1, 2 and 8,
    // starting from 1, the forward pass adds 2 and stops at 3, and the backward pass adds 8 and
    // stops at 7.
    BlockNumbers visited{blockNumber()};
    for (const int direction : {+1, -1}) {
      for (uint32_t number = board().GetNextBlockNumber(blockNumber(), direction); !Contains(visited, number);
           number = board().GetNextBlockNumber(number, direction)) {
        const BlockInfo* block = board().FindBlock(number);
        const BlockStuffElementPtr bomb = block ? block->FindBlockStuffElement(isOwnBomb) : nullptr;
        if (!bomb) break;
        line.push_back(bomb);
        visited.push_back(number);
      }
    }
    return line;
  }

  int m_applyRange;
};

/// A hero's bomb, as strong as a share of the owner's attack at the moment it goes off.
class SkillBomb : public BlockStuffElement_BombBase {
 protected:
  using BlockStuffElement_BombBase::BlockStuffElement_BombBase;

  virtual int DamageRate() const = 0;

 private:
  // Equipment counts towards arming, so a bomb whose own rate is 0 can still go off with a bonus.
  bool IsArmed() const override { return DamageRate() + EquipmentRate() > 0; }
  int bombDamage() const override { return PercentOfOwnerAP(DamageRate() + EquipmentRate()); }
  // This is the bomb's own percentage, without the equipment bonus and not converted into points.
  std::optional<int> QuotedDamage() const override { return DamageRate(); }
};

/// Goes off only under the enemy's feet.
class BlockStuffElement_Bomb : public SkillBomb {
 public:
  BlockStuffElement_Bomb() : SkillBomb(0) {}

 private:
  // Accepts only a skill as its source; the false returned for any other makes Initialize fail.
  bool SetRefValue(const RefValueSource& source) override {
    const auto* skill = std::get_if<RefValueSourceFromSkill>(&source);
    if (skill) m_damageRate = skill->mainSkillPropTuple.skillChangableData.skillValue;
    return skill != nullptr;
  }

  BlockStuffModifyResultPtr OnPlayerChangeSkillLevelModify(const tables::SkillPropTuple& tuple,
                                                           const SkillInfo&) override {
    if (IsInstalledBy(tuple)) m_damageRate = tuple.skillChangableData.skillValue;
    // The new rate takes effect silently: null means there is no change to report.
    return nullptr;
  }

  int DamageRate() const override { return m_damageRate; }

  int m_damageRate = 0;
};

/// A plain bomb's strength plus its own, and the reach of one block.
class BlockStuffElement_RangeBomb : public SkillBomb {
 public:
  BlockStuffElement_RangeBomb() : SkillBomb(1) {}

 private:
  // Matches a skill that lays plain bombs. Both the skill's job and the kind of object it installs
  // have to fit.
  auto LaysPlainBomb() const {
    return [this](const tables::SkillPropTuple& tuple) {
      return tuple.skillProp->job == tables::SkillJob::InstallBSToCasterNumberLimit &&
             Installs(tuple, tables::StuffAction::Bomb);
    };
  }

  bool SetRefValue(const RefValueSource& source) override {
    const auto* skill = std::get_if<RefValueSourceFromSkill>(&source);
    if (!skill) return false;
    m_rangeBombDamageRate = skill->mainSkillPropTuple.skillChangableData.skillValue;
    // The plain bomb's rate comes from another skill of the owner and stays 0 if there is none.
    // With 40 from that skill and 25 from this one, the bomb's rate is 65.
    TakePlainRate(owner->playerSkill.FindSkillPropTupleWithPredicate(LaysPlainBomb()));
    return true;
  }

  BlockStuffModifyResultPtr OnPlayerChangeSkillLevelModify(const tables::SkillPropTuple& tuple,
                                                           const SkillInfo& changedSkill) override {
    // Either of two skills may have changed: the one that laid this bomb, or the plain bomb skill
    // whose rate it adds.
    if (IsInstalledBy(tuple)) {
      m_rangeBombDamageRate = tuple.skillChangableData.skillValue;
    } else {
      TakePlainRate(changedSkill.FindPropTupleByPredicate(LaysPlainBomb()));
    }
    return nullptr;
  }

  void TakePlainRate(const tables::SkillPropTuple* tuple) {
    // Finding no match keeps the rate already held, so a change to an unrelated skill does not
    // reset it.
    if (tuple) m_normalBombDamageRate = tuple->skillChangableData.skillValue;
  }

  int DamageRate() const override { return m_normalBombDamageRate + m_rangeBombDamageRate; }

  int m_normalBombDamageRate = 0;
  int m_rangeBombDamageRate = 0;
};

/// A card's bomb: fixed damage, and the reach of one block.
class BlockStuffElement_CardBomb : public BlockStuffElement_BombBase {
 public:
  BlockStuffElement_CardBomb() : BlockStuffElement_BombBase(1) {}

 private:
  bool SetRefValue(const RefValueSource& source) override {
    const auto* card = std::get_if<RefValueSourceFromCard>(&source);
    // Text that does not parse as a number gives 0, which leaves the bomb unarmed.
    if (card) m_damageValue = Parse<int>(card->cardData->actionValues).value_or(0);
    return card != nullptr;
  }

  bool IsArmed() const override { return m_damageValue > 0; }
  int bombDamage() const override { return m_damageValue; }
  std::optional<int> QuotedDamage() const override { return m_damageValue; }

  int m_damageValue = 0;
};

}  // namespace

BlockStuffElementPtr CreateBomb(tables::StuffAction type) {
  using enum tables::StuffAction;
  switch (type) {
    case Bomb: return std::make_shared<BlockStuffElement_Bomb>();
    case RangeBomb: return std::make_shared<BlockStuffElement_RangeBomb>();
    case CardBomb: return std::make_shared<BlockStuffElement_CardBomb>();
    // Null sends CreateBlockStuffElement on to the next family.
    default: return nullptr;
  }
}

}  // namespace orvane::rules
