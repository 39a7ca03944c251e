/*
 * A command line for the content tools: "build" writes the game's files from a content folder,
 * "check" only lists the mistakes. Both yield a list of problems, which goes to standard error and
 * decides the exit code.
 */
#include <CLI/CLI.hpp>

#include <filesystem>
#include <iostream>

#include "authoring/content_build.h"
#include "authoring/content_check.h"

int main(int argc, char** argv) try {
  using namespace orvane::authoring;

  std::string source = "content";
  std::string output;
  CLI::App program("Builds and checks the game's content.", "orvane-content");
  // CLI11 now insists on exactly one subcommand, so when build was not parsed below, it was check.
  program.require_subcommand(1);
  CLI::App* build = program.add_subcommand("build", "Write the table files, the bundle and the built-in resources");
  CLI::App* check = program.add_subcommand("check", "List every mistake, with its file, line and column");
  build->add_option("--output", output, "The folder to write to")->required();
  for (CLI::App* command : {build, check})
    command->add_option("--source", source, "The content folder")->capture_default_str();
  CLI11_PARSE(program, argc, argv);

  const Problems problems = build->parsed() ? BuildContent(source, output) : CheckContent(source);
  for (const Problem& problem : problems) std::cerr << "error: " << problem.ToText() << '\n';
  return problems.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& error) {
  std::cerr << "error: " << error.what() << '\n';
  return EXIT_FAILURE;
}
