#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "client/net/peer/messages.h"
#include "core/callback.h"
#include "core/ref.h"
#include "match/sync/behaviour_tracker.h"

namespace orvane::match {

class OrvaneGame;

/// Where a client waits for the players' choices. Even the chooser waits for its own message to come back, so every
/// client applies a choice at the same point. A message may arrive before or after its wait is registered.
class GameMessageSync {
 public:
  enum class SyncState { Idle = 1, WaitingMsg = 2, WaitingMsgLongTime = 4 };

  /// Gets the last of the expected messages.
  template <class Msg>
  using OnCompleted = Callback<void(const Msg&)>;
  /// Gets each message, and how many are held.
  template <class Msg>
  using OnReceived = Callback<void(const Msg&, int32_t count)>;

  /// With a match, it logs there and drops the messages of those who have surrendered.
  void Initialize(OrvaneGame* game);
  /// Forgets every wait and message, and all handlers but those of the chat.
  void Reset();

  /// Waits for `checkMessageCount` messages of a type whose class is `Msg`; it completes inside this call when they
  /// are already there. Registering again replaces the wait.
  template <class Msg>
  void RegisterMessageSync(MessageType messageType, uint32_t playerNumber, int32_t behaviourCount,
                           OnCompleted<Msg> onCompleted, OnReceived<Msg> onReceived = {},
                           int32_t checkMessageCount = 1) {
    Register(messageType, playerNumber, behaviourCount,
             {.checkMsgCount = checkMessageCount,
              .onCompleted = {kNoOwner, [=](const NetMessage& last) { onCompleted(dynamic_cast<const Msg&>(last)); }},
              .onReceived = {kNoOwner, [=](const NetMessage& each, int32_t count) {
                               onReceived(dynamic_cast<const Msg&>(each), count);
                             }}});
  }

  void ReceiveMessage(const NetMessagePtr& message);
  /// Completes the waits of that step which have all their messages.
  void ProcessMessageSync(int32_t behaviourCount);
  /// Call it in every frame: it notices a wait that has gone on too long.
  void OnUpdate();
  /// Completes nothing by itself.
  void ModifyAllMessageSyncMessageCount(int32_t behaviourCount, int32_t checkMessageCount);

  // These messages are never waited for. The first handler of a player stays.
  void RegisterEmotionHandler(uint32_t teamNum, uint32_t playerNum, Callback<void(uint32_t emotionID)> onEmotion);
  void RegisterChatMsgHandler(uint32_t teamNum, uint32_t playerNum, Callback<void(const std::string&)> onChatReceived);
  void RegisterSurrenderHandler(uint32_t playerNum, Action onSurrender);
  static uint32_t GetUniqueId(uint32_t teamNum, uint32_t playerNum) { return teamNum * 100 + playerNum; }

  /// Whether an answer of that type from that player has arrived for that step and has yet to be used. Only the type
  /// that answers the open decision counts: a peer can file anything under any step, and what no wait asks for must
  /// not hold a surrender back for ever.
  bool HasRemainMessageSyncForSurrender(MessageType answerType, uint32_t playerNumber, int32_t behaviourCount) const;
  bool isWaitingMsg() const { return m_syncState != SyncState::Idle; }
  /// Seconds since the wait began. In a tutorial it starts again whenever it would count as long.
  float waitingTime() const { return m_waitingTime; }

  Callback<void(SyncState previous, SyncState current)> onSyncStateChanged;

 private:
  struct MsgHandler {
    int32_t checkMsgCount = 0;
    OnCompleted<NetMessage> onCompleted;
    OnReceived<NetMessage> onReceived;
  };
  /// The messages of one type from one player, and the wait for them once it has been registered.
  struct MsgSync {
    MessageType msgType;
    uint32_t playerNumber;
    std::optional<MsgHandler> handler = {};
    std::vector<NetMessagePtr> listRecvMsg = {};

    bool CheckRecvCount() const;
  };

  void Register(MessageType messageType, uint32_t playerNumber, int32_t behaviourCount, const MsgHandler& handler);
  MsgSync& FindOrAdd(MessageType messageType, uint32_t playerNumber, int32_t behaviourCount);
  bool IsFromSurrenderedPlayer(const NetMessage& message) const;
  bool RouteToHandler(const NetMessage& message) const;
  void ChangeSyncState(SyncState state);
  void Track(ProcessType processType, uint32_t playerNumber, const std::string& text) const;

  std::map<int32_t, std::vector<MsgSync>> m_syncDataDic;
  std::map<uint32_t, Callback<void(uint32_t)>> m_emotionHandler;
  std::map<uint32_t, Callback<void(const std::string&)>> m_chatMsgHandler;
  std::map<uint32_t, Action> m_surrenderHandler;
  SyncState m_syncState = SyncState::Idle;
  float m_waitingTime = 0;
  Ref<OrvaneGame> m_game;
};

}  // namespace orvane::match
