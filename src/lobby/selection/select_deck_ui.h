#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "client/account/scene_kinds.h"
#include "client/theme/kit.h"

namespace orvane::match {
class PlayerActionCardUiMinor;
}

namespace orvane::lobby {

/// The strip of the cards that a hero takes into a match.
class SelectDeckUi final : public Component {
 public:
  void DeckSetting(uint32_t heroId);
  /// The visit of the hero selection that the strip serves. Without one the strip only shows the deck.
  void MatchType(MatchSceneType type) { m_matchSceneType = type; }

  void Build(theme::Kit& ui);

 private:
  void OnEnabled() override;
  void OnDisabled() override;
  /// The deck of an owned hero opens in the deck editor, before a ranked or a Wanted match: a friend waits, and so
  /// does a match being looked for.
  void OnClick() const;

  /// One place of the deck.
  struct Slot {
    Ref<match::PlayerActionCardUiMinor> face;
    /// Marks a card that is only lent.
    Ref<Node> rental;

    void Show(uint32_t cardId) const;
  };

  std::vector<Slot> m_slots;
  uint32_t m_heroId = 0;
  std::optional<MatchSceneType> m_matchSceneType;
};

}  // namespace orvane::lobby
