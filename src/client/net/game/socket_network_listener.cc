#include "client/net/game/socket_network_listener.h"

#include "client/account/client_data.h"
#include "client/account/lobby_hooks.h"
#include "client/account/user_data_manager.h"
#include "client/app/events.h"
#include "client/net/game/socket_network.h"
#include "client/net/game/socket_network_requester.h"
#include "client/net/network_manager.h"
#include "core/event_aggregator.h"

namespace orvane::inline client {

namespace {

UserGuildInfoAll& GuildRecord() { return UserData().userGuild.myGuildInfoAll; }

void RefreshLobby() {
  const LobbyHooks& lobby = LobbyHooks::Instance();
  lobby.RefreshViewModel();
  lobby.NoticeUIInit();
}

}  // namespace

SocketNetworkListener::SocketNetworkListener(JobProcessManager& jobs) : m_jobs(jobs) {}
SocketNetworkListener::~SocketNetworkListener() = default;

// The handlers of the rows of game_requests.inc are in game_request_code.inc.

// The next request, or the time-out of the running one, takes the session up again.
void SocketNetworkListener::OnDisconnect() { LogDebug("The connection to the game server has ended"); }

void SocketNetworkListener::OnUnknownOperation(protocol::Type op) {
  LogDebug("The game server sent the unknown event {}", EnumName(op));
}

void SocketNetworkListener::OnDebugError(const protocol::Error& error) {
  m_jobs.FailJobs(error);
  ReleaseInput();
  ClientData::Instance().resourceEffect = false;
}

void SocketNetworkListener::OnError(const protocol::Error& error) {
  OnDebugError(error);
  NetworkManager::Instance().DoErrorProcess(SocketResultType::Failed, error);
}

void SocketNetworkListener::OnJoinGuest(const protocol::SC_LOGIN_USER& reply) {
  // Even a reply that nobody waits for any more names the account that the server has just made for this device.
  if (m_requester && !reply.loginGuid.empty()) m_requester->LoginGuid = reply.loginGuid;
  delegateJoinGuest(reply);
}

// Before the lobby is up to listen, the invitation cannot be shown: its sender hears so rather than wait for ever.
void SocketNetworkListener::OnRecvInviteParty(const protocol::SC_PARTY_INVITE_NOTICE& push) {
  if (delegatePartyRecvInvite.HasHandlers()) return delegatePartyRecvInvite(push);
  SocketNetwork* server = NetworkManager::socketNetworkInstance();
  if (!server) return;
  const uint64_t inviter = push.playerCode;
  server->RequestPartyReject({inviter, protocol::ErrorCode::INVITE_PARTY_TARGET_BUSY},
                             {kNoOwner, [inviter](const Response<protocol::SC_PARTY_ACTION>& response) {
                                if (!response.ok()) LogDebug("The invitation of {} was not declined", inviter);
                              }});
}

void SocketNetworkListener::OnMailSync(const protocol::SC_MAIL_SYNC& push) {
  if (delegateMailSync.HasHandlers()) return delegateMailSync(push);
  UserData().ApplyProtocol(push);
}

bool SocketNetworkListener::IsOwnDeed(uint64_t playerCode) {
  return !UserDataManager::HasInstance() || playerCode == MyAccount().playerCode;
}

// Another leader's pack holds for the player too. A purchase of the player's own that is on its way is then refused.
void SocketNetworkListener::ApplyNews(const protocol::SC_GUILDSHOP_BUY_BUFFPACK& news) {
  GuildRecord().ApplyProtocol(news);
}

// Another member's slot taken, mission closed or given up changes the count of missions that want players, so the
// lobby's red dots are recomputed. The open guild screens show it when they are next drawn.
void SocketNetworkListener::ApplyNews(const protocol::SC_GUILD_JOIN_MISSION& news) {
  GuildRecord().ApplyProtocol(news);
  RefreshLobby();
}

void SocketNetworkListener::ApplyNews(const protocol::SC_GUILD_CLEAR_MISSION& news) {
  GuildRecord().ApplyProtocol(news);
  RefreshLobby();
}

void SocketNetworkListener::ApplyNews(const protocol::SC_GUILD_GIVEUP_MISSION& news) {
  GuildRecord().ApplyProtocol(news);
  RefreshLobby();
}

// Another leader's renewal replaces every mission, so an open office would offer missions that are no more.
void SocketNetworkListener::ApplyNews(const protocol::SC_GUILD_RESET_MISSION& news) {
  UserData().userGuild.ApplyProtocol(news);
  RefreshLobby();
  EventAggregator::Publish(events::GuildMissionCallback{events::GuildMissionCallback::CallbackType::Reset});
}

void SocketNetworkListener::OnSeasonChangedNotice(const protocol::SC_SEASON_CHANGED_NOTICE& push) {
  UserData().ApplyProtocol(push);
}

void SocketNetworkListener::OnNFTMiningResultNotice(const protocol::SC_NFT_MININGRESULT& push) {
  if (UserDataManager::HasInstance()) UserData().ApplyProtocol(push);
}

void SocketNetworkListener::OnStoneMiningResultNotice(const protocol::SC_NFT_STONEMINING& push) {
  if (ClientData::HasInstance()) ClientData::Instance().OnStoneRefresh(push);
}

void SocketNetworkListener::OnAnalyticsInfo(const protocol::SC_ANALYTICS_INFO& push) {
  LogDebug("This is session {} of the account", push.sessionCount);
}

}  // namespace orvane::inline client
