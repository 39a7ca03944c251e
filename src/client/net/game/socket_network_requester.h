#pragma once

#include <string>

#include "client/net/response.h"
#include "protocol/connections/game_interface.h"

namespace orvane::inline client {

class SocketNetworkListener;

/// Sends to the game server at once, outside the queue and with no second attempt. Each method, named in the second
/// column of game_requests.inc, puts its handler into the slot of the reply and answers whether the request went out.
class SocketNetworkRequester {
 public:
  SocketNetworkRequester(std::string serverAddress, std::string serverName, SocketNetworkListener& listener);

  void Connect(Action onConnect);
  void Disconnect() { m_gameInterface.Disconnect(); }
  /// Also while a connect is under way; false once one has failed.
  bool IsConnected() const { return m_gameInterface.IsConnected(); }
  void Tick() { m_gameInterface.Tick(); }

#define ORVANE_GAME_DIRECT(Direct, Operation, Request, Reply, ...) \
  bool Direct(const protocol::Request& request, ReplyHandler<protocol::Reply> onReply);
#define ORVANE_GAME_REQUEST(Queued, ...) ORVANE_GAME_DIRECT(__VA_ARGS__)
#define ORVANE_GAME_QUERY(Queued, Direct, Operation, Reply, ...) bool Direct(ReplyHandler<protocol::Reply> onReply);
#include "client/net/game/game_requests.inc"

  /// Answers false, and leaves the slot alone, while there is no login identifier to register.
  bool RequestRegisterPlayer(const protocol::CS_REGISTER_PLAYER& request,
                             ReplyHandler<protocol::SC_REGISTER_PLAYER> onReply);
  bool RequestJoinGuest(const protocol::CS_JOIN_GUEST& request, ReplyHandler<protocol::SC_LOGIN_USER> onReply);

  /// Enters a guild party, whose later notices go to the three handlers. The answer itself goes to whoever has taken
  /// `delegateRequestEnterPartyAck`.
  bool RequestEnterGuildPartyInPVEMode(const protocol::CS_MODE_ENTERPARTY_PVEMODE& request,
                                       ReplyHandler<protocol::SC_MODE_UPDATEPARTY_PVEMODE> onUpdate,
                                       ReplyHandler<protocol::SC_MODE_STARTPARTY_PVEMODE> onStart,
                                       ReplyHandler<protocol::SC_MODE_CHANGE_HEROSKIN_INPARTY> onChangeSkin);

  /// The login identifier of this session.
  std::string LoginGuid;
  /// The play identifier of the current match.
  std::string RelayGuid;

 private:
  std::string m_serverAddress;
  std::string m_serverName;
  SocketNetworkListener& m_listener;
  protocol::GameInterface m_gameInterface;
};

}  // namespace orvane::inline client
