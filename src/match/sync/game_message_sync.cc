/*
 * Matches the messages of the players with the waits that are registered for them, in whichever
 * order the two come. Both are filed by step, then by type and player, and `Register` as well as
 * `ReceiveMessage` ends in `ProcessMessageSync`, which takes out the full waits and runs their
 * completions. Chat, emotion and surrender messages go straight to their handlers and are not
 * filed. The sync state leaves Idle with the first wait, turns to the long wait in `OnUpdate`, and
 * is Idle again once a step has nothing left in it.
 */
#include "match/sync/game_message_sync.h"

#include <fmt/format.h>

#include <algorithm>
#include <span>

#include "core/lists.h"
#include "engine/scene/clock.h"
#include "match/avatar/game_player.h"
#include "match/scene/orvane_game.h"

namespace orvane::match {
namespace {

constexpr float kLongWaitSeconds = 100;
constexpr size_t kClientsInDuel = 2;

// A key without a handler is passed over in silence.
template <class Handler, class... Args>
void CallHandlerOf(const std::map<uint32_t, Handler>& handlers, uint32_t key, const Args&... args) {
  if (const auto found = handlers.find(key); found != handlers.end()) found->second(args...);
}

/// How many messages a wait takes: those it expects, and at least one.
template <class Handler>
size_t TakenCount(const Handler& handler) {
  // A count of 0 gives 1, in line with `CheckRecvCount`, which refuses an empty list.
  // `ProcessMessageSync` uses this less one as an index, so it must not fall below 1.
  return static_cast<size_t>(std::max(handler.checkMsgCount, 1));
}

}  // namespace

bool GameMessageSync::MsgSync::CheckRecvCount() const {
  // More messages than expected also complete the wait, as can happen when they came early or the
  // count was lowered.
  return handler && !listRecvMsg.empty() && Count(listRecvMsg) >= handler->checkMsgCount;
}

void GameMessageSync::Initialize(OrvaneGame* game) {
  m_game = game;
  Reset();
}

void GameMessageSync::Reset() {
  m_emotionHandler.clear();
  m_surrenderHandler.clear();
  m_syncDataDic.clear();
  // Set directly, so `onSyncStateChanged` is not raised. The waiting time may keep its old value,
  // because `Register` clears it when it leaves Idle.
  m_syncState = SyncState::Idle;
}

void GameMessageSync::Register(MessageType messageType, uint32_t playerNumber, int32_t behaviourCount,
                               const MsgHandler& handler) {
  // Only a wait that begins from Idle starts the clock; one that is added while another is open
  // shares the time already run.
  if (m_syncState == SyncState::Idle) {
    m_waitingTime = 0;
    ChangeSyncState(SyncState::WaitingMsg);
  }
  MsgSync& sync = FindOrAdd(messageType, playerNumber, behaviourCount);
  // Messages that were filed before stay in the entry; only the handler is replaced.
  sync.handler = handler;

  // A copy, because a callback may register or receive something and so change the list.
  const std::vector<NetMessagePtr> held = sync.listRecvMsg;
  Track(ProcessType::AddMessageSync, playerNumber,
        fmt::format("{} CheckMsgCount:{} AlreadyRecvMsgCount:{}", EnumName(messageType), handler.checkMsgCount,
                    held.size()));
  // Only those that the wait takes are shown to it, as they would have been had it been there first.
  const auto taken = std::span(held).first(std::min(held.size(), TakenCount(handler)));
  // Each call gets the total taken, not a running number: with 3 held and 2 expected, both calls
  // get 2.
  for (const NetMessagePtr& message : taken) handler.onReceived(*message, Count(taken));
  ProcessMessageSync(behaviourCount);
}

void GameMessageSync::ReceiveMessage(const NetMessagePtr& message) {
  // The surrender check comes first, so even chat from a player who has surrendered is dropped.
  if (IsFromSurrenderedPlayer(*message) || RouteToHandler(*message)) return;

  MsgSync& sync = FindOrAdd(message->messageType(), message->playerNumber, message->behaviourCount);
  sync.listRecvMsg.push_back(message);
  if (sync.handler) sync.handler->onReceived(*message, Count(sync.listRecvMsg));
  ProcessMessageSync(message->behaviourCount);
}

void GameMessageSync::ProcessMessageSync(int32_t behaviourCount) {
  const auto found = m_syncDataDic.find(behaviourCount);
  if (found == m_syncDataDic.end()) return;

  // Taken out first, because a completion usually registers the next wait.
  const std::vector<MsgSync> complete = Filter(found->second, std::mem_fn(&MsgSync::CheckRecvCount));
  // The full waits leave the step before any callback runs. If the step is then empty, the state
  // is Idle again, so a completion that registers the next wait starts a fresh clock.
  std::erase_if(found->second, std::mem_fn(&MsgSync::CheckRecvCount));
  if (found->second.empty()) {
    m_syncDataDic.erase(found);
    ChangeSyncState(SyncState::Idle);
  }
  // A wait takes the messages that complete it, whether they came before it or after: what came on top of them, from
  // a peer that answered twice, stays filed as it would have been had it come after the wait ended, so that every
  // client, however far behind, takes the same answer.
  for (const MsgSync& sync : complete) {
    // With 1 expected and 3 held, the first message is used and the other two are filed again,
    // without a handler, so they complete nothing until a wait is registered. This loop ends
    // before the first completion runs, so that a completion which waits for the same key finds
    // them.
    const size_t taken = TakenCount(*sync.handler);
    if (sync.listRecvMsg.size() > taken) {
      FindOrAdd(sync.msgType, sync.playerNumber, behaviourCount)
          .listRecvMsg.assign(sync.listRecvMsg.begin() + static_cast<std::ptrdiff_t>(taken), sync.listRecvMsg.end());
    }
  }
  for (const MsgSync& sync : complete) {
    Track(ProcessType::ProcessMessageSync, sync.playerNumber, EnumName(sync.msgType));
    // The last message that the wait takes: with 2 expected, the one at index 1.
    sync.handler->onCompleted(*sync.listRecvMsg[TakenCount(*sync.handler) - 1]);
  }
}

void GameMessageSync::OnUpdate() {
  if (m_syncState == SyncState::Idle) return;
  m_waitingTime += DeltaTime();
  // Time runs on in the long state, but only WaitingMsg gets past this test, so the change is
  // reported once.
  if (m_waitingTime <= kLongWaitSeconds || m_syncState != SyncState::WaitingMsg) return;
  // A pupil who takes their time is not a fault to report.
  if (m_game && m_game->isTutorialGame()) {
    m_waitingTime = 0;
    return;
  }
  ChangeSyncState(SyncState::WaitingMsgLongTime);
}

void GameMessageSync::ModifyAllMessageSyncMessageCount(int32_t behaviourCount, int32_t checkMessageCount) {
  const auto found = m_syncDataDic.find(behaviourCount);
  if (found == m_syncDataDic.end()) return;
  for (MsgSync& sync : found->second) {
    // Entries without a wait are left alone. A wait for 2 that holds 1 and is lowered to 1
    // completes at the next `ProcessMessageSync` of its step.
    if (sync.handler) sync.handler->checkMsgCount = checkMessageCount;
  }
}

void GameMessageSync::RegisterEmotionHandler(uint32_t teamNum, uint32_t playerNum, Callback<void(uint32_t)> onEmotion) {
  // Team 1 and player 2 give the key 102, which is looked up with the message's
  // `teamAndPlayerNumber`.
  m_emotionHandler.emplace(GetUniqueId(teamNum, playerNum), std::move(onEmotion));
}

void GameMessageSync::RegisterChatMsgHandler(uint32_t teamNum, uint32_t playerNum,
                                             Callback<void(const std::string&)> onChatReceived) {
  m_chatMsgHandler.emplace(GetUniqueId(teamNum, playerNum), std::move(onChatReceived));
}

void GameMessageSync::RegisterSurrenderHandler(uint32_t playerNum, Action onSurrender) {
  m_surrenderHandler.emplace(playerNum, std::move(onSurrender));
}

bool GameMessageSync::HasRemainMessageSyncForSurrender(MessageType answerType, uint32_t playerNumber,
                                                       int32_t behaviourCount) const {
  // What is still filed has not been used, since `ProcessMessageSync` removes what a wait takes.
  const auto found = m_syncDataDic.find(behaviourCount);
  // The opponent's half of a turn end answers nothing: the other half comes after the surrender, and is dropped.
  const size_t wholeAnswer = answerType == MessageType::TurnEnd ? kClientsInDuel : 1;
  return found != m_syncDataDic.end() && FindIf(found->second, [&](const MsgSync& sync) {
           return sync.msgType == answerType && sync.playerNumber == playerNumber &&
                  sync.listRecvMsg.size() >= wholeAnswer;
         });
}

// Creates the step and the entry if they are missing, so code that only asks uses `find` instead.
// The reference holds only until the step's vector changes.
GameMessageSync::MsgSync& GameMessageSync::FindOrAdd(MessageType messageType, uint32_t playerNumber,
                                                     int32_t behaviourCount) {
  std::vector<MsgSync>& syncs = m_syncDataDic[behaviourCount];
  MsgSync* found = FindIf(
      syncs, [&](const MsgSync& sync) { return sync.msgType == messageType && sync.playerNumber == playerNumber; });
  return found ? *found : syncs.emplace_back(MsgSync{messageType, playerNumber});
}

bool GameMessageSync::IsFromSurrenderedPlayer(const NetMessage& message) const {
  // Emotions still pass after a surrender, and so does a message whose number matches no seat.
  if (!m_game || message.messageType() == MessageType::Emotion) return false;
  const GamePlayer* seat = m_game->FindGamePlayer(message.playerNumber);
  return seat && seat->surrenderState() != GamePlayer::SurrenderState::NotSurrender;
}

// True means that the message is of a routed kind, even if no handler was registered for it; it is
// then not filed.
bool GameMessageSync::RouteToHandler(const NetMessage& message) const {
  if (const auto* chat = message.As<ChattingMsg>()) {
    CallHandlerOf(m_chatMsgHandler, chat->teamAndPlayerNumber, chat->chatMsg);
  } else if (const auto* emotion = message.As<EmotionMsg>()) {
    CallHandlerOf(m_emotionHandler, emotion->teamAndPlayerNumber, emotion->emotionID);
  } else if (message.As<SurrenderMsg>()) {
    CallHandlerOf(m_surrenderHandler, message.playerNumber);
  } else {
    return false;
  }
  return true;
}

void GameMessageSync::ChangeSyncState(SyncState state) {
  // The new state is stored before the listeners run, so `isWaitingMsg` already agrees with what
  // they are told.
  if (state != m_syncState) onSyncStateChanged(std::exchange(m_syncState, state), state);
}

void GameMessageSync::Track(ProcessType processType, uint32_t playerNumber, const std::string& text) const {
  if (m_game) m_game->AddTrackerElementProcessing(processType, playerNumber, text);
}

}  // namespace orvane::match
