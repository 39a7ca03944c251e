/*
 * Runs the game server until the process gets SIGINT or SIGTERM. The end signals are blocked
 * before the server is built, its address goes to standard output, and main then sleeps in
 * sigwait. The server is destroyed as main returns, so it shuts down in ordinary code and not
 * inside a signal handler.
 */
#include <CLI/CLI.hpp>

#include <chrono>
#include <csignal>
#include <iostream>
#include <string>

#include "core/files.h"
#include "server/running_server.h"

namespace {

// Blocks the signals that ask for an end, also in every thread started afterwards, so that `main` can wait for them.
sigset_t BlockEndSignals() {
  sigset_t signals;
  sigemptyset(&signals);
  sigaddset(&signals, SIGINT);
  sigaddset(&signals, SIGTERM);
  pthread_sigmask(SIG_BLOCK, &signals, nullptr);
  return signals;
}

}  // namespace

int main(int argc, char** argv) try {
  orvane::server::RunOptions options{.dataFolder = orvane::DefaultDataFolder()};
  uint32_t botWait = 60;
  uint32_t hoursAhead = 0;
  CLI::App program("Serves the game to its clients.", "orvane-server");
  program.option_defaults()->always_capture_default();
  program.add_option("--listen", options.host, "The address to listen on");
  program.add_option("--port", options.port, "The first of four ports in a row; 0 takes free ones");
  program.add_option("--data-dir", options.dataFolder, "The folder for the accounts and the certificate");
  program.add_option("--bot-wait", botWait, "Seconds until a waiting player gets a computer opponent");
  program.add_option("--hours-ahead", hoursAhead, "Hours by which the accounts' calendar runs ahead of the clock");
  std::string eventMode = "turns";
  program
      .add_option("--event-mode", eventMode,
                  "The event mode of the season; by turns, each runs for three days after the other")
      ->check(CLI::IsMember({"turns", "uraz", "ruzu", "wanted"}));
  CLI11_PARSE(program, argc, argv);
  options.botWait = std::chrono::seconds(botWait);
  options.ahead = orvane::TimeSpan::FromHours(hoursAhead);
  // "turns" matches none of these, which leaves the event mode at its default.
  if (eventMode == "uraz") options.eventMode = orvane::protocol::GameMode::MONSTER_JACK;
  if (eventMode == "ruzu") options.eventMode = orvane::protocol::GameMode::HERO_JACK;
  if (eventMode == "wanted") options.eventMode = orvane::protocol::GameMode::WANTED;

  const sigset_t endSignals = BlockEndSignals();
  const orvane::server::RunningServer server(options);
  // Flushed because main blocks next: output to a pipe is buffered, and a program waiting there
  // for the address would not get it.
  std::cout << server.address() << '\n' << std::flush;

  int received = 0;
  // A blocked signal stays pending, so one that arrives while the server starts is still taken
  // here.
  sigwait(&endSignals, &received);
  return EXIT_SUCCESS;
} catch (const std::exception& error) {
  std::cerr << "error: " << error.what() << '\n';
  return EXIT_FAILURE;
}
