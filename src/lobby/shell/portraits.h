#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/component.h"

namespace orvane::lobby {

/// A fixed set of slots, each of which can hold a copy of a portrait's template.
class Portraits final : public Component {
 public:
  /// One slot. It is in use while it is shown.
  struct PortraitUi {
    bool IsUsed() const { return obj->active(); }
    void Show() const { obj->SetActive(true); }
    void Hide() const { obj->SetActive(false); }
    /// Takes the place of the portrait that is there. False when there is no such template.
    bool SetImage(std::string_view path);
    void Reset();

    int32_t number = 0;
    Ref<Node> obj;
    Ref<Node> imageUi = {};
  };

  // Null when there is none.
  PortraitUi* GetEmptySlot();
  PortraitUi* FindSlot(int32_t number);
  void Reset();

  std::vector<PortraitUi> portraits;
};

}  // namespace orvane::lobby
