#pragma once

#include <optional>
#include <string>

#include "server/support/test_link.h"

namespace orvane::test {

/// Speaks the protocol as a sound client does, a step at a time, with its connections open to the test.
struct TestPlayer {
  /// Logs in to a new account.
  TestPlayer(Wiring wiring, const std::string& gameAddress);

  /// Takes up the account on a new connection, and answers how the server has registered it. Unless it shows what it
  /// took of the connection before, the server cannot tell whether the events that it sent last were lost with it.
  protocol::RegisterType Reconnect(const std::string& gameAddress, protocol::RegisterType type,
                                   bool showsWhatItTook = false);

  protocol::SC_PLAYER_INFO Info() { return game->Ask(protocol::op::GetPlayerInfo); }
  protocol::SC_UNIT_LIST Units() { return game->Ask(protocol::op::GetUnitList); }

  /// The hero, skin and fort that the account has chosen.
  protocol::CS_ARENA_MATCH_READY LineUp();
  void ConnectToMatchServer();
  /// Gets ready for a ranked match, without waiting for an opponent.
  void Queue(uint8_t randomHeroes = 0);
  /// Waits for the opponent and goes as far as the loaded match.
  protocol::SC_ARENA_MATCH_START StartMatch();
  protocol::SC_ARENA_MATCH_START Watch(const std::string& battleId);
  void JoinRelay(protocol::RegisterType type = protocol::RegisterType::Load);
  /// Relays a message and waits for its acknowledgement.
  void Say(uint32_t sendNumber, const std::string& text);
  protocol::SC_ARENA_MATCH_RESULT Report(protocol::MatchResult result);
  /// A whole ranked match in which nothing is relayed.
  protocol::SC_ARENA_MATCH_RESULT Play(protocol::MatchResult result, uint8_t randomHeroes = 0);

  void Service();

  Wiring wiring;
  std::optional<TestLink> game;
  std::optional<TestLink> match;
  std::optional<TestLink> relay;
  /// The relay connection is no longer kept alive, as a line that has gone dead without closing.
  bool isRelaySilent = false;
  std::string loginGuid;
  std::string playGuid;
  std::string relayAddress;

 private:
  protocol::SC_ARENA_MATCH_START Start(protocol::MatchType type);
};

/// The text of a message that `Say` has sent.
std::string TextOf(const protocol::Packet& message);

}  // namespace orvane::test
