/*
 * Decides whether a held card may be played, and carries a play from the hand to its outcome.
 * UsePlayerCard makes its checks, takes the card out of the hand and gives it to a short-lived
 * CardPlay. That object passes one CardUseData through the steps: a step that stops the card
 * changes the status, and later steps go on only while the status still reads as success. Counter
 * cards are themselves played through UsePassiveCard, so one play can contain another, with its
 * own rolls and its own result.
 */
#include "core/random.h"
#include "rules/board/map_data_file.h"
#include "rules/effects/effect_steps.h"
#include "rules/effects/shared_rules.h"
#include "rules/engine/game_data.h"
#include "rules/events/card_use_data.h"
#include "rules/events/status_effect_result.h"
#include "rules/player/card_hand.h"
#include "rules/player/player.h"

// When a card may be played, and everything that can come between playing it and its effect.
namespace orvane::rules {
namespace {

constexpr int kCertainPercent = 100;

// These two cards are refused outside prison by CanPlayCard, and a successful play of either one
// frees the user in Succeed.
bool IsPrisonKey(CardAction action) {
  return action == CardAction::ExitPrison || action == CardAction::PrisonerDestroy;
}

// False when there is no enemy, so a card that may not be used on a jailed enemy stays playable
// then.
bool IsEnemyJailed(const Player& player) {
  const Player* enemy = player.GetEnemyPlayer();
  return enemy && IsJailedInEnemyFort(*enemy);
}

// Some cards are only worth playing, and so only allowed, in certain situations.
bool SuitsSituation(CardAction action, const Player& user) {
  const MapDataFile& board = user.gameData().mapData();
  const Player* enemy = user.GetEnemyPlayer();
  const BlockInfo* block = board.FindBlock(user.BlockNumber);
  switch (action) {
    case CardAction::FoxTrap:
    case CardAction::DamageTrap: {
      const BlockInfo* enemyBlock = enemy ? board.FindBlock(enemy->BlockNumber) : nullptr;
      // A trap needs both players on known blocks, and is refused only while both stand on base
      // camps. One player on a base camp does not rule it out.
      return block && enemyBlock && !(block->Is(BlockType::BaseCamp) && enemyBlock->Is(BlockType::BaseCamp));
    }
    // The card itself is still in the hand when this is asked, so two cards means one besides it.
    case CardAction::ChangeOneCardToSpecialCard: return user.cardHand.totalOwnCardCount() >= 2;
    case CardAction::Return:
      // Only the user's own base camp rules the card out; from another base camp it stays
      // playable.
      return block && !(block->Is(BlockType::BaseCamp) && block->firstBlockNum() == user.BasecampBlockId);
    case CardAction::MovePortal: return block && !block->Is(BlockType::Portal);
    case CardAction::DebuffOff:
    case CardAction::RemoveMyStatusEffectsAll: return !IsJailedInEnemyFort(user);
    case CardAction::APChange: return enemy && user.HP.Value() < enemy->HP.Value();
    case CardAction::NinjaAssassin: return enemy && IsInAssassinReach(user, *enemy);
    case CardAction::CharityTrip: return user.Coin > 0;
    default: return true;
  }
}

// One card on its way from the hand to its effect.
class CardPlay {
 public:
  // The card must not be null, since its table row is bound here. The use data holds the card,
  // which keeps it alive after it has left the hand. The enemy may be null, so each step that
  // needs one has to check.
  CardPlay(Player& user, const PlayerCardDataPtr& card)
      : m_game(user.gameData()),
        m_user(user),
        m_enemy(user.GetEnemyPlayer()),
        m_row(*card->tableData),
        m_use(std::make_shared<CardUseData>(CardUseStatus::Success, card, user.PlayerNumber)) {}

  // Runs the steps in a fixed order: effects before use, the death check, the card's own chance,
  // interference, effects on use, then success. The use data is returned on every path, so the
  // caller learns of a failure from its status and not from a null.
  CardUseDataPtr Run(CardUsingTiming timing) {
    if (timing != CardUsingTiming::PassiveAutoUse) ApplyEffectsBeforeUse();
    // The effects just applied can cost the user's life, and a dead user can then go on only with
    // Revival.
    if (!m_user.IsAlive() && m_row.action != CardAction::Revival) {
      m_use->cardUseStatus = CardUseStatus::FailWithDead;
      return m_use;
    }
    RollProbability();
    // Passive cards skip this step, so a passive counter cannot be countered in its turn.
    if (m_row.isSpecialCard() && !m_row.isPassiveCard()) OfferInterference();
    // Cards used against a monster or set off passively do not meet the on-use status effects.
    const bool isTurnUse = timing == CardUsingTiming::TurnNormal || timing == CardUsingTiming::TurnInPrison;
    if (isTurnUse && m_use->isUseSuccess()) ApplyEffectsOnUse();
    if (m_use->isUseSuccess()) Succeed();
    return m_use;
  }

 private:
  // Records what stopped the card and who caused it. The returned reference stays valid because
  // the use data shares ownership, so callers can fill in details after this returns.
  template <class Interference>
  Interference& Interfere(CardUseStatus status, const Player& by) {
    auto interference = std::make_shared<Interference>(by.PlayerNumber);
    m_use->cardUseStatus = status;
    m_use->cardUseInterfereceData = interference;
    return *interference;
  }

  // Puts a fresh result into the caller's slot before the controller fills it, so the slot is set
  // even when no effect applies.
  ProcessStatusEffectList ApplyEffects(StatusTiming timing, StatusEffectResultPtr& result) {
    result = std::make_shared<StatusEffectResult>();
    return m_user.playerStatusEffectController.ApplyStatusEffects(timing, *result, {.playerCardData = m_use->cardData});
  }

  void ApplyEffectsBeforeUse() { ApplyEffects(StatusTiming::OnBeforeUseCardInTurnStart, m_use->startUseCardSEResult); }

  // Unlike a percent test, this draws even for a card that can never work.
  void RollProbability() {
    // A card at 100 or above returns without drawing, so it takes no number from the game's random
    // source. Adding a draw here would shift the numbers that later rolls receive.
    if (m_row.probability >= kCertainPercent) return;
    if (m_game.GetRandomNumber(0, kCertainPercent) >= m_row.probability)
      m_use->cardUseStatus = CardUseStatus::FailWithCardProbability;
  }

  // Offers the card to each possible interference in turn: the enemy's illusion, the enemy's
  // trick, the user's own risk, then the enemy's skill. The first to stop the card keeps the
  // others from being tried, so the order decides which counter is spent.
  void OfferInterference() {
    const bool isEnemyFree = m_enemy && !m_enemy->IsInPrison();
    if (m_use->isUseSuccess() && isEnemyFree) TryIllusion();
    if (m_use->isUseSuccess() && isEnemyFree) TryTrick();
    if (m_use->isUseSuccess() && !m_user.IsInPrison()) TryRisk();
    // Unlike the enemy's cards, the enemy's skill is asked even while the enemy is in prison.
    if (m_use->isUseSuccess() && m_enemy) m_enemy->playerSkill.GenSkillResult_EnemyUseMagicCard(*m_use);
  }

  void TryIllusion() {
    const CardUseDataPtr counter = m_enemy->cardHand.UsePassiveCard(CardAction::BlockUseCard);
    // A null means that no counter was played, for instance because its passive roll failed. A
    // counter that was played but failed is already out of the enemy's hand, and the user's card
    // still goes on.
    if (!counter || !counter->isUseSuccess()) return;
    Interfere<CardUseInterference_Card_Illusion>(CardUseStatus::InterfereWithIllusionCard, *m_enemy).cardUseData =
        counter;
  }

  // The risk card comes from the user's own hand, so the interference names the user as its cause.
  void TryRisk() {
    const CardUseDataPtr risk = m_user.cardHand.UsePassiveCard(CardAction::RiskNeck);
    if (!risk || !risk->isUseSuccess()) return;
    Interfere<CardUseInterference_Card_Risk>(CardUseStatus::InterfereWithRiskCard, m_user).cardUseData = risk;
  }

  void TryTrick() {
    // The trick is only looked up here and not played, so a cancel alone leaves it in the enemy's
    // hand.
    const PlayerCardDataPtr trick = m_enemy->cardHand.FindOwnPlayerCardWithType(CardAction::CardMagicianTrick);
    if (!trick) return;
    const bool cancels = CheckPercentPassed(trick->tableData->GetMultipleValue(0), m_game);
    // Both chances are tested before either is acted on, so the copy test takes place even when
    // the cancel fails. Moving it below the return would change the sequence of random rolls.
    const bool copies = CheckPercentPassed(trick->tableData->GetMultipleValue(1), m_game);
    if (!cancels) return;
    auto& interference = Interfere<CardUseInterference_Card_Trick>(CardUseStatus::InterfereWithTrickCard, *m_enemy);
    interference.trickCardTableData = trick->tableData;
    if (copies) HandOutCopies(interference);
  }

  // A trickster with no room for the copy spends the trick on damage instead.
  void HandOutCopies(CardUseInterference_Card_Trick& trick) {
    // The user's copy is added first, and it therefore counts in the hand size that sets the
    // damage below.
    trick.ownerAddedCard = m_user.AddPlayerCard(m_row.id);
    trick.enemyAddedCard = m_enemy->AddPlayerCard(m_row.id);
    if (trick.enemyAddedCard) return;
    trick.enemyUseCardData = m_enemy->cardHand.UsePassiveCard(CardAction::CardMagicianTrick);
    if (!trick.enemyUseCardData || !trick.enemyUseCardData->isUseSuccess()) return;
    // The damage is the trick's third value times the cards the user now holds: a value of 3
    // against 4 cards deals 12. The played card has already left the hand and is not counted.
    const int damage = trick.trickCardTableData->GetMultipleValue(2) * m_user.cardHand.totalOwnCardCount();
    if (damage >= 1) trick.cardUserDamageBR = m_user.BehaviourTakeMagicDamage(damage);
  }

  void ApplyEffectsOnUse() {
    // This must be a reference, because ApplyEffects replaces the pointer and the removal below
    // has to reach the new object.
    StatusEffectResultPtr& result = m_use->afterUseCardSuccessSEResult;
    for (const ProcessStatusEffectPtr& process : ApplyEffects(StatusTiming::OnUseCardInTurnStart, result)) {
      if (process->processType != ProcessStatusEffect::ProcessType::Apply) continue;
      const StatusJob job = process->tableData->job;
      if (job == StatusJob::BlockSpecialCard && m_row.isDiceCard()) {
        // Dice cards are exempt from this block, so the effect is struck from the result. The loop
        // goes on, since a later Instability can still stop the card. It walks the returned list,
        // which the removal from the result does not touch.
        result->RemoveProcessStatusEffect(process);
      } else if (job == StatusJob::BlockSpecialCard || job == StatusJob::Instability) {
        const Player& caster = *process->element->statusCaster;
        Interfere<CardUseInterference_StatusEffect>(CardUseStatus::FailWithStatusEffect, caster).seElem =
            process->element;
        // The first effect that stops the card is the one reported.
        return;
      }
    }
  }

  void Succeed() {
    // A once-only card leaves the deck only after a successful use, and only if it came from the
    // deck; a copy gained in play leaves the deck as it is.
    if (m_row.isUseOnceInDeck && m_use->cardData->isFromDeck) m_user.cardDeck.RemoveCardFromDeck(m_row.id);
    if (IsPrisonKey(m_row.action)) m_user.ExitToPrison();
    if (m_row.action == CardAction::PrisonerDestroy && m_enemy) WreckPrison();
  }

  // Uses the card's stack value twice: for the enemy's blocks and as the stack of the status
  // effect put on the enemy. The caller has made sure that there is an enemy.
  void WreckPrison() {
    auto arg = std::make_shared<CardUseDataSpecialArg_PrisonerDestroy>();
    arg->unblessedBlocks = m_enemy->EnableBlockBase(m_row.statusStackValue);
    arg->enemySEResult =
        AddCardStatusEffect(m_row, m_user, *m_enemy, VariableData::CreateOnlyStack(m_row.statusStackValue));
    m_use->specialArg = arg;
  }

  IGameData& m_game;
  Player& m_user;
  Player* m_enemy;
  const tables::ActionCardData& m_row;
  CardUseDataPtr m_use;
};

}  // namespace

// A blocked hand locks special cards only; the others stay playable.
bool PlayerActionCardHand::IsLocked(const CardRow& row) const {
  return row.isSpecialCard() && cardHandStatus == CardHandStatus::BlockSpecialCard;
}

bool PlayerActionCardHand::CanUsePlayerCard(const PlayerCardDataPtr& card) const {
  return card && !IsLocked(*card->tableData);
}

bool PlayerActionCardHand::CanUsePlayerCard(uint32_t cardID, int uniqueNumber) const {
  return CanUsePlayerCard(FindOwnPlayerCardWithID(cardID, uniqueNumber));
}

// Answers whether a card is worth offering at this timing. It is stricter than CanPlayCard, which
// UsePlayerCard relies on: ExtremeTerror, the situation and the monster timing are tested only
// here.
bool PlayerActionCardHand::CheckOwnCardUsable(CardUsingTiming timing, const CardRow& row) const {
  if (IsLocked(row)) return false;
  if (row.isSpecialCard() && m_owner.playerStatusEffectController.FindStatusEffectElemWithJob(StatusJob::ExtremeTerror))
    return false;
  if (timing == CardUsingTiming::TurnInPrison && !row.canUseInPrison) return false;
  if (timing == CardUsingTiming::MonsterAttack && !row.canUseOnMonster) return false;
  if (!row.canUseEnemyInPrison && IsEnemyJailed(m_owner)) return false;
  if (!SuitsSituation(row.action, m_owner)) return false;
  // Passive cards are not offered for play by hand, with two exceptions: HunterBlood at whatever
  // timing got this far, and Hunter against a monster.
  if (!row.isPassiveCard() || row.action == CardAction::HunterBlood) return true;
  return timing == CardUsingTiming::MonsterAttack && row.action == CardAction::Hunter;
}

bool PlayerActionCardHand::CheckOwnCardsUsable(CardUsingTiming timing) const {
  const auto isUsable = [&](const PlayerCardData& card) { return CheckOwnCardUsable(timing, *card.tableData); };
  return FindOwnPlayerCardWithPredicate(isUsable) != nullptr;
}

bool PlayerActionCardHand::CanPlayCard(const CardRow& row, int uniqueNumber) const {
  if (!CanUsePlayerCard(FindOwnPlayerCardWithID(row.id, uniqueNumber))) return false;
  // In prison the card's row must allow it. Outside prison only the two prison keys are refused,
  // as there is nothing to leave.
  if (m_owner.IsInPrison() ? !row.canUseInPrison : IsPrisonKey(row.action)) return false;
  return row.canUseEnemyInPrison || !IsEnemyJailed(m_owner);
}

// Returns null when the card was not played at all, in which case it is still in the hand. A
// non-null result means the card is spent, whatever its status says.
CardUseDataPtr PlayerActionCardHand::UsePlayerCard(const CardRow& row, CardUsingTiming timing, int uniqueNumber) {
  if (!CanPlayCard(row, uniqueNumber)) return nullptr;
  // The passive roll comes before the removal, so a passive card that does not go off stays in the
  // hand for another try.
  if (row.isPassiveCard() && !CheckPercentPassed(row.passiveProbability, m_gameData)) return nullptr;
  const PlayerCardDataPtr card = FindOwnPlayerCardWithID(row.id, uniqueNumber);
  // The card leaves before the play runs, so nested plays cannot find it and hand counts leave it
  // out.
  RemovePlayerCard(card);
  return CardPlay(m_owner, card).Run(timing);
}

CardUseDataPtr PlayerActionCardHand::UsePassiveCard(const PlayerCardDataPtr& card) {
  return card ? UsePlayerCard(*card->tableData, CardUsingTiming::PassiveAutoUse, card->uniqueNumber) : nullptr;
}

CardUseDataPtr PlayerActionCardHand::UsePassiveCard(CardAction action) {
  return UsePassiveCard(FindOwnPlayerCardWithType(action));
}

}  // namespace orvane::rules
