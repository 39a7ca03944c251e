#pragma once

#include <functional>

namespace CLI {
class App;
}

namespace orvane::sim {

/// `orvane-sim match`: whole matches of the whole client against the computer.
void DefineMatchCommand(CLI::App& command);
/// `orvane-sim online`: the same between two clients, which `setUpClient` makes whole: after the match each goes on to
/// the result or the lobby, as the game does.
void DefineOnlineCommand(CLI::App& command, std::function<void()> setUpClient);

}  // namespace orvane::sim
