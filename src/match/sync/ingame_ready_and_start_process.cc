/*
 * Brings the clients to a common start before the first turn. In a relayed match it registers a
 * wait for the ready messages, sends its own, notes what each message reports, and compares seed
 * and count once all are in. Otherwise it takes its own state for both sides and succeeds at once.
 */
#include "match/sync/ingame_ready_and_start_process.h"

#include <fmt/format.h>

#include "client/app/loading.h"
#include "client/net/peer/game_message_sender.h"
#include "match/avatar/game_player.h"
#include "match/scene/game_modes.h"
#include "match/scene/orvane_game.h"

namespace orvane::match {

IngameReadyAndStartProcess::IngameReadyAndStartProcess(OrvaneGame* game) : m_game(game) {}

void IngameReadyAndStartProcess::OnStart() {
  if (IsRelayedMatch() && !CannotJoinRoom()) return ReadyGame();

  OrvaneGameTrackingManager& tracking = *m_game->trackingManager;
  tracking.mine.lastRandomCount = m_game->GetCurrentRandomCount();
  // The other side becomes a copy of this one, so `AreInStep` holds from the start.
  tracking.enemy = tracking.mine;
  Succeed();
}

void IngameReadyAndStartProcess::ReadyGame() {
  // Against a person each player in the room counts; otherwise the client's own message is enough.
  const int32_t clients = IsAgainstPerson() ? MainController::Instance().roomInfo.PlayerCount() : 1;
  // One wait under player 0 and step 0 gathers the messages, and `playerSlot` tells whose each is.
  // It is registered before the client sends its own.
  m_game->gameMessageSync->RegisterMessageSync<ReadyGameMsg>(
      MessageType::ReadyGame, 0, 0, {this, &IngameReadyAndStartProcess::OnCompleteReadyGame},
      {this, &IngameReadyAndStartProcess::OnReceiveReadyGameMsg}, clients);
  // A spectator's first seat belongs to a player, who says when it is ready.
  if (IsSpectator()) return;
  GameMessageSender::ReadyGame(m_game->GetLocalPlayer()->PlayerSlot, m_game->mapID(), m_game->randomSeed,
                               m_game->GetCurrentRandomCount());
}

void IngameReadyAndStartProcess::OnReceiveReadyGameMsg(const ReadyGameMsg& message, int32_t /*count*/) {
  GamePlayer* seat = m_game->FindGamePlayerWithPlayerSlot(message.playerSlot);
  m_game->AddTrackerElementProcessing(
      ProcessType::ReadyGame, seat,
      fmt::format("OnReceiveReadyGameMsg -> playerSlot:{} mapID:{} randomSeed:{} randomCount:{}", message.playerSlot,
                  message.mapID, message.randomSeed, message.curRandomCount));
  // A slot without a seat is logged but changes nothing here, though its message still counts
  // towards the wait.
  if (!seat) return;

  seat->ReportRandomCount(message.curRandomCount);
  // Without a human opponent the client's own message fills the enemy side too, so that there is
  // something to compare.
  if (!IsAgainstPerson() || !seat->isLocalPlayer) {
    m_game->trackingManager->enemy = {message.mapID, message.randomSeed, message.curRandomCount};
  }
  if (!IsSpectator()) Loading::Instance().MatchLoadDataOnePlayer(seat->isLocalPlayer, true);
}

void IngameReadyAndStartProcess::OnCompleteReadyGame(const ReadyGameMsg& /*last*/) {
  // The last message has already gone through `OnReceiveReadyGameMsg`, so its values are part of
  // this comparison.
  m_game->CheckRandomSeedAndCount();
  Succeed();
}

void IngameReadyAndStartProcess::Succeed() {
  Loading::Instance().MatchLoadDataAllPlayer(true);
  CallResult(SocketResultType::Success);
}

}  // namespace orvane::match
