/*
 * Reads the command line into GameOptions, then opens a window and runs the game until the display
 * loop ends. Without a server address it starts a server inside this process and connects to that,
 * so playing alone takes the same way through the client as playing online. Play depends on its
 * order: the profile folder, preferences and settings are in place before the templates are
 * registered and the game starts.
 */
#include <CLI/CLI.hpp>

#include <iostream>
#include <optional>

#include "client/app/main_controller.h"
#include "client/app/settings.h"
#include "client/app/start_up.h"
#include "core/files.h"
#include "core/parse.h"
#include "core/version.h"
#include "engine/platform/device.h"
#include "engine/platform/display.h"
#include "engine/platform/preferences.h"
#include "engine/scene/app.h"
#include "lobby/shell/test_option_scene.h"
#include "lobby/templates.h"
#include "match/templates.h"
#include "server/running_server.h"

namespace orvane {
namespace {

struct GameOptions {
  std::string server;
  bool testMatch = false;
  std::filesystem::path dataFolder = DefaultDataFolder();
  Window::Options window{.title = "Orvane"};
};

// Both sides must parse to a number from 1 to 16384. When the split gives other than two pieces,
// side() yields 0, so "1280" fails the same test as "ax720", while "1280x720" gives {1280, 720}.
glm::ivec2 ParseWindowSize(std::string_view text) {
  constexpr int kLongestSide = 16384;
  const std::vector<std::string_view> sides = Split(text, "x");
  const auto side = [&](size_t index) { return sides.size() == 2 ? Parse<int>(sides[index]).value_or(0) : 0; };
  if (std::min(side(0), side(1)) <= 0 || std::max(side(0), side(1)) > kLongestSide) {
    throw CLI::ValidationError("--size", "expected a width and a height, such as 1280x720");
  }
  return {side(0), side(1)};
}

// CLI11 keeps references to the fields and writes to them during the parse, so the options have to
// outlive it.
void DefineOptions(CLI::App& program, GameOptions& options) {
  program.set_version_flag("--version", fmt::format("Orvane {}", kAppVersion));
  // A CLI11 check accepts the value by returning an empty string; other text becomes the error
  // message.
  program.add_option("--server", options.server, "The address that orvane-server printed; without it you play alone")
      ->type_name("URL")
      ->check([](const std::string& url) { return IsWebLink(url) ? "" : "expected an http or https address"; });
  program
      .add_option("--data-dir", options.dataFolder,
                  "Where the account, the options (preferences.json) and the cache are kept")
      ->type_name("DIR")
      ->capture_default_str();
  program
      .add_option_function<std::string>(
          "--size", [&](const std::string& text) { options.window.size = ParseWindowSize(text); },
          "The size of the window [1280x720]")
      ->type_name("WxH");
  program.add_flag("--fullscreen", options.window.fullscreen, "Fill the screen");
  program.add_flag("--test-match", options.testMatch,
                   "For developers: after the log-in, open a form that starts a local match in place of the lobby");
}

void Play(const GameOptions& options) {
  // Declared first, so that it is still there when the game says goodbye to it.
  std::optional<server::RunningServer> ownServer;
  App app({.headless = false});
  Display display(app, options.window);

  // Takes the address as the player typed it, not that of the server started below, so a lone
  // player's folder does not depend on the address that server gets.
  const std::filesystem::path folder = ProfileFolder(options.dataFolder, options.server);
  Device::Current().dataFolder = folder;
  Prefs().Open(folder / "preferences.json");
  Settings::Current().Read(options.dataFolder / "settings.json");
  if (options.server.empty()) ownServer.emplace(server::RunOptions{.dataFolder = options.dataFolder / "server"});
  // Set after Read, so that nothing read from settings.json can replace it.
  Settings::Current().serviceAddress = ownServer ? ownServer->address() : options.server;

  RegisterClient();
  match::RegisterMatch();
  lobby::RegisterLobby();
  if (options.testMatch) MainController::ConfigureFirstEngineScene(std::string(lobby::kTestScene));
  StartGame();
  display.Run();
}

}  // namespace
}  // namespace orvane

int main(int argc, char** argv) try {
  CLI::App program("Orvane, a board game of dice, cards and heroes.", "orvane");
  orvane::GameOptions options;
  orvane::DefineOptions(program, options);
  // This macro returns from main by itself on a parse error and for --help or --version, so no
  // window opens then.
  CLI11_PARSE(program, argc, argv);
  orvane::Play(options);
  return EXIT_SUCCESS;
} catch (const std::exception& error) {
  std::cerr << "error: " << error.what() << '\n';
  return EXIT_FAILURE;
}
