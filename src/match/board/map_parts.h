#pragma once

#include "engine/scene/color.h"
#include "engine/scene/component.h"
#include "rules/board/block_info.h"

namespace orvane::match {

/// Marks where in a map a block stands. What the block is comes from the map's file.
struct EditorGameBlock final : Component {
  explicit EditorGameBlock(rules::BlockNumbers numbers) : blockNums(std::move(numbers)) {}

  bool HasBlockNumber(uint32_t number) const;

  rules::BlockNumbers blockNums;
};

/// Sets the ambient light for as long as its map is there.
class EnvironmentLightingData final : public Component {
 public:
  explicit EnvironmentLightingData(Color ambient) : m_ambient(ambient) {}

 private:
  void OnEnabled() override;
  void OnDisabled() override;

  Color m_ambient;
  Color m_ambientBefore;
};

/// Lets the clouds in as the load screen goes.
class MapCloudEffect final : public Component {
 public:
  /// How long before that.
  float cloudDelay = 0.5f;
  std::vector<Ref<Node>> effectList;

 private:
  void OnStarted() override { StartRoutine(ShowClouds()); }
  Routine ShowClouds();
};

}  // namespace orvane::match
