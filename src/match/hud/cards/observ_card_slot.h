#pragma once

#include <vector>

#include "client/theme/kit.h"

namespace orvane::match {

/// A spectator's switch for seeing the players' cards, which start out of sight. A player never sees it.
class ObservCardSlot final : public Component {
 public:
  void Build(theme::Kit& ui, const std::vector<Ref<Node>>& hands);

 private:
  void OnStarted() override;
  void ShowHands(bool show);

  std::vector<Ref<Node>> m_hands;
};

}  // namespace orvane::match
