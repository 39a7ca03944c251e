#pragma once

namespace orvane::lobby {

/// Seats the player and the teacher in the room of the next match. False when the tables lack the tutorial.
bool SetupTutorialInGameScene();

}  // namespace orvane::lobby
