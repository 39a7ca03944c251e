/*
 * Sets up the rules command on the program itself, without a subcommand; main does nothing more
 * than parse.
 */
#include <CLI/CLI.hpp>

#include <iostream>

#include "sim/selfplay/rules_command.h"

int main(int argc, char** argv) try {
  CLI::App program("", "orvane-selfplay");
  orvane::selfplay::DefineRulesCommand(program);
  CLI11_PARSE(program, argc, argv);
  return EXIT_SUCCESS;
} catch (const std::exception& error) {
  std::cerr << "error: " << error.what() << '\n';
  return EXIT_FAILURE;
}
