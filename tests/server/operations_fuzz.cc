/*
 * Turns fuzzer input into a session of two players on a test server and aborts when the server
 * logs an exception or an account ends in an impossible state. Each step picks a player and an
 * action from the input, and may build a request, damage it and send it on one of the player's
 * three connections; the world then moves on a little. After the last step both accounts are read
 * back and checked. The libFuzzer entry points at the end run one session for each input and set
 * the options for input length.
 */
#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "authoring/support/edited_tables.h"
#include "core/lists.h"
#include "core/log.h"
#include "server/support/test_world.h"
#include "tables/const_data_table.h"
#include "tables/match/base_info_table.h"
#include "tables/match/character_info_table.h"

namespace orvane::test {
namespace {

using namespace protocol;
using namespace std::chrono_literals;

using Link = std::optional<TestLink> TestPlayer::*;

// A sheet edit that leaves only one of the units enabled.
std::string EnableOnly(tables::ConstEnumType defaultUnit, const auto& units) {
  // The constants table names the unit to keep. With 7 kept out of units 3 and 7, the sheet reads
  // "3,false" and "7,true" under its heading.
  const uint32_t kept = tables::StarterTables().constDataTable().FindConstValueToUint(defaultUnit);
  std::string csv = "id,isEnable";
  for (const auto* unit : units) csv += fmt::format("\n{},{}", unit->id, unit->id == kept);
  return csv;
}

// Most of a run's time goes into reading and writing accounts, so they are kept small.
const tables::DataTable& OneHeroAndFort() {
  using enum tables::ConstEnumType;
  const tables::DataTable& all = tables::StarterTables();
  // Built on the first call and kept for the whole process, so the many worlds of a run share it
  // and the returned reference stays valid.
  static const auto few =
      EditedTables({{"CharacterInfo", EnableOnly(DEFAULT_HERO_ID, all.characterInfoTable().characterInfoView)},
                    {"BaseInfo", EnableOnly(DEFAULT_BASE_ID, all.baseInfoTable().baseInfoView)}});
  return *few;
}

// The link is a pointer to a member of TestPlayer, not a connection, because that connection may
// be closed when the request is picked.
struct FuzzedRequest {
  Link link;
  Packet packet;
};

// Two players who take sound steps, send damaged requests and lose their connections as the input says.
class OperationsFuzzer {
 public:
  // The provider reads the data in place without copying it, so the input must outlive this
  // object.
  OperationsFuzzer(const uint8_t* data, size_t size) : m_input(data, size) {}

  void Run() {
    constexpr int kMostSteps = 60;
    // The limit bounds a long input, while a short one ends the session early. At 40 ms a step, 25
    // steps already cover the 1 s wait for the computer.
    for (int step = 0; step < kMostSteps && m_input.remaining_bytes() > 0; ++step) {
      Act(*m_players[m_input.ConsumeBool()]);
      m_world.Pass(40ms);
    }
    for (TestPlayer* player : m_players) CheckAccount(*player);
  }

 private:
  // ConsumeEnum needs values that run from 0 without gaps and a kMaxValue equal to the last, so a
  // new action must move that along.
  enum class Action { Send, SendDamaged, Queue, Connect, Drop, Wait, Win, kMaxValue = Win };

  void Act(TestPlayer& player) {
    const Action action = m_input.ConsumeEnum<Action>();
    switch (action) {
      case Action::Send:
      case Action::SendDamaged: {
        FuzzedRequest request = PickRequest(player);
        if (action == Action::SendDamaged) Damage(request.packet);
        // The answer is not awaited, since a damaged request may get none. On a closed connection
        // the step does nothing.
        if (player.*request.link) (player.*request.link)->Send(request.packet);
        return;
      }
      // Queue and Win reconnect first, so that they start from a fresh game connection whatever
      // earlier steps did to the old one.
      case Action::Queue: Reconnect(player); return player.Queue();
      case Action::Connect:
        // Replaces links that are still open as well. Nothing is registered or joined here; that
        // is left to the requests that follow.
        player.relay.emplace(player.wiring, m_world.server->relayAddress());
        player.match.emplace(player.wiring, m_world.server->matchAddress());
        return;
      // Resetting a connection that is already gone is harmless, so no check is needed.
      case Action::Drop: return (m_input.ConsumeBool() ? player.match : player.relay).reset();
      case Action::Wait:
        // The calendar is moved apart from the clock, by 0 to 255 minutes, so that waits longer
        // than a session can run out.
        m_world.server->calendar().Advance(TimeSpan::FromMinutes(m_input.ConsumeIntegral<uint8_t>()));
        // One leap, short of the silence that ends a connection.
        m_world.now += 11s;
        return;
      case Action::Win: Reconnect(player); player.Play(MatchResult::Win);
    }
  }

  FuzzedRequest PickRequest(TestPlayer& player) {
    // One small number serves as enum value, slot, count and message number. A 3, for example,
    // asks for a preset of three zero cards.
    const auto small = m_input.ConsumeIntegralInRange<uint8_t>(0, 5);
    // Either player's identifier may be taken, so a player also sends requests in the other's
    // name.
    const std::string guid = m_players[m_input.ConsumeBool()]->playGuid;
    const std::string battleId = ValueAt(m_world.server->BattleIds(), 0);
    const CS_ARENA_MATCH_START start{MatchType{small}, m_lineUp.chrId, m_lineUp.fortId, m_lineUp.chrSkinId, 0, 0,
                                     {{guid}}};
    const Link game = &TestPlayer::game, match = &TestPlayer::match, relay = &TestPlayer::relay;
    // Which entry an input picks depends on the number and order of the entries, so changing the
    // table changes what a saved input plays.
    const FuzzedRequest requests[] = {
        {game, op::RegisterPlayer.request.Encode({RegisterType{small}, player.loginGuid})},
        {game, op::ClearTutorial.request.Encode()},
        {game, op::StartUnlockRewardBox.request.Encode({small})},
        {game, op::SkipUnlockRewardBox.request.Encode()},
        {game, op::OpenRewardBox.request.Encode({small})},
        {game, op::GetWinStreakReward.request.Encode()},
        {game, op::UpdateCardPreset.request.Encode({m_lineUp.chrId, std::vector<uint32_t>(small)})},
        {game, op::SelectSkin.request.Encode({m_lineUp.chrId, m_lineUp.chrSkinId})},
        {game, op::ArenaMatchReady.request.Encode(m_lineUp)},
        {game, op::ArenaMatchStart.request.Encode(start)},
        {game, op::ArenaMatchPlay.request.Encode({MatchType::VS, guid})},
        {game, op::ArenaMatchResult.request.Encode({.playGuid = guid, .result = MatchResult{small}})},
        {game, op::RequestEventModeInfo.request.Encode()},
        {game, op::GetRivalRankingList.request.Encode()},
        {match, op::JoinRandom.request.Encode({small})},
        {match, op::JoinRoom.request.Encode({battleId})},
        {match, op::ReadyGame.request.Encode({guid})},
        {match, op::StartGame.request.Encode()},
        {relay, op::RegisterRoomPlayer.request.Encode({RegisterType{small}, guid})},
        {relay, op::RelayMessageSync.Encode({small})},
        {relay, {static_cast<uint8_t>(Type::PK_RELAY_MESSAGE), {{255, int32_t{small}}}}},
    };
    return m_input.PickValueInArray(requests);
  }

  void Damage(Packet& packet) {
    if (m_input.ConsumeBool()) packet.code = m_input.ConsumeIntegral<uint8_t>();
    // The accounts are needed to the end.
    if (OpCodeOf(packet) == Type::PK_DELETE_ACCOUNT) packet.code = 0;

    // All the values are drawn before one is picked. A braced list is evaluated from left to
    // right, which keeps the meaning of an input fixed.
    const Value values[] = {Value(), m_input.ConsumeIntegral<uint8_t>(), m_input.ConsumeIntegral<int32_t>(),
                            m_input.ConsumeRandomLengthString(4)};
    // A key that the request already has gets a value of perhaps another type; any other key adds
    // a parameter.
    const auto key = m_input.ConsumeIntegralInRange<uint8_t>(0, 12);
    packet.parameters[key] = m_input.PickValueInArray(values);
  }

  void Reconnect(TestPlayer& player) { player.Reconnect(m_world.server->gameAddress(), RegisterType::Attach); }

  // Reads the account through a new connection, since the session may have left the old one
  // unusable. Boxes may fill all the slots but not exceed them, and no currency, score, piece
  // count or stack may be negative.
  void CheckAccount(TestPlayer& player) {
    Reconnect(player);
    const auto info = player.Info();
    const auto units = player.Units();
    if (info.coin < 0 || info.cash < 0 || info.arenaScore < 0 || units.boxList.size() > units.slotCount) std::abort();

    const auto isNegative = [](const auto& owned) { return owned.piece < 0; };
    if (std::ranges::any_of(units.chrList, isNegative) || std::ranges::any_of(units.blockList, isNegative) ||
        std::ranges::any_of(units.equipList, isNegative) ||
        std::ranges::any_of(units.extraItemList, [](const ITEM_INFO& item) { return item.stack < 0; })) {
      std::abort();
    }
  }

  FuzzedDataProvider m_input;
  // The order of these members matters: the players come from the world, and the line-up is asked
  // from the first player. It serves both, as the tables enable one hero and one fort.
  TestWorld m_world{{.tables = &OneHeroAndFort(), .switches = {.botWait = 1s}}};
  std::array<TestPlayer*, 2> m_players{&m_world.AddPlayer(), &m_world.AddPlayer()};
  CS_ARENA_MATCH_READY m_lineUp = m_players[0]->LineUp();
};

}  // namespace
}  // namespace orvane::test

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace orvane;
  SetConsoleLogLevel(LogLevel::Error);
  // The server catches what its handlers throw, which would hide a fault.
  const LogObserver observer([](LogLevel level, std::string_view) {
    if (level == LogLevel::Exception) std::abort();
  });
  // The fuzzer is a temporary that is gone before the observer, so exceptions logged while the
  // world is built or torn down count too.
  test::OperationsFuzzer(data, size).Run();
  return 0;
}

// A step takes a few bytes, and libFuzzer lets its inputs grow from a few bytes only slowly, so a short run would try
// little more than single steps. Unless it is told otherwise, it starts with inputs that hold whole sessions.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  // libFuzzer goes on using these strings after the return, so they are static, and writable
  // because argv holds plain char pointers.
  static char lengthControl[] = "-len_control=0";
  // For 60 steps this leaves four bytes each.
  static char longest[] = "-max_len=240";
  static std::vector<char*> arguments(*argv, *argv + *argc);
  const auto isGiven = [](std::string_view option) {
    return std::ranges::any_of(arguments,
                               [&](const char* argument) { return std::string_view(argument).starts_with(option); });
  };
  // An option given on the command line wins over the one set here.
  if (!isGiven("-len_control=")) arguments.push_back(lengthControl);
  if (!isGiven("-max_len=")) arguments.push_back(longest);
  *argc = static_cast<int>(arguments.size());
  // Added after the count was taken, so argc leaves the terminator out: one argument and two
  // additions give 3. The address is read last because adding may move the array.
  arguments.push_back(nullptr);
  *argv = arguments.data();
  return 0;
}
