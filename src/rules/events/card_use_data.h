#pragma once

#include <utility>
#include <vector>

#include "rules/events/player_card_data.h"
#include "rules/fwd.h"

namespace orvane::rules {

enum class CardUseStatus {
  Success,
  FailWithStatusEffect,
  FailWithCardProbability,
  FailWithDead,
  InterfereWithSkill,
  InterfereWithIllusionCard,
  InterfereWithTrickCard,
  InterfereWithRiskCard
};
enum class InterfereType { None, CardIllusion, CardTrick, CardRiskNeck, EnemySkill, StatusEffect };
enum class CardOwnFuncType { None, PirateToll, HeroSuit, PrisonTraining_LevelUp, PrisonTraining_Teleport, Envy };

/// One use of a card, by request or automatic. The card has already left the hand.
struct CardUseData {
  CardUseData(CardUseStatus cardUseStatus, PlayerCardDataPtr cardData, uint32_t usedCardOwnerNumber)
      : cardUseStatus(cardUseStatus), cardData(std::move(cardData)), usedCardOwnerNumber(usedCardOwnerNumber) {}

  const tables::ActionCardData* tableData() const { return cardData ? cardData->tableData : nullptr; }
  uint32_t usedCardID() const { return cardData ? cardData->id() : 0; }
  bool isUseSuccess() const { return cardUseStatus == CardUseStatus::Success; }

  CardUseStatus cardUseStatus;
  PlayerCardDataPtr cardData;
  uint32_t usedCardOwnerNumber = 0;
  CardUseInterferencePtr cardUseInterfereceData;
  StatusEffectResultPtr startUseCardSEResult;
  StatusEffectResultPtr afterUseCardSuccessSEResult;
  CardUseDataSpecialArgPtr specialArg;
};

/// The use of a lucky card, with the extra copy that it earned.
struct CardUseDataWithBonus : CardUseData {
  explicit CardUseDataWithBonus(const CardUseData& use, PlayerCardDataPtr addBonusCard = nullptr)
      : CardUseData(use.cardUseStatus, use.cardData, use.usedCardOwnerNumber), addBonusCard(std::move(addBonusCard)) {}

  PlayerCardDataPtr addBonusCard;
};

/// What stopped a card, and whose doing it was.
struct CardUseInterference {
  CardUseInterference(uint32_t interferePN, InterfereType interfereType)
      : interferePN(interferePN), interfereType(interfereType) {}
  virtual ~CardUseInterference() = default;

  uint32_t interferePN = 0;
  InterfereType interfereType;
};

/// The enemy's blocker card fired.
struct CardUseInterference_Card_Illusion : CardUseInterference {
  explicit CardUseInterference_Card_Illusion(uint32_t interferePN)
      : CardUseInterference(interferePN, InterfereType::CardIllusion) {}

  CardUseDataPtr cardUseData;
};

/// The enemy's trick card turned the card into copies, or into damage when there was no room for one.
struct CardUseInterference_Card_Trick : CardUseInterference {
  explicit CardUseInterference_Card_Trick(uint32_t interferePN)
      : CardUseInterference(interferePN, InterfereType::CardTrick) {}

  const tables::ActionCardData* trickCardTableData = nullptr;
  PlayerCardDataPtr ownerAddedCard;
  PlayerCardDataPtr enemyAddedCard;
  CardUseDataPtr enemyUseCardData;
  BehaviourResultPtr cardUserDamageBR;
};

/// The user's own risk card fired.
struct CardUseInterference_Card_Risk : CardUseInterference {
  explicit CardUseInterference_Card_Risk(uint32_t interferePN)
      : CardUseInterference(interferePN, InterfereType::CardRiskNeck) {}

  CardUseDataPtr cardUseData;
};

/// An enemy skill stopped the card.
struct CardUseInterference_EnemySkill : CardUseInterference {
  explicit CardUseInterference_EnemySkill(uint32_t interferePN)
      : CardUseInterference(interferePN, InterfereType::EnemySkill) {}

  SkillResultPtr skillResult;
  PlayerCardDataPtr spentCardData;
};

/// A status effect of the user stopped the card.
struct CardUseInterference_StatusEffect : CardUseInterference {
  explicit CardUseInterference_StatusEffect(uint32_t interferePN)
      : CardUseInterference(interferePN, InterfereType::StatusEffect) {}

  PlayerStatusEffectElementPtr seElem;
};

/// The outcome of a card that played itself.
struct CardUseDataSpecialArg {
  virtual ~CardUseDataSpecialArg() = default;
};

/// The base of the outcomes that hurt.
struct CardUseDataSpecialArg_Damage : CardUseDataSpecialArg {
  BehaviourResultPtr damageBR;
};

/// The damage of this half turn, dealt back to the attacker.
struct CardUseDataSpecialArg_ReturnDamage : CardUseDataSpecialArg_Damage {};

/// The damage of this half turn, taken once more.
struct CardUseDataSpecialArg_Risk : CardUseDataSpecialArg_Damage {};

/// Fixed damage in answer to an attack.
struct CardUseDataSpecialArg_ReflectDamage : CardUseDataSpecialArg_Damage {};

/// A share of the damage taken, and a status effect, in answer.
struct CardUseDataSpecialArg_DwarfGun : CardUseDataSpecialArg_Damage {
  StatusEffectResultPtr seResult;
};

/// Damage to an enemy who cannot pay the toll.
struct CardUseDataSpecialArg_PirateToll : CardUseDataSpecialArg_Damage {};

/// A bomb that went off in its owner's hand.
struct CardUseDataSpecialArg_FoxBomb : CardUseDataSpecialArg_Damage {
  PlayerCardDataList removedCardData;
  StatusEffectResultPtr stunSEResult;
};

/// The defender struck first.
struct CardUseDataSpecialArg_CounterBeforeAttack : CardUseDataSpecialArg {
  DirectAttackResultPtr directAttackResult;
  StatusEffectResultPtr seResult;
};

/// Action points and healing after damage.
struct CardUseDataSpecialArg_NurseKit : CardUseDataSpecialArg {
  BehaviourResultPtr addAPBR;
  BehaviourResultPtr healBR;
};

/// A prisoner broke out and blockaded the fort.
struct CardUseDataSpecialArg_PrisonerDestroy : CardUseDataSpecialArg {
  std::vector<BlockInfo*> unblessedBlocks;
  StatusEffectResultPtr enemySEResult;
};

/// The card gained for standing still.
struct CardUseDataSpecialArg_WindShoes : CardUseDataSpecialArg {
  PlayerCardDataPtr addedCardData;
};

/// A second attack after a direct one.
struct CardUseDataSpecialArg_ContinuousAttack : CardUseDataSpecialArg {
  DirectAttackResultPtr directAttackResult;
};

/// How a requested card is used.
struct UsePlayerCardRequestArg {
  enum class UseType { NormalUse, AutoUse_InvSword, AutoUse_PrisonTraining };

  explicit UsePlayerCardRequestArg(UseType useType) : useType(useType) {}

  UseType useType = UseType::NormalUse;
};

/// The die of a dice card.
struct UsePlayerCardDiceResult {
  int baseDiceNumber = 0;
};

/// What the passive function of a held card did.
struct CardOwnFuncApplyResult {
  CardOwnFuncApplyResult(CardOwnFuncType funcType, PlayerCardOwnFuncPtr cardOwnFunc)
      : funcType(funcType), cardOwnFunc(std::move(cardOwnFunc)) {}

  CardOwnFuncType funcType;
  PlayerCardOwnFuncPtr cardOwnFunc;
  uint32_t ownerNumber = 0;
  CardOwnFuncApplyArgPtr applyArg;
};

/// The details of such an act; the result's function type names the member.
struct CardOwnFuncApplyArg {
  explicit CardOwnFuncApplyArg(PlayerCardDataPtr playerCardData) : playerCardData(std::move(playerCardData)) {}
  virtual ~CardOwnFuncApplyArg() = default;

  PlayerCardDataPtr playerCardData;
};

/// The toll paid.
struct CardOwnFuncApplyArg_PirateToll : CardOwnFuncApplyArg {
  CardOwnFuncApplyArg_PirateToll(PlayerCardDataPtr playerCardData, BehaviourResultPtr enemyLoseCoinBR,
                                 BehaviourResultPtr ownerTakeCoinBR)
      : CardOwnFuncApplyArg(std::move(playerCardData)),
        enemyLoseCoinBR(std::move(enemyLoseCoinBR)),
        ownerTakeCoinBR(std::move(ownerTakeCoinBR)) {}

  BehaviourResultPtr enemyLoseCoinBR;
  BehaviourResultPtr ownerTakeCoinBR;
};

/// The damage that the suit has stored so far.
struct CardOwnFuncApplyArg_HeroSuit : CardOwnFuncApplyArg {
  CardOwnFuncApplyArg_HeroSuit(PlayerCardDataPtr playerCardData, int accDamagedValue)
      : CardOwnFuncApplyArg(std::move(playerCardData)), accDamagedValue(accDamagedValue) {}

  int accDamagedValue = 0;
};

/// The reward of a turn spent in prison.
struct CardOwnFuncApplyArg_PrisonTraining_LevelUp : CardOwnFuncApplyArg {
  CardOwnFuncApplyArg_PrisonTraining_LevelUp(PlayerCardDataPtr playerCardData, uint32_t rewardID)
      : CardOwnFuncApplyArg(std::move(playerCardData)), rewardID(rewardID) {}

  uint32_t rewardID = 0;
};

/// The blockade that follows an escape by dice.
struct CardOwnFuncApplyArg_PrisonTraining_Teleport : CardOwnFuncApplyArg {
  CardOwnFuncApplyArg_PrisonTraining_Teleport(PlayerCardDataPtr playerCardData, uint32_t blockBaseTargetPlayer,
                                              std::vector<BlockInfo*> unblessedBlocks)
      : CardOwnFuncApplyArg(std::move(playerCardData)),
        blockBaseTargetPlayer(blockBaseTargetPlayer),
        unblessedBlocks(std::move(unblessedBlocks)) {}

  uint32_t blockBaseTargetPlayer = 0;
  std::vector<BlockInfo*> unblessedBlocks;
};

/// Action points gained from the enemy's prize.
struct CardOwnFuncApplyArg_Envy : CardOwnFuncApplyArg {
  CardOwnFuncApplyArg_Envy(PlayerCardDataPtr playerCardData, int addAp)
      : CardOwnFuncApplyArg(std::move(playerCardData)), addAp(addAp) {}

  int addAp = 0;
};

}  // namespace orvane::rules
