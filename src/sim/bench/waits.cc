#include "sim/bench/waits.h"

#include <algorithm>
#include <chrono>
#include <functional>
#include <iterator>
#include <stdexcept>

#include "client/app/scene_manager.h"
#include "client/assets/client_tables.h"
#include "client/net/game/socket_network.h"
#include "client/net/network_manager.h"
#include "client/theme/texts.h"
#include "core/thread_clock.h"
#include "engine/platform/display.h"
#include "engine/scene/clock.h"
#include "lobby/templates.h"
#include "match/flow/game_state_manager.h"
#include "match/scene/orvane_game.h"
#include "match/templates.h"
#include "protocol/records/rewards.h"
#include "sim/bench/taught_lobby.h"
#include "tables/lobby/quest_info_table.h"

namespace orvane::sim {
namespace {

/// Longer than any wait of the game's own, so that only a wait that never ends is cut off.
constexpr double kLongestWaitSeconds = 60;
constexpr int kMostNotchesToTheQuest = 40;
constexpr double kLobbyEntranceSeconds = 3;
constexpr glm::ivec2 kWaitsWindow{1280, 720};
/// A daily quest of the content: open a chest, for a wooden chest.
constexpr uint32_t kChestQuest = 70010003;

/// Steps the world until `isDone`, and says how long that took the game's clock and the frames beyond what the clock
/// follows. A frame is timed on the wall clock, for a window waits for what OpenGL draws on other threads too; the
/// server's ticks in the same steps are not the game's and are left out.
Wait TimeTheWait(World& world, std::string what, const std::function<bool()>& isDone) {
  const double frameSeconds = world.options().stepSeconds;
  Wait wait{.what = std::move(what)};
  while (!isDone()) {
    if (wait.clockSeconds > kLongestWaitSeconds) throw std::runtime_error("The wait never ended: " + wait.what);
    const auto start = std::chrono::steady_clock::now();
    const ThreadClock::duration serverBefore = world.serverTime();
    world.Step();
    const std::chrono::duration<double> took =
        std::chrono::steady_clock::now() - start - (world.serverTime() - serverBefore);
    wait.clockSeconds += frameSeconds;
    wait.stallSeconds += std::max(took.count() - Clock::kLongestGameStep, 0.0);
    wait.longestFrameSeconds = std::max(wait.longestFrameSeconds, took.count());
  }
  return wait;
}

Wait TimeTheWait(TaughtLobby& lobby, std::string what, const std::function<bool()>& isDone) {
  return TimeTheWait(lobby.world(), std::move(what), isDone);
}

bool IsSettledIn(SceneType scene) {
  const OrvaneSceneManager* scenes = OrvaneSceneManager::Existing();
  return scenes && scenes->currentSceneType() == scene && !scenes->isChangingScene();
}

void TapOnceShown(TaughtLobby& lobby, const std::string& name) {
  if (!lobby.world().RunUntil([&] { return ui::Driver::CanTap(name); })) {
    throw std::runtime_error("Nothing to tap for the waits: " + name);
  }
  lobby.client().hand().Tap(name);
}

void ReturnToTheLobby(TaughtLobby& lobby) {
  if (!lobby.world().RunUntil([] { return IsSettledIn(SceneType::Lobby) && ui::Driver::CanTap("Battle"); })) {
    throw std::runtime_error("The lobby did not come back");
  }
  // Past the lobby's entrance, which takes no taps.
  lobby.world().Run(kLobbyEntranceSeconds);
}

Wait OpenTheRuleBook(TaughtLobby& lobby) {
  lobby.client().hand().Tap("RuleBook");
  Wait wait = TimeTheWait(lobby, "the rule book opens, to its first page",
                          [] { return IsSettledIn(SceneType::RuleBook) && ui::Driver::CanTap("NextPage"); });
  TapOnceShown(lobby, "Exit");
  ReturnToTheLobby(lobby);
  return wait;
}

/// The claim button of the row that shows this text.
Node* ClaimButtonOf(const std::string& title) {
  for (Node* shown : ui::Aim(title).Candidates()) {
    for (Node* row = shown; row; row = row->parent()) {
      if (Node* found = row->FindDescendant("Claim")) return found;
    }
  }
  return nullptr;
}

std::vector<Wait> ClaimAQuestsChest(TaughtLobby& lobby) {
  World& world = lobby.world();
  bool opened = false;
  GameServer().RequestOpenBox({1}, {kNoOwner, [&](const Response<protocol::SC_BOX_REWARD>&) { opened = true; }});
  if (!world.RunUntil([&] { return opened; })) throw std::runtime_error("The lesson's chest did not open");
  TapOnceShown(lobby, "AchievementTab");
  const std::string title = QuestText(Tables().questinfoTable().FindQuestInfo(kChestQuest)->title);
  if (!world.RunUntil([] { return ui::Driver::CanTap("JournalList"); })) throw std::runtime_error("No journal");
  for (int notch = 0; notch < kMostNotchesToTheQuest && !ClaimButtonOf(title); ++notch) {
    lobby.client().hand().Wheel("JournalList", -1);
  }
  Node* claim = ClaimButtonOf(title);
  if (!claim) throw std::runtime_error("The chest quest cannot be claimed");
  lobby.client().hand().Tap(claim);
  std::vector<Wait> waits;
  waits.push_back(
      TimeTheWait(lobby, "a quest's chest: the claim to its scene", [] { return IsSettledIn(SceneType::BoxOpen); }));
  waits.push_back(TimeTheWait(lobby, "a quest's chest: its scene to the collect button",
                              [] { return ui::Driver::CanTap("Next"); }));
  lobby.client().hand().Tap("Next");
  ReturnToTheLobby(lobby);
  return waits;
}

const match::OrvaneGame* TrainingMatch() {
  OrvaneSceneManager* scenes = OrvaneSceneManager::Existing();
  if (!scenes || scenes->currentSceneType() != SceneType::InGame) return nullptr;
  return dynamic_cast<const match::OrvaneGame*>(scenes->GetScene(SceneType::InGame));
}

bool HasMatchOpened() {
  const match::OrvaneGame* game = TrainingMatch();
  return game && game->gameStateManager &&
         game->gameStateManager->currentStateType() >= match::GameStateType::SelectFirstPlayer;
}

std::vector<Wait> StartATrainingMatch(TaughtLobby& lobby) {
  const std::string tableText = Etc("LoadingTitleLoad");
  TapOnceShown(lobby, "Battle");
  std::vector<Wait> waits;
  waits.push_back(TimeTheWait(lobby, "the play button, to the choice of a match", [] {
    return IsSettledIn(SceneType::SelectCharacter) && ui::Driver::CanTap("Training");
  }));
  lobby.client().hand().Tap("Training");
  TapOnceShown(lobby, "StartTraining");
  waits.push_back(
      TimeTheWait(lobby, "a training match: to the table's screen", [&] { return ui::Driver::Shows(tableText); }));
  waits.push_back(
      TimeTheWait(lobby, "a training match: its loading screen", [&] { return !ui::Driver::Shows(tableText); }));
  waits.push_back(TimeTheWait(lobby, "a training match: the table to its opening", HasMatchOpened));
  return waits;
}

/// The second start of a player's game, as the first downloads the bundle: from the title to a lobby that takes taps.
Wait StartTheGame(uint32_t seed) {
  WorldOptions options{.seed = seed, .stepSeconds = App::kDefaultStep};
  options.setUpClient = [] {
    match::RegisterMatch();
    lobby::RegisterLobby();
  };
  World world(std::move(options));
  Client& client = world.LogIn();
  client.Launch();
  const Display display(client.app(), {.title = "Orvane", .size = kWaitsWindow});
  const auto in = client.Enter();
  return TimeTheWait(world, "the game starts, to the lobby", [] { return IsSettledIn(SceneType::Lobby); });
}

}  // namespace

std::vector<Wait> MeasureWaits(uint32_t seed) {
  std::vector<Wait> waits{StartTheGame(seed)};
  {
    TaughtLobby lobby(seed, "RuleBook");
    waits.push_back(OpenTheRuleBook(lobby));
    std::ranges::move(StartATrainingMatch(lobby), std::back_inserter(waits));
  }
  // A lobby of its own, for the first is left in the match.
  TaughtLobby lobby(seed, "AchievementTab");
  std::ranges::move(ClaimAQuestsChest(lobby), std::back_inserter(waits));
  return waits;
}

}  // namespace orvane::sim
