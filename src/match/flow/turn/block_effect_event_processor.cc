/*
 * Plays the rules' answer to a block effect request: first a capture and its counter, then the
 * effect of the block, then the change to the next state. RunProcess picks one BlockEffect_
 * routine by the kind of the last block, and the routines read what to show from m_response.
 * Arrivals of moved players gather in the state queue until BlockEffectDone draws the next state
 * from it. A monster battle can ask for a rematch instead, and then BlockEffectDone is skipped and
 * a new request is prepared.
 */
#include "match/flow/turn/block_effect_event_processor.h"

#include "client/assets/client_tables.h"
#include "match/avatar/game_player.h"
#include "match/board/map_loader.h"
#include "match/flow/event_processor_util.h"
#include "match/flow/game_state_manager.h"
#include "match/flow/shared_steps.h"
#include "match/hud/in_game_ui.h"
#include "match/scene/orvane_game.h"
#include "rules/events/card_use_data.h"
#include "rules/events/move_results.h"
#include "rules/events/skill_result.h"
#include "tables/match/item_data_table.h"

namespace orvane::match {

namespace {

using ItemKind = tables::ItemDataTable::ItemDataType;

constexpr float kTrapGainSeconds = 0.5f;
// Serves both as the time of the message about a full value and as the pause when the box yields
// no item.
constexpr float kFullMessageSeconds = 2;

// A card has no amount and gives 0, as does any other kind not listed, so callers must look at
// playerCardData for it. A Coin item with addCoin at 30 gives 30, whatever addHp holds.
int ValueOfItem(ItemKind kind, const rules::BlockEffectResponseEvent& effect) {
  switch (kind) {
    case ItemKind::Coin: return effect.addCoin;
    case ItemKind::AddAp: return effect.addAp;
    case ItemKind::Heal: return effect.addHp;
    default: return 0;
  }
}

}  // namespace

const rules::BlockInfo& BlockEffectEventProcessor::lastBlockInfo() const {
  return m_game->gameStateManager->lastBlockInfo();
}

Routine BlockEffectEventProcessor::RunProcess() {
  // Cleared on every run, because the monster's routine is the one place that sets it and other
  // kinds of block would keep an old value.
  m_isRematch = false;
  m_game->CheckAndAddHeroQuestSkill(m_response->behaviourResult);
  if (const auto attack = m_response->GetDirectAttackSpecialArg())
    m_game->CheckAndAddHeroQuestSkill(attack->directAttackResult);
  // The counter belongs to the capture and is not looked at without one. The arrivals are queued
  // once both have been shown.
  if (m_response->prisonProcessBeforeBlockEffect) {
    co_await ProcessEnterPrisonAll(m_response->prisonProcessBeforeBlockEffect);
    co_await ProcessCounterPrison(m_response->prisonCounterProcess);
    stateQueue().Enqueue(rules::ArrivalsAfterCapture(*m_response, *m_game->ruleManagerData));
  }
  // An answer may hold a capture alone. The effect is then skipped, but BlockEffectDone still runs
  // and moves the turn on.
  if (m_response->didProcessedBlockEffect) co_await ProcessBlockEffect();
  // The battle is not over, so no state is drawn from the queue; the next answer will bring the
  // processing back here.
  if (m_isRematch) co_return RereadyAttackMonsterBattle();
  BlockEffectDone();
}

Routine BlockEffectEventProcessor::ProcessEnterPrisonAll(rules::ProcessBlockEffectPrisonPtr capture) {
  const rules::MoveToPrisonDataPtr jailing = capture->moveToPrisonData;
  // A player number of 0 means that nobody goes to prison.
  if (!jailing || jailing->playerNumberMoveToPrison == 0) co_return;
  m_game->AddTrackerElementProcessing(ProcessType::EnterPrison, jailing->playerNumberMoveToPrison);
  co_await Completion([&](Action done) { MovePlayerToPrison(jailing, capture->statusEffectResult, done, m_game); });
}

Routine BlockEffectEventProcessor::ProcessCounterPrison(rules::ProcessBlockEffectCounterPrisonPtr counter) {
  if (!counter || !counter->cardUseData) co_return;
  co_await PlayCardByItself(m_game, counter->cardUseData, AutoUseCardSituation::CounterJail);
  // The card can be played without moving anyone. If there is a teleport, it applies to the
  // counter's target and not to the owner of the card.
  if (!counter->teleportResult) co_return;
  GamePlayer* jailer = m_game->FindGamePlayer(counter->targetPlayerNumber);
  co_await Completion([&](Action done) { jailer->MoveToBlockForceWithTeleport(counter->teleportResult, done); });
}

// This is no coroutine itself: it returns the chosen routine for RunProcess to await, and an empty
// one for kinds that have nothing to show.
Routine BlockEffectEventProcessor::ProcessBlockEffect() {
  using enum tables::BlockType;
  const tables::BlockType kind = lastBlockInfo().blockProp->block;
  Track(ProcessType::BlockEffect, EnumName(kind));
  switch (kind) {
    case Basic: return BlockEffect_NormalBasic();
    case Portal: return BlockEffect_Portal();
    case Attack: return BlockEffect_NormalAttackToPlayer();
    case AddHP: return BlockEffect_NormalAddHp();
    case MagicCircle: return BlockEffect_NormalMagicBook();
    case ItemBox: return BlockEffect_NormalItemBox();
    case MonsterNest: return BlockEffect_NormalAttackToMonster();
    case Trap: return BlockEffect_NormalTrap();
    case Dealer: return BlockEffect_NormalDealer();
    default: return {};
  }
}

void BlockEffectEventProcessor::BlockEffectDone() {
  if (m_game->CurrentTurnPlayer->isLocalPlayer)
    m_game->gameUi->ViewUi->DisableCardUseInput(m_game->CurrentTurnPlayer.Get());
  // Has to precede ChangeStateFromQueue below, or players moved by the skills would miss their
  // arrival when the next state is chosen.
  stateQueue().Enqueue(rules::ArrivalsAfterSkills(m_response->behaviourResult));
  if (GameBlock* block = m_game->mapLoader->FindBlock(lastBlockInfo().firstBlockNum())) {
    // A blessing is used up only by the player it belongs to, a capture by any captor. With
    // blessedPlayerNumber 1 and playerNumber 2 the blessing stays; with 2 and 2 it is cancelled.
    if (m_response->blessedPlayerNumber == m_response->playerNumber) block->CancelBlessBlock();
    if (m_response->capturePlayerNumber != 0) block->CancelCaptureBlock();
  }
  // The next state is chosen first, so that the skills are shown over its start.
  const rules::BehaviourResultPtr skills = m_response->behaviourResult;
  ChangeStateFromQueue();
  ShowAppliedSkillInfoToUI(skills, m_game);
}

Routine BlockEffectEventProcessor::BlockEffect_NormalBasic() {
  const auto objects = rules::As<rules::PlayerBlockEffectSpecialArg_Basic>(m_response->specialArg);
  if (objects)
    co_await Completion([&](Action done) { m_game->ProcessApplyBlockStuffs(objects->blockStuffApplyResults, done); });
}

Routine BlockEffectEventProcessor::BlockEffect_Portal() {
  const auto portal = rules::As<rules::PlayerBlockEffectSpecialArg_Portal>(m_response->specialArg);
  // Without a teleport no arrival is queued either, since the player has stayed where it was.
  if (!portal || !portal->teleportResult) co_return;
  co_await Completion([&](Action done) { m_player->MoveToBlockForceWithWarpPortal(portal->teleportResult, done); });
  stateQueue().Enqueue(rules::ArrivalsAfterBlock(*m_response));
}

Routine BlockEffectEventProcessor::BlockEffect_NormalAttackToPlayer() {
  const auto attack = m_response->GetDirectAttackSpecialArg();
  if (!attack) co_return;
  Track(ProcessType::Attack);
  co_await ShowDirectAttack(m_game, attack->directAttackResult, AttackReason::AttackBlock);
  stateQueue().Enqueue(rules::ArrivalsAfterAttack(attack->directAttackResult));
}

Routine BlockEffectEventProcessor::BlockEffect_NormalAddHp() {
  co_await Completion([&](Action done) {
    m_player->AddHPWithBehaviourResult(m_response->behaviourResult, /*applyQuest=*/false, done);
  });
}

Routine BlockEffectEventProcessor::BlockEffect_NormalMagicBook() {
  const auto circle = rules::As<rules::PlayerBlockEffectSpecialArg_Magic>(m_response->specialArg);
  if (circle) co_await Completion([&](Action done) { ProcessMagicBookEffect(circle->magicSpecialArg, m_game, done); });
}

Routine BlockEffectEventProcessor::BlockEffect_NormalTrap() {
  const rules::BehaviourResultPtr bite = m_response->behaviourResult;
  GameBlock* trap = m_game->mapLoader->FindBlock(lastBlockInfo().firstBlockNum());
  const CharacterSoundInfo* sounds = trap->decoBlockSoundInfo();
  // A block without sounds of its own gets the default argument, so the hit can be shown in either
  // case.
  const GamePlayerAttackSoundArg sound =
      sounds ? GamePlayerAttackSoundArg::Create(*sounds) : GamePlayerAttackSoundArg();
  // Its end counts as its bite too, for a block that shows no trap.
  co_await Completion([&](Action done) { trap->PlayerArrived(m_player, done, done); });

  Track(ProcessType::Hit);
  // Counts as 0 when there is no result or no skill in it. A changedAP of 5 is shown as a gain
  // after the hit; 0 or a negative number shows nothing here.
  const int addAp = bite && bite->skillResult ? bite->skillResult->totalCalcData.changedAP : 0;
  co_await Completion([&](Action done) { HitWithoutAttacker(m_player, bite, protocol::DeadType::Trap, sound, done); });
  if (addAp > 0)
    co_await Completion([&](Action done) { m_player->AddAp(addAp, /*addToHistory=*/true, kTrapGainSeconds, done); });
}

Routine BlockEffectEventProcessor::BlockEffect_NormalItemBox() {
  const Ref<GameBlock> box = BlockUnder(m_player);
  if (const tables::ItemData* item = Tables().itemDataTable().FindItem(m_response->itemID)) {
    const int value = ValueOfItem(item->itemType, *m_response);
    // Cards are left out because their value is 0 even when one is gained. For the other kinds 0
    // means that nothing could be added: the box still opens below, but AddItem is skipped unless
    // a card came with it.
    if (m_player->isLocalPlayer && item->itemType != ItemKind::Card && value == 0)
      m_game->gameUi->ShowGameMessageWithKey("InfoValueMax", /*anim=*/true, kFullMessageSeconds);
    co_await Completion([&](Action done) { box->PlayerArrived(m_player, nullptr, done); });
    if (value != 0 || m_response->playerCardData) {
      co_await Completion([&](Action done) {
        m_player->AddItem(item, value, m_response->playerCardData, m_response->bonusCardUseData, done);
      });
    }
  } else {
    if (m_player->isLocalPlayer) m_game->gameUi->ShowGameMessageWithKey("InfoItemMax", /*anim=*/false, 0);
    // The pause also holds for a remote player, for whom no message appears.
    co_await Seconds(kFullMessageSeconds);
  }
  // Hidden on both paths, with or without an item. The block is tested again because it may have
  // gone during the waits.
  if (box) box->ShowDecoObject(false);
}

/// One after another, so that the turn never goes on while a skill is still being chosen.
Routine BlockEffectEventProcessor::BlockEffect_NormalDealer() {
  const rules::BlockEffectResponseEvent& deal = *m_response;
  // A purchase or a sale alone is enough. The coins are shown as part of this step, so addCoin has
  // no effect here when both lists are empty.
  if (!deal.cardsToAppend.empty() || !deal.cardsToRemove.empty()) {
    co_await Completion([&](Action done) {
      m_player->BuyPlayerCard(deal.cardsToAppend, deal.cardsToRemove, deal.bonusCardUseData, deal.addCoin, done);
    });
  }
  if (deal.addAp != 0)
    co_await Completion([&](Action done) { m_player->AddAp(deal.addAp, /*addToHistory=*/true, 0, done); });
  // Slot 0 means that no skill is to be raised. The callback drops its argument because the
  // routine only needs to know that the choice has ended.
  if (deal.skillSlotNumber != 0)
    co_await Completion([&](Action done) { m_player->BehaviourPlayerSkillUp({this, [done](uint32_t) { done(); }}); });
}

}  // namespace orvane::match
