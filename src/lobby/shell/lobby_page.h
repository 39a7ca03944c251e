#pragma once

#include <cstdint>

#include "core/enum.h"
#include "engine/scene/component.h"

namespace orvane::lobby {

/// The pages of the main menu, in the order of the bottom tabs. `Lobby` is the battle page.
ORVANE_ENUM(LobbyTapMenu, int32_t, Shop, Collection, Lobby, Rank, Achievement);

/// One page of the main menu; see `LobbyUi::AddPage`.
class LobbyPage : public Component {
 public:
  /// A tab of the status bar was chosen, or the page has just come up. Answers whether it has switched to that tab.
  virtual bool OnSelectTab(int32_t index) = 0;
};

}  // namespace orvane::lobby
