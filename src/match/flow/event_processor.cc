/*
 * Runs one presentation at a time for the answers from the rules, and gives processors their way
 * to the match's state manager and its queue.
 */
#include "match/flow/event_processor.h"

#include "match/avatar/game_player.h"
#include "match/flow/game_state_manager.h"
#include "match/scene/orvane_game.h"

namespace orvane::match {

void EventProcessor::OnEvent(const rules::EventProtocolPtr& response) {
  // Stopped first, because the old routine reads the response and player that the next two lines
  // replace.
  m_run.Stop();
  Keep(response);
  m_player = m_game->FindGamePlayer(response->playerNumber);
  m_run = m_game->StartRoutine(RunProcess());
}

void EventProcessor::ChangeState(GameStateType stateType, GameStateParamObject paramObject, float delaySeconds) {
  m_game->gameStateManager->ChangeState(stateType, std::move(paramObject), delaySeconds);
}

void EventProcessor::ChangeStateFromQueue() { m_game->gameStateManager->ChangeStateFromQueue(); }

GameStateQueue& EventProcessor::stateQueue() const { return m_game->gameStateManager->GetQueue(); }

void EventProcessor::Track(ProcessType processType, std::string_view text) const {
  m_game->AddTrackerElementProcessing(processType, m_player, text);
}

}  // namespace orvane::match
