#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/template.h"
#include "tables/object_pool_table.h"

namespace orvane::inline client {

using PoolUsage = tables::ObjectPoolTable::UsageType;

/// The copies of one template, which wait below its node while nobody uses them.
class GameObjectPool final : public Component {
 public:
  explicit GameObjectPool(TemplatePtr prefab) : ReferencePrefab(std::move(prefab)) {}

  const TemplatePtr ReferencePrefab;

  void InstantiateObjects(uint32_t count);
  /// The copy that came back last, or a new one, active under `parent`.
  Node* Spawn(NodeArg parent);
  void Despawn(Node& member);
  /// Destroys the pool with all its copies, also those in use.
  void Release();

 private:
  std::vector<Ref<Node>> m_poolBuffer;
  std::vector<Ref<Node>> m_loadedObjects;
};

/// Marks a copy that belongs to a pool.
class ObjectPoolType final : public Component {
 public:
  Ref<GameObjectPool> pool;
};

/// The pools that the rows of the pool table ask for, filled and released by kind of use.
class ObjectPooling final : public Component {
 public:
  /// As a load key, it selects every row of the usage.
  static constexpr std::string_view kAllKeys = "all";

  /// Fills so many pools in each frame; 0 counts as 1. The usage `None` selects every row.
  void LoadPoolTableObjects(PoolUsage usageType, std::string loadKey, int numLoadAssetsPerFrame, Action onEnd);
  void LoadPoolTableObject(PoolUsage usageType, std::string prefabPath, Action onEnd);
  /// `None` releases everything.
  void UnloadPoolTableObjects(PoolUsage usageType);

  /// Null when the template has no pool.
  Node* SpawnObject(const TemplatePtr& prefab, NodeArg parent);
  /// False for a node that belongs to no pool.
  static bool Despawn(Node& node);

 private:
  struct PoolingAssetInfo {
    std::string prefabPath;
    PoolUsage usageType;
    Ref<GameObjectPool> pool;
  };

  Routine LoadRows(std::vector<tables::ObjectPool> rows, int perFrame, Action onEnd);
  bool IsObjectAlreadyLoaded(std::string_view prefabPath) const;
  GameObjectPool* MakePool(const tables::ObjectPool& row);

  std::vector<PoolingAssetInfo> m_poolingAssetInfos;
};

}  // namespace orvane::inline client
