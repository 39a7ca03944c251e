/*
 * Takes a finished match from the rules' result to the result screen. RunProcess settles who won
 * as seen from the local side, waits for the closing camera or death animation, and hands over to
 * GameEndProcess, which picks the report for the game mode. The answer handlers store the reply,
 * go through NoteAnswer and lead to SceneChange, while training goes there without a report.
 * RunProcess sets m_player and m_hasWon first, and the later steps rely on both.
 */
#include "match/flow/game_end_processor.h"

#include "client/account/client_data.h"
#include "client/account/user_data_manager.h"
#include "client/app/loading.h"
#include "client/assets/sound_manager.h"
#include "client/dialogs/message_dialog.h"
#include "client/net/game/socket_network_requester.h"
#include "client/net/network_manager.h"
#include "client/toolbox/timed_calls.h"
#include "match/avatar/game_player.h"
#include "match/board/in_game_camera.h"
#include "match/board/map_loader.h"
#include "match/flow/match_reports.h"
#include "match/hud/in_game_ui.h"
#include "match/hud/in_game_view_ui.h"
#include "match/scene/game_modes.h"
#include "match/scene/orvane_game.h"
#include "match/view/game_player_motion.h"

namespace orvane::match {

namespace {

constexpr float kResendSeconds = 3;
constexpr float kFadeOutSeconds = 1;

/// A report let go unsent behind a failed request is sent again, as a refused one is.
bool WasRefused(SocketResultType result) {
  return result == SocketResultType::Failed || result == SocketResultType::FailedDebug ||
         result == SocketResultType::Canceled;
}

/// After any other end the connection takes over, with a dialog or a restart.
bool WasAnswered(SocketResultType result) { return result == SocketResultType::Success || WasRefused(result); }

// Gives text for the log. A refusal that carries no error becomes "Unknown".
std::string DescribeRefusal(const std::optional<protocol::Error>& error) {
  if (!error) return "Unknown";
  return fmt::format("Req:{} Code:{} Msg:{}", EnumName(error->request), EnumName(error->code), error->message);
}

}  // namespace

Routine GameEndProcessor::RunProcess() {
  SoundManager::Instance().StopBGM();
  GamePlayer* winner = m_game->FindGamePlayer(m_response->winPlayerNumber);
  // A spectator is moved to the winner's side before m_player is read below, so the winner becomes
  // the local player and the match ends as a win. When no winner is found the sides stay as they
  // are.
  if (IsSpectator() && winner && !winner->isLocalPlayer) TakeWinnersSide(winner);
  m_player = m_game->GetLocalPlayer();
  // Compares seats by pointer. A number that matches no player gives a null winner, which counts
  // as a loss for the local player.
  m_hasWon = winner == m_player;
  Track(ProcessType::EndGame, fmt::format("OnEvent - WinnerPlayer:{}", m_response->winPlayerNumber));

  ClientData& client = ClientData::Instance();
  client.matchTotalTurn = static_cast<float>(m_game->TurnCount());
  client.stopWatch.Stop();
  client.trainingResult = m_hasWon;
  // The winner's camera event must call done before the routine goes on.
  if (m_hasWon) {
    Track(ProcessType::EndGame, "OnEvent - Waiting CameraEvent");
    co_await Completion([&](Action done) {
      m_game->gameCamera->CameraEvent(m_player, CameraActionType::RoundEnd, GameType::End, done);
    });
  } else if (m_player->playerMotion->currentMotionType() == MotionType::Die) {
    // A loser is waited for only while the death motion is playing. In another motion the routine
    // goes straight on to the report.
    Track(ProcessType::EndGame, "OnEvent - Waiting AnimEnd");
    co_await CurrentAnimEnd(m_player->charAnimator);
  }
  GameEndProcess();
}

// The local player is looked up before the winner is reversed, while the old assignment still
// holds. The room's record is reversed too, to stay in step with the players.
void GameEndProcessor::TakeWinnersSide(GamePlayer* winner) {
  m_game->GetLocalPlayer()->LocalPlayerReverse();
  winner->LocalPlayerReverse();
  MainController::Instance().roomInfo.ReverseLocalPlayer();
}

void GameEndProcessor::GameEndProcess() {
  Track(ProcessType::EndGame, "GameEndProcess - GameMode:" + EnumName(CurrentGameMode()));
  m_game->ResetPlayerPostDeadTimer();
  ClientData::Instance().resultBattleInfo.ApplyData(/*isLocal=*/true, ResultBattleInfo::DataType::Turn,
                                                    m_game->TurnCount());
  // Training sends nothing, so it has to leave before the overlay is shown: the overlay is taken
  // away in NoteAnswer, which runs only on an answer.
  if (CurrentGameMode() == GameMode::Training) return SceneChange();

  Loading::Instance().Show(LoadingType::Data);
  switch (CurrentGameMode()) {
    case GameMode::Friend: return RequestFriendResult();
    case GameMode::Tutorial: return RequestTutorialClear();
    case GameMode::Wanted: return RequestWantedFinish();
    // Modes without a case of their own report as an arena match. The report is a temporary here,
    // so RequestArenaResult copies it for later use.
    default: return RequestArenaResult(MakeArenaMatchResultProtocol(*m_player, m_hasWon), "RequestArenaMatch");
  }
}

// The handlers below belong to the match, whose memory, and this processor with it, is kept until they have run.

void GameEndProcessor::RequestFriendResult() {
  const auto onAnswer = [this](const Response<protocol::SC_FRIEND_MATCH_RESULT>& response) {
    // The reply is stored before NoteAnswer is asked, so the account is brought up to date even if
    // the match has left the screen.
    if (response.ok()) UserData().userFriends.ApplyProtocol(response.reply);
    // NoteAnswer stands first so that the overlay goes whatever the result is. A refused report is
    // not sent again in this mode; the result opens anyway.
    if (NoteAnswer("OnFriendResult", response.result) && WasAnswered(response.result)) SceneChange();
  };
  const protocol::MatchResult result = m_hasWon ? protocol::MatchResult::Win : protocol::MatchResult::Lose;
  GameServer().RequestFriendResult({.friendCode = ClientData::Instance().friendCode, .result = result},
                                   {m_game, onAnswer});
}

void GameEndProcessor::RequestTutorialClear() {
  const auto onAnswer = [this](const Response<protocol::SC_CLEAR_TUTORIAL>& response) {
    if (response.ok()) UserData().characterData.ApplyProtocol(response.reply);
    if (NoteAnswer("TutorialClear", response.result) && WasAnswered(response.result)) SceneChange();
  };
  GameServer().RequestTutorial({m_game, onAnswer});
}

void GameEndProcessor::RequestWantedFinish() {
  GameServer().RequestWantedFinish(MakeWantedResultProtocol(*m_player, m_hasWon),
                                   {m_game, [this](const auto& response) { OnWantedFinish(response); }});
}

void GameEndProcessor::OnWantedFinish(const Response<protocol::SC_MODE_WANTED_FINISH>& response) {
  const protocol::SC_MODE_WANTED_FINISH& reply = response.reply;
  const bool isAccepted = reply.modeErrorCode == protocol::ModeErrorCode::Success;
  if (isAccepted) {
    // An accepted reply without reward items means the stage was not cleared. The collection is
    // still told, with the flag false.
    const bool isStageCleared = !reply.rewardItems.empty();
    if (isStageCleared) UserData().userEvent.IncreaseWantedStage();
    MyCollection().ApplyMobjackResult(isStageCleared, reply.rewardItems, reply.rewardCount);
  }
  if (!NoteAnswer("OnWantedFinish", response.result) || !WasAnswered(response.result)) return;
  // The dialog is kept for a request that got through but was turned down by the mode. A refused
  // request goes straight to the result.
  if (isAccepted || !response.ok()) return SceneChange();
  // SceneChange is passed as the dialog's callback, so the result waits for the player's answer.
  MessageDialog::DoModal("OnWantedFinish Error", EnumName(reply.modeErrorCode), MessageDialog::BtnType::Ok,
                         {this, &GameEndProcessor::SceneChange});
}

// Sends the arena report and repeats it after a refusal. The start handler keeps attempt as a
// view, so it must point to text that outlives the call; both callers pass literals.
void GameEndProcessor::RequestArenaResult(const protocol::CS_ARENA_MATCH_RESULT& report, std::string_view attempt) {
  const auto onStart = [this, attempt](bool sent) {
    Track(ProcessType::EndGame, fmt::format("GameEndProcess - {} - Result:{}", attempt, ToText(sent)));
  };
  // The report is captured by value because the caller's object may be gone when the answer comes,
  // and a resend needs the same data.
  const auto onAnswer = [this, report](const Response<protocol::SC_ARENA_MATCH_RESULT>& response) {
    if (response.ok()) ApplyArenaResult(response.reply);
    const bool isRefused = WasRefused(response.result);
    // A refusal without an error adds " Error:[Unknown]" to the log line; other results add
    // nothing.
    const std::string refusal = isRefused ? " Error:[" + DescribeRefusal(response.error) + "]" : "";
    if (!NoteAnswer("OnMatchResult", response.result, refusal)) return;
    if (response.ok()) return SceneChange();
    if (!isRefused) return;
    // There is no limit on the attempts: the same report goes out 3 seconds after a refusal, until
    // one succeeds, the connection takes over or NoteAnswer finds the match gone.
    m_game->CallAfter(kResendSeconds, {this, [=, this] { RequestArenaResult(report, "RequestArenaMatch [Re]"); }});
  };
  GameServer().RequestArenaMatchResult(report, {m_player, onStart}, {m_game, onAnswer});
}

bool GameEndProcessor::NoteAnswer(std::string_view handler, SocketResultType result, std::string_view detail) {
  // Hidden before the check below, so the overlay does not stay behind when the match is gone.
  Loading::Instance().Hide();
  if (!m_game->IsAlive() || m_game->gamePlayers.empty()) return false;
  Track(ProcessType::EndGame, fmt::format("{} - SocketResultType:{}{}", handler, EnumName(result), detail));
  return true;
}

// The steps are defined in the reverse of the order they run in: the camera event calls fadeOut,
// whose map action calls openResult, which opens the result.
void GameEndProcessor::SceneChange() {
  ClientData::Instance().ClearAllInGameQuest();
  Track(ProcessType::EndGame, "SceneChange - BeforeCameraEvent");
  const auto openResult = [this](CameraFade*) {
    Track(ProcessType::EndGame, "SceneChange - AfterCameraEvent");
    m_game->SceneChange(m_hasWon ? protocol::MatchResult::Win : protocol::MatchResult::Lose);
  };
  // Takes openResult by copy, since SceneChange may have returned by the time the camera event
  // ends.
  const auto fadeOut = [=, this] {
    // The board fades out over the first half; nothing on the HUD is of use any more.
    m_game->gameUi->ViewUi->FadeOut(kFadeOutSeconds / 2);
    // With kFadeOutSeconds at 1, the HUD gets 0.5 seconds and this action the full second, so the
    // HUD's fade is the shorter one.
    m_game->mapLoader->ChangeCameraAction(kFadeOutSeconds, true, nullptr, {m_player, openResult});
  };
  m_game->gameCamera->CameraEvent(m_player, CameraActionType::ChangeScene, GameType::End, {m_player, fadeOut});
}

}  // namespace orvane::match
