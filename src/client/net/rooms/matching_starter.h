#pragma once

#include <string>
#include <string_view>

#include "client/net/event_mode_errors.h"
#include "client/net/response.h"
#include "engine/scene/singleton.h"
#include "protocol/records/event_modes.h"
#include "protocol/records/matching.h"
#include "protocol/records/relay.h"

namespace orvane::inline client {

class RelayNetwork;

/// Runs the matching of an event mode: the game server opens the mode, the match server finds a room, the game server
/// names its members, and the relay then carries the game.
class MatchingStarter final : public Singleton<MatchingStarter> {
 public:
  /// `onRequest` runs as soon as the game server has answered, whatever it says.
  void RequestPVEModeSolo(uint32_t skinId, Action onRequest, bool isBossjack);
  /// Goes on from the game server's answer, which a guild party asks for itself.
  void OnRequestPVEModeParty(const Response<protocol::SC_MODE_REQUEST_PVEMODE>& response);
  /// The player has given up waiting.
  void RequestCancelMatching();

  /// Called by the mode's scene once it is open.
  void ConnectRelayEnterGameRoom();
  /// Takes the seat again after a reconnect.
  void RequestEnterGameRoomImmediately(ReplyHandler<protocol::SC_MODE_ENTER_GAMEROOM> onReply);

  // Each of these ends the matching; the last two then tell the player why.
  void CancelMatching();
  void HandleModeError(protocol::ModeErrorCode code);
  void HandleClientError(EventModeClientErrorCode code);

  bool isJoinedRoomPlayer() const { return m_isJoinedRoomPlayer; }
  const std::string& gameRoomKey() const { return m_gameRoomKey; }
  const std::string& playGuid() const { return m_playGuid; }
  int64_t mapSeed() const { return m_mapSeed; }

  /// The search has begun: show a timer whose button calls `RequestCancelMatching`.
  Signal<bool /*isBossJack*/> onSearchStarted;
  /// Close the timer, if one is open. It is also raised when a matching is cancelled before its search began.
  Signal<bool /*canceled*/> onSearchEnded;
  /// Runs a second after the relay has reported the first player.
  Action onJoinRoomPlayer;

 private:
  template <class Reply>
  bool Accept(const Response<Reply>& response);

  void StartSearch();
  void OnMatchingResult(const Response<protocol::SC_MODE_REQUEST_MATCHING>& response);
  void OnRequestEnterRoom(const Response<protocol::SC_MODE_REQUEST_ENTERROOM>& response);
  void FillRoom(const std::vector<protocol::MODE_MEMBER_GAMEDATA>& members) const;
  RelayNetwork& PrepareRelay();
  void RequestEnterGameRoom();
  void OnEnterGameRoom(const Response<protocol::SC_MODE_ENTER_GAMEROOM>& response);
  void OnJoinRoomPlayer(const protocol::SC_JOIN_ROOM_PLAYER& push);
  void ForgetJoinedPlayers();
  void CancelMatchingPopup(std::string_view popupTitleKey);

  std::string m_gameRoomKey;
  std::string m_playGuid;
  std::string m_relayServerAddr;
  std::string m_relayServerName;
  int64_t m_mapSeed = 0;
  bool m_isJoinedRoomPlayer = false;
  RoutineHandle m_joinWait;
};

}  // namespace orvane::inline client
