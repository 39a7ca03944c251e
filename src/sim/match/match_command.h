#pragma once

namespace CLI {
class App;
}

namespace orvane::sim {

/// `orvane-sim match`: whole matches of the whole client against the computer.
void DefineMatchCommand(CLI::App& command);
/// `orvane-sim online`: the same between two clients.
void DefineOnlineCommand(CLI::App& command);

}  // namespace orvane::sim
