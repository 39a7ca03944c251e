#pragma once

#include <cstdint>

#include "client/net/room_info.h"
#include "protocol/records/arena.h"

namespace orvane::tables {
struct CharacterSkin;
}

// The filling of the room, which is all that the match scene knows of its match. Those that answer false have found
// that there can be no match, and have seated nobody.
namespace orvane::lobby {

/// Opens the room on the next training board, with the player's seat as the account has it. In random play the hero
/// and the fort are drawn instead. Null when there is no board, hero or fort.
PlayerInfoPtr SeatLocalPlayer(const tables::CharacterSkin& chosenSkin, uint32_t chosenFortId);

/// Seats both players of a relayed match as the server has them. Whoever is not among them watches from the first seat.
/// Without a relay client it still seats them and takes the season, but not the seed or the board, and answers false.
bool SyncPVPMatchRoomData(const protocol::SC_ARENA_MATCH_START& reply);
/// Seats the chosen trainer opposite the player.
bool SyncTrainingMatchRoomData(const protocol::SC_ARENA_MATCH_START& reply);
/// Seats the opponent of the player's Wanted stage, on that opponent's board.
bool SeatWantedOpponent();

/// The stage that the player is to fight; the last one again once all are cleared.
int32_t WantedLevel();

}  // namespace orvane::lobby
