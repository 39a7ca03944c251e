#include "client/net/game/session_processes.h"

#include <nlohmann/json.hpp>

#include "client/account/events/event_sync_manager.h"
#include "client/account/lobby_hooks.h"
#include "client/account/user_data_manager.h"
#include "client/app/events.h"
#include "client/app/start_up.h"
#include "client/net/game/socket_network_requester.h"
#include "client/net/network_manager.h"
#include "client/theme/texts.h"
#include "core/event_aggregator.h"
#include "core/version.h"
#include "engine/platform/device.h"
#include "engine/platform/preferences.h"
#include "engine/render/screen.h"
#include "engine/scene/chance.h"

namespace orvane::inline client {
namespace {

std::string RandomGuid() {
  constexpr std::string_view kDigits = "0123456789abcdef";
  std::string guid = "xxxxxxxx-xxxx-4xxx-8xxx-xxxxxxxxxxxx";
  for (char& place : guid) {
    if (place == 'x') place = kDigits[RandomInt(0, Count(kDigits))];
  }
  return guid;
}

/// Tells one installation from another. It is made up, and says nothing of the hardware.
std::string DeviceIdentifier() {
  constexpr std::string_view kKey = "MacAddr";
  if (!Prefs().Has(kKey)) {
    Prefs().SetString(kKey, RandomGuid());
    Prefs().Save();
  }
  return Prefs().GetString(kKey);
}

std::string EtcJsonLogData(const std::string& remoteAddr) {
  const Device& device = Device::Current();
  const Vec2 screen = Screen::Current().size;
  const nlohmann::ordered_json data = {{"device", device.model},
                                       {"resolution", fmt::format("{} x {}", screen.x, screen.y)},
                                       {"os", device.operatingSystem.substr(0, device.operatingSystem.find(' '))},
                                       {"os_version", device.operatingSystem},
                                       {"app_version", kAppVersion},
                                       {"platform", "Linux"},
                                       {"remote_addr", remoteAddr}};
  return data.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace

void SocketFirstConnectErrorPopup() { NetworkManager::Instance().OfferReset(Etc("popupNetwrokDelayAppResetUi")); }

bool ConnectProcess::Send() {
  PublishProgress();
  requester().Connect({this, &ConnectProcess::OnConnect});
  return true;
}

void ConnectProcess::OnConnect() {
  PublishProgress();
  ResetProcessTime();
  const auto onChecked = [this](const protocol::SC_CHK_VERSION&) { CallResult(SocketResultType::Success); };
  if (!requester().RequestCheckVersion({this, onChecked})) DisconnectedProcess();
}

bool RegisterChain::Register(protocol::RegisterType regType) {
  m_regType = regType;
  const ServiceInfo& service = NetworkManager::Instance().serviceInfo();
  return requester().RequestRegisterPlayer({.regType = regType,
                                            .loginGuid = requester().LoginGuid,
                                            .loginMacAddr = DeviceIdentifier(),
                                            .region = service.region,
                                            .resVersion = "",
                                            .etcJsonLog = EtcJsonLogData(isAttaching() ? "" : service.userIP)},
                                           {this, &RegisterChain::OnRegisterPlayer});
}

void RegisterChain::Expect(bool sent, std::source_location place) {
  ResetProcessTime();
  if (!isAttaching()) PublishProgress(events::GameInitialize::Type::SimpleLog, place);
  if (!sent) DisconnectedProcess();
}

void RegisterChain::OnRegisterPlayer(const protocol::SC_REGISTER_PLAYER& reply) {
  NetworkManager::Instance().IsStoreReview = reply.isStoreReview;
  switch (reply.regType) {
    case protocol::RegisterType::Load: return Expect(requester().RequestNFTInfo({this, &RegisterChain::OnNFTInfo}));
    case protocol::RegisterType::Attach: return CallResult(SocketResultType::Success);
    case protocol::RegisterType::Start: return OnSessionReplaced();
    case protocol::RegisterType::Patch: return CallResult(SocketResultType::Patch);
  }
}

void RegisterChain::OnNFTInfo(const protocol::SC_NFT_INFO& reply) {
  // Without the wallet the account is not whole; the time-out takes it from here.
  if (reply.errorCode != protocol::NFTErrorCode::Success) return;
  UserData().ApplyProtocol(reply);
  Expect(requester().RequestPlayerInfo({this, &RegisterChain::OnPlayerInfo}));
}

void RegisterChain::OnPlayerInfo(const protocol::SC_PLAYER_INFO& reply) {
  UserData().ApplyProtocol(reply);
  if (reply.guildCode != 0) {
    return Expect(requester().RequestGuildInfoAll({reply.guildCode}, {this, &RegisterChain::OnGuildInfo}));
  }
  if (!isAttaching()) UserData().userGuild.SetLoginGuildData(protocol::GuildState::None);
  Expect(requester().RequestUnitList({this, &RegisterChain::OnUnitList}));
}

void RegisterChain::OnGuildInfo(const protocol::SC_GUILD_INFO_ALL& reply) {
  const bool isMember = UserData().userGuild.ApplyLoginGuild(reply);
  if (!isMember && isAttaching()) {
    EventAggregator::Publish(events::GuildReconnectLastState{reply.lastState});
    EventAggregator::Publish(events::GuildSync{});
  }
  Expect(requester().RequestUnitList({this, &RegisterChain::OnUnitList}));
}

void RegisterChain::OnUnitList(const protocol::SC_UNIT_LIST& reply) {
  UserData().ApplyProtocol(reply);
  Expect(requester().RequestBaseShopInfoAll({this, &RegisterChain::OnBaseShopAll}));
}

void RegisterChain::OnBaseShopAll(const protocol::SC_BASESHOP_INFO_ALL& reply) {
  UserData().ApplyProtocol(reply);
  Expect(requester().RequestMailList({this, &RegisterChain::OnMailList}));
}

void RegisterChain::OnMailList(const protocol::SC_MAIL_LIST& reply) {
  UserData().ApplyProtocol(reply);
  Expect(requester().RequestQuestList({this, &RegisterChain::OnQuestList}));
}

void RegisterChain::OnQuestList(const protocol::SC_QUEST_LIST& reply) {
  UserData().ApplyProtocol(reply);
  Expect(requester().RequestEventInfo({this, &RegisterChain::OnEventList}));
}

void RegisterChain::OnEventList(const protocol::SC_EVENT_INFO& reply) {
  UserData().ApplyProtocol(reply);
  // A reload must not change the event under an event game; the lobby asks for the mode itself as it comes back from a
  // match.
  if (isAttaching()) return Expect(requester().RequestFriendListAll({this, &RegisterChain::OnFriendAllList}));
  Expect(requester().RequestEventModeInfo({this, &RegisterChain::OnEventModeInfo}));
}

void RegisterChain::OnEventModeInfo(const protocol::SC_EVENTMODE_INFO& reply) {
  UserData().ApplyProtocol(reply);
  Expect(requester().RequestFriendListAll({this, &RegisterChain::OnFriendAllList}));
}

void RegisterChain::OnFriendAllList(const protocol::SC_FRIEND_ALL& reply) {
  UserData().ApplyProtocol(reply);
  Expect(requester().RequestFriendList(UserData().userFriends.FriendCodeAll(), {this, &RegisterChain::OnFriendList}));
}

void RegisterChain::OnFriendList(const protocol::SC_FRIEND_LIST& reply) {
  UserData().ApplyProtocol(reply);
  Expect(requester().RequestRivalRankingList({this, &RegisterChain::OnRivalLeague}));
}

void RegisterChain::OnRivalLeague(const protocol::SC_RIVAL_RANKING_LIST& reply) {
  UserData().ApplyProtocol(reply);
  CallResult(SocketResultType::Success);
  if (isAttaching()) ShowReloadedAccount();
}

// Whatever the lobby shows may have changed while the server was away: the top bar, the red dots, the entry of the
// event mode, and the open friend and guild lists are drawn again from the account as it has just been loaded.
void RegisterChain::ShowReloadedAccount() {
  LobbyHooks& lobby = LobbyHooks::Instance();
  lobby.RefreshViewModel();
  lobby.NoticeUIInit();
  lobby.SetEventModeAdmission();
  EventAggregator::Publish(events::FriendNews{});
  EventAggregator::Publish(events::GuildNews{});
  // The event mode is not among the lists reloaded; the lobby's next event sync asks for it.
  if (EventSyncManager* sync = EventSyncManager::Existing()) sync->NoteAccountReloaded();
}

void RequestRegisterPlayerProcess::OnSessionReplaced() {
  NetworkManager::Instance().OfferReset(Etc("popupNewIdLoginAppResetUi"));
}

bool ReConnectProcess::Send() {
  requester().Disconnect();
  requester().Connect({this, &ReConnectProcess::OnConnect});
  return true;
}

// A server that is away refuses at once, and the attempt would then sit out its wait for nothing. It knocks again
// instead, so that a server that comes back within the wait is found and the player is not told that it is away.
void ReConnectProcess::Update() {
  constexpr float kKnockSeconds = 1;
  if (!m_isConnected && !requester().IsConnected()) {
    m_sinceKnock += UnscaledDeltaTime();
    if (m_sinceKnock >= kKnockSeconds) {
      m_sinceKnock = 0;
      requester().Connect({this, &ReConnectProcess::OnConnect});
    }
  }
  RegisterChain::Update();
}

void ReConnectProcess::OnConnect() {
  m_isConnected = true;
  ResetProcessTime();
  if (!requester().RequestCheckVersion({this, &ReConnectProcess::OnCheckVersion})) DisconnectedProcess();
}

void ReConnectProcess::OnCheckVersion(const protocol::SC_CHK_VERSION&) {
  if (!requester().LoginGuid.empty()) return Expect(Register(protocol::RegisterType::Attach));

  // There is no session to take up, so log in anew.
  client().Disconnect();
  client().CancelRequestProcess();
  client().StartSequence();
}

void ReConnectProcess::OnSessionReplaced() {
  NetworkManager::Instance().OfferReset("Login again with new ID. Please restart game again");
}

}  // namespace orvane::inline client
