#include "client/net/game/socket_network_listener.h"

#include "client/account/client_data.h"
#include "client/account/user_data_manager.h"
#include "client/net/game/socket_network_requester.h"
#include "client/net/network_manager.h"

namespace orvane::inline client {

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

void SocketNetworkListener::OnMailSync(const protocol::SC_MAIL_SYNC& push) {
  if (delegateMailSync.HasHandlers()) return delegateMailSync(push);
  UserData().ApplyProtocol(push);
}

// A pack holds for the whole guild, so the server tells every member of it under the op of the buyer's answer. Only
// the player's own purchase may be the answer that a request of theirs waits for; another leader's is news for the
// guild record, and the player's own purchase, if one is on its way, is then refused.
void SocketNetworkListener::OnGuildShopBuyBuffPack(const protocol::SC_GUILDSHOP_BUY_BUFFPACK& record) {
  if (!UserDataManager::HasInstance()) return delegateBuyBuffPack(record);
  if (record.buyerCode == MyAccount().playerCode) return delegateBuyBuffPack(record);
  UserData().userGuild.myGuildInfoAll.ApplyProtocol(record);
}

// A join fills a slot for the whole guild, so the server tells every member under the op of the joiner's answer, as it
// does with buff packs.
void SocketNetworkListener::OnGuildJoinMission(const protocol::SC_GUILD_JOIN_MISSION& record) {
  if (!UserDataManager::HasInstance()) return delegateGuildJoinMission(record);
  if (record.joinerCode == MyAccount().playerCode) return delegateGuildJoinMission(record);
  UserData().userGuild.myGuildInfoAll.UpdateGuildMission(record.updatedMission);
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
