#pragma once

#include "client/account/reward_records.h"
#include "client/theme/kit.h"
#include "engine/scene/component.h"

namespace orvane::lobby {

/// Icons that burst from one widget and fly, one after another, to another. Whoever starts it first tells
/// `ClientData::ResourceEffectCount` how many they are; each takes itself off that count as it arrives.
struct ResourceEffect {
  void Start() const;

  /// The number of icons.
  int32_t itemValue = 0;
  /// The amount that they carry between them.
  int32_t stack = 0;
  ResourceEffectType type = ResourceEffectType::Gold;
  Ref<Node> startPos;
  Ref<Node> endPos;
  /// Whether each icon adds its share to the money that the lobby shows.
  bool resource = false;
};

/// One icon of a `ResourceEffect`. One that goes before it arrives, with the window it flies over or on its own, takes
/// itself off the count all the same, so that the input is not held for an icon that will never come.
class EffectItem final : public Component {
 public:
  static constexpr const char* kPath = "Prefabs/UI/Effect/EffectUI";

  void Build(theme::Kit& ui);
  /// `order` is its place in the flight, from 0.
  void SetItem(const ResourceEffect& flight, int32_t order);

 private:
  void OnDisabled() override;
  Routine Fly(ResourceEffect flight, int32_t order);

  Ref<ui::Image> m_picture;
  bool m_landed = false;
};

}  // namespace orvane::lobby
