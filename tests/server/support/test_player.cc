/*
 * Plays a client's part over up to three links: game, match and relay. The game link logs in and
 * later starts, plays and reports the match. The match link finds the opponent or the room and is
 * closed once it has yielded the relay's address. The usual order is Queue, StartMatch, JoinRelay,
 * Say and Report, as each step uses the playGuid or relayAddress that an earlier one stored.
 */
#include "server/support/test_player.h"

#include "core/lists.h"
#include "protocol/operations/numbering.h"

namespace orvane::test {

using namespace protocol;

namespace {

constexpr uint8_t kTextKey = 1;

}  // namespace

TestPlayer::TestPlayer(Wiring wiring, const std::string& gameAddress) : wiring(std::move(wiring)) {
  // The parameter hides the member of the same name and has been moved from, so the member has to
  // be named through this.
  game.emplace(this->wiring, gameAddress);
  game->Ask(op::CheckVersion);
  loginGuid = game->Ask(op::JoinGuest).loginGuid;
  game->Ask(op::RegisterPlayer, {RegisterType::Load, loginGuid});
}

RegisterType TestPlayer::Reconnect(const std::string& gameAddress, RegisterType type, bool showsWhatItTook) {
  if (showsWhatItTook) {
    // Keeps the link and its peer, while the emplace below replaces both, so nothing of the old
    // connection is carried over.
    game->Reconnect(gameAddress);
  } else {
    game.emplace(wiring, gameAddress);
  }
  game->Ask(op::CheckVersion);
  return game->Ask(op::RegisterPlayer, {type, loginGuid}).regType;
}

CS_ARENA_MATCH_READY TestPlayer::LineUp() {
  const SC_PLAYER_INFO info = Info();
  // The player info names the chosen hero but not its skin, which is looked up in the unit list.
  const auto hero = FirstOrDefault(Units().chrList, [&](const UNIT_INFO& unit) { return unit.itemId == info.chrId; });
  return {MatchType::VS, info.chrId, info.fortId, hero.skinId};
}

void TestPlayer::ConnectToMatchServer() { match.emplace(wiring, game->Ask(op::RegisterArenaMatch).matchServerAddr); }

void TestPlayer::Queue(uint8_t randomHeroes) {
  ConnectToMatchServer();
  match->Ask(op::JoinRandom, {Info().playerCode});
  match->Ask(op::EnterGame);
  CS_ARENA_MATCH_READY lineUp = LineUp();
  lineUp.randomHero = randomHeroes;
  playGuid = game->Ask(op::ArenaMatchReady, lineUp).playGuid;
  // Sent without waiting, since StartMatch takes the reply. This lets one test queue two players
  // in turn before it waits for either.
  match->Send(op::ReadyGame.request.Encode({playGuid}));
}

SC_ARENA_MATCH_START TestPlayer::StartMatch() {
  match->Await(op::ReadyGame.reply);
  const auto start = Start(MatchType::VS);
  game->Ask(op::ArenaMatchPlay, {MatchType::VS, playGuid});
  return start;
}

SC_ARENA_MATCH_START TestPlayer::Watch(const std::string& battleId) {
  ConnectToMatchServer();
  playGuid = match->Ask(op::JoinRoom, {battleId}).playGuid;
  match->Ask(op::EnterGame);
  return Start(MatchType::Friendship);
}

SC_ARENA_MATCH_START TestPlayer::Start(MatchType type) {
  // The game server is told who is in the room through this list, so it has to be taken before the
  // match link is reset.
  const auto members = match->Await(op::JoinRoomMember).memberList;
  relayAddress = match->Ask(op::StartGame).relayServerAddr;
  match.reset();
  return game->Ask(op::ArenaMatchStart, {.matchType = type, .roomMembers = members});
}

void TestPlayer::JoinRelay(RegisterType type) {
  relay.emplace(wiring, relayAddress);
  relay->Ask(op::RegisterRoomPlayer, {type, playGuid});
}

void TestPlayer::Say(uint32_t sendNumber, const std::string& text) {
  Packet message{static_cast<uint8_t>(Type::PK_RELAY_MESSAGE), {{kTextKey, text}}};
  SendNumber::Set(message, sendNumber);
  relay->Send(std::move(message));
  if (relay->Await(op::RelayMessageAck).sentNum != sendNumber) throw std::runtime_error("The wrong acknowledgement");
}

SC_ARENA_MATCH_RESULT TestPlayer::Report(MatchResult result) {
  return game->Ask(op::ArenaMatchResult, {.playGuid = playGuid, .result = result});
}

SC_ARENA_MATCH_RESULT TestPlayer::Play(MatchResult result, uint8_t randomHeroes) {
  Queue(randomHeroes);
  StartMatch();
  return Report(result);
}

void TestPlayer::Service() {
  // Skips links that are not open. A silent relay is left out here, but a call such as Say still
  // services it through its own wait.
  for (auto* link : {&game, &match, &relay}) {
    if (*link && !(link == &relay && isRelaySilent)) (*link)->Service();
  }
}

std::string TextOf(const Packet& message) { return std::get<std::string>(message.parameters.at(kTextKey)); }

}  // namespace orvane::test
