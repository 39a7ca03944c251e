#pragma once

namespace CLI {
class App;
}

namespace orvane::sim {

/// `orvane-sim match`: whole matches of the whole client against the computer.
void DefineMatchCommand(CLI::App& command);

}  // namespace orvane::sim
