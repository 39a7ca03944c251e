#include "client/account/events/event_sync_manager.h"

#include <utility>

#include "client/account/lobby_hooks.h"
#include "client/account/reply_lists.h"
#include "client/account/server_clock.h"
#include "client/account/user_data_manager.h"
#include "client/app/scene_manager.h"
#include "client/assets/asset_manager.h"
#include "client/dialogs/notices.h"
#include "client/net/game/socket_network.h"
#include "client/net/game/socket_network_requester.h"
#include "client/net/network_manager.h"
#include "client/widgets/ui_root.h"

namespace orvane::inline client {

namespace {

constexpr float kEventSyncSeconds = 60;

bool IsLobbyShown() {
  const OrvaneSceneManager* scenes = OrvaneSceneManager::Existing();
  return scenes && scenes->currentSceneType() == SceneType::Lobby;
}

}  // namespace

void EventSyncManager::OnStarted() { StartRoutine(CorSync()); }

Routine EventSyncManager::CorSync() {
  co_await Until(IsLobbyShown);
  while (true) {
    EventSyncData();
    co_await Seconds(kEventSyncSeconds);
  }
}

// It goes past the queue, so it waits for no reattach: while the session is being taken up again it skips its turn.
// A line that broke under an idle lobby, as when the server was started anew, refuses it, and nothing else would find
// out: queued instead, it takes the session up again, and the lobby shows the account as the server now holds it.
void EventSyncManager::EventSyncData() {
  SocketNetwork* server = NetworkManager::socketNetworkInstance();
  if (!server || !server->IsSessionAttached()) return;
  if (server->networkRequester().RequestEventSync({this, &EventSyncManager::OnEventSync})) return;
  server->RequestEventSync({this, [this](const Response<protocol::SC_EVENT_SYNC>& answer) {
                              if (answer.ok()) OnEventSync(answer.reply);
                            }});
}

void EventSyncManager::OnEventSync(const protocol::SC_EVENT_SYNC& reply) {
  ServerTimeRefresh(reply.serverTime);
  UserDataManager& account = UserData();
  UserEvent& event = account.userEvent;
  event.ApplyNotices(reply);
  for (const protocol::EVENT_SHOP& offer : Counted(reply.eventShop, reply.eventShopCount)) event.ApplyProtocol(offer);
  for (const protocol::EVENT_SHOP& offer : Counted(reply.triggerShop, reply.triggerShopCount))
    event.ApplyProtocol(offer);
  for (const protocol::SALE_SHOP& sale : Counted(reply.saleShop, reply.saleShopCount)) event.ApplyProtocol(sale);
  event.ApplyProtocol(reply.gambleShopInfo);
  for (const protocol::EVENT_QUEST& quest : Counted(reply.eventQuest, reply.eventQuestCount))
    account.questListData.ApplyProtocol(quest);
  event.ApplyHalfDailyShopReset(reply);
  account.UserEventDiscount.ApplyProtocol(reply.eventDiscount, true);
  account.UserCardCraft.ApplyProtocol(reply.eventCardCraft, true);
  CatchUpEventMode();
}

// The lobby asks which event mode runs as it comes back from a match and as the running mode's window ends. The reload
// after the server has been started anew leaves the mode out, though the new server may run another one; and an ask
// made just before the window turned, by a clock that ran ahead of the server's, hears of the old window again. Either
// way the entry would show the old mode, or the mode closed, until the next match. So the sync, which has just set the
// clock by the server's, asks once more after a reload, and once for a window that has passed.
void EventSyncManager::CatchUpEventMode() {
  if (!IsLobbyShown()) return;
  const UserEvent& event = UserData().userEvent;
  const bool isWindowPassed = event.EventGameMode != protocol::GameMode::NONE &&
                              event.EventModeEndTime != m_endAskedAbout && IsTimeCoolEnded(event.EventModeEndTime);
  if (!std::exchange(m_accountReloaded, false) && !isWindowPassed) return;
  if (isWindowPassed) m_endAskedAbout = event.EventModeEndTime;
  LobbyHooks::Instance().RequestEventModeInfo();
}

void EventSyncManager::LiveMessageSetData(const NoticeLiveMessage& notice) {
  m_liveMessageSave = notice;
  if (!m_rolling.running()) m_rolling = StartRoutine(CorLiveMessages());
}

Routine EventSyncManager::CorLiveMessages() {
  while (m_liveMessageSave) {
    co_await CorRoll(*std::exchange(m_liveMessageSave, std::nullopt));
    ResetMessageData();
  }
}

Routine EventSyncManager::CorRoll(NoticeLiveMessage notice) {
  for (int32_t round = 0; round < notice.rollingCount; ++round) {
    for (const protocol::LIVE_MESSAGE& line : Counted(notice.msgList, notice.msgCount)) {
      ShowBanner(line.message);
      co_await Seconds(line.delay);
    }
    if (m_noticeLiveItem) m_noticeLiveItem->SetActive(false);
    co_await Seconds(notice.rollingInterval);
    if (m_liveMessageSave || IsTimeCoolEnded(notice.endTime)) co_return;
  }
}

Ref<NoticeLiveItem> EventSyncManager::GetNoticeLiveItem() {
  return AssetManager::CreateObject<NoticeLiveItem>(NoticeLiveItem::kPath, UIRoot::NoticeLiveWindow());
}

void EventSyncManager::ShowBanner(const std::string& message) {
  if (!m_noticeLiveItem) m_noticeLiveItem = GetNoticeLiveItem();
  if (!m_noticeLiveItem) return;
  m_noticeLiveItem->SetActive(true);
  m_noticeLiveItem->SetData(message);
}

void EventSyncManager::ResetMessageData() { AssetManager::DestroyGameObject(std::exchange(m_noticeLiveItem, nullptr)); }

}  // namespace orvane::inline client
