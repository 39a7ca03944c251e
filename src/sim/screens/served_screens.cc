/*
 * Takes the pictures of screens that need answers from a server, each in a World of its own so
 * that no screen sees what another has changed. The player visits twice: the first visit gets the
 * tutorial out of the way, and the second opens the lobby as a returning player finds it. Between
 * the two, a screen's `meanwhile` can change the world. A step that cannot be reached throws,
 * which fails that one screen and lets the rest go on.
 */
#include "sim/screens/served_screens.h"

#include <algorithm>
#include <iterator>
#include <stdexcept>

#include "client/app/scene_manager.h"
#include "client/dialogs/dialog_manager.h"
#include "client/net/game/socket_network.h"
#include "client/net/network_manager.h"
#include "client/theme/texts.h"
#include "core/log.h"
#include "engine/platform/display.h"
#include "lobby/templates.h"
#include "match/templates.h"

namespace orvane::sim {
namespace {

constexpr double kSettleSeconds = 1;

std::vector<ServedScreen> AllServedScreens() {
  std::vector<ServedScreen> screens = CommunityServedScreens();
  std::ranges::move(GuildServedScreens(), std::back_inserter(screens));
  std::ranges::move(JournalServedScreens(), std::back_inserter(screens));
  std::ranges::move(ProfileServedScreens(), std::back_inserter(screens));
  return screens;
}

WorldOptions WholeGame() {
  return {.setUpClient = [] {
    match::RegisterMatch();
    lobby::RegisterLobby();
  }};
}

// The scope that BecomeRegular enters ends when it returns, so `meanwhile` runs outside the
// client. The scope entered after Launch has to last until the capture, since the lobby checks,
// the taps and the display all work on the current client.
void Photograph(const ServedScreen& screen, glm::ivec2 size, const PictureSink& save) {
  World world(WholeGame());
  Client& client = world.LogIn();
  BecomeRegular(world, client);
  if (screen.meanwhile) screen.meanwhile(world);
  client.Launch();
  const auto in = client.Enter();
  Display display(client.app(), {.size = size, .offscreen = true});
  if (!world.RunUntil(IsInLobby)) throw std::runtime_error("The lobby never opened again");
  world.Run(kSettleSeconds);
  DismissOpeningDialogs(world, client);
  screen.open(world, client);
  world.Run(screen.settleSeconds);
  save(screen.name, display.Capture());
}

}  // namespace

// Can be polled from the moment of launch: without a scene manager it is simply false. It also
// stays false during a scene change, even if the current type is already the lobby.
bool IsInLobby() {
  const OrvaneSceneManager* scenes = OrvaneSceneManager::Existing();
  return scenes && scenes->currentSceneType() == SceneType::Lobby && !scenes->isChangingScene();
}

void BecomeRegular(World& world, Client& client) {
  const auto in = client.Enter();
  if (!world.RunUntil(IsInLobby)) throw std::runtime_error("The lobby never opened");
  AwaitAnswer<protocol::SC_CLEAR_TUTORIAL>(world, [](const auto& onAnswer) { GameServer().RequestTutorial(onAnswer); });
}

void DismissOpeningDialogs(World& world, Client& client) {
  constexpr int kMostDialogs = 10;
  // Dialogs may follow one another, so each round puts away at most one and then runs the world
  // for a second, in which the next can open. The limit of ten rounds ends the loop even if a
  // dialog has neither button.
  for (int dialog = 0; dialog < kMostDialogs && DialogManager::Instance().DialogShowCount() > 0; ++dialog) {
    // The confirm button is looked for by its text in the current language, and Close only if that
    // cannot be tapped.
    for (const std::string& button : {Etc("ButtonInfoConfirm"), std::string("Close")}) {
      if (!ui::Driver::CanTap(button)) continue;
      client.hand().Tap(button);
      break;
    }
    world.Run(kSettleSeconds);
  }
}

// Unlike a plain tap, this waits for the target first, as it may depend on an answer that is still
// on its way. If it never shows, the error names it.
void TapWhenShown(World& world, Client& client, std::string_view aim) {
  if (!world.RunUntil([&] { return ui::Driver::CanTap(aim); })) {
    throw std::runtime_error("Cannot reach " + std::string(aim));
  }
  client.hand().Tap(aim);
  world.Run(kSettleSeconds / 2);
}

void PhotographServedScreens(std::string_view filter, const std::function<bool()>& ours, glm::ivec2 size,
                             const PictureSink& save) {
  for (const ServedScreen& screen : AllServedScreens()) {
    // The name is tested first because `ours` counts every call. Asking it about a screen that the
    // filter drops would shift the shares of all later ones.
    if (screen.name.find(filter) == std::string::npos || !ours()) continue;
    if (!Guarded([&] { Photograph(screen, size, save); })) LogError("{} failed", screen.name);
  }
}

}  // namespace orvane::sim
