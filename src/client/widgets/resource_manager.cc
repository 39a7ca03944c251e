/*
 * Lends out copies of templates and takes them back, and caches sprites and templates by tag. A
 * pool's spare copies lie hidden under its root and on its stack; `NextAvailableObject` takes from
 * the stack and `Keep` puts back. Each copy carries its pool's name in a `PoolObject`, which is
 * how a returned node finds its way home.
 */
#include "client/widgets/resource_manager.h"

#include "client/theme/sprites.h"
#include "core/log.h"
#include "core/per_app.h"

namespace orvane::inline client {

ResourceManager& ResourceManager::Instance() {
  static PerApp<Ref<ResourceManager>> instance;
  if (!*instance) {
    Node* node = Node::Create("ResourceManager");
    node->KeepAcrossScenes();
    *instance = node->Add<ResourceManager>();
  }
  return **instance;
}

void ResourceManager::InitPool(std::string_view poolName, int size, PoolInflationType type) {
  // An existing pool keeps its size and inflation type, whatever is asked for here.
  if (FindPool(poolName)) return;
  const TemplatePtr source = FindTemplate(poolName);
  if (!source) return LogMissing("template", poolName);

  Pool& pool = m_pools[std::string(poolName)];
  pool.poolName = poolName;
  pool.source = source;
  pool.inflationType = type;
  pool.rootObj = node()->AddChild(pool.poolName + "Pool");
  // At least one copy is made, even for the size of 0 that `ReturnObjectToPool` passes.
  pool.Grow(std::max(size, 1));
}

Node* ResourceManager::GetObjectFromPool(std::string_view poolName, bool autoActive, int autoCreate) {
  if (autoCreate >= 1) InitPool(poolName, autoCreate);
  Pool* pool = FindPool(poolName);
  if (!pool) return nullptr;
  Node* object = pool->NextAvailableObject().node();
  if (autoActive) object->SetActive(true);
  return object;
}

void ResourceManager::ReturnObjectToPool(NodeArg object) {
  PoolObject* member = object && !object->destroyed() ? object->Get<PoolObject>() : nullptr;
  if (!member || member->isPooled) return;
  // `ClearPoolData` may have removed the pool while the object was in use, so it is made anew.
  InitPool(member->poolName, 0);
  Pool* pool = FindPool(member->poolName);
  if (!pool) return object->Destroy();
  --pool->objectsInUse;
  pool->Keep(*member);
}

void ResourceManager::ReturnTransformToPool(NodeArg object) {
  if (!object) return;
  object->SetActive(false);
  // Pooled objects are not detached here, because `Keep` moves them under their pool's root.
  if (!object->Get<PoolObject>()) object->SetParent(nullptr);
  ReturnObjectToPool(object);
}

void ResourceManager::ClearPoolData() {
  m_pools.clear();
  node()->DestroyChildren();
}

Sprite ResourceManager::GetSprite(std::string_view path, ResourceTag tag) {
  const auto [entry, isNew] = m_caches.at(tag).sprites.try_emplace(std::string(path));
  if (isNew) entry->second = SpriteAt(path);
  return entry->second;
}

TemplatePtr ResourceManager::CreateResource(std::string_view path, ResourceTag tag) {
  // A failed lookup is stored as well, so a missing path is logged once per tag until that tag is
  // unloaded.
  const auto [entry, isNew] = m_caches.at(tag).templates.try_emplace(std::string(path), FindTemplate(path));
  if (isNew && !entry->second) LogMissing("template", path);
  return entry->second;
}

ResourceManager::Pool* ResourceManager::FindPool(std::string_view poolName) {
  const auto found = m_pools.find(poolName);
  return found == m_pools.end() ? nullptr : &found->second;
}

void ResourceManager::Pool::Grow(int count) {
  // Built out of sight, so that a spare copy's components wake only when it is first used.
  Node* workshop = rootObj->AddChild("Workshop");
  workshop->SetActive(false);
  for (int i = 0; i < count; ++i) {
    PoolObject& object = *Instantiate(source, workshop)->GetOrAdd<PoolObject>();
    object.poolName = poolName;
    Keep(object);
  }
  workshop->Destroy();
}

void ResourceManager::Pool::Keep(PoolObject& object) {
  object.isPooled = true;
  object.SetActive(false);
  object.node()->SetParent(rootObj);
  availableObjStack.emplace_back(object);
}

PoolObject& ResourceManager::Pool::NextAvailableObject() {
  // Spare copies may have been destroyed from outside, so dead entries go before the stack is
  // judged empty.
  std::erase_if(availableObjStack, [](const Ref<PoolObject>& each) { return !each || each->node()->destroyed(); });
  // With 8 in use, `DOUBLE` adds 8 copies and `INCREMENT` adds one. The minimum of 1 ensures there
  // is something to take.
  if (availableObjStack.empty()) Grow(inflationType == PoolInflationType::DOUBLE ? std::max(objectsInUse, 1) : 1);
  PoolObject& object = *availableObjStack.back();
  availableObjStack.pop_back();
  ++objectsInUse;
  object.isPooled = false;
  return object;
}

}  // namespace orvane::inline client
