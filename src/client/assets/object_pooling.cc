/*
 * Keeps ready-made copies of templates, so that spawning one need not build it. ObjectPooling
 * reads the pool table, makes a GameObjectPool for each scene object it loads, and finds the pool
 * by template when a copy is wanted. Each pooled copy carries an ObjectPoolType that points back
 * at its pool, which is how Despawn finds the way. In a pool, m_loadedObjects lists the copies it
 * has made, in use or not, and m_poolBuffer those that wait.
 */
#include "client/assets/object_pooling.h"

#include <algorithm>

#include "client/assets/client_tables.h"
#include "client/effects/particle_player.h"
#include "core/lists.h"
#include "core/log.h"

namespace orvane::inline client {

// The pool's own node is inactive, so a copy that waits below it is asleep whatever its own flag says.

void GameObjectPool::InstantiateObjects(uint32_t count) {
  for (uint32_t i = 0; i < count; ++i) {
    Node* member = Instantiate(ReferencePrefab, this);
    member->Add<ObjectPoolType>()->pool = this;
    m_loadedObjects.emplace_back(member);
    m_poolBuffer.emplace_back(member);
  }
}

Node* GameObjectPool::Spawn(NodeArg parent) {
  // A copy goes with whatever it was put under, without telling its pool.
  const auto isGone = [](const Ref<Node>& member) { return !member || member->destroyed(); };
  std::erase_if(m_loadedObjects, isGone);
  std::erase_if(m_poolBuffer, isGone);
  // The preload count is a start and no limit: with two copies preloaded and both in use, a third
  // spawn makes a third copy, which then stays with the pool.
  if (m_poolBuffer.empty()) InstantiateObjects(1);

  Node* member = m_poolBuffer.back().Get();
  m_poolBuffer.pop_back();
  member->SetParent(parent);
  // Despawn has cleared the flag of a returned copy. Setting it after the move wakes the copy
  // under its new parent.
  member->SetActive(true);
  return member;
}

void GameObjectPool::Despawn(Node& member) {
  // A copy given back twice must not enter the buffer twice, or two callers would be handed the
  // same node.
  if (member.destroyed() || Contains(m_poolBuffer, &member)) return;
  member.SetActive(false);
  if (auto* effect = member.Get<ParticlePlayer>()) effect->OnReturnedToPool();
  member.SetParent(this);
  m_poolBuffer.emplace_back(member);
}

void GameObjectPool::Release() {
  // Copies still in use are destroyed as well. The list is emptied first, so nothing that a
  // destruction sets off can change it during the loop.
  for (const Ref<Node>& member : std::exchange(m_loadedObjects, {})) {
    if (member) member->Destroy();
  }
  node()->Destroy();
}

void ObjectPooling::LoadPoolTableObjects(PoolUsage usageType, std::string loadKey, int numLoadAssetsPerFrame,
                                         Action onEnd) {
  auto rows = Filter(Tables().objectPoolTable().records_ObjectPool, [&](const tables::ObjectPool& row) {
    // None takes the rows of every usage and ignores loadKey.
    return usageType == PoolUsage::None ||
           (row.usageType == usageType && (loadKey == kAllKeys || row.loadKey == loadKey));
  });
  // At least 1, because LoadRows divides by this number.
  StartRoutine(LoadRows(std::move(rows), std::max(numLoadAssetsPerFrame, 1), std::move(onEnd)));
}

void ObjectPooling::LoadPoolTableObject(PoolUsage usageType, std::string prefabPath, Action onEnd) {
  auto rows = Filter(Tables().objectPoolTable().records_ObjectPool, [&](const tables::ObjectPool& row) {
    return row.usageType == usageType && row.prefabPath == prefabPath;
  });
  StartRoutine(LoadRows(std::move(rows), std::numeric_limits<int>::max(), std::move(onEnd)));
}

Routine ObjectPooling::LoadRows(std::vector<tables::ObjectPool> rows, int perFrame, Action onEnd) {
  // Makes onEnd wait for the next frame even when there are no rows.
  co_await NextFrame();
  int loaded = 0;
  for (const tables::ObjectPool& row : rows) {
    // Rows passed over do not count towards the frame's share. The check is made row by row, as
    // another load may have added the path during a pause.
    if (IsObjectAlreadyLoaded(row.prefabPath)) continue;
    // Noted even when MakePool answers null, so the path is not tried again until it is unloaded.
    m_poolingAssetInfos.push_back({row.prefabPath, row.usageType, MakePool(row)});
    // With five new rows and two per frame, it pauses after the second and the fourth.
    if (++loaded % perFrame == 0) co_await NextFrame();
  }
  onEnd();
}

bool ObjectPooling::IsObjectAlreadyLoaded(std::string_view prefabPath) const {
  return FindIf(m_poolingAssetInfos, [&](const PoolingAssetInfo& info) { return info.prefabPath == prefabPath; });
}

GameObjectPool* ObjectPooling::MakePool(const tables::ObjectPool& row) {
  // Sprites and sounds are made when they are first seen or heard; there is nothing to prepare.
  if (row.objectData != tables::ObjectPoolTable::ObjectDataType::SceneObject) return nullptr;
  const TemplatePtr prefab = FindTemplate(row.prefabPath);
  if (!prefab) {
    LogMissing("template", row.prefabPath);
    return nullptr;
  }

  Node* container = node()->AddChild(prefab->name());
  // Comes before the copies are made, so that they are asleep from the start.
  container->SetActive(false);
  auto* pool = container->Add<GameObjectPool>(prefab);
  pool->InstantiateObjects(row.preloadCount);
  return pool;
}

void ObjectPooling::UnloadPoolTableObjects(PoolUsage usageType) {
  const auto isUnloaded = [&](const PoolingAssetInfo& info) {
    return usageType == PoolUsage::None || info.usageType == usageType;
  };
  const std::vector<PoolingAssetInfo> unloaded = Filter(m_poolingAssetInfos, isUnloaded);
  // Taken off the list before the release, so SpawnObject can no longer find a pool that is being
  // torn down.
  std::erase_if(m_poolingAssetInfos, isUnloaded);
  for (const PoolingAssetInfo& info : unloaded) {
    if (info.pool) info.pool->Release();
  }
}

Node* ObjectPooling::SpawnObject(const TemplatePtr& prefab, NodeArg parent) {
  const PoolingAssetInfo* info = FindIf(m_poolingAssetInfos, [&](const PoolingAssetInfo& each) {
    // Entries without a pool, such as those for sprites and sounds, are passed over.
    return each.pool && each.pool->ReferencePrefab == prefab;
  });
  return info ? info->pool->Spawn(parent) : nullptr;
}

bool ObjectPooling::Despawn(Node& node) {
  const auto* membership = node.Get<ObjectPoolType>();
  // False tells AssetManager to destroy the node itself. A copy that already waits in its pool
  // still answers true and is left alone.
  if (!membership || !membership->pool) return false;
  membership->pool->Despawn(node);
  return true;
}

}  // namespace orvane::inline client
