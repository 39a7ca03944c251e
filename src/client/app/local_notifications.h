#pragma once

#include <cstdint>
#include <string>

#include "core/time.h"
#include "engine/scene/routine.h"

// The system's reminders. Screens go through `MainController`, which knows whether the player wants them.

namespace orvane::inline client {

/// Registers the game's channel, and takes down the reminders that are showing.
void InitializeNotifications();
/// Ends when the player has answered, whatever the answer; at once when there is nothing to ask.
Routine RequestNotificationPermission();

/// Takes the place of any reminder with that id.
void SendNotification(int32_t id, std::string title, std::string text, TimeSpan after);
void CancelNotification(int32_t id);

}  // namespace orvane::inline client
