#pragma once

#include <array>
#include <map>
#include <string>

#include "sim/match/hostile_peer.h"
#include "sim/match/played_match.h"

namespace orvane::sim {

/// A ranked match between two new clients and their scripted players.
class OnlineMatch : public Tracked {
 public:
  /// Logs both in, lets whole clients open their lobby first, has them paired, and opens the match scene on each.
  OnlineMatch(World& world, uint32_t seed);

  PlayedMatch& side(size_t index) { return m_sides[index]; }
  const PlayedMatch& side(size_t index) const { return m_sides[index]; }
  /// Gives the clients frame rates of their own, and players who send emotions, let time run out and may surrender.
  void AddWhims();
  /// Makes both lines bad. In some matches one is down for a while, or a client vanishes.
  void AddFaults();
  /// Lets the second client cheat.
  void AddHostilePeer();

  /// False when a client that is still in the match is stuck, unless it is the one that cheats: that one is left
  /// where it is, and the other plays on.
  bool PlayUntil(const std::function<bool()>& condition);
  bool PlayToEnd();
  /// Whether the client was given up on because no turn began for it in three minutes.
  bool HasHung(size_t index) const { return m_hasHung[index]; }
  bool IsForger(size_t index) const { return m_hostilePeer && index == 1; }
  /// At how many turn ends the two clients' rules have differed. Two winners count as one more.
  int CountDesyncs() const;

 private:
  static bool IsPlaying(const PlayedMatch& side) { return side.client().IsRunning() && !side.nextScene(); }
  bool IsFollowed(size_t index) const { return IsPlaying(m_sides[index]) && !m_hasHung[index]; }
  protocol::Milliseconds AnyMoment();
  void Plan(protocol::Milliseconds moment, std::function<void()> event);
  /// The taps are tried from that moment on, until they succeed.
  void PlanTaps(protocol::Milliseconds moment, PlayedMatch& side, bool (ScriptedPlayer::*taps)());
  bool IsDawdling(const PlayedMatch& side) const;
  /// Every so often the players confirm a message box, if there is one.
  void ReadMessages();
  void NoteTurnEnds();

  World& m_world;
  selfplay::RandomChoices m_random;
  std::array<PlayedMatch, 2> m_sides;
  std::array<bool, 2> m_hasHung{};
  /// The state of the rules at the end of each turn, for each side.
  std::array<std::map<int32_t, std::string>, 2> m_turnEnds;
  std::multimap<protocol::Milliseconds, std::function<void()>> m_plans;
  std::optional<protocol::Milliseconds> m_dawdlingFrom;
  protocol::Milliseconds m_nextReading{0};
  std::optional<HostilePeer> m_hostilePeer;
};

}  // namespace orvane::sim
