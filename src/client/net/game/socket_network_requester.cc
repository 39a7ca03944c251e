/*
 * Puts each caller's handler into the listener's slot and then calls the game interface, which has
 * held that same listener since construction. A reply therefore travels from the interface to the
 * listener and out through the slot, and never passes through the requester again. Setting a slot
 * before the send matters, since an answer must find its handler waiting. LoginGuid ties two
 * requests together: a join fills it through the listener, and registering needs it.
 */
#include "client/net/game/socket_network_requester.h"

#include "client/account/client_data.h"
#include "client/assets/bundle_loaders.h"
#include "client/assets/client_tables.h"
#include "client/net/game/game_request_code.h"
#include "client/net/game/socket_network_listener.h"
#include "client/net/network_manager.h"
#include "client/net/transport.h"
#include "core/version.h"
#include "tables/data_match_table.h"

namespace orvane::inline client {

// The unnamed argument only selects the overload by its record type. English stands in until there
// is a ClientData to ask.
protocol::CS_LOCALE_INFO QueryRecord(const protocol::Message<protocol::CS_LOCALE_INFO>&) {
  return {ClientData::HasInstance() ? ClientData::Instance().LangueServerData() : protocol::Language::textEN};
}

// Two of the versions come from the match table, so the tables have to be loaded before this query
// is sent.
protocol::CS_CHK_VERSION QueryRecord(const protocol::Message<protocol::CS_CHK_VERSION>&) {
  const ServiceInfo& service = NetworkManager::Instance().serviceInfo();
  const tables::DataMatch data = Tables().dataMatch();
  return {.appVersion = std::string(kAppVersion),
          .bundleVersion = AssetBundleLoader::Instance().BundleVersion(),
          .whiteKey = service.whiteKey,
          .whiteValue = service.whiteValue,
          .arenaModeVersion = data.Version,
          .eventModeVersion = data.EventModeVersion};
}

SocketNetworkRequester::SocketNetworkRequester(std::string serverAddress, std::string serverName,
                                               SocketNetworkListener& listener)
    : m_serverAddress(std::move(serverAddress)),
      m_serverName(std::move(serverName)),
      m_listener(listener),
      m_gameInterface(Transport(), TransportClock(), listener) {}

void SocketNetworkRequester::Connect(Action onConnect) {
  m_listener.delegateConnect = std::move(onConnect);
  m_gameInterface.Connect(m_serverAddress, m_serverName);
}

// The senders of the rows of game_requests.inc are in game_request_code.inc.

bool SocketNetworkRequester::RequestRegisterPlayer(const protocol::CS_REGISTER_PLAYER& request,
                                                   ReplyHandler<protocol::SC_REGISTER_PLAYER> onReply) {
  // The listener's OnJoinGuest stores a new identifier before it runs the join handler, so a
  // caller may register from inside that handler.
  if (LoginGuid.empty()) return false;
  m_listener.delegateRegisterPlayer = std::move(onReply);
  return m_gameInterface.RegisterPlayer(request);
}

bool SocketNetworkRequester::RequestJoinGuest(const protocol::CS_JOIN_GUEST& request,
                                              ReplyHandler<protocol::SC_LOGIN_USER> onReply) {
  m_listener.delegateJoinGuest = std::move(onReply);
  return m_gameInterface.JoinGuest(request);
}

bool SocketNetworkRequester::RequestEnterGuildPartyInPVEMode(
    const protocol::CS_MODE_ENTERPARTY_PVEMODE& request, ReplyHandler<protocol::SC_MODE_UPDATEPARTY_PVEMODE> onUpdate,
    ReplyHandler<protocol::SC_MODE_STARTPARTY_PVEMODE> onStart,
    ReplyHandler<protocol::SC_MODE_CHANGE_HEROSKIN_INPARTY> onChangeSkin) {
  // All three are replaced before the send, so no notice of the new party reaches a handler left
  // from an earlier one.
  m_listener.delegateRequestUpdatePartyNotice = std::move(onUpdate);
  m_listener.delegateRequestStartPartyNotice = std::move(onStart);
  m_listener.delegateRequestChangeHeroSkinInPartyNotice = std::move(onChangeSkin);
  return m_gameInterface.EnterGuildPartyInPVEMode(request);
}

}  // namespace orvane::inline client
