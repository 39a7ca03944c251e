/*
 * Lets two clients play each other in one world, with planned whims, faults or a forger, and
 * compares the states of their rules. Construction logs both in, pairs them, gives both the same
 * room and enters the match. The Add methods then put events on a timetable, which PlayUntil works
 * off while it lets the sides act and steps the world. Each step also notes the state at a turn
 * end, for CountDesyncs to compare afterwards.
 */
#include "sim/match/online_match.h"

#include <algorithm>

#include "client/app/main_controller.h"
#include "client/app/scene_manager.h"
#include "client/assets/client_tables.h"
#include "match/avatar/game_player.h"
#include "match/scene/orvane_game.h"
#include "rules/engine/game_data.h"
#include "sim/match/ranked_pairing.h"

namespace orvane::sim {
namespace {

/// Whims and mishaps are planned for one of so many first seconds, which not every match lasts.
constexpr int kSecondsOfLongMatch = 300;
/// The slowest machine runs at 10 frames a second.
constexpr int kMostStepsPerFrame = 6;
constexpr int kEmotionsPerPlayer = 4;
// Drawn for each player separately.
constexpr int kSurrenderPercent = 15;
constexpr int kVanishingPercent = 25;
constexpr int kOutagePercent = 25;
constexpr int kLongestOutageSeconds = 90;
/// Longer than any time limit.
constexpr auto kDawdlingTime = std::chrono::seconds(45);
// How long a planned tap waits after it could not be made.
constexpr auto kRetryTime = std::chrono::milliseconds(100);
constexpr auto kReadingTime = std::chrono::seconds(2);
constexpr LinkQuality kBadLine{
    .minDelaySeconds = 0.02, .maxDelaySeconds = 0.3, .stallChance = 0.02, .dropChance = 0.01};

// Puts the state into one text, so that two clients can be compared by equality. Whatever is left
// out here cannot show up as a desync.
std::string DescribeRules(const rules::IGameData& game) {
  std::string text = std::to_string(game.GetRandomCount());
  for (const rules::Player* player : game.players()) {
    text += fmt::format(" {} {} {} {} {} {}", player->HP.Value(), player->AP.Value(), player->MP.Value(), player->Coin,
                        player->BlockNumber, player->cardHand.GetCardLog());
  }
  for (const rules::BlockInfo& block : game.mapData().blockList) {
    // A block without a prop is written as 0.
    text += fmt::format(" {}:{}", block.blockProp ? block.blockProp->id : 0, block.blockStuffElements().size());
  }
  return text;
}

/// New accounts own next to nothing, so both clients are told of the same other board, heroes, forts and decks.
void RefurnishRoom(uint32_t seed) {
  // Each client calls this with the same seed, and so draws the same values in the same order. A
  // draw made for only one of them would shift all that follow and set the two rooms apart.
  selfplay::RandomChoices random(seed);
  RoomInfo& room = MainController::Instance().roomInfo;
  room.MapId = random.Map(Tables()).id;
  room.RandomSeed = random.AnySeed();
  for (const PlayerInfoPtr& seat : room.Players) Equip(*seat, random.Loadout(Tables()));
}

/// A whole client opens the lobby once it has logged in, and the match is entered from there.
bool AwaitFirstScene(World& world, Client& client) {
  return world.RunUntil([&] {
    return client.Do([] {
      const OrvaneSceneManager& scenes = OrvaneSceneManager::Instance();
      const SceneType first = OrvaneSceneManager::initSceneType();
      // A client without an entry for its first scene has nothing to wait for and passes at once.
      return !FindSceneInfo(first) || (scenes.currentSceneType() == first && !scenes.isChangingScene());
    });
  });
}

}  // namespace

// The second side gets the inverted seed, so that the two players do not choose alike: seed 1 is
// paired with 4294967294.
OnlineMatch::OnlineMatch(World& world, uint32_t seed)
    : m_world(world),
      m_random(seed),
      m_sides{PlayedMatch(world, world.LogIn(), seed), PlayedMatch(world, world.LogIn(), ~seed)} {
  for (PlayedMatch& each : m_sides) {
    if (!AwaitFirstScene(world, each.client())) throw std::runtime_error("A client's first scene never opened");
  }
  // The pairing comes first, as the room that is refurnished belongs to the pair, and each client
  // must have its new room before it enters the match.
  PairForRankedMatch(world, m_sides[0].client(), m_sides[1].client());
  for (PlayedMatch& each : m_sides) {
    each.client().Do([&] { RefurnishRoom(seed); });
    each.Enter();
  }
  world.onStep.Add(this, &OnlineMatch::NoteTurnEnds);
}

void OnlineMatch::AddWhims() {
  for (PlayedMatch& each : m_sides) {
    // Each client gets its own frame rate: at 6 it runs one frame in six steps of the world.
    each.client().stepsPerFrame = m_random.Between(1, kMostStepsPerFrame);
    for (int i = 0; i < kEmotionsPerPlayer; ++i) PlanTaps(AnyMoment(), each, &ScriptedPlayer::SendEmotion);
    if (m_random.Chance(kSurrenderPercent)) PlanTaps(AnyMoment(), each, &ScriptedPlayer::Surrender);
  }
  m_dawdlingFrom = AnyMoment();
}

void OnlineMatch::AddFaults() {
  for (PlayedMatch& each : m_sides) each.client().link().quality = kBadLine;
  // Only side 1 is ever closed and only side 0 is cut off, so both can happen in the same match.
  if (m_random.Chance(kVanishingPercent)) Plan(AnyMoment(), [this] { m_sides[1].client().Close(); });
  if (!m_random.Chance(kOutagePercent)) return;

  Link& link = m_sides[0].client().link();
  const protocol::Milliseconds start = AnyMoment();
  Plan(start, [&link] { link.SetOffline(true); });
  // The line comes back 1 to 90 seconds after it went down: down at second 100 with a draw of 30,
  // it is up again at 130.
  Plan(start + std::chrono::seconds(m_random.Between(1, kLongestOutageSeconds)), [&link] { link.SetOffline(false); });
}

void OnlineMatch::AddHostilePeer() { m_hostilePeer.emplace(m_sides[1], static_cast<uint32_t>(m_random.AnySeed())); }

protocol::Milliseconds OnlineMatch::AnyMoment() {
  return m_world.now() + protocol::Milliseconds(m_random.Between(0, kSecondsOfLongMatch * 1000));
}

void OnlineMatch::Plan(protocol::Milliseconds moment, std::function<void()> event) {
  m_plans.emplace(moment, std::move(event));
}

// The taps report whether they were made. If not, the same plan is set again a little later, until
// it succeeds or the side is no longer playing.
void OnlineMatch::PlanTaps(protocol::Milliseconds moment, PlayedMatch& side, bool (ScriptedPlayer::*taps)()) {
  Plan(moment, [=, this, &side] {
    if (!IsPlaying(side) || side.client().Do([&] { return (side.player().*taps)(); })) return;
    PlanTaps(m_world.now() + kRetryTime, side, taps);
  });
}

bool OnlineMatch::PlayUntil(const std::function<bool()>& condition) {
  // In each round the due plans run first, then the forger, then the sides, and the world steps
  // last. A plan is taken off the timetable before it runs, so it may add another.
  while (!condition()) {
    while (!m_plans.empty() && m_plans.begin()->first <= m_world.now()) m_plans.extract(m_plans.begin()).mapped()();
    // With nobody left to follow, more steps would change nothing that is waited for, so the
    // condition has the last word.
    if (!IsFollowed(0) && !IsFollowed(1)) return condition();
    if (m_hostilePeer && IsFollowed(1)) m_hostilePeer->Act();
    // Both are looked at before giving up, so that each one stuck is known.
    for (size_t index = 0; index < m_sides.size(); ++index) {
      if (!IsFollowed(index)) continue;
      m_hasHung[index] = m_sides[index].IsStuck();
      // A dawdling side is still checked for being stuck; it merely makes no taps.
      if (!m_hasHung[index] && !IsDawdling(m_sides[index])) m_sides[index].Act();
    }
    // A hung forger does not end the run, because the honest side can still finish.
    if (m_hasHung[0] || (m_hasHung[1] && !IsForger(1))) return false;
    ReadMessages();
    m_world.Step();
  }
  return true;
}

bool OnlineMatch::PlayToEnd() {
  // What becomes of a cheat's own client is of no interest.
  return PlayUntil([this] { return !IsPlaying(m_sides[0]) && (m_hostilePeer || !IsPlaying(m_sides[1])); });
}

// Only side 0 dawdles, and only once AddWhims has drawn a moment. From second 100 it would be idle
// up to, but not including, second 145.
bool OnlineMatch::IsDawdling(const PlayedMatch& side) const {
  return &side == &m_sides[0] && m_dawdlingFrom && m_world.now() >= *m_dawdlingFrom &&
         m_world.now() < *m_dawdlingFrom + kDawdlingTime;
}

void OnlineMatch::ReadMessages() {
  if (m_world.now() < m_nextReading) return;
  // Messages are confirmed at most once in this time, so each can stay on the screen for a while.
  m_nextReading = m_world.now() + kReadingTime;
  for (PlayedMatch& each : m_sides) {
    if (IsPlaying(each)) each.client().Do([&] { each.player().ConfirmMessage(); });
  }
}

void OnlineMatch::NoteTurnEnds() {
  for (size_t index = 0; index < m_sides.size(); ++index) {
    const match::OrvaneGame* game = m_sides[index].game();
    const match::GamePlayer* seat = game ? game->CurrentTurnPlayer.Get() : nullptr;
    // Either client may have no game or no current player at this step, in which case there is
    // nothing to note.
    if (!seat || seat->behaviourState() != match::PlayerBehaviourState::WaitTurnEnd) continue;
    // The wait can last many steps. The first state seen for a count is kept, so that later steps
    // neither replace it nor describe the rules again.
    if (!m_turnEnds[index].contains(game->BehaviourCount))
      m_turnEnds[index][game->BehaviourCount] = DescribeRules(*game->ruleManagerData);
  }
}

int OnlineMatch::CountDesyncs() const {
  const bool haveBothWon =
      m_sides[0].nextScene() == SceneType::ResultWin && m_sides[1].nextScene() == SceneType::ResultWin;
  // Turn ends are matched by their behaviour count, and one that only a single client noted is
  // passed over. If side 0 noted 3, 7 and 9, side 1 noted 3 and 7, and the texts differ at 7, the
  // result is 1, or 2 if both also won.
  return haveBothWon + static_cast<int>(std::ranges::count_if(m_turnEnds[0], [&](const auto& turnEnd) {
           const auto other = m_turnEnds[1].find(turnEnd.first);
           return other != m_turnEnds[1].end() && other->second != turnEnd.second;
         }));
}

}  // namespace orvane::sim
