/*
 * Runs the lobby as a scene. On entry it creates the main menu or shows the one that was kept,
 * asks the server for news if a match has just ended, resets the flags, connects the hooks and
 * starts the opening routine. On exit it disconnects the friend parties and destroys or hides the
 * menu. Server replies and refreshes test m_lobbyUi before they draw, while LobbyInit and
 * ConnectHooks need the menu to exist.
 */
#include "lobby/shell/lobby.h"

#include "client/account/client_data.h"
#include "client/account/lobby_hooks.h"
#include "client/account/ranking/wanted_rank_data_manager.h"
#include "client/account/user_data_manager.h"
#include "client/app/events.h"
#include "client/app/scene_parameters.h"
#include "client/assets/asset_manager.h"
#include "client/dialogs/notices.h"
#include "client/net/game/socket_network.h"
#include "client/net/network_manager.h"
#include "core/event_aggregator.h"
#include "core/lists.h"
#include "lobby/shell/battle_ui.h"
#include "lobby/shell/lobby_ui.h"
#include "lobby/shell/notice_ui.h"
#include "lobby/shell/top_bar.h"

namespace orvane::lobby {
namespace {

// The result screens and the boss modes count as well as InGame. Entering from a scene that is not
// listed, such as BoxOpen, brings no catch-up.
bool EndsAMatch(SceneType scene) {
  using enum SceneType;
  constexpr std::array kScenes{InGame,      ResultWin, ResultLose,   TeamBattleResultWin, TeamBattleResultLose,
                               DidezovUraz, HeroJack,  GuildBossRaid};
  return Contains(kScenes, scene);
}

}  // namespace

Lobby* Lobby::Current() {
  Lobby* lobby = LobbyData->Get();
  // A menu that is only hidden still counts; a reference to one whose node has been destroyed does
  // not.
  return lobby && lobby->m_lobbyUi && !lobby->m_lobbyUi->node()->destroyed() ? lobby : nullptr;
}

void Lobby::OnCreated() { *LobbyData = this; }

void Lobby::OnDestroyed() { AssetManager::DestroyGameObject(m_lobbyUi); }

void Lobby::OnSceneEnabled(const Entry& entry) {
  AssetManager::UnloadPoolTableObjects(PoolUsage::Character);
  // Routines of an earlier visit must not run on beside the opening started below.
  StopRoutines();
  if (!m_lobbyUi) m_lobbyUi = AssetManager::CreateObject<LobbyUi>(LobbyUi::kPath, entry.uiRootTm);
  m_lobbyUi->SetActive(true);
  m_lobbyUi->node()->MakeFirstSibling();

  // Comes before LobbyInit so that its redraw sees the boss and raid data already cleared. The
  // replies redraw their own parts.
  if (EndsAMatch(entry.prevSceneType)) CatchUpAfterMatch();
  LobbyInit();

  const OpenParameter parameter = entry.Parameter<OrvaneLobbySceneOpenType>();
  // A parameter of another type starts no opening at all. With none, a newcomer gets the tutorial
  // and others the normal opening.
  if (entry.parameter && !parameter) return;
  const LobbySceneOpenType usual =
      UserData().characterData.IsBeforeTutorial() ? LobbySceneOpenType::Tutorial : LobbySceneOpenType::Normal;
  StartRoutine(LobbySceneOpenTypeData(parameter ? parameter->lobbySceneOpenType : usual, parameter));
}

void Lobby::OnSceneDisabled(SceneType /*nextSceneType*/) {
  StopRoutines();
  DisconnectFriendParties();
  MatchDataReset();
  const OpenSceneType returnTo = ClientData::Instance().sceneType;
  if (returnTo == OpenSceneType::Default || returnTo == OpenSceneType::Box_Slot) {
    // Setting the member to null makes the next entry build a new menu, whereas a hidden one is
    // shown again.
    AssetManager::DestroyGameObject(std::exchange(m_lobbyUi, nullptr));
  } else {
    m_lobbyUi->SetActive(false);
  }
}

void Lobby::LobbyInit() {
  // A request left over from the last visit would otherwise keep matchSend set, and incoming
  // invitations would stay ignored.
  matchSend = m_matchClick = false;
  InitFriendAreanOption();
  ClientData::Instance().isGamePlaying = false;
  ClientData::Instance().NetworkCallbackInitialize();
  NoticeManager::Instance().NoticeMatchReset();
  ConnectHooks();
  m_lobbyUi->SpecialQuest();
  RefreshViewModel();
}

void Lobby::ConnectHooks() {
  LobbyHooks& hooks = LobbyHooks::Instance();
  hooks.RefreshViewModel = {this, &Lobby::RefreshViewModel};
  hooks.NoticeUIInit = {this, &Lobby::NoticeUIInit};
  // Bound to the page of the present menu, so it has to be connected anew on each entry, when the
  // menu may be a new one.
  hooks.ShowRewardBackdrop = {m_lobbyUi->BattleUI, &BattleUi::ShowBackdrop};
  m_lobbyUi->topBar->ConnectHooks(hooks);
  ConnectEventModes();
  ConnectFriendParties();
}

void Lobby::CatchUpAfterMatch() {
  UserData().userEvent.IsBossJackPlay = false;
  GuildBossRaidDataManager::Instance().ResetData();
  UserData().ReleaseGuildBossRaidData();
  if (UserData().userEvent.EventGameMode == protocol::GameMode::WANTED) WantedRankDataManager::Instance().Clear();

  SocketNetwork* server = NetworkManager::socketNetworkInstance();
  if (!server) return;
  // Through the queue, so that a line cut as the lobby comes up only delays them. The mode may have opened or closed,
  // or its window moved, while the match ran.
  RequestEventModeInfo();
  // No result tells the new experience. The rest of this reply would cut short the animation of the win streak.
  server->RequestPlayerInfo({this, [this](const Response<protocol::SC_PLAYER_INFO>& response) {
                               if (!response.ok()) return;
                               UserData().characterData.SaveExp = MyAccount().exp = response.reply.exp;
                               if (m_lobbyUi) m_lobbyUi->topBar->ExpDataUpdate();
                             }});
  server->RequestRivalRankingList({this, [this](const Response<protocol::SC_RIVAL_RANKING_LIST>& response) {
                                     if (!response.ok()) return;
                                     UserData().ApplyProtocol(response.reply);
                                     if (m_lobbyUi) m_lobbyUi->BattleUI->UpdateRivalLeague();
                                   }});
}

void Lobby::RequestEventModeInfo() {
  SocketNetwork* server = NetworkManager::socketNetworkInstance();
  if (!server) return;
  server->RequestEventModeInfo({this, [this](const Response<protocol::SC_EVENTMODE_INFO>& response) {
                                  if (!response.ok()) return;
                                  UserData().ApplyProtocol(response.reply);
                                  if (m_lobbyUi) m_lobbyUi->BattleUI->RefreshEventModes();
                                  // Sent after the account has taken the reply, so that
                                  // subscribers can read the new values, and sent even when there
                                  // is no menu.
                                  EventAggregator::Publish(client::events::RefreshEventMode{});
                                }});
}

void Lobby::RefreshViewModel() {
  if (!m_lobbyUi) return;
  m_lobbyUi->topBar->Refresh();
  m_lobbyUi->BattleUI->Refresh();
}

void Lobby::NoticeUIInit() {
  if (m_lobbyUi) m_lobbyUi->noticeUi->Init();
}

}  // namespace orvane::lobby
