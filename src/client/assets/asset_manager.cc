/*
 * Decides whether a copy of a template comes from a pool or is made anew, and whether it goes back
 * or is destroyed. Loading goes through Instance, while spawning and unloading ask Existing and do
 * without a manager if there is none. Pooled copies should leave through DestroyGameObject, since
 * a plain Destroy loses them to their pool.
 */
#include "client/assets/asset_manager.h"

#include <limits>

#include "core/log.h"

namespace orvane::inline client {

Node* AssetManager::CreateGameObject(std::string_view path, NodeArg parent) {
  if (path.empty()) return nullptr;
  const TemplatePtr prefab = FindTemplate(path);
  if (!prefab) LogMissing("template", path);
  return CreateGameObject(prefab, parent);
}

Node* AssetManager::CreateGameObject(const TemplatePtr& prefab, NodeArg parent) {
  if (!prefab) return nullptr;
  const AssetManager* manager = Existing();
  Node* pooled = manager ? manager->m_objectPool->SpawnObject(prefab, parent) : nullptr;
  // Null from SpawnObject means that no pool has this template.
  return pooled ? pooled : Instantiate(prefab, parent);
}

void AssetManager::DestroyGameObject(NodeArg object) {
  if (object && !ObjectPooling::Despawn(*object)) object->Destroy();
}

void AssetManager::DestroyAllChildObjects(NodeArg parent) {
  if (!parent) return;
  // A copy of the list, because giving a child back changes the parent's children. Pools hand out
  // the latest return first, so going backwards lets siblings of one pool come out again in their
  // old order.
  const std::vector<Node*> lastFirst(parent->children().rbegin(), parent->children().rend());
  for (Node* child : lastFirst) DestroyGameObject(child);
}

void AssetManager::LoadPoolTableObjects(PoolUsage usageType, std::string loadKey, int numLoadAssetsPerFrame,
                                        Action onEnd) {
  Instance().m_objectPool->LoadPoolTableObjects(usageType, std::move(loadKey), numLoadAssetsPerFrame, std::move(onEnd));
}

void AssetManager::LoadPoolTableObjectsAsync(PoolUsage usageType, std::string loadKey, Action onEnd) {
  LoadPoolTableObjects(usageType, std::move(loadKey), std::numeric_limits<int>::max(), std::move(onEnd));
}

void AssetManager::LoadPoolTableObject(PoolUsage usageType, std::string path, Action onEnd) {
  Instance().m_objectPool->LoadPoolTableObject(usageType, std::move(path), std::move(onEnd));
}

void AssetManager::UnloadPoolTableObjects(PoolUsage usageType) {
  if (const AssetManager* manager = Existing()) manager->m_objectPool->UnloadPoolTableObjects(usageType);
}

}  // namespace orvane::inline client
