#pragma once

#include <functional>
#include <optional>

#include "client/app/scene_type.h"
#include "client/net/room_info.h"
#include "match/avatar/game_player.h"
#include "match/scene/orvane_game.h"
#include "rules/engine/seating.h"
#include "sim/match/scripted_player.h"
#include "sim/world/world.h"

namespace orvane::sim {

/// What a match against the computer is played with.
struct MatchPlan {
  /// Any board, heroes, forts and decks. A client must be current.
  static MatchPlan Random(uint32_t seed);
  /// The board and the seats of the lesson. A client must be current.
  static MatchPlan Tutorial();

  GameMode mode = GameMode::Training;
  uint32_t mapID = 0;
  int32_t randomSeed = 1;
  uint32_t localPlayerNumber = 1;
  rules::SeatLoadout local;
  rules::SeatLoadout computer;
};

/// Gives a seat another hero, fort, equipment and deck. A client must be current.
void Equip(PlayerInfo& seat, const rules::SeatLoadout& loadout);

/// A world whose clients can play matches.
WorldOptions MatchWorld(uint32_t seed, double frameSeconds = App::kDefaultStep);

/// One client's match, from the opening of its scene until it asks for another.
class PlayedMatch : public Tracked {
 public:
  /// The client must be logged in. `seed` is for the scripted player.
  PlayedMatch(World& world, Client& client, uint32_t seed);

  /// Fills the room, and enters it.
  void Start(const MatchPlan& plan);
  /// Opens the match of the room as it is.
  void Enter();
  /// Takes over the next match that the client opens by itself.
  void Follow();

  /// Lets the scripted player act. False, with no time passed, when there is nothing to do.
  bool Act();
  /// Whether no turn has begun for three minutes.
  bool IsStuck();
  /// Plays until the condition holds. False when the match has ended first, or is stuck.
  bool PlayUntil(const std::function<bool()>& condition);
  bool PlayToEnd() {
    return PlayUntil([this] { return hasResult(); });
  }

  Client& client() const { return m_client; }
  ScriptedPlayer& player() { return m_player; }
  /// What the local seat is being asked for.
  match::PlayerBehaviourState decision() const;
  /// Null until the scene has opened, and after it has closed.
  match::OrvaneGame* game() const { return m_game.Get(); }
  /// The scene that the match has asked for.
  std::optional<SceneType> nextScene() const { return m_nextScene; }
  /// The diagnostics reports that the match has sent, also after its scene has closed.
  std::vector<match::OrvaneGame::ErrorSendType> reports() const {
    return m_game ? m_game->sentErrorMails() : m_reports;
  }
  /// The text of those reports, each with its tracking log, and the log as it is now if the match is still open.
  std::string ReadLogs() const;
  bool hasResult() const { return m_nextScene == SceneType::ResultWin || m_nextScene == SceneType::ResultLose; }

 private:
  /// Logs a stall when only its time limit is going to end a decision.
  void WatchDecision();

  World& m_world;
  Client& m_client;
  ScriptedPlayer m_player;
  Ref<match::OrvaneGame> m_game;
  std::optional<SceneType> m_nextScene;
  std::vector<match::OrvaneGame::ErrorSendType> m_reports;
  int32_t m_turn = -1;
  protocol::Milliseconds m_turnBeganAt{0};
  match::PlayerBehaviourState m_decision = match::PlayerBehaviourState::Processing;
  protocol::Milliseconds m_askedAt{0};
};

}  // namespace orvane::sim
