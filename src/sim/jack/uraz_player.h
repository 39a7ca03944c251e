#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "sim/selfplay/random_choices.h"
#include "sim/world/world.h"

namespace orvane::modes {
class JackActionCardUI;
class VadoruvManagerBase;
}  // namespace orvane::modes

namespace orvane::sim {

/// The event modes of the Jack engine that the simulation plays.
enum class JackMode { Uraz, Ruzu };

/// How a person comes into the match: alone into the search, or as one of a party of friends, which the first of them
/// makes from the list of friends and the others join from the invitation; or as one of a guild party, which the first
/// opens from the guild window's events page and the others join from the invitation in the guild's chat.
enum class PartyRole { None, Leader, Guest, GuildLeader, GuildGuest };

/// How one client's part of a Didezov Uraz match has come out. `Away` is the message that sends a person back to the
/// lobby after two time-overs in a row, which the simulation's people earn by stepping away for two rounds running.
enum class UrazEnding { Playing, Result, Message, Away, Vanished };

/// A person at one client of a Didezov Uraz or Ruzu Daza match, who plays only by pointer events: through the lobby's
/// event-mode entry into the matching, then the cards of the hand, sometimes after a long thought and sometimes not
/// before the timer runs out, and at the result back to the lobby.
class UrazPlayer : public Tracked {
 public:
  UrazPlayer(World& world, Client& client, uint32_t seed);

  /// Whatever the moment calls for, as this client. Frames of the world pass while it taps.
  void Act();
  /// Lets the timer of the next step to decide run out, as a player who has stepped away.
  void LetTimeRunOut() { m_isAway = true; }
  /// A guild party's leader starts it once all `partySize` people have come into its room.
  void SetPartyRole(PartyRole role, int partySize = 2, std::string leaderName = {}) {
    m_partyRole = role;
    m_partySize = partySize;
    m_leaderName = std::move(leaderName);
  }

  Client& client() const { return m_client; }
  UrazEnding ending() const { return m_ending; }
  /// The match server's key of the room that the client played in; empty before its match.
  const std::string& roomKey() const { return m_roomKey; }
  /// The state of the match at each turn's end, by turn.
  const std::map<int32_t, std::string>& turnEnds() const { return m_turnEnds; }
  /// The world's time of the last sign of progress: a new step of the match or of the way to it.
  protocol::Milliseconds lastProgress() const { return m_lastProgress; }
  /// After the server paid the match: once, and whether with rewards.
  std::optional<bool> paidWithRewards() const { return m_paidWithRewards; }
  /// From this turn on the client has been cut off, and may no longer be in the others' room.
  std::optional<int32_t> cutOffFromTurn;
  int32_t turnCount() const { return m_turnCount; }
  /// Time-overs counted against the player in Didezov Uraz for rounds in which it meant to play and could have: it was
  /// not away, its line held, and its hand held a die.
  int unearnedTimeOvers() const { return m_unearnedTimeOvers; }

  /// The messages that the client read, in order.
  const std::vector<std::string>& messages() const { return m_messages; }

  /// Where the client stands, for the report of a failed match.
  std::string Describe();

  /// The manager of the client's match; null outside one. The client must be current.
  modes::VadoruvManagerBase* Match();

 private:
  /// Reads a message box, and closes it.
  void ReadMessage();
  void EnterEventMode();
  /// Taps the hero list's pick when it shows, which starts the search; whether it did.
  bool PickHero();
  /// The friends' way in: the leader invites from the list of friends, a guest answers the invitation.
  void EnterAsParty();
  /// The guild's way in: the leader opens the party from the guild window and starts it once another has come; a guest
  /// follows the lobby's banner, or goes to the guild's chat, and joins from the invitation there.
  void EnterAsGuildParty();
  /// Opens the guild window from the lobby, a tap a frame; whether it is open.
  bool OpenGuildWindow();
  /// The join button of the chat's newest invitation from the party's leader; null when the chat shows none.
  Node* LeadersInvitation() const;
  void PlayHand(modes::VadoruvManagerBase& match);
  /// Didezov Uraz as a person plays it: by what the screen shows, not by the state of the match.
  void PlayUrazHand(const modes::VadoruvManagerBase& match);
  /// Notes a time-over that the match has just counted against the player.
  void CheckTimeOver(const modes::VadoruvManagerBase& match);
  /// Whether the local seat still owes this step its die: its jack, or in Ruzu Daza its side's attack.
  bool OwesDie(const modes::VadoruvManagerBase& match) const;
  /// The state that every client of the match must share at a turn's end.
  std::string Digest(const modes::VadoruvManagerBase& match) const;
  /// The card to play next: a card that is not a die, now and then, before the die that every step needs.
  modes::JackActionCardUI* ChooseCard(const modes::VadoruvManagerBase& match);
  void LeaveResult();
  void Progress();
  /// Whether the message that took the client out of its match was the one for two time-overs, after rounds away.
  bool IsSentAwayForTime() const;

  World& m_world;
  Client& m_client;
  selfplay::RandomChoices m_random;
  UrazEnding m_ending = UrazEnding::Playing;
  std::string m_roomKey;
  std::map<int32_t, std::string> m_turnEnds;
  std::vector<std::string> m_messages;
  protocol::Milliseconds m_lastProgress{0};
  std::optional<bool> m_paidWithRewards;
  /// Found once a match: a search of the whole scene at every step would cost more than the clients' own frames.
  Ref<modes::VadoruvManagerBase> m_match;
  bool m_hasEntered = false;
  protocol::Milliseconds m_enteredAt{0};
  bool m_wasInMatch = false;
  bool m_wasInScene = false;
  int32_t m_turnCount = 0;
  /// The step being decided, and when the player will have made up its mind.
  int32_t m_step = -1;
  protocol::Milliseconds m_decideAt{0};
  bool m_playsExtraCard = false;
  bool m_isAway = false;
  bool m_isSittingOut = false;
  /// The rounds that the person let run out on purpose, by the round that the HUD showed.
  std::vector<std::string> m_roundsAway;
  PartyRole m_partyRole = PartyRole::None;
  int m_partySize = 1;
  /// The nickname of the party's leader, whose invitation a guest of a guild party looks for in the chat.
  std::string m_leaderName;
  /// When a guest of a guild party opened the guild's chat, which it leaves again if no invitation is there.
  std::optional<protocol::Milliseconds> m_chatOpenedAt;
  /// The round that the HUD shows, and when a die of it was last tapped.
  std::string m_round;
  std::optional<protocol::Milliseconds> m_dieTappedAt;
  /// Whether the hand of this round has shown no die to play.
  bool m_hasLackedDie = false;
  /// The connections of the client that had broken by the round's start.
  int m_cutsAtRound = 0;
  bool m_hasLostRelay = false;
  int32_t m_timeOverCount = 0;
  int m_unearnedTimeOvers = 0;
};

}  // namespace orvane::sim
