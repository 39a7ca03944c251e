/*
 * Gathers the commands that play the game without a player, each a subcommand set up by its own
 * function. A run names exactly one of them. Nothing follows the parse in main, so whatever a
 * command does has to happen within it.
 */
#include <CLI/CLI.hpp>

#include <iostream>

#include "lobby/templates.h"
#include "match/templates.h"
#include "sim/bench/bench_command.h"
#include "sim/economy/economy_command.h"
#include "sim/jack/jack_command.h"
#include "sim/match/match_command.h"
#include "sim/raid/raid_command.h"
#include "sim/screens/screens_command.h"
#include "sim/selfplay/rules_command.h"

int main(int argc, char** argv) try {
  CLI::App program("Plays the game without a player.", "orvane-sim");
  program.require_subcommand(1);
  orvane::selfplay::DefineRulesCommand(*program.add_subcommand("rules"));
  orvane::sim::DefineMatchCommand(*program.add_subcommand("match"));
  // Registering the match and the lobby is handed over as a callback, so the online command
  // decides when it happens and the others go without it.
  orvane::sim::DefineOnlineCommand(*program.add_subcommand("online"), [] {
    orvane::match::RegisterMatch();
    orvane::lobby::RegisterLobby();
  });
  orvane::sim::DefineScreensCommand(*program.add_subcommand("screens"));
  orvane::sim::DefineBenchCommand(*program.add_subcommand("bench"));
  orvane::sim::DefineEconomyCommand(*program.add_subcommand("economy"));
  orvane::sim::DefineJackCommand(*program.add_subcommand("jack"));
  orvane::sim::DefineRaidCommand(*program.add_subcommand("raid"));
  CLI11_PARSE(program, argc, argv);
  return EXIT_SUCCESS;
} catch (const std::exception& error) {
  std::cerr << "error: " << error.what() << '\n';
  return EXIT_FAILURE;
}
