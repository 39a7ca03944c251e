#pragma once

#include <source_location>

#include "client/net/game/req_process.h"
#include "protocol/operations/operations.h"

namespace orvane::inline client {

/// Tells the player that the game server cannot be reached at start-up, and offers to start again.
void SocketFirstConnectErrorPopup();

/// Opens the first connection and has the server check the client's versions.
class ConnectProcess final : public ReqProcess {
 public:
  using ReqProcess::ReqProcess;

 private:
  bool Send() override;
  void OnConnect();
};

/// Registers the player's session and, if the server says so, loads the whole account, one request after another.
class RegisterChain : public ReqProcess {
 public:
  using ReqProcess::ReqProcess;

 protected:
  /// `Load` at log-in, and `Attach` for a session that was lost. Answers whether the request went out.
  bool Register(protocol::RegisterType regType);
  /// Starts the wait for the next reply, given what its sender has answered.
  void Expect(bool sent, std::source_location place = std::source_location::current());

 private:
  /// The account is in use elsewhere.
  virtual void OnSessionReplaced() = 0;

  bool isAttaching() const { return m_regType == protocol::RegisterType::Attach; }
  void OnRegisterPlayer(const protocol::SC_REGISTER_PLAYER& reply);
  void OnNFTInfo(const protocol::SC_NFT_INFO& reply);
  void OnPlayerInfo(const protocol::SC_PLAYER_INFO& reply);
  void OnGuildInfo(const protocol::SC_GUILD_INFO_ALL& reply);
  void OnUnitList(const protocol::SC_UNIT_LIST& reply);
  void OnBaseShopAll(const protocol::SC_BASESHOP_INFO_ALL& reply);
  void OnMailList(const protocol::SC_MAIL_LIST& reply);
  void OnQuestList(const protocol::SC_QUEST_LIST& reply);
  void OnEventList(const protocol::SC_EVENT_INFO& reply);
  void OnEventModeInfo(const protocol::SC_EVENTMODE_INFO& reply);
  void OnFriendAllList(const protocol::SC_FRIEND_ALL& reply);
  void OnFriendList(const protocol::SC_FRIEND_LIST& reply);
  void OnRivalLeague(const protocol::SC_RIVAL_RANKING_LIST& reply);
  void ShowReloadedAccount();

  protocol::RegisterType m_regType = protocol::RegisterType::Load;
};

/// The registration that follows the log-in.
class RequestRegisterPlayerProcess final : public RegisterChain {
 public:
  using RegisterChain::RegisterChain;

 private:
  bool Send() override { return Register(protocol::RegisterType::Load); }
  void OnSessionReplaced() override;
};

/// One attempt to take the session up again on a new connection. It runs inside the request that needs it.
class ReConnectProcess final : public RegisterChain {
 public:
  using RegisterChain::RegisterChain;

  void Update() override;

 private:
  bool Send() override;
  bool NeedsSession() const override { return false; }
  void DisconnectedProcess() override { CallResult(SocketResultType::FailedDisconnected); }
  void OnSessionReplaced() override;

  void OnConnect();
  void OnCheckVersion(const protocol::SC_CHK_VERSION&);

  bool m_isConnected = false;
  float m_sinceKnock = 0;
};

}  // namespace orvane::inline client
