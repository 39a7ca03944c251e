#pragma once

namespace CLI {
class App;
}

namespace orvane::selfplay {

/// Makes a program, or one of its subcommands, play matches of the rules against themselves.
void DefineRulesCommand(CLI::App& command);

}  // namespace orvane::selfplay
