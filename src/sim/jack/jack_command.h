#pragma once

namespace CLI {
class App;
}

namespace orvane::sim {

/// `orvane-sim jack`: whole matches of an event mode of the Jack engine, between people on clients of their own.
void DefineJackCommand(CLI::App& command);

}  // namespace orvane::sim
