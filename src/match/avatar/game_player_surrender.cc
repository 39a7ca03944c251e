/*
 * Ends a match early by surrender and hands a seat over to the AI. OnSurrender only reserves the
 * surrender, and CheckAndRunSurrender starts it once the seat has an open decision;
 * ForceOnSurrender skips that wait, for instance when a peer has been silent too long. Both lead
 * to ProcessSurrender, which takes the player's remaining HP and finishes the turn.
 * m_surrenderState keeps a surrender from starting twice, and m_behaviourState tells which
 * decision is open.
 */
#include "client/account/client_data.h"
#include "client/app/loading.h"
#include "client/assets/client_tables.h"
#include "client/net/peer/game_message_sender.h"
#include "client/theme/texts.h"
#include "match/avatar/behaviour/player_behaviour.h"
#include "match/avatar/game_player.h"
#include "match/flow/game_state_manager.h"
#include "match/hud/cards/card_event.h"
#include "match/hud/head/game_player_info_3d.h"
#include "match/hud/in_game_ui.h"
#include "match/hud/panels/game_player_info_2d.h"
#include "match/scene/game_modes.h"
#include "match/scene/orvane_game.h"
#include "tables/const_data_table.h"

namespace orvane::match {
namespace {

// Counted in passes of ShowWaitingGameMessage with a pause of one second between them, so the 15th
// pass comes about 14 seconds after the first.
constexpr int kSilentStepsToSurrender = 15;
constexpr float kPostDeadSeconds = 30;

/// The message that answers a decision of the seat.
MessageType AnswerTypeOf(PlayerBehaviourState decision) {
  using enum PlayerBehaviourState;
  // A decision with a message of its own needs a case here: under the default,
  // IsSurrenderAvailable would look for a SelectCard answer and miss the real one.
  switch (decision) {
    case SelectCardMonster: return MessageType::SelectCardMonster;
    case BuyDealerItem: return MessageType::BuyDealerItem;
    case SkillLevelUp: return MessageType::SkillUp;
    case SelectBlockForUseCard: return MessageType::SelectBlockForUseCard;
    case SelectBlockForMagic: return MessageType::SelectBlockForMagic;
    case SelectBlockForSkill: return MessageType::SelectBlockForSkill;
    case WaitTurnEnd: return MessageType::TurnEnd;
    default: return MessageType::SelectCard;
  }
}

}  // namespace

void GamePlayer::SendSurrenderMsg() const {
  // The test relies on the order of the enum: only states placed after Processing let the player
  // surrender.
  if (m_behaviourState > PlayerBehaviourState::Processing && !IsSpectator())
    GameMessageSender::Surrender(PlayerNumber());
}

void GamePlayer::GiveUpIdleMatch() {
  m_behaviourState = PlayerBehaviourState::SelectCardTurnStart;
  PlayerInfo2D->ManualSurrender();
}

// Every client says why the match ends here, and the result says it again: a bare defeat after a few quiet turns
// would leave the player guessing.
void GamePlayer::TellOfTimeOverDefeat() const {
  const int32_t turns = Tables().constDataTable().FindConstValueToInt(tables::ConstEnumType::TURNSKIP_PENALTYCOUNT);
  std::string reason = isLocalPlayer ? Etc("MsgTimeOverDefeat", turns) : Etc("MsgTimeOverVictory", PlayerName, turns);
  game->gameUi->ShowGameMessage(reason, true, 0);
  // Moved only now, since the message above still needs the text.
  ClientData::Instance().resultReason = std::move(reason);
}

void GamePlayer::OnSurrender() {
  // Reserving again would set a running surrender back to SurrenderReserved, and ProcessSurrender
  // could then start a second time.
  if (m_surrenderState == SurrenderState::ProcessingSurrender) return;
  // Both sides learn on the result that the match was given up, not fought to its end.
  ClientData::Instance().resultReason =
      isLocalPlayer ? Etc("MsgSurrenderDefeat") : Etc("MsgSurrenderVictory", PlayerName);
  m_surrenderState = SurrenderState::SurrenderReserved;
  Loading::Instance().Show(LoadingType::Data);
  // If the seat has no open decision yet, this returns false and the reservation stays for a later
  // call.
  CheckAndRunSurrender(0);
}

/// A surrender waits for a decision of the seat that has no answer yet, which is the same moment on every client.
bool GamePlayer::IsSurrenderAvailable() const {
  // In the state SkillLevelUp, for example, this looks for a SkillUp message of this player at the
  // current BehaviourCount. If one is still queued, the decision already has its answer and the
  // surrender has to wait.
  return m_surrenderState == SurrenderState::SurrenderReserved && isMyTurn() &&
         m_behaviourState != PlayerBehaviourState::Processing &&
         !game->gameMessageSync->HasRemainMessageSyncForSurrender(AnswerTypeOf(m_behaviourState), PlayerNumber(),
                                                                  game->BehaviourCount);
}

bool GamePlayer::CheckAndRunSurrender(float delayTime) {
  if (!IsSurrenderAvailable()) return false;
  StartRoutine(ProcessSurrender(delayTime));
  return true;
}

// Needs neither a reservation nor the player's turn; only a surrender already in progress stops
// it.
void GamePlayer::ForceOnSurrender() {
  if (m_surrenderState == SurrenderState::ProcessingSurrender) return;
  Loading::Instance().Show(LoadingType::Data);
  StartRoutine(ProcessSurrender(0));
}

Routine GamePlayer::ProcessSurrender(float delayTime) {
  // Set before the first wait, so that a further request during the delay meets the guards of the
  // callers.
  m_surrenderState = SurrenderState::ProcessingSurrender;
  // Both waits have to end first, or a late answer could carry the turn on beside the surrender.
  m_waitForBehaviourCoroutine.Stop();
  game->StopWaitingGameMessage();
  co_await Seconds(delayTime);

  game->gameUi->cardHub()->DisablePlayerCardSelection();
  game->gameUi->cardHub()->HandOf(this).DisablePlayerCardsForceAll();
  game->gameUi->ViewUi->PlayerTurnEnd(this);
  PlayerInfo3D->HideAllEffectUI();
  PlayerInfo3D->HideAllStateUI();
  PlayerInfo3D->HideAllHeadEffectUI();
  Loading::Instance().Hide();
  // The damage below waits until the window is done.
  co_await PlayerInfo2D->ShowSurrenderWindow();

  game->gameUi->CloseGameExitPopup();
  // The blow equals the HP left: with 37 HP it deals 37. Revival is not checked, since it could
  // bring the player back and undo the surrender.
  const rules::BehaviourResultPtr blow = player->BehaviourTakeCannotDefenseDamage(
      rules::SkillProcessTiming::Surrender, player->HP.Value(), /*checkRevival=*/false);
  co_await Completion([&](Action done) { HitBy({.skillResult = blow->skillResult}, done); });

  game->gameMessageSync->Reset();
  // Cancels whoever holds the turn, which need not be this player, because a forced surrender does
  // not check isMyTurn().
  game->CurrentTurnPlayer->CancelTurn();
  game->gameStateManager->ChangeState(GameStateType::PlayerTurnFinish);
}

// The AI takes over in the middle of whatever is going on, so besides the play type, the decision
// open at this moment needs an answer too.
void GamePlayer::ChangePVPPlayTypeToAI() {
  SetPlayType(PlayModeType::AI, 0);
  game->gameMessageSync->ModifyAllMessageSyncMessageCount(game->BehaviourCount, 1);
  // For a spectator the remaining player's client answers, as it does for every later decision of the seat.
  if (!IsSpectator()) AnswerOpenDecision();
}

void GamePlayer::AnswerOpenDecision() {
  using enum PlayerBehaviourState;
  // Answers without a person's choice: at the start of a turn no card is sent, as if the time had
  // run out. States without a case send nothing and let the messages of the current BehaviourCount
  // be processed.
  switch (m_behaviourState) {
    case SelectCardTurnStart: return m_playerBehaviour->SendCard(nullptr, SelectCardState::TimeOver);
    case SelectCardMonster: return m_playerBehaviour->AttackToMonster();
    case BuyDealerItem: return m_playerBehaviour->SendDeal({}, {});
    case SkillLevelUp: return m_playerBehaviour->PlayerSkillUp();
    case SelectBlockForUseCard: return m_playerBehaviour->SendBlock(MessageType::SelectBlockForUseCard, 0);
    case SelectBlockForMagic: return m_playerBehaviour->SendBlock(MessageType::SelectBlockForMagic, 0);
    case SelectBlockForSkill: return m_playerBehaviour->SendBlock(MessageType::SelectBlockForSkill, 0);
    default: return game->gameMessageSync->ProcessMessageSync(game->BehaviourCount);
  }
}

// Start time and delay are stored in place of a running counter, so the time left can be worked
// out afresh on each pass.
void GamePlayer::OnRemotePlayerDisconnected(int32_t expireDelay) { m_seatExpiry = SeatExpiry{RealTime(), expireDelay}; }

Routine GamePlayer::ShowWaitingGameMessage() {
  const std::string waiting = Etc("MsgDisconnectWaiting1");
  ShowPrompt(waiting);
  // Only silence counts against the peer while both connections are up.
  for (int silentSteps = 0; !NetworkManager::Instance().IngameForceQuitModalEnabled;) {
    // Built from the bare text on each pass, so the countdown line replaces the last one and does
    // not pile up.
    std::string text = waiting;
    if (game->IsDisconnectedRelayNetwork) {
      silentSteps = 0;
    } else if (m_seatExpiry) {
      silentSteps = 0;
      // With a delay of 60, 12 seconds after the disconnect gives 48; after 70 seconds the result
      // is -10, which is shown as 0.
      const int32_t remaining = m_seatExpiry->delay - ToInt(RealTime() - m_seatExpiry->disconnectedTime);
      text += "\n" + Etc("MsgDisconnectWaiting2", std::max(remaining, 0));
    } else if (++silentSteps == kSilentStepsToSurrender) {
      game->AddTrackerElementProcessing(ProcessType::SurrenderForce, this, "Surrender Force With Wait Message");
      game->SendErrorLogToMail(OrvaneGame::ErrorSendType::ForceSurrender);
      ForceOnSurrender();
      // Leaves without the call at the end, because ProcessSurrender stops the waiting message
      // itself.
      co_return;
    }
    game->gameUi->ModifyGameMessage(text);
    co_await Seconds(1);
  }
  game->StopWaitingGameMessage();
}

void GamePlayer::RunPostDeadTimer() {
  // A timer already running is left alone, so repeated calls do not push the report back.
  if (IsRunningPostDeadTimer() || !game) return;
  m_deadTimerCoroutine = CallAfter(
      kPostDeadSeconds, {game, [this] { game->SendErrorLogToMail(OrvaneGame::ErrorSendType::AfterLongTimeDead); }});
}

void GamePlayer::ResetPostDeadTimer() {
  if (!IsRunningPostDeadTimer()) return;
  // The member has to be emptied, since RunPostDeadTimer returns early while a timer counts as
  // running.
  std::exchange(m_deadTimerCoroutine, {}).Stop();
  RunPostDeadTimer();
}

}  // namespace orvane::match
