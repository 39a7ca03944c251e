#include "sim/jack/uraz_match.h"

#include <algorithm>
#include <iostream>
#include <stdexcept>

#include "client/account/user_data_manager.h"
#include "client/net/game/socket_network.h"
#include "client/net/network_manager.h"
#include "client/toolbox/play_speed_changer.h"
#include "lobby/templates.h"
#include "match/templates.h"
#include "protocol/records/friends.h"
#include "protocol/records/guild.h"
#include "protocol/records/rewards.h"

namespace orvane::sim {
namespace {

using namespace std::chrono_literals;

/// Mishaps are planned for one of so many first seconds of the match.
constexpr int kSecondsOfLongMatch = 240;
/// The slowest machine runs at 10 frames a second.
constexpr int kMostStepsPerFrame = 6;
/// Game speeds, in halves: from the normal one to twice as fast.
constexpr int kFastestHalves = 4;
constexpr int kTimeOversPerPlayer = 2;
constexpr int kVanishingPercent = 25;
constexpr int kOutagePercent = 40;
constexpr int kLongestOutageSeconds = 60;
/// With nothing new for this long, a client that is still in the match is stuck.
constexpr auto kStuckTime = 4min;
/// A match lasts some twenty turns; much more than that is a hang whatever moves.
constexpr auto kLongestMatch = 90min;
/// People who enter at once share a room; one alone gets computer seats soon. One who tries again alone, at twice the
/// game speed, must get them before the search's two minutes of game time are up.
constexpr auto kPartyWait = 40s;
constexpr auto kAloneWait = 1s;
/// A guild run by the computer that takes whoever asks.
constexpr std::string_view kOpenGuild = "Copper Crows";
constexpr LinkQuality kBadLine{
    .minDelaySeconds = 0.02, .maxDelaySeconds = 0.3, .stallChance = 0.02, .dropChance = 0.01};

std::string_view NameOf(UrazEnding ending) {
  switch (ending) {
    case UrazEnding::Playing: return "unfinished";
    case UrazEnding::Result: return "result";
    case UrazEnding::Message: return "message";
    case UrazEnding::Away: return "away";
    case UrazEnding::Vanished: return "vanished";
  }
  return "unfinished";
}

}  // namespace

WorldOptions UrazWorld(uint32_t seed, int people, JackMode mode, std::string server) {
  WorldOptions options{.seed = seed};
  options.liveServer = std::move(server);
  options.server.switches.botWait = people > 1 ? kPartyWait : kAloneWait;
  if (mode == JackMode::Ruzu) options.server.switches.eventMode.mode = protocol::GameMode::HERO_JACK;
  options.setUpClient = [] {
    match::RegisterMatch();
    lobby::RegisterLobby();
  };
  return options;
}

UrazMatch::UrazMatch(World& world, uint32_t seed, const UrazOptions& options)
    : m_world(world), m_random(seed), m_onSoundLines(!options.withFaults) {
  std::vector<Client*> clients;
  for (int person = 0; person < options.people; ++person) {
    Client& client = world.LogIn();
    // A regular player, whom the lobby lets into the event modes.
    bool isRegular = false;
    client.Do([&] {
      GameServer().RequestTutorial(ResponseHandler<protocol::SC_CLEAR_TUTORIAL>(
          this, [&isRegular](const Response<protocol::SC_CLEAR_TUTORIAL>&) { isRegular = true; }));
    });
    world.RunUntil([&isRegular] { return isRegular; });
    clients.push_back(&client);
    // Friends launch their games once they are friends, so that each lobby knows the other from its start; members
    // of a guild once they are in it.
    if (options.asGuild) JoinGuild(client);
    if (!options.asFriends) Launch(client, !options.server.empty());
  }
  if (options.asFriends) {
    MakeFriends(*clients.at(0), *clients.at(1));
    for (Client* client : clients) Launch(*client, !options.server.empty());
  }
  if (options.asFriends) {
    m_players[0].SetPartyRole(PartyRole::Leader);
    m_players[1].SetPartyRole(PartyRole::Guest);
  }
  // The leader's nickname, which its invitation in the chat names, is the one that its game logs in with.
  std::string leaderName;
  if (options.asGuild) {
    Client& leader = *clients.at(0);
    if (!m_world.RunUntil([&leader] { return leader.IsLoggedIn(); }))
      throw std::runtime_error("The leader never logged in");
    leaderName = leader.Do([] { return MyAccount().nickName; });
  }
  for (size_t index = 0; options.asGuild && index < m_players.size(); ++index) {
    m_players[index].SetPartyRole(index == 0 ? PartyRole::GuildLeader : PartyRole::GuildGuest, options.people,
                                  leaderName);
  }
  // Through a real server people play every round: the run shows that they can.
  for (UrazPlayer& player : m_players) {
    if (!options.server.empty()) break;
    for (int i = 0; i < kTimeOversPerPlayer; ++i) Plan(AnyMoment(), [&player] { player.LetTimeRunOut(); });
  }
  if (options.withFaults) AddFaults();
}

// Against a real server the game runs as on a player's machine: at its own pace and at the normal speed.
void UrazMatch::Launch(Client& client, bool isLive) {
  client.Launch();
  client.stepsPerFrame = isLive ? 1 : m_random.Between(1, kMostStepsPerFrame);
  const float speed = isLive ? 1 : static_cast<float>(m_random.Between(2, kFastestHalves)) / 2;
  client.Do([speed] { PlaySpeedChanger::Set(speed); });
  m_players.emplace_back(m_world, client, static_cast<uint32_t>(m_random.AnySeed()));
}

void UrazMatch::MakeFriends(Client& leader, Client& guest) {
  const uint64_t leaderCode = leader.Do([] { return MyAccount().playerCode; });
  const uint64_t guestCode = guest.Do([] { return MyAccount().playerCode; });
  bool isAsked = false;
  bool isFriend = false;
  leader.Do([&] {
    GameServer().RequestFriendRequest(
        {guestCode}, ResponseHandler<protocol::SC_FRIEND_REQUEST>(
                         this, [&isAsked](const Response<protocol::SC_FRIEND_REQUEST>&) { isAsked = true; }));
  });
  m_world.RunUntil([&isAsked] { return isAsked; });
  guest.Do([&] {
    GameServer().RequestFriendAccept(
        {leaderCode}, ResponseHandler<protocol::SC_FRIEND_ACCEPT>(
                          this, [&isFriend](const Response<protocol::SC_FRIEND_ACCEPT>&) { isFriend = true; }));
  });
  if (!m_world.RunUntil([&isFriend] { return isFriend; })) throw std::runtime_error("The two never became friends");
}

void UrazMatch::JoinGuild(Client& client) {
  std::optional<uint64_t> code;
  client.Do([&] {
    GameServer().RequestGuildSearch(
        {std::string(kOpenGuild)},
        ResponseHandler<protocol::SC_GUILD_LIST>(this, [&code](const Response<protocol::SC_GUILD_LIST>& found) {
          for (const auto& guild : found.reply.guildList) {
            if (guild.guildName == kOpenGuild) code = guild.guildCode;
          }
        }));
  });
  if (!m_world.RunUntil([&code] { return code.has_value(); })) throw std::runtime_error("No guild takes the people");
  bool isMember = false;
  client.Do([&] {
    GameServer().RequestGuildJoin(
        {*code}, ResponseHandler<protocol::SC_GUILD_JOIN>(
                     this, [&isMember](const Response<protocol::SC_GUILD_JOIN>& reply) { isMember = reply.ok(); }));
  });
  if (!m_world.RunUntil([&isMember] { return isMember; })) throw std::runtime_error("The guild did not take one in");
}

void UrazMatch::AddFaults() {
  for (UrazPlayer& player : m_players) player.client().link().quality = kBadLine;
  if (m_players.size() < 2) return;
  // The first client never vanishes, so that one person is always there to finish.
  if (m_random.Chance(kVanishingPercent)) {
    UrazPlayer& leaving = m_players.back();
    Plan(AnyMoment(), [&leaving] {
      leaving.cutOffFromTurn = leaving.turnCount();
      leaving.client().Close();
    });
  }
  if (!m_random.Chance(kOutagePercent)) return;
  UrazPlayer& cut = m_players[static_cast<size_t>(m_random.Between(0, static_cast<int>(m_players.size()) - 1))];
  const protocol::Milliseconds start = AnyMoment();
  Plan(start, [&cut] {
    if (!cut.cutOffFromTurn) cut.cutOffFromTurn = cut.turnCount();
    cut.client().link().SetOffline(true);
  });
  Plan(start + std::chrono::seconds(m_random.Between(1, kLongestOutageSeconds)),
       [&cut] { cut.client().link().SetOffline(false); });
}

protocol::Milliseconds UrazMatch::AnyMoment() {
  return m_world.now() + protocol::Milliseconds(m_random.Between(0, kSecondsOfLongMatch * 1000));
}

void UrazMatch::Plan(protocol::Milliseconds moment, std::function<void()> event) {
  m_plans.emplace(moment, std::move(event));
}

bool UrazMatch::IsStuck(const UrazPlayer& player) const {
  return player.ending() == UrazEnding::Playing && m_world.now() - player.lastProgress() > kStuckTime;
}

bool UrazMatch::PlayToEnd() {
  const protocol::Milliseconds start = m_world.now();
  while (
      std::ranges::any_of(m_players, [](const UrazPlayer& player) { return player.ending() == UrazEnding::Playing; })) {
    while (!m_plans.empty() && m_plans.begin()->first <= m_world.now()) m_plans.extract(m_plans.begin()).mapped()();
    for (UrazPlayer& player : m_players) {
      if (IsStuck(player)) return false;
      player.Act();
    }
    if (m_world.now() - start > kLongestMatch) return false;
    m_world.Step();
  }
  return true;
}

int UrazMatch::CountDesyncs() const {
  int desyncs = 0;
  for (size_t first = 0; first < m_players.size(); ++first) {
    for (size_t second = first + 1; second < m_players.size(); ++second) {
      const UrazPlayer& one = m_players[first];
      const UrazPlayer& other = m_players[second];
      // A client whose search was cut short may have found another room on its second try.
      if (one.roomKey() != other.roomKey()) continue;
      // A client that has been cut off may have been taken out of the other's room, and the other out of its.
      const int32_t until = std::min(one.cutOffFromTurn.value_or(INT32_MAX), other.cutOffFromTurn.value_or(INT32_MAX));
      for (const auto& [turn, state] : one.turnEnds()) {
        const auto found = other.turnEnds().find(turn);
        if (turn >= until || found == other.turnEnds().end() || found->second == state) continue;
        // The first difference is the one to read.
        if (desyncs++ == 0) {
          std::cerr << "Turn " << turn << " differs between clients " << first << " and " << second << ":\n"
                    << state << "\n---\n"
                    << found->second << '\n';
        }
      }
    }
  }
  return desyncs;
}

std::string UrazMatch::Describe() {
  std::string text;
  for (UrazPlayer& player : m_players) text += "client: " + player.Describe() + "\n";
  return text;
}

std::map<std::string, int> UrazMatch::Endings() const {
  std::map<std::string, int> endings;
  for (const UrazPlayer& player : m_players) ++endings[std::string(NameOf(player.ending()))];
  return endings;
}

int UrazMatch::CountUnearnedTimeOvers() const {
  int count = 0;
  for (const UrazPlayer& player : m_players) {
    if (player.unearnedTimeOvers() > 0) {
      std::cerr << "A time-over was counted against a player who was there to play, with a die in the hand\n";
    }
    count += player.unearnedTimeOvers();
  }
  return count;
}

int UrazMatch::CountUnexplainedMessages() const {
  if (!m_onSoundLines) return 0;
  int count = 0;
  for (const UrazPlayer& player : m_players) {
    if (player.ending() != UrazEnding::Message) continue;
    std::cerr << "A message took a client on a sound line out of its match:";
    for (const std::string& message : player.messages()) std::cerr << " [" << message << "]";
    std::cerr << '\n';
    ++count;
  }
  return count;
}

int UrazMatch::CountPaymentErrors() const {
  return static_cast<int>(std::ranges::count_if(m_players, [](const UrazPlayer& player) {
    return player.ending() == UrazEnding::Result && !player.paidWithRewards();
  }));
}

}  // namespace orvane::sim
