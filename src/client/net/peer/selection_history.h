#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "client/net/peer/net_message.h"

namespace orvane::inline client {

struct PlayerInfo;

/// One choice that a player has made. Only the fields of its kind are used.
struct PlayerSelectionHistory {
  MessageType messageType = MessageType::None;
  uint32_t playerNumber = 0;
  int32_t behaviourCount = 0;
  uint32_t cardID = 0;
  int32_t cardUniqueNumber = 0;
  SelectCardState selectCardState = SelectCardState::Normal;
  std::vector<uint32_t> buyItemIDs = {};
  uint32_t skillSlotNumber = 0;
  uint32_t targetBlock = 0;

  bool operator==(const PlayerSelectionHistory&) const = default;
};

/// Nothing for a message that is neither a choice nor the end of a turn.
std::optional<PlayerSelectionHistory> GenerateSelectionHistory(const NetMessage& message);

/// What one player brought to a match, and chose in it.
struct PlayerSelectionHistoryList {
  void Initialize(uint32_t number, const PlayerInfo& playerInfo);
  void AddHistory(PlayerSelectionHistory history) { historyList.push_back(std::move(history)); }

  std::string ExportJsonData() const;
  /// Reads back the player number, the deck and the choices. Nothing if the text is not such a document.
  static std::optional<PlayerSelectionHistoryList> MakeDataFromJson(std::string_view text);

  uint32_t playerNumber = 0;
  std::string playerName;
  uint32_t characterID = 0;
  uint32_t characterSkinID = 0;
  uint32_t characterLevel = 0;
  uint32_t baseID = 0;
  uint32_t baseLevel = 0;
  std::vector<uint32_t> deckList;
  std::vector<PlayerSelectionHistory> historyList;
};

}  // namespace orvane::inline client
