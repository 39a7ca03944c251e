#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <string>

#include "sim/jack/uraz_player.h"
#include "sim/selfplay/random_choices.h"
#include "sim/world/world.h"

namespace orvane::sim {

/// What a Didezov Uraz match of the simulation is made of.
struct UrazOptions {
  JackMode mode = JackMode::Uraz;
  /// People, each on a client of their own; the match server gives the other seats to the computer.
  int people = 4;
  /// Delays, stalls and lost connections on every line; a client that is cut off for a while, or vanishes for good.
  bool withFaults = false;
  /// Two people who are friends and go in as a party, rather than strangers whom the search puts together.
  bool asFriends = false;
  /// People of one guild who go in as a guild party: the first opens it from the guild window, the others join it.
  bool asGuild = false;
  /// The address of a running orvane-server to play through, on the wall clock; empty for the world's own.
  std::string server;
};

/// A world in which whole clients play the mode through the lobby.
WorldOptions UrazWorld(uint32_t seed, int people, JackMode mode = JackMode::Uraz, std::string server = {});

/// One Didezov Uraz match of so many people, each on a whole client of its own at its own frame rate and game speed,
/// who find each other through the match server and play it out by pointer events.
class UrazMatch : public Tracked {
 public:
  UrazMatch(World& world, uint32_t seed, const UrazOptions& options);

  /// Plays until every client still there has come to a result or a message. False when one is stuck.
  bool PlayToEnd();
  /// At how many turn ends two clients that were both still in the room differed.
  int CountDesyncs() const;
  /// How many clients have come to each kind of end.
  std::map<std::string, int> Endings() const;
  /// The problems that no log shows: a client that was paid for a lost match, or not at all for a won one.
  int CountPaymentErrors() const;
  /// Time-overs counted against people who were there to play and could.
  int CountUnearnedTimeOvers() const;
  /// Clients on sound lines that a message took out of the match, other than the one for two rounds away: on a line
  /// that never fails, a person who plays comes to the result.
  int CountUnexplainedMessages() const;

  /// Where each client stands.
  std::string Describe();

 private:
  void AddFaults();
  /// Starts the person's game, which then plays at a frame rate and a speed of its own.
  void Launch(Client& client, bool isLive);
  /// The first person befriends the second, who accepts; the first then invites it into the mode.
  void MakeFriends(Client& leader, Client& guest);
  /// Takes the person into the computer-run guild that takes whoever asks.
  void JoinGuild(Client& client);
  void Plan(protocol::Milliseconds moment, std::function<void()> event);
  protocol::Milliseconds AnyMoment();
  bool IsStuck(const UrazPlayer& player) const;

  World& m_world;
  selfplay::RandomChoices m_random;
  bool m_onSoundLines = true;
  std::deque<UrazPlayer> m_players;
  std::multimap<protocol::Milliseconds, std::function<void()>> m_plans;
};

}  // namespace orvane::sim
