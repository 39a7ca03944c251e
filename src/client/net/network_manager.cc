#include "client/net/network_manager.h"

#include "client/app/sns_manager.h"
#include "client/app/start_up.h"
#include "client/assets/client_tables.h"
#include "client/net/rooms/match_network.h"
#include "client/net/rooms/relay_network.h"
#include "engine/platform/preferences.h"
#include "tables/lobby/player_info_table.h"

namespace orvane::inline client {

NetworkManager::NetworkManager() = default;
NetworkManager::~NetworkManager() = default;

SocketNetwork* NetworkManager::socketNetworkInstance() { return Instance().m_socketNetwork.get(); }
MatchNetwork* NetworkManager::matchNetworkInstance() { return Instance().m_matchNetwork.get(); }
RelayNetwork* NetworkManager::relayNetworkInstance() { return Instance().m_relayNetwork.get(); }

SocketNetwork& GameServer() { return *Ref<SocketNetwork>(NetworkManager::socketNetworkInstance()); }

void NetworkManager::OnFrame() {
  m_dropped.clear();
  if (m_socketNetwork) m_socketNetwork->Update();
  if (m_relayNetwork) m_relayNetwork->Update();
  if (m_matchNetwork) m_matchNetwork->Update();
}

void NetworkManager::OnAppQuit() {
  if (m_socketNetwork) m_socketNetwork->Disconnect();
  // The match's teardown lets the relay go after this, and a job that the release cancelled would tell the player
  // of a failure in boxes that a closing scene can no longer build.
  if (m_relayNetwork) {
    m_relayNetwork->Disconnect();
    m_relayNetwork->AbandonRequestProcess();
  }
  if (m_matchNetwork) m_matchNetwork->Disconnect();
}

// A test service must never replace the account of the live one.
std::string NetworkManager::GuestGuidKey() const {
  return "GuestGUID" + (Service() == ServiceType::Live ? std::string() : EnumName(Service()));
}

std::string NetworkManager::GetGuestGUID() const { return Prefs().GetString(GuestGuidKey()); }
bool NetworkManager::HasGuestGUID() const { return Prefs().Has(GuestGuidKey()); }

void NetworkManager::SaveGuestGUID(const std::string& guid) {
  Prefs().SetString(GuestGuidKey(), guid);
  Prefs().Save();
}

void NetworkManager::DeleteGuestGUID() {
  Prefs().Remove(GuestGuidKey());
  Prefs().Save();
}

void NetworkManager::StartConnect() {
  m_networkPopup = true;
  m_socketNetwork = std::make_unique<SocketNetwork>(m_serviceInfo.serverAddr, m_serviceInfo.serverName);
  InitCountry();
  PublishProgress();
  if (HasGuestGUID()) return WebInit();
  SNSManager::Instance().LogInSNS({this, &NetworkManager::WebInit});
}

void NetworkManager::InitCountry() {
  m_country = static_cast<uint32_t>(Prefs().GetInt(kCountryKey));
  if (m_country != 0) return;

  const tables::CountryInfo* country = Tables().playerInfoTable().FindCountryInfo(m_serviceInfo.countryCode);
  if (!country) return;
  m_country = country->code;
  Prefs().SetInt(kCountryKey, static_cast<int32_t>(m_country));
  Prefs().Save();
}

void NetworkManager::WebInit() {
  SNSManager::Instance().SNSCheck();
  m_socketNetwork->StartSequence();
}

MatchNetwork& NetworkManager::MatchNetworkInit() {
  MatchNetworkReset();
  m_matchNetwork = std::make_unique<MatchNetwork>();
  return *m_matchNetwork;
}

void NetworkManager::MatchNetworkReset() {
  if (!m_matchNetwork) return;
  m_matchNetwork->Release();
  m_dropped.push_back(std::move(m_matchNetwork));
}

RelayNetwork& NetworkManager::RelayNetworkInit() {
  RelayNetworkReset();
  m_relayNetwork = std::make_unique<RelayNetwork>();
  return *m_relayNetwork;
}

void NetworkManager::RelayNetworkReset() {
  if (!m_relayNetwork) return;
  // It is let go of first, because the job that the release cancels may ask for another reset.
  RelayNetwork& relay = *m_relayNetwork;
  m_dropped.push_back(std::move(m_relayNetwork));
  relay.Release();
}

}  // namespace orvane::inline client
