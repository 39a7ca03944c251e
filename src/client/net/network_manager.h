#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "client/net/game/socket_network.h"
#include "client/net/service_info.h"
#include "core/format.h"
#include "engine/scene/singleton.h"

namespace orvane::inline client {

class MatchNetwork;
class RelayNetwork;

/// Owns the connections to the servers, services them once a frame, and knows what to do when they fail.
class NetworkManager final : public Singleton<NetworkManager> {
 public:
  NetworkManager();
  ~NetworkManager() override;

  // Each is null while there is no such client. A dropped client stays in memory until the next frame.
  static SocketNetwork* socketNetworkInstance();
  static MatchNetwork* matchNetworkInstance();
  static RelayNetwork* relayNetworkInstance();

  /// Asks the web service which servers to use. Every other outcome ends in a message box.
  void StartRequestServerInfo(Action onSuccess);
  /// Connects to the game server and logs in. The tables must have been loaded.
  void StartConnect();

  // The login identifier of the account on this device. It alone opens the account, so it is never logged.
  std::string GetGuestGUID() const;
  void SaveGuestGUID(const std::string& guid);
  bool HasGuestGUID() const;
  void DeleteGuestGUID();

  /// Makes a new client, which the caller then initialises.
  MatchNetwork& MatchNetworkInit();
  /// Disconnects and drops the client, if there is one. Its requests never report.
  void MatchNetworkReset();
  RelayNetwork& RelayNetworkInit();
  void RelayNetworkReset();

  /// Reacts to an error reply of any server.
  void DoErrorProcess(SocketResultType resultType, const protocol::Error& error);
  /// Leaves a relayed match that cannot go on, with the text of this key.
  void ForceQuitRelayNework(std::string_view modalMsgKey);
  /// The soft restart: everything starts again from the first screen.
  void ApplicationResetScene();
  /// Counts down from three for the player to see, and then restarts.
  void ResetAfterCountdown();
  /// Offers a restart under this title. Only the first offer after a start is shown.
  void OfferReset(const std::string& title);

  const ServiceInfo& serviceInfo() const { return m_serviceInfo; }
  ServiceType Service() const { return m_serviceInfo.service; }
  /// The player's row of the country table.
  uint32_t country() const { return m_country; }

  bool IsStoreReview = false;
  /// The box of `ForceQuitRelayNework` is up.
  bool IngameForceQuitModalEnabled = false;

 private:
  static constexpr std::string_view kCountryKey = "CountryCode";

  void OnFrame() override;
  void OnAppQuit() override;

  Routine RequestProcess(Action onSuccess);
  bool AnalyzeResponseData(const Action& onSuccess, std::string_view tryTitle, std::string_view responseData);
  void HandleServiceReply(const ServiceReply& reply, const Action& onSuccess);
  std::string GuestGuidKey() const;
  void InitCountry();
  void WebInit();
  Routine NetworkErrorNoticeString(int32_t waitTime, Action onEnd);

  ServiceInfo m_serviceInfo;
  uint32_t m_country = 0;
  bool m_networkPopup = false;
  bool m_isCountingDown = false;
  std::unique_ptr<SocketNetwork> m_socketNetwork;
  std::unique_ptr<MatchNetwork> m_matchNetwork;
  std::unique_ptr<RelayNetwork> m_relayNetwork;
  /// Clients are dropped from inside their own callbacks.
  std::vector<std::unique_ptr<Tracked>> m_dropped;
};

/// The game-server client, for code that runs only after the log-in. Throws when there is none.
SocketNetwork& GameServer();

/// The text for an error that has none of its own.
std::string GenericErrorText(const FormatArg& code);

/// Takes down the overlay and the input blocker of a request that will never be answered.
void ReleaseInput();

}  // namespace orvane::inline client
