#pragma once

namespace CLI {
class App;
}

namespace orvane::sim {

/// Makes a subcommand open every listed screen and save a picture of each.
void DefineScreensCommand(CLI::App& command);

}  // namespace orvane::sim
