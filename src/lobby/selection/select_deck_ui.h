#pragma once

#include <cstdint>
#include <vector>

#include "client/theme/kit.h"

namespace orvane::match {
class PlayerActionCardUiMinor;
}

namespace orvane::lobby {

/// The strip of the cards that a hero takes into a match.
class SelectDeckUi final : public Component {
 public:
  void DeckSetting(uint32_t heroId);

  void Build(theme::Kit& ui);

 private:
  /// One place of the deck.
  struct Slot {
    Ref<match::PlayerActionCardUiMinor> face;
    /// Marks a card that is only lent.
    Ref<Node> rental;

    void Show(uint32_t cardId) const;
  };

  std::vector<Slot> m_slots;
};

}  // namespace orvane::lobby
