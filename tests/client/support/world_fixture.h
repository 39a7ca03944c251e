#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string_view>

#include "client/net/network_manager.h"
#include "sim/world/world.h"

namespace orvane::test {

/// Where a test keeps the response to a request: pass it as the handler.
template <class Reply>
struct Outcome : Tracked {
  operator ResponseHandler<Reply>() {
    return {this, [this](const Response<Reply>& answer) {
              response = answer;
              ++calls;
            }};
  }

  Response<Reply> response;
  int calls = 0;
};

/// A fixture with the local server, to which a test adds its clients. The helpers act on the current client.
class WorldTest : public testing::Test {
 protected:
  explicit WorldTest(sim::WorldOptions options = {}) : world(std::move(options)) {}

  /// Makes a request with the handler that `request` is given, and runs the world until it is answered.
  template <class Reply>
  Response<Reply> Ask(const auto& request) {
    Outcome<Reply> outcome;
    request(outcome);
    if (!world.RunUntil([&] { return outcome.calls > 0; })) throw std::runtime_error("The request never ended");
    return outcome.response;
  }

  /// Runs the world until this text is on the screen.
  [[nodiscard]] testing::AssertionResult Sees(std::string_view text, double limitSeconds = 60);
  /// Presses OK on the message box, once it can be pressed.
  void PressOk(sim::Client& client);
  /// Gives the client's line a steady delay and cuts it, so that its next request takes the session up again in a
  /// known number of frames (16, with the answer to the request sent again).
  sim::Client& CutTheLine(sim::Client& client);

  sim::World world;
};

}  // namespace orvane::test
