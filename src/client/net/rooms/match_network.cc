/*
 * Runs the client's side of the match server connection as a queue of jobs. A request is queued
 * together with the listener slot through which its reply will come; when its turn arrives, the
 * job takes that slot and sends. The listener hands server events to the slots, and on an error or
 * a lost connection it ends the jobs and gives the input back. Connecting is a job as well, and
 * for a friendly match two more requests follow it before the outcome is reported. Update has to
 * be called again and again, since it drives both the connection and the queue.
 */
#include "client/net/rooms/match_network.h"

#include "client/account/observ.h"
#include "client/account/user_data_manager.h"
#include "client/assets/client_tables.h"
#include "client/net/network_manager.h"
#include "client/net/transport.h"
#include "core/version.h"
#include "tables/data_match_table.h"

namespace orvane::inline client {
namespace {

/// A request to the match server. One that cannot be sent fails, as nothing else would ever end it.
class MatchReqProcess : public JobProcess {
 public:
  MatchReqProcess() { SetProcessWaitTime(kNoTimeOut); }

 private:
  // Answers false if the request did not go out. No reply can follow then, and with no time-out
  // the job would hold up the queue for good.
  virtual bool Send() = 0;

  void OnStart() override {
    if (!Send()) JobCancel();
  }
};

// Names the party by the guid in the game server's party data, so the party has to exist by the
// time the connection is up.
protocol::CS_JOIN_RANDOM PartyJoinRequest() {
  constexpr uint8_t kFriendsInMatch = 2;
  const UserAccountData& account = MyAccount();
  protocol::CS_JOIN_RANDOM request;
  request.playerCode = account.playerCode;
  request.appVersion = kAppVersion;
  request.bundleVersion = Tables().dataMatch().Version;
  request.botType = protocol::BotType::User;
  request.partyGuid = GameServer().partyData.partyGuid;
  request.partyMemberCount = kFriendsInMatch;
  request.season = account.ArenaSeasonCount;
  return request;
}

}  // namespace

void MatchNetworkListener::OnDisconnect() {
  // Subscribers hear of the loss before the jobs are cleared. After MatchNetwork::Disconnect this
  // slot is empty, so a disconnection of the client's own making tells nobody.
  delegateDisconnect();
  ReleaseInput();
  m_jobs.ClearJobs();
}

void MatchNetworkListener::OnUnknownOperation(protocol::Type op) {
  LogDebug("The match server sent the unknown event {}", EnumName(op));
}

// Ends the jobs with the error but shows the player nothing; OnError builds on this and adds the
// message.
void MatchNetworkListener::OnDebugError(const protocol::Error& error) {
  m_jobs.FailJobs(error);
  ReleaseInput();
}

void MatchNetworkListener::OnError(const protocol::Error& error) {
  OnDebugError(error);
  // The spectator's screen has words of its own for a room that is gone.
  if (error.code == protocol::ErrorCode::OBSERVER_JOIN_NOTEXISTS_ROOM) return;
  NetworkManager::Instance().DoErrorProcess(SocketResultType::Failed, error);
}

// The listener refers to the jobs and the interface to the listener. Members are built in the
// order of their declaration, not of this list, so m_jobs, m_listener and m_matchInterface must
// stay declared in that order.
MatchNetwork::MatchNetwork() : m_listener(m_jobs), m_matchInterface(Transport(), TransportClock(), m_listener) {}

template <class Reply, class Send>
void MatchNetwork::Queue(Slot<const Reply&>& slot, const Send& send, const ResponseHandler<Reply>& onResult) {
  using Process = TemplateProcess<MatchReqProcess, Reply>;
  // The job may start long after Queue has returned, so send is copied. The slot is captured by
  // reference, which holds because it is a member of m_listener.
  const auto start = [&slot, send](const ReplyHandler<Reply>& onReply) {
    // Set when the job starts, not when it is queued, and before sending, so that the reply finds
    // its handler. With requests A and B of one kind in the queue, setting it at queueing would
    // let B's handler replace A's and receive A's reply.
    slot = onReply;
    return send();
  };
  m_jobs.AddJob(std::make_unique<Process>(typename Process::Sender(this, start), onResult));
}

void MatchNetwork::Initialize(const protocol::SC_MODE_REQUEST_PVEMODE& matchData, Action connectAction,
                              Action failAction) {
  StartSquence(matchData.matchServerAddr, matchData.matchServerName, std::move(connectAction), std::move(failAction));
}

void MatchNetwork::Initialize(const protocol::SC_ARENA_MATCH_REGISTER& matchData, MatchSceneType sceneType,
                              Action connectAction, Action failAction) {
  // OnConnected reads this to choose its path, so it is set before the connection is started.
  m_isFriendMatch = sceneType == MatchSceneType::FriendMatch;
  // Subscribed before connecting, so that the first push about members is not missed.
  m_listener.delegateJoinRoomMember.Add(this, &MatchNetwork::OnJoinRoomMember);
  // Only a random match forgets those who leave. In other arena matches joinRoomMember() still
  // lists a player who has gone.
  if (sceneType == MatchSceneType::RandomMatch) {
    m_listener.delegateExitRoomMember.Add(this, &MatchNetwork::OnResetRoomMeber);
  }
  StartSquence(matchData.matchServerAddr, matchData.matchServerName, std::move(connectAction), std::move(failAction));
}

void MatchNetwork::StartSquence(const std::string& address, const std::string& name, Action connectAction,
                                Action failAction) {
  m_netStatus = NetworkStatus::Connecting;
  m_matchConnectSuccess = std::move(connectAction);
  m_matchConnectFail = std::move(failAction);
  // Copies the address and the name, because the caller's strings may be gone when the job runs.
  const auto connect = [this, address, name] {
    m_matchInterface.Connect(address, name);
    // Connect gives no result here, so the job counts as sent. The listener's OnConnect, an error
    // or a disconnection decides how it ends.
    return true;
  };
  Queue(m_listener.delegateConnect, connect, {this, &MatchNetwork::OnConnected});
}

void MatchNetwork::OnConnected(const Response<protocol::NoFields>& response) {
  // For event modes and random matches the connection alone is the outcome. A friendly match goes
  // on with JoinRandom and then EnterGame, and a failure at either step reports at once.
  if (!response.ok() || !m_isFriendMatch) return OnFirstConnectResult(response.ok());
  RequestJoinRandom(PartyJoinRequest(), {this, &MatchNetwork::EnterPartyRoom});
}

void MatchNetwork::EnterPartyRoom(const Response<protocol::SC_JOIN_RANDOM>& joined) {
  if (!joined.ok()) return OnFirstConnectResult(false);
  // Kept now, because the reply to EnterGame has no fields from which the room could be learned
  // later.
  Observ::Instance().roomGuid = joined.reply.roomGuid;
  RequestMatchEnterGame({this, [this](const auto& entered) { OnFirstConnectResult(entered.ok()); }});
}

void MatchNetwork::OnFirstConnectResult(bool succeeded) {
  if (succeeded) {
    m_netStatus = NetworkStatus::Ready;
    // Taken out of its member before the call, so that one connection attempt reports no more than
    // once.
    m_matchConnectSuccess.Take()();
  } else {
    // Comes before the failure is reported and also empties delegateDisconnect, so the same
    // failure is not announced a second time as a lost connection.
    Disconnect();
    m_matchConnectFail.Take()();
  }
}

void MatchNetwork::OnJoinRoomMember(const protocol::SC_JOIN_ROOM_MEMBER& push) {
  for (const protocol::ROOM_MEMBER& member : push.memberList) {
    // Keyed by player code, so a repeated push about a player updates the entry instead of adding
    // another. Observers take no seat and are left out.
    if (member.botType != protocol::BotType::Observer) m_joinRoomMember[member.playerCode] = member;
  }
}

void MatchNetwork::OnResetRoomMeber(const protocol::SC_EXIT_ROOM_MEMBER& push) {
  m_joinRoomMember.erase(push.playerCode);
}

// Like the requests below, copies its arguments into the job, which may have to wait behind
// others.
void MatchNetwork::RequestJoinRandom(const protocol::CS_JOIN_RANDOM& request,
                                     const ResponseHandler<protocol::SC_JOIN_RANDOM>& onResult) {
  Queue(m_listener.delegateJoinRandom, [this, request] { return m_matchInterface.JoinRandom(request); }, onResult);
}

void MatchNetwork::RequestMatchJoinRoom(const protocol::CS_JOIN_ROOM& request,
                                        const ResponseHandler<protocol::SC_JOIN_ROOM>& onResult) {
  Queue(m_listener.delegateJoinRoom, [this, request] { return m_matchInterface.JoinRoom(request); }, onResult);
}

void MatchNetwork::RequestMatchEnterGame(const ResponseHandler<protocol::NoFields>& onResult) {
  Queue(m_listener.delegateEnterGame, [this] { return m_matchInterface.EnterGame(); }, onResult);
}

void MatchNetwork::RequestMatchReady(const std::string& playGuid, const ResponseHandler<protocol::NoFields>& onResult) {
  Queue(m_listener.delegateOnReadyGame, [this, playGuid] { return m_matchInterface.ReadyGame({playGuid}); }, onResult);
}

void MatchNetwork::RequestMatchStartGame(const ResponseHandler<protocol::SC_START_GAME>& onResult) {
  Queue(m_listener.delegateStartGame, [this] { return m_matchInterface.StartGame(); }, onResult);
}

void MatchNetwork::MatchingResult(const protocol::CS_MODE_REQUEST_MATCHING& request,
                                  const ResponseHandler<protocol::SC_MODE_REQUEST_MATCHING>& onResult) {
  const auto send = [this, request] { return m_matchInterface.RequestMatching(request); };
  Queue(m_listener.delegateMatchingResult, send, onResult);
}

// Goes past the queue, because a search's MatchingResult job may occupy it for as long as no
// opponent comes, and a queued cancel would wait behind it. That job does not end by this; it
// remains until the jobs are cleared. On false nothing was sent, and onReply will not be called
// for it.
bool MatchNetwork::RequestMatching(const protocol::CS_MODE_REQUEST_MATCHING& request,
                                   ReplyHandler<protocol::SC_MODE_REQUEST_MATCHING> onReply) {
  m_listener.delegateMatchingResult = std::move(onReply);
  return m_matchInterface.RequestMatching(request);
}

void MatchNetwork::Disconnect() {
  // Has to precede the disconnection, or subscribers would take it for a loss.
  m_listener.delegateDisconnect.Clear();
  m_matchInterface.Disconnect();
}

void MatchNetwork::Release() {
  Disconnect();
  m_matchInterface.Expire();
  m_jobs.AbandonJobs();
  Expire();
}

void MatchNetwork::Update() {
  // Incoming events are handled first, so the queue is updated with their outcome already known.
  m_matchInterface.Tick();
  m_jobs.Update();
}

}  // namespace orvane::inline client
