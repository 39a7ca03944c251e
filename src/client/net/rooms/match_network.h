#pragma once

#include <string>

#include "client/account/scene_kinds.h"
#include "client/net/job_process.h"
#include "core/ordered_map.h"
#include "protocol/connections/match_interface.h"
#include "protocol/records/arena.h"
#include "protocol/records/event_modes.h"

namespace orvane::inline client {

/// The switchboard of the match server's events.
class MatchNetworkListener final : public protocol::IMatchListener {
 public:
  explicit MatchNetworkListener(JobProcessManager& jobs) : m_jobs(jobs) {}

  Slot<const protocol::NoFields&> delegateConnect;
  Slot<> delegateDisconnect;
  Slot<const protocol::SC_JOIN_RANDOM&> delegateJoinRandom;
  Slot<const protocol::SC_JOIN_ROOM&> delegateJoinRoom;
  Slot<const protocol::SC_JOIN_ROOM_MEMBER&> delegateJoinRoomMember;
  Slot<const protocol::SC_EXIT_ROOM_MEMBER&> delegateExitRoomMember;
  Slot<const protocol::NoFields&> delegateEnterGame;
  Slot<const protocol::NoFields&> delegateOnReadyGame;
  Slot<const protocol::SC_START_GAME&> delegateStartGame;
  Slot<const protocol::SC_MODE_REQUEST_MATCHING&> delegateMatchingResult;

 private:
  void OnConnect() override { delegateConnect({}); }
  void OnDisconnect() override;
  void OnUnknownOperation(protocol::Type op) override;
  void OnDebugError(const protocol::Error& error) override;
  void OnError(const protocol::Error& error) override;
  void OnJoinRandom(const protocol::SC_JOIN_RANDOM& reply) override { delegateJoinRandom(reply); }
  void OnJoinRoom(const protocol::SC_JOIN_ROOM& reply) override { delegateJoinRoom(reply); }
  void OnJoinRoomMember(const protocol::SC_JOIN_ROOM_MEMBER& push) override { delegateJoinRoomMember(push); }
  void OnExitRoomMember(const protocol::SC_EXIT_ROOM_MEMBER& push) override { delegateExitRoomMember(push); }
  void OnEnterGame() override { delegateEnterGame({}); }
  void OnReadyGame() override { delegateOnReadyGame({}); }
  void OnStartGame(const protocol::SC_START_GAME& reply) override { delegateStartGame(reply); }
  void OnMatchingResult(const protocol::SC_MODE_REQUEST_MATCHING& reply) override { delegateMatchingResult(reply); }

  JobProcessManager& m_jobs;
};

/// The client of the match server, which pairs players. An opponent may take any time to come, so its requests have no
/// time-out: each ends by its reply, an error, a lost connection or a cancel.
class MatchNetwork : public Tracked {
 public:
  enum class NetworkStatus { NotConnected, Connecting, Ready };

  MatchNetwork();

  /// Connects for an event mode.
  void Initialize(const protocol::SC_MODE_REQUEST_PVEMODE& matchData, Action connectAction, Action failAction);
  /// Connects for an arena match. For a friendly one it also enters the party's room before it reports.
  void Initialize(const protocol::SC_ARENA_MATCH_REGISTER& matchData, MatchSceneType sceneType, Action connectAction,
                  Action failAction);

  void RequestJoinRandom(const protocol::CS_JOIN_RANDOM& request,
                         const ResponseHandler<protocol::SC_JOIN_RANDOM>& onResult);
  void RequestMatchJoinRoom(const protocol::CS_JOIN_ROOM& request,
                            const ResponseHandler<protocol::SC_JOIN_ROOM>& onResult);
  void RequestMatchEnterGame(const ResponseHandler<protocol::NoFields>& onResult);
  void RequestMatchReady(const std::string& playGuid, const ResponseHandler<protocol::NoFields>& onResult);
  void RequestMatchStartGame(const ResponseHandler<protocol::SC_START_GAME>& onResult);
  void MatchingResult(const protocol::CS_MODE_REQUEST_MATCHING& request,
                      const ResponseHandler<protocol::SC_MODE_REQUEST_MATCHING>& onResult);
  /// Sends at once, and takes the reply away from a `MatchingResult` that waits for it.
  bool RequestMatching(const protocol::CS_MODE_REQUEST_MATCHING& request,
                       ReplyHandler<protocol::SC_MODE_REQUEST_MATCHING> onReply);

  void CancelRequestProcess() { m_jobs.ClearJobs(); }
  /// Disconnects without `delegateDisconnect` hearing of it.
  void Disconnect();
  /// Disconnects, and hears nothing more.
  void Release();
  void Update();

  NetworkStatus netStatus() const { return m_netStatus; }
  MatchNetworkListener& networkListener() { return m_listener; }
  /// The players of an arena room by their codes, in the order of their arrival.
  const OrderedMap<uint64_t, protocol::ROOM_MEMBER>& joinRoomMember() const { return m_joinRoomMember; }

 private:
  template <class Reply, class Send>
  void Queue(Slot<const Reply&>& slot, const Send& send, const ResponseHandler<Reply>& onResult);

  void StartSquence(const std::string& address, const std::string& name, Action connectAction, Action failAction);
  void OnConnected(const Response<protocol::NoFields>& response);
  void EnterPartyRoom(const Response<protocol::SC_JOIN_RANDOM>& joined);
  void OnFirstConnectResult(bool succeeded);
  void OnJoinRoomMember(const protocol::SC_JOIN_ROOM_MEMBER& push);
  void OnResetRoomMeber(const protocol::SC_EXIT_ROOM_MEMBER& push);

  NetworkStatus m_netStatus = NetworkStatus::NotConnected;
  JobProcessManager m_jobs;
  MatchNetworkListener m_listener;
  protocol::MatchInterface m_matchInterface;
  OrderedMap<uint64_t, protocol::ROOM_MEMBER> m_joinRoomMember;
  bool m_isFriendMatch = false;
  Action m_matchConnectSuccess;
  Action m_matchConnectFail;
};

}  // namespace orvane::inline client
