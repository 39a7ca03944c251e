#pragma once

#include <string>

#include "engine/scene/component.h"
#include "engine/ui/pointer.h"

namespace orvane::inline client {

/// On a description's label: a click on its first green words opens a message that explains them.
class TextClickController final : public Component, public ui::ClickHandler {
 public:
  /// The Etc text to show; empty for none.
  void InitItemDescKey(std::string key) { m_descTextKey = std::move(key); }

  void OnPointerClick(const ui::PointerEvent& event) override;

 private:
  bool IsOnLink(Vec2 screenPoint) const;

  std::string m_descTextKey;
};

}  // namespace orvane::inline client
