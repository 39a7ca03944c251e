#pragma once

namespace CLI {
class App;
}

namespace orvane::sim {

/// `orvane-sim economy`: accounts that live through days of the server's calendar, buying with legal and illegal
/// requests, each checked against what the server holds.
void DefineEconomyCommand(CLI::App& command);

}  // namespace orvane::sim
