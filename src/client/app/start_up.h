#pragma once

#include <source_location>
#include <string>
#include <string_view>

#include "client/app/events.h"
#include "core/callback.h"

namespace orvane::inline client {

// The two scenes of the engine: the title screen, and the one that holds every `GameScene`.
inline constexpr std::string_view kPreloadScene = "preload";
inline constexpr std::string_view kMainScene = "game";

/// Gives the current App this layer's templates and engine scenes. Each layer above has one such call of its own.
void RegisterClient();

/// Opens the title screen, which brings everything else up. Set `Settings` and `Device::dataFolder` first.
void StartGame();

/// Destroys every singleton and starts again from the title screen. It happens in the next frame, and only once
/// however often it is asked for, so any callback may call it.
void SoftRestart();

/// For the button of a message box after which the game cannot go on.
Action QuitAction();

/// Tells the title screen how far start-up has come, in a code made from the place of the call.
void PublishProgress(events::GameInitialize::Type type = events::GameInitialize::Type::SimpleLog,
                     std::source_location place = std::source_location::current());

}  // namespace orvane::inline client
