#pragma once

namespace CLI {
class App;
}

namespace orvane::sim {

/// `orvane-sim raid`: members of one guild raid its boss again and again through the real screens, and the server's
/// books are checked against what each client fought and was paid.
void DefineRaidCommand(CLI::App& command);

}  // namespace orvane::sim
