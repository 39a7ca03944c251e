#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "client/account/scene_kinds.h"
#include "client/app/game_scene.h"
#include "client/net/response.h"
#include "client/net/room_info.h"
#include "protocol/records/arena.h"
#include "protocol/records/event_modes.h"
#include "protocol/records/matching.h"

namespace orvane::inline client {
class MatchNetwork;
class MessageDialog;
}  // namespace orvane::inline client
namespace orvane::tables {
struct CharacterSkin;
}

namespace orvane::lobby {

class PreviewStage;
class SelectUi;

/// How far an attempt to watch a match has come.
enum class ObserverState { Wait, Fail, Sucess };

/// The scene between the lobby and a match: the player chooses a hero and a fort, and it finds them an opponent.
/// Matching is a chain of requests in which each answer sends the next; `CancelPVPMatching` ends it anywhere.
class SelectCharacter final : public GameScene {
 public:
  static constexpr const char* kPath = "Prefabs/GameScenes/Scenes/SelectCharacter";

  MatchSceneType matchSceneType() const { return m_matchSceneType; }
  PreviewStage& stage() const;

  /// Seats the player with this skin and the chosen fort, and starts whatever the game mode asks for.
  void OnSelectDone(const tables::CharacterSkin* skin);
  /// Leaves no request, connection or seat behind. Only a ranked visit stays in this scene.
  void CancelPVPMatching();
  /// The back button; in a friendly match it asks first.
  void Leave();
  /// Watches the match with this battle id.
  void JoinRoom(std::string battleId, Callback<void(ObserverState)> report);

  std::optional<bool> CheckEscapeScene() override;

 private:
  void OnSceneEnabled(const Entry& entry) override;
  void OnSceneDisabled(SceneType nextSceneType) override;
  void OnDestroyed() override { m_isLeaving = true; }
  void ChangeTo(SceneType sceneType);
  void FriendMatchBackButton();

  // The way into a match.
  bool CheckDeck() const;
  /// The player cannot be seated. They may choose again, unless a friend is kept waiting.
  void RefuseStart();
  /// Whether the matching goes on after an answer. A failure ends it; the connection has told the player why.
  bool Accept(SocketResultType result);
  /// The same for an answer that was awaited behind the loading overlay.
  bool AcceptFromGameServer(SocketResultType result);
  void FailWith(const std::string& message);
  void DropConnections();
  void Register(Action onConnected);
  void ConnectMatchServer(const protocol::SC_ARENA_MATCH_REGISTER& server, Action onConnected);
  void MatchNetworkPopup();
  void OnArenaMatch();
  void OnMatchRandom(const Response<protocol::SC_JOIN_RANDOM>& response);
  void RequestReady();
  void OnArenaMatchReady(const Response<protocol::SC_ARENA_MATCH_READY>& response);
  void RequestStartGame();
  void OnMatchStart(const Response<protocol::SC_START_GAME>& response);
  void StartArenaMode(protocol::MatchType matchType);
  void OnArenaMatchStart(const Response<protocol::SC_ARENA_MATCH_START>& response);
  void RequestWantedStart();
  void OnWantedStart(const Response<protocol::SC_MODE_WANTED_START>& response);
  void JoinRoomResult(bool success);
  protocol::MatchType arenaMatchType() const;

  // A friendly match.
  void EnterFriendRoom();
  void AwaitFriend(MatchNetwork& network);
  void OnFriendJoinRoomMember();
  Routine ReadyWaitTime();
  bool ClaimFriendReady();

  // Watching.
  void RequestJoinRoom(const std::string& battleId);
  void OnJoinRoom(const Response<protocol::SC_JOIN_ROOM>& response);
  bool isJoiningToWatch() const { return static_cast<bool>(cbObserverResult); }
  void EndObserverEntry(ObserverState state);

  MatchSceneType m_matchSceneType = MatchSceneType::RandomMatch;
  Ref<SelectUi> m_selectUi;
  /// The seat made at the battle press; none for a spectator.
  PlayerInfoPtr localPlayerInfo;
  int32_t friendWaitTimer = 0;
  bool m_friendMatchReady = false;
  Ref<MessageDialog> m_outExitMessageDialog;
  Callback<void(ObserverState)> cbObserverResult;
  bool m_isCancelling = false;
  /// The next scene has been asked for, so late answers must change nothing.
  bool m_isLeaving = false;
};

}  // namespace orvane::lobby
