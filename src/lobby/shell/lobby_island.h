#pragma once

#include "client/theme/kit.h"

namespace orvane::lobby {

/// The scenery of the battle page: the player's hero and fort on a piece of the board.
class LobbyIsland final : public Component {
 public:
  void Build(theme::Kit& ui);
  void Refresh();

 private:
  void OnFrame() override;

  Ref<ui::Image> m_hero;
  Ref<ui::Image> m_fort;
};

}  // namespace orvane::lobby
