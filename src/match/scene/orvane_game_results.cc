/*
 * Ends a match, either by going back to the lobby or by showing a result. Outside an arena,
 * RequestMatchResult goes straight to SceneChange with the result it was given. In an arena it
 * sends an undecided report, and OnArenaMatchResult applies the server's reply and uses the result
 * in it. SceneChange fills the shared ClientData before it switches scenes, so the rows are in
 * place by then.
 */
#include "client/account/client_data.h"
#include "client/account/user_data_manager.h"
#include "client/app/loading.h"
#include "client/app/scene_manager.h"
#include "client/assets/asset_manager.h"
#include "client/net/game/socket_network.h"
#include "client/net/game/socket_network_requester.h"
#include "client/net/peer/game_network.h"
#include "match/avatar/game_player.h"
#include "match/flow/match_reports.h"
#include "match/scene/game_modes.h"
#include "match/scene/orvane_game.h"
#include "tables/match/character_skin_table.h"

namespace orvane::match {
namespace {

/// The server knows who has left, so the report claims nothing.
protocol::CS_ARENA_MATCH_RESULT UndecidedReport(const GamePlayer* local) {
  const RoomInfo& room = MainController::Instance().roomInfo;
  protocol::CS_ARENA_MATCH_RESULT report;
  report.playGuid = GameServer().networkRequester().RelayGuid;
  report.playSeason = room.PlaySeason;
  report.result = protocol::MatchResult::Draw;
  report.elapsedTime = ToInt(ClientData::Instance().stopWatch.elapsed().TotalSeconds());

  const PlayerInfoPtr opponent =
      FirstOrDefault(room.Players, [](const PlayerInfoPtr& seat) { return !seat->isLocalPlayer; });
  // Without a seat other than the local one, the report goes out with the opponent's score, win
  // streak and the coins left unset.
  if (!opponent) return report;
  report.vsScore = opponent->score;
  report.vsWinStreak = static_cast<uint8_t>(opponent->StraightWinCount);
  report.addCoin = static_cast<int16_t>(local ? local->player->Coin : 0);
  return report;
}

void AddResultRow(GamePlayer& seat, ResultInfo::PlayerType playerType, bool isWinner) {
  // Besides recording the row, this removes the prison object of a caged seat.
  if (seat.IsCageOn()) seat.DeletePrisonObj();
  ClientData::Instance().resultInfo.push_back(
      {playerType, isWinner, seat.PlayerName, seat.player->skinData->skinid, seat.CharacterType});
}

}  // namespace

void OrvaneGame::RequestExitGame() {
  Loading::Instance().Hide();
  ExitGame();
}

// The loading screen goes up first and the scene changes last, so the network reset, the unloading
// of the pools and the clearing of jobs all happen in between.
void OrvaneGame::ExitGame() {
  Loading::Instance().Show(LoadingType::None, true);
  NetworkManager::Instance().RelayNetworkReset();
  for (const PoolUsage usage : {PoolUsage::Common, PoolUsage::InGameCommon, PoolUsage::InGameMonster}) {
    AssetManager::UnloadPoolTableObjects(usage);
  }
  GameNetwork::Instance().ClearJobs();
  OrvaneSceneManager::Instance().ChangeScene(SceneType::Lobby);
}

void OrvaneGame::RequestMatchResult(protocol::MatchResult matchResult) {
  GameNetwork::Instance().ClearJobs();
  // The argument decides the result only on this path; an arena match reports a draw whatever was
  // passed in.
  if (!IsArenaMatch()) return SceneChange(matchResult);

  Loading::Instance().Show(LoadingType::Data);
  const auto onStart = [this](bool sent) {
    AddTrackerElementProcessing(ProcessType::EndGame, GetLocalPlayer(),
                                "GameEndProcess - RequestedArenaMatch - Result:" + ToText(sent));
  };
  GameServer().RequestArenaMatchResult(UndecidedReport(GetLocalPlayer()), {this, onStart},
                                       {this, &OrvaneGame::OnArenaMatchResult});
}

void OrvaneGame::OnArenaMatchResult(const Response<protocol::SC_ARENA_MATCH_RESULT>& response) {
  Loading::Instance().Hide();
  if (!response.ok()) {
    // A failed reply starts the request again through CallAfter. While the match still counts as
    // an arena one, the Lose given here does not reach the server.
    CallAfter(0, {this, [this] { RequestMatchResult(protocol::MatchResult::Lose); }});
    return;
  }

  ApplyArenaResult(response.reply);
  // SceneChange dereferences the local player, so without one the result is applied but the scene
  // stays.
  if (GetLocalPlayer()) SceneChange(response.reply.result);
}

void OrvaneGame::SceneChange(protocol::MatchResult matchResult) {
  // A draw is shown as a win: the local row is marked as winner, the enemy row as loser, and
  // ResultWin opens.
  const bool hasWon = matchResult == protocol::MatchResult::Win || matchResult == protocol::MatchResult::Draw;
  // Clearing first leaves exactly two rows, the local player's and then the enemy's.
  ClientData::Instance().resultInfo.clear();
  AddResultRow(*GetLocalPlayer(), ResultInfo::PlayerType::player, hasWon);
  AddResultRow(*GetLocalPlayer()->GetEnemyPlayer(), ResultInfo::PlayerType::enemy, !hasWon);
  ClientData::Instance().trainingResult = hasWon;
  OrvaneSceneManager::Instance().ChangeScene(hasWon ? SceneType::ResultWin : SceneType::ResultLose);
}

}  // namespace orvane::match
