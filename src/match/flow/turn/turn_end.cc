/*
 * Plays what the rules settled at the end of a turn, then finishes the turn. TurnEndEventProcessor
 * goes through m_response in a fixed order: attacks and damage, later skills, removed objects, the
 * fort, the cards, the closing skills and last a death not yet shown. After TidyUp the queue
 * decides the next state. TurnFinishEventProcessor ends the match or starts the next turn.
 */
#include "client/assets/client_tables.h"
#include "match/avatar/forts/base_skill_processor.h"
#include "match/avatar/game_player.h"
#include "match/board/map_loader.h"
#include "match/flow/event_processor_util.h"
#include "match/flow/game_state_manager.h"
#include "match/flow/shared_steps.h"
#include "match/flow/turn/turn_processors.h"
#include "match/hud/cards/game_player_info_action_card_ui.h"
#include "match/hud/in_game_ui.h"
#include "match/scene/orvane_game.h"
#include "tables/const_data_table.h"

namespace orvane::match {

namespace {

// Given to both state changes of TurnFinishEventProcessor, so the end of the match is held back
// just as the next turn is.
constexpr float kPauseBetweenTurns = 0.5f;

}  // namespace

Routine TurnEndEventProcessor::RunProcess() {
  const rules::TurnEndResponseEvent& end = *m_response;
  // Has to be bound before the closing ChangeStateFromQueue, which names no state of its own.
  m_game->gameStateManager->BindQueueFinishState(GameStateType::PlayerTurnFinish);
  // All six results are registered up front, because some of their skills are not shown below if
  // the player is dead or the match is over.
  for (const rules::BehaviourResultPtr& result :
       {end.behaviourResult, end.enemyBehaviourResult, end.behaviourResultAfterSE, end.enemyBehaviourResultAfterSE,
        end.behaviourResultPost, end.enemyBehaviourResultPost}) {
    m_game->CheckAndAddHeroQuestSkill(result);
  }
  m_game->CheckAndShowTutorialTip(tables::TutorialTable::OutputTiming::TurnEnd);

  if (m_player->isAliveInGame) co_await ProcessAttacksAndDamage();
  // After a match has been decided, nobody casts any more; the cards and the fort still have their say.
  if (!m_game->DidGameEnd()) {
    co_await ShowClosingSkill(m_player, end.behaviourResultAfterSE, "MyTurnEndAfterSE");
    co_await ShowClosingSkill(m_player, end.enemyBehaviourResultAfterSE, "EnemyTurnEndAfterSE");
  }
  m_game->ProcessRemoveBlockStuffs(end.blockStuffRemoveResultsTurnEnd);
  m_game->CheckAllPlayersBlockStuffMiniInfoIcon();
  co_await ProcessBaseSkill();
  co_await ProcessCards();
  // Asked anew, since the answer may have changed while the fort and the cards were played.
  if (!m_game->DidGameEnd()) {
    co_await ShowClosingSkill(m_player, end.behaviourResultPost, "MyTurnEndPost");
    co_await ShowClosingSkill(m_player, end.enemyBehaviourResultPost, "EnemyTurnEndPost");
    co_await RunCardOwnFuncs(m_game, end.cardOwnFuncApplyResultsPostTurnEnd);
  }
  m_game->RefreshAllPlayers2DUI();
  // Waits until the last skills and cards are over, so that the death does not interrupt them.
  co_await ProcessCheckDie();
  TidyUp();
  ChangeStateFromQueue();
}

// The status changes are tied to their places: PreTurnEnd comes before the player's skill,
// AfterAttack between that skill and the enemy's. The MP of both sides follows once the objects
// and the damage have been shown.
Routine TurnEndEventProcessor::ProcessAttacksAndDamage() {
  const rules::TurnEndResponseEvent& end = *m_response;
  GamePlayer* enemy = m_player->GetEnemyPlayer();
  ProcessModifyStatusEffect(end.statusEffectResultPreTurnEnd, "PreTurnEnd");
  co_await ShowClosingSkill(m_player, end.behaviourResult, "MyTurnEnd");
  if (end.behaviourResult) {
    // The player's skill can concern effects on either side, so its one result is applied to both
    // seats.
    for (GamePlayer* seat : {m_player, enemy}) DeactivateStatusEffect(end.behaviourResult->skillResult, seat);
  }
  ProcessModifyStatusEffect(end.statusEffectResultAfterAttack, "AfterAttack");
  co_await ShowClosingSkill(m_player, end.enemyBehaviourResult, "EnemyTurnEnd");

  m_game->CheckAllPlayersBlockStuffMiniInfoIcon();
  if (!end.blockStuffApplyResultsTurnEnd.empty()) {
    Track(ProcessType::BlockStuff, "ApplyBlockStuff");
    co_await Completion([&](Action done) { m_game->ProcessApplyBlockStuffs(end.blockStuffApplyResultsTurnEnd, done); });
  }
  co_await ProcessStatusEffectDamageList();
  ProcessMP(end.behaviourResult, m_player);
  ProcessMP(end.enemyBehaviourResult, enemy);
}

void TurnEndEventProcessor::ProcessModifyStatusEffect(const rules::StatusEffectResultPtr& result,
                                                      std::string_view keyword, Action onEnd) {
  if (!HasChanges(result)) return onEnd();
  Track(ProcessType::StatusEffect, keyword);
  m_game->ModifyStatusEffectFXAndUI(result, std::move(onEnd));
}

// Shows the changes one at a time. A death breaks the loop but does not leave the routine: if it
// comes with the second of three changes, the third plays no effect, yet the whole result still
// reaches the icons of all players.
Routine TurnEndEventProcessor::ProcessStatusEffectDamageList() {
  const rules::StatusEffectResultPtr result = m_response->statusEffectResultTurnEnd;
  if (!HasChanges(result)) co_return;
  Track(ProcessType::StatusEffect, "MainTurnEnd");
  for (const rules::ProcessStatusEffectPtr& change : rules::ProcessStatusEffectList(result->processStatusEffectList)) {
    if (!m_game->IsAllPlayerAlive()) break;
    GamePlayer* owner = m_game->FindGamePlayer(change->ownerNumber);
    // A change without a known owner or a table row is passed over, and those after it are still
    // shown.
    if (!owner || !change->tableData) continue;
    if (change->processType == rules::ProcessStatusEffect::ProcessType::Apply)
      co_await show::Shot(*owner, CameraActionType::RevertFast);
    co_await Completion([&](Action done) { owner->ModifyStatusEffectFX(change, done); });
  }
  m_game->ModifyStatusEffectUIAllPlayers(result);
}

// Both the event and its jobArg must be there; otherwise the step ends without a tracker entry.
Routine TurnEndEventProcessor::ProcessBaseSkill() {
  const rules::BaseSkillApplyResponseEventPtr skill = m_response->baseSkillResponseEvent;
  if (!skill || !skill->jobArg) co_return;
  Track(ProcessType::BaseSkill);
  co_await Completion([&](Action done) {
    m_game->baseSkillProcessor->CheckAndProcessBaseSkill(m_player, skill, {this, [done](const auto&) { done(); }});
  });
}

Routine TurnEndEventProcessor::ProcessCheckDie() {
  // Goes on only when the two records disagree, with IsAlive already false and isAliveInGame still
  // true. A seat whose isAliveInGame is false is left alone, so its death is not played twice.
  if (m_player->player->IsAlive() || !m_player->isAliveInGame) co_return;
  Track(ProcessType::Variable, "CheckDie");
  co_await Completion([&](Action done) { m_player->PlayerDie(nullptr, done, nullptr); });
}

void TurnEndEventProcessor::TidyUp() {
  // An extra turn leaves out only the player's turn-end UI; the block and the map are tidied
  // either way.
  if (!m_response->oneMorePlayerTurn) m_player->TurnEndUIProcess();
  BlockUnder(m_player)->SetUsedBlockInfo();
  if (m_response->blockBaseProcessResult) m_player->ProcessBlockBase(m_response->blockBaseProcessResult);
  m_game->mapLoader->CheckEmptyStuffsInRM();
  // A death cuts presentations short, so the hand may rightly lag behind then.
  if (!m_game->DidAnyOfThePlayersDie()) CheckPlayersCardListInRuleManager();
}

// Compares the card IDs that the rules hold for the local player with the hand on screen. It
// repairs nothing: a difference puts both lists into the tracker as an error and sends a report.
void TurnEndEventProcessor::CheckPlayersCardListInRuleManager() {
  GamePlayer* local = m_game->GetLocalPlayer();
  // Someone who only watches has no hand of their own on screen.
  if (!local || local->PlayerNumber() == 0) return;
  std::vector<uint32_t> held;
  for (const rules::PlayerCardDataPtr& card : local->player->cardHand.GenerateAllCardsList())
    held.push_back(card->id());
  if (m_game->gameUi->ViewUi->HandOf(local).CheckCards(held)) return;
  const std::string hands =
      fmt::format("InGame:[{}] RM:[{}]", local->GetInGameCardLog(), local->GetRuleManagerCardLog());
  m_game->behaviourTracker().AddTrackerElement_Error(ErrorType::CardDifference, local->PlayerNumber(), hands);
  m_game->SendErrorLogToMail(OrvaneGame::ErrorSendType::CardDifference);
}

bool IsTurnSkipMax(int turnSkipCount) {
  // Reaching the limit is enough: if the constant were 3, a count of 2 would give false and a
  // count of 3 true.
  return turnSkipCount >= Tables().constDataTable().FindConstValueToInt(tables::ConstEnumType::TURNSKIP_PENALTYCOUNT);
}

Routine TurnFinishEventProcessor::RunProcess() {
  if (m_player) m_player->ShowTurnEffect(false);
  if (m_response->gameEnd) {
    // The number 0 stands for nobody, so a match that ends without a death goes straight to End.
    // Otherwise the death is dealt with before the state changes.
    if (m_response->deadPlayerNumber != 0) m_game->OnPostPlayerDead(m_response->deadPlayerNumber);
    co_return ChangeState(GameStateType::End, {}, kPauseBetweenTurns);
  }
  co_await Completion([&](Action done) { m_player->BehaviourTurnEnd(done, IsTurnSkipMax(m_response->turnSkipCount)); });
  ChangeState(GameStateType::PlayerTurn, {}, kPauseBetweenTurns);
}

}  // namespace orvane::match
