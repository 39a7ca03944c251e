/*
 * Connects the command line to self-play: options are parsed into one shared struct, and the
 * callback loads the tables, plays the matches and prints the report.
 */
#include "sim/selfplay/rules_command.h"

#include <CLI/CLI.hpp>

#include <iostream>

#include "core/files.h"
#include "sim/selfplay/self_play.h"
#include "tables/built_tables.h"

namespace orvane::selfplay {
namespace {

struct RulesArguments {
  SelfPlayOptions options;
  // Relative to the program's folder, not the working directory.
  std::filesystem::path content = ProgramFolder() / "../content";
};

void RunRulesCommand(const RulesArguments& arguments) {
  const auto tables =
      tables::LoadAllTables([&](std::string_view name) { return ReadFile(arguments.content / "tables" / name); });
  const SelfPlayReport report = RunSelfPlay(*tables, BoardsIn(arguments.content), arguments.options, std::cout);
  // Printed before the failure is raised, so a run with errors still reports. Trace and error
  // lines precede it on the same stream.
  std::cout << report.ToJson() << '\n';
  if (report.errors > 0) throw CLI::RuntimeError(EXIT_FAILURE);
}

}  // namespace

void DefineRulesCommand(CLI::App& command) {
  // Shared because the options write into it during parsing, after this function has returned; the
  // callback's copy keeps it alive.
  const auto arguments = std::make_shared<RulesArguments>();
  command.description("Plays whole matches with random legal choices and reports on them as JSON.");
  command.add_option("--matches", arguments->options.matches, "How many matches to play")->capture_default_str();
  command.add_option("--seed", arguments->options.seed, "The seed of the first match")->capture_default_str();
  command.add_flag("--trace", arguments->options.trace, "Print the turns in words");
  command.add_option("--content", arguments->content, "The built content folder");
  command.callback([arguments] { RunRulesCommand(*arguments); });
}

}  // namespace orvane::selfplay
