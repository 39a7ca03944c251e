#pragma once

namespace CLI {
class App;
}

namespace orvane::sim {

/// Makes a subcommand measure the start, the frames and the memory of the game, each against its limit.
void DefineBenchCommand(CLI::App& command);

}  // namespace orvane::sim
