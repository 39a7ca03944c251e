#pragma once

#include "client/net/response.h"
#include "protocol/connections/game_listener.h"

namespace orvane::inline client {

class JobProcessManager;
class SocketNetworkRequester;

/// The switchboard of the game server's events: a slot for each, named in the last column of game_requests.inc. A
/// request takes the slot of its reply when it is sent; whoever follows a push adds a handler to its slot.
class SocketNetworkListener final : public protocol::IGameListener {
 public:
  explicit SocketNetworkListener(JobProcessManager& jobs);
  ~SocketNetworkListener() override;

  /// The requester of the same connection, which keeps the identifier of a new guest.
  void Initialize(SocketNetworkRequester& requester) { m_requester = &requester; }

  Slot<> delegateConnect;
  Slot<const protocol::SC_LOGIN_USER&> delegateJoinGuest;
  /// While it is empty, new mail goes straight to the account.
  Slot<const protocol::SC_MAIL_SYNC&> delegateMailSync;
  /// While it is empty, an invitation to a match is declined, as one that cannot be shown.
  Slot<const protocol::SC_PARTY_INVITE_NOTICE&> delegatePartyRecvInvite;

#define ORVANE_GAME_PUSH(Record, OnEvent, slot) \
  Slot<const protocol::Record&> slot;           \
  void OnEvent(const protocol::Record& record) override;
#define ORVANE_GAME_REQUEST(Queued, Direct, Operation, Request, ...) ORVANE_GAME_PUSH(__VA_ARGS__)
#define ORVANE_GAME_QUERY(Queued, Direct, Operation, ...) ORVANE_GAME_PUSH(__VA_ARGS__)
#define ORVANE_GAME_DIRECT(Direct, Operation, Request, ...) ORVANE_GAME_PUSH(__VA_ARGS__)
#include "client/net/game/game_requests.inc"

  void OnConnect() override { delegateConnect(); }
  void OnDisconnect() override;
  void OnUnknownOperation(protocol::Type op) override;
  void OnDebugError(const protocol::Error& error) override;
  void OnError(const protocol::Error& error) override;

  void OnJoinGuest(const protocol::SC_LOGIN_USER& reply) override;
  void OnMailSync(const protocol::SC_MAIL_SYNC& push) override;
  void OnRecvInviteParty(const protocol::SC_PARTY_INVITE_NOTICE& push) override;
  void OnFriendAll(const protocol::SC_FRIEND_ALL& reply) override { OnFriendListAll(reply); }
  void OnSeasonChangedNotice(const protocol::SC_SEASON_CHANGED_NOTICE& push) override;
  void OnNFTMiningResultNotice(const protocol::SC_NFT_MININGRESULT& push) override;
  void OnStoneMiningResultNotice(const protocol::SC_NFT_STONEMINING& push) override;
  void OnAnalyticsInfo(const protocol::SC_ANALYTICS_INFO& push) override;

 private:
  /// Whether a reply of a shared request is the player's own answer, by the player it names.
  static bool IsOwnDeed(uint64_t playerCode);

  // Another player's reply to a shared request: news of what they share with the player.
#define ORVANE_GAME_SHARED_REQUEST(Queued, Direct, Operation, Request, Reply, ...) \
  static void ApplyNews(const protocol::Reply& news);
#define ORVANE_GAME_SHARED_QUERY(Queued, Direct, Operation, Reply, ...) \
  static void ApplyNews(const protocol::Reply& news);
#include "client/net/game/game_requests.inc"

  JobProcessManager& m_jobs;
  SocketNetworkRequester* m_requester = nullptr;
};

}  // namespace orvane::inline client
