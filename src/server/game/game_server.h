#pragma once

#include <map>
#include <optional>
#include <vector>

#include "server/game/operations.h"
#include "server/service.h"

namespace orvane::server {

/// A connection to the game server.
struct GameClient {
  protocol::RemotePeer& peer;
  bool isVersionAccepted = false;
  std::optional<uint64_t> playerCode{};
};

/// Logs players in, and runs each of their requests as one transaction on their account.
class GameServer final : public Service<GameClient> {
 public:
  explicit GameServer(World& world);

  /// Lets the residents answer the invitations that they have had long enough.
  void Tick();

 private:
  /// What outlives a connection, but not the server. The last answer to a request that must act once is in the store.
  struct Session {
    /// Set by an attach until the request that the client may be sending again has come.
    bool hasAttached = false;
    /// Set by an attach that the server answered with a reload, until the client is known to have its last list: the
    /// lists come before that request.
    bool isReloading = false;
    /// Where the reload's last list went out. The client has it once it shows a receipt for it or sends anything else.
    std::optional<protocol::Receipt> reloadEnd;
    /// Set by an attach that the server answered with a reload, until a request that must act once is carried out:
    /// the client holds the account as it stood after the request that it may be sending again, however often a cut
    /// takes the answer given again.
    bool hasReloaded = false;
    std::string loginId;
  };

  void Serve(GameClient& client, const protocol::Packet& request) override;
  void OnLeave(GameClient& client) override;

  void CheckVersion(GameClient& client, const protocol::CS_CHK_VERSION& request);
  void LogIn(GameClient& client, const protocol::CS_LOGIN_USER& request);
  void JoinAsGuest(GameClient& client, const protocol::CS_JOIN_GUEST& request);
  void Register(GameClient& client, const protocol::CS_REGISTER_PLAYER& request);
  void LogInByPlatform(GameClient& client, const protocol::CS_LOGIN_USER& request);
  /// With that log-in id.
  Account CreateAccount(uint32_t country, const std::string& loginId);
  std::string FreeNickname(std::string drawn);

  /// Serves the request and sends the events that answer it.
  void Answer(GameClient& client, const protocol::Packet& request);
  std::vector<protocol::Packet> Transact(uint64_t playerCode, const std::function<void(Call&)>& work,
                                         LastAnswer* answer = nullptr);
  /// Serves a request that must act once, or answers it as it was answered before if it is that one sent again.
  void AnswerOnce(GameClient& client, const protocol::Packet& request, Session& session,
                  const std::function<void(Call&)>& work);
  /// Sends each notice to the player's connections.
  void Deliver(const std::vector<std::pair<uint64_t, protocol::Packet>>& notices);
  /// Closes the seasons that have ended since the server last looked.
  void CatchUpSeasons();

  World& m_world;
  protocol::Router<GameClient> m_entrance;
  Operations m_operations;
  std::map<uint64_t, Session> m_sessions;
  /// The season that was running when the server last looked; 0 before the first look.
  int32_t m_runningSeason = 0;
};

}  // namespace orvane::server
