/*
 * Turns the callbacks of the game, match and relay interfaces into lines of text, so that a test
 * can compare what a connection did with a plain list of strings. Each override ends in Note,
 * which appends to the one vector in the shared base, so calls of different kinds stay in the
 * order in which they were made. The game callbacks are generated from the operation table, while
 * those for match and relay are written out by hand. Some entries add a value from the message
 * after the name, which shows that it was decoded as well as delivered.
 */
#pragma once

#include <string>
#include <vector>

#include "protocol/connections/game_interface.h"
#include "protocol/connections/match_interface.h"
#include "protocol/connections/relay_interface.h"

namespace orvane::protocol {

/// Notes the name of each call that a connection makes.
template <class Interface>
struct RecordingListener : Interface {
  std::vector<std::string> calls;

  void Note(std::string call) { calls.push_back(std::move(call)); }
  // Leaves an empty list behind, so the next take holds just the calls made since this one.
  std::vector<std::string> TakeCalls() { return std::exchange(calls, {}); }

  void OnConnect() override { Note("OnConnect"); }
  void OnDisconnect() override { Note("OnDisconnect"); }
  void OnUnknownOperation(Type op) override { Note("OnUnknownOperation " + EnumName(op)); }
  void OnDebugError(const Error& error) override { Note("OnDebugError " + error.message); }
  void OnError(const Error& error) override {
    // No separator stands before the message, so an expected string has to run the request name
    // and the message together.
    Note("OnError " + EnumName(error.code) + ' ' + EnumName(error.request) + error.message);
  }
};

struct RecordingGameListener : RecordingListener<IGameListener> {
// OnReply is a macro parameter here: each row of the included table supplies the real function
// name, used once for the override and once, through #, as the recorded text. Both macros are
// undefined afterwards because sample_packets.h defines the same names with other bodies.
#define ORVANE_REQUEST(Name, route, Request, OnReply, Reply) \
  void OnReply(const Reply&) override { Note(#OnReply); }
#define ORVANE_PUSH(Name, route, OnPush, Record) \
  void OnPush(const Record&) override { Note(#OnPush); }
#include "protocol/operations/game_operations.inc"
#undef ORVANE_REQUEST
#undef ORVANE_PUSH
};

struct RecordingMatchListener : RecordingListener<IMatchListener> {
  void OnJoinRandom(const SC_JOIN_RANDOM&) override { Note("OnJoinRandom"); }
  void OnJoinRoom(const SC_JOIN_ROOM&) override { Note("OnJoinRoom"); }
  void OnJoinRoomMember(const SC_JOIN_ROOM_MEMBER&) override { Note("OnJoinRoomMember"); }
  void OnExitRoomMember(const SC_EXIT_ROOM_MEMBER&) override { Note("OnExitRoomMember"); }
  void OnEnterGame() override { Note("OnEnterGame"); }
  void OnReadyGame() override { Note("OnReadyGame"); }
  void OnStartGame(const SC_START_GAME& reply) override { Note("OnStartGame " + reply.relayServerAddr); }
  void OnMatchingResult(const SC_MODE_REQUEST_MATCHING& reply) override {
    Note("OnMatchingResult " + reply.gameRoomKey);
  }
};

struct RecordingRelayListener : RecordingListener<IRelayListener> {
  void OnRegisterRoomPlayer(const SC_REGISTER_ROOM_PLAYER&) override { Note("OnRegisterRoomPlayer"); }
  void OnJoinRoomPlayer(const SC_JOIN_ROOM_PLAYER&) override { Note("OnJoinRoomPlayer"); }
  void OnJoinRoomTimeout() override { Note("OnJoinRoomTimeout"); }
  void OnDisconnectRoomPlayer(const SC_DISCONNECT_ROOM_PLAYER&) override { Note("OnDisconnectRoomPlayer"); }
  void OnExitRoomPlayer(const SC_EXIT_ROOM_PLAYER&) override { Note("OnExitRoomPlayer"); }
  void OnTestRelayMessage(int32_t actionTick) override { Note("OnTestRelayMessage " + std::to_string(actionTick)); }
  void OnRelayMessage(const ParameterTable& message) override {
    // Just the int32 under key 0 is recorded, so two messages that differ elsewhere leave the same
    // entry.
    Note("OnRelayMessage " + std::to_string(*Find<int32_t>(message, 0)));
  }
  void OnRelayMessageAck(uint32_t sentNum) override { Note("OnRelayMessageAck " + std::to_string(sentNum)); }
  void OnRequestEnterGameRoomAck(const SC_MODE_ENTER_GAMEROOM&) override { Note("OnRequestEnterGameRoomAck"); }
  void OnRequestEnterGameRoomNotice(const SC_MODE_ENTER_GAMEROOM_NOTICE&) override {
    Note("OnRequestEnterGameRoomNotice");
  }
  void OnRequestGameOverAck(const SC_MODE_GAME_OVER&) override { Note("OnRequestGameOverAck"); }
};

}  // namespace orvane::protocol
