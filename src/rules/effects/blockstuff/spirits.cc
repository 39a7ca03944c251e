/*
 * Builds two kinds of board object and hands them out through CreateSpirit; the board then drives
 * them through the overridden BlockStuffElement hooks. The skull carries state: SetRefValue, or
 * later a level change of its skill, fills m_curse, and a stop on its block spends it. The soul
 * stores nothing and reads its owner's class, skills and position at the moment of use. Both end
 * with LeaveBoard, whose result goes back to the caller in the returned value.
 */
#include "rules/effects/blockstuff/block_stuff_kinds.h"
#include "rules/effects/shared_rules.h"
#include "rules/events/block_stuff_args.h"
#include "rules/player/player.h"
#include "tables/match/character_info_table.h"

namespace orvane::rules {
namespace {

/// Taken by the first to stop on it: it refreshes its owner and curses anyone else.
class BlockStuffElement_Skull : public BlockStuffElement {
  // The owner's reward is fixed here, so it is the same whichever card or skill level laid the
  // skull.
  static constexpr int kOwnerAPGain = 1;
  static constexpr int kOwnerHeal = 3;

  // Accepts a card or a hero skill. For a fort skill or a status effect it answers false and
  // leaves m_curse as it was.
  bool SetRefValue(const RefValueSource& source) override {
    if (const auto* card = std::get_if<RefValueSourceFromCard>(&source)) {
      m_curse = VariableData::Create(card->cardData->statusApplyValue, card->cardData->statusStackValue);
      return true;
    }
    const auto* skill = std::get_if<RefValueSourceFromSkill>(&source);
    if (skill) TakeSkillValues(skill->mainSkillPropTuple.skillChangableData);
    return skill != nullptr;
  }

  void TakeSkillValues(const tables::SkillChangableData& values) {
    m_curse = VariableData::Create(values.skillValue, values.statusEffectStackCount);
  }

  // The skull stays on the board unless something came of the stop: LeaveBoard is reached only
  // with an outcome, and Curse gives none when the skull has no effect to inflict.
  BlockStuffApplyResultList OnMoveDoneApply(Player& mover, uint32_t destBlockNumber) override {
    if (!IsBlockContains(destBlockNumber)) return {};
    const BlockStuffApplyArgPtr outcome = IsOwner(mover) ? Refresh(mover) : Curse(mover);
    if (!outcome) return {};
    return {Applied(mover, destBlockNumber, outcome, LeaveBoard({&mover, BlockStuffRemoveSrcType::MoveDoneApply}))};
  }

  static BlockStuffApplyArgPtr Refresh(Player& player) {
    // A statement of its own, so that the AP change comes before the heal; as two arguments of one
    // call their order would be open.
    const BehaviourResultPtr attack = player.BehaviourChangeAP(kOwnerAPGain);
    return std::make_shared<BlockStuffApplyArg_SkullHeal>(attack, player.BehaviourHeal(kOwnerHeal));
  }

  BlockStuffApplyArgPtr Curse(Player& player) {
    const tables::StatusEffectData* effect = ReferencedEffect(0);
    if (!effect) return nullptr;
    return std::make_shared<BlockStuffApplyArg_AddStatusEffect>(
        Inflict(player, effect, MatchingPreset(effect), m_curse));
  }

  // The skill that calls the skulls deals the damage; a skull only shows where it comes from.
  BlockStuffAttackResultPtr OnAttackFromBlockStuff(Player& target) override {
    // shared_from_this needs an object that a shared_ptr already holds, which CreateSpirit ensures
    // with make_shared.
    return std::make_shared<BlockStuffAttackResult>(
        BlockStuffAttackResult{target.PlayerNumber, blockNumber(), shared_from_this(), {}});
  }

  BlockStuffModifyResultPtr OnPlayerChangeSkillLevelModify(const tables::SkillPropTuple& tuple,
                                                           const SkillInfo&) override {
    // A skull laid by a card keeps the numbers it was laid with.
    if (IsFromSkill() && IsInstalledBy(tuple)) TakeSkillValues(tuple.skillChangableData);
    return nullptr;
  }

  std::optional<int> QuotedDamage() const override { return m_curse.applyValue(); }

  VariableData m_curse;
};

/// A captured soul. A witch who has her last skill attacks through it; the enemy frees it by stopping there.
class BlockStuffElement_Soul : public BlockStuffElement {
  static constexpr uint32_t kSoulAttackSlot = 3;

  // A soul has no numbers of its own: it strikes with its owner's attack.
  bool SetRefValue(const RefValueSource&) override { return true; }

  BlockStuffApplyResultPtr OnBasicBlockEffectApply(Player& blockUser, uint32_t number) override {
    const bool isWitch = blockUser.characterInfo->careerData == tables::CharacterInfoTable::CareerDataType::Witch;
    if (!IsOwner(blockUser) || !isWitch || !blockUser.playerSkill.FindSkillBySlot(kSoulAttackSlot)) return nullptr;
    Player* enemy = blockUser.GetEnemyPlayer();
    // The soul does not strike when the enemy stands on the very block being used.
    if (!enemy || enemy->BlockNumber == number) return nullptr;

    const DirectAttackResultPtr attack = DirectAttackToPlayer(blockUser, enemy, nullptr, 1.0f);
    // The place reported is where the user stands, not `number`. The soul is not used up, as
    // nothing here calls LeaveBoard.
    return Applied(blockUser, blockUser.BlockNumber, std::make_shared<BlockStuffApplyArg_SoulAttack>(attack));
  }

  BlockStuffRemoveResultList OnMoveDoneRemove(Player& mover, uint32_t destBlockNumber,
                                              const RollDiceMoveDoneElement*) override {
    if (IsOwner(mover) || !IsBlockContains(destBlockNumber)) return {};
    return LeaveBoard({&mover, BlockStuffRemoveSrcType::MoveDoneRemove});
  }

  // A soul goes when its owner is jailed, wherever it lies; the enemy's imprisonment leaves it
  // alone.
  BlockStuffRemoveResultList OnMoveToPrisonRemove(Player& prisoner) override {
    if (!IsOwner(prisoner)) return {};
    return LeaveBoard({owner, BlockStuffRemoveSrcType::MoveToPrison});
  }
};

}  // namespace

// Null for every other type. A new skull still needs SetRefValue before its curse means anything.
BlockStuffElementPtr CreateSpirit(tables::StuffAction type) {
  using enum tables::StuffAction;
  switch (type) {
    case Skull: return std::make_shared<BlockStuffElement_Skull>();
    case Soul: return std::make_shared<BlockStuffElement_Soul>();
    default: return nullptr;
  }
}

}  // namespace orvane::rules
