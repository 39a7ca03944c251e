/*
 * Plays a battle with the monster of a nest, as the outcome stands in the rules' answer. Without a
 * card it goes straight to Fight; with one, the card's status effects come first, then the card,
 * then either the fight or a new hand. If the answer calls for a rematch, m_isRematch tells
 * RunProcess to prepare another request instead of ending the block. The answer to that request
 * then runs through the same routines again.
 */
#include "match/avatar/game_player.h"
#include "match/board/block_decorations.h"
#include "match/board/game_block.h"
#include "match/flow/event_processor_util.h"
#include "match/flow/orvane_game_logic.h"
#include "match/flow/shared_steps.h"
#include "match/flow/turn/block_choices.h"
#include "match/flow/turn/block_effect_event_processor.h"
#include "match/hud/in_game_ui.h"
#include "match/scene/orvane_game.h"
#include "rules/engine/choices.h"
#include "rules/events/card_use_data.h"

namespace orvane::match {

namespace {

using rules::MonsterBattleStatus;
using tables::CardAction;

constexpr float kPauseAfterCardEffects = 0.5f;

// None and UseCard leave the matter to a card. Any other status leads to Fight, even if the answer
// also holds a card.
bool IsSettledWithoutCard(MonsterBattleStatus status) {
  return status != MonsterBattleStatus::None && status != MonsterBattleStatus::UseCard;
}

}  // namespace

Routine BlockEffectEventProcessor::BlockEffect_NormalAttackToMonster() {
  const Battle battle = rules::As<rules::PlayerBlockEffectSpecialArg_Monster>(m_response->specialArg);
  if (!battle) co_return;
  if (IsSettledWithoutCard(battle->monsterBattleStatus) || !battle->cardUseData) {
    co_await Fight(battle);
    const bool wasThrownIn = m_response->forceMoveType != rules::ForceMoveType::NoForceMove;
    // The block is marked as used only if all three hold: a forced move brought the player here,
    // the status is AlwaysLose and no rematch follows.
    if (wasThrownIn && battle->monsterBattleStatus == MonsterBattleStatus::AlwaysLose && !battle->isRematchMonster)
      BlockUnder(m_player)->SetUsedBlockInfo();
    co_return;
  }
  co_await ProcessUseCardStatusEffects(battle->cardUseData->startUseCardSEResult);
  // The effects just shown may have killed the player. The card is then still played, but neither
  // a fight nor a new hand follows it.
  co_await (m_player->isAliveInGame ? ProcessBattleCard(battle) : PlayBattleCard(battle));
  m_isRematch = battle->isRematchMonster;
}

// The avatar's effects run to their end before the icons are updated, and the camera returns only
// for a player who is still alive.
Routine BlockEffectEventProcessor::ProcessUseCardStatusEffects(rules::StatusEffectResultPtr result) {
  if (!HasChanges(result)) co_return;
  co_await ShowStatusEffects(m_player, result);
  m_player->ModifyStatusEffectUI(result);
  co_await Seconds(kPauseAfterCardEffects);
  if (m_player->isAliveInGame) co_await show::Shot(*m_player, CameraActionType::RevertFast);
}

Routine BlockEffectEventProcessor::ProcessBattleCard(Battle battle) {
  using enum tables::CardAction;
  const CardAction action = battle->cardUseData->tableData()->action;
  // These cards change the hand. On success the new hand takes the place of the fight; on failure
  // the fight follows at once.
  if (action == DropCards || action == GenDice || action == GenDiceReverse || action == GenDiceSpecified) {
    HideMonsterInfo();
    co_await PlayBattleCard(battle);
    co_await (battle->cardUseData->isUseSuccess() ? ProcessNewHand(battle) : Fight(battle));
    co_return;
  }
  if (action == Hunter || action == HunterBlood) {
    HideMonsterInfo();
    co_await PlayBattleCard(battle,
                            action == Hunter ? AutoUseCardSituation::Hunter : AutoUseCardSituation::HunterBlood);
    // The nest may have no decoration to turn to, and then the player keeps its direction.
    if (const Ref<GameBlockNormal> monster = BlockUnder(m_player)->decoBlock) m_player->LookAtEachOther(monster);
  } else {
    co_await PlayBattleCard(battle);
  }
  co_await Fight(battle);
}

Routine BlockEffectEventProcessor::PlayBattleCard(Battle battle, AutoUseCardSituation situation) {
  co_await Completion([&](Action done) {
    m_player->UsePlayerCard(battle->cardUseData, battle->diceNumber, UseCardSituation::SelectedInMonsterAttack,
                            situation, done);
  });
}

Routine BlockEffectEventProcessor::ProcessNewHand(Battle battle) {
  const CardAction action = battle->cardUseData->tableData()->action;
  CardAddStatus style =
      action == CardAction::GenDiceSpecified ? CardAddStatus::NormalAddNoSort : CardAddStatus::NormalAdd;
  if (action == CardAction::DropCards) {
    // The old hand has to go before the new cards arrive, since LoseHand would otherwise take them
    // as well.
    co_await LoseHand(*m_player);
    style = CardAddStatus::QuickDraw;
  }
  co_await GainCards(*m_player, battle->addCardsUsingSpecialCard, style);
}

Routine BlockEffectEventProcessor::Fight(Battle battle) {
  co_await Completion([&](Action done) { AttackToMonster(battle, m_game, done); });
}

void BlockEffectEventProcessor::HideMonsterInfo() {
  InformUi& info = *m_game->gameUi->EventUi->InfoUi;
  info.MonsterStatusHide(/*success=*/true);
  info.HideMonsterInfo();
}

// Prepares the next round on the same block. A hunter card that plays by itself answers for the
// seat and is sent at once; otherwise the dice are shown and BehaviourAttackToMonster sends the
// request after the choice.
void BlockEffectEventProcessor::RereadyAttackMonsterBattle() {
  m_game->gameUi->ViewUi->PlayerReadyToAttackMonster(m_player);
  rules::BlockEffectRequestEvent request;
  // Both numbers name the same player, just as in a request that BehaviourAttackToMonster
  // completes.
  request.playerNumber = request.targetPlayerNumber = m_response->playerNumber;
  if (const rules::PlayerCardDataPtr hunter = rules::FindAutomaticHunterCard(*m_player->player)) {
    request.monsterBattleStatus = MonsterBattleStatus::UseCard;
    request.playerCardID = hunter->id();
    request.playerCardUniqueNumber = hunter->uniqueNumber;
    return m_game->gameLogic->RequestBlockEffect(request);
  }
  const bool hasLuck = m_player->player->cardHand.HasPlayerCardWithType(CardAction::GreatLuck);
  m_game->gameUi->ShowMonsterAttackDiceInfo(m_player, BlockUnder(m_player), m_player->attackDiceNumbers, hasLuck);
  BehaviourAttackToMonster(m_player, lastBlockInfo().blockMonsterId, request);
}

}  // namespace orvane::match
