#pragma once

#include <cstdint>
#include <vector>

// What the collection's screens tell each other on the event bus.

namespace orvane::lobby::events {

/// A popup of the collection has gone away: the page sorts and draws the list of that kind again.
struct CollectionrRefresh {
  enum class Type { Char = 0, Base = 1, Card = 2 };
  Type type = Type::Char;
};

/// The page draws one of its lists anew: 0 the heroes, 1 the forts.
struct SortCollectionTab {
  int32_t type = 0;
};

/// The card popup puts a card into the deck being edited, or takes it out.
struct CardDeckSettingEequip {
  uint32_t cardId = 0;
  bool equip = false;
};

/// The deck being edited has changed, so each card of the list asks again whether it fits.
struct CardDeckDataSend {
  std::vector<uint32_t> cardDeckArray;
};

/// A hero's deck has been saved.
struct CardCharacterListItemRefresh {
  uint32_t charId = 0;
};

/// A hero was picked in a workshop's hero list, which passes it on to the workshop as `BaseCraftCharItemInDialog`.
struct BaseCraftCharItemListItem {
  uint32_t charID = 0;
};
struct BaseCraftCharItemInDialog {
  uint32_t charID = 0;
};

/// The workshop's hero list was closed without a choice.
struct BaseCraftSlotCancel {};

}  // namespace orvane::lobby::events
