#pragma once

#include <array>
#include <map>
#include <string>

#include "core/callback.h"
#include "engine/render/sprite.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"

namespace orvane::inline client {

enum class PoolInflationType { INCREMENT, DOUBLE };

/// Whose resources are dropped together.
enum ResourceTag { RSCTAG_COMMON, RSCTAG_MOBJACK, RSCTAG_HEROJACK, RSCTAG_GUILDBOSSRAID, RSCTAG_END };

/// Marks an object that belongs to one of the `ResourceManager`'s pools.
struct PoolObject final : Component {
  std::string poolName;
  bool isPooled = false;
};

/// Pools of list rows, named by their template's path, and caches of templates and sprites. It outlives scenes and
/// soft restarts.
class ResourceManager final : public Component {
 public:
  static ResourceManager& Instance();

  void InitPool(std::string_view poolName, int size, PoolInflationType type = PoolInflationType::INCREMENT);
  /// The object is still under its pool's root. A missing pool is made with `autoCreate` objects, unless that is 0.
  Node* GetObjectFromPool(std::string_view poolName, bool autoActive = true, int autoCreate = 5);
  /// Ignores what came from no pool.
  void ReturnObjectToPool(NodeArg object);
  /// The same, but any object is hidden and taken from its parent.
  void ReturnTransformToPool(NodeArg object);
  /// Objects that are in use stay, and can still be returned.
  void ClearPoolData();

  Sprite GetSprite(std::string_view path, ResourceTag tag = RSCTAG_COMMON);
  TemplatePtr CreateResource(std::string_view path, ResourceTag tag = RSCTAG_COMMON);
  void UnLoadResources(ResourceTag tag) { m_caches.at(tag) = {}; }

  static Node* CreateGameObject(std::string_view path, NodeArg parent = {}, ResourceTag tag = RSCTAG_COMMON) {
    return Instantiate(Instance().CreateResource(path, tag), parent);
  }

  template <class T>
  static T* CreateObject(std::string_view path, ResourceTag tag = RSCTAG_COMMON) {
    return Instantiate<T>(Instance().CreateResource(path, tag));
  }

  /// At once for a cached template, else in the next frame. Nothing is made for a callback whose owner has gone.
  template <class T>
  void CreateObjectAsync(const std::string& rscPath, Ref<Node> bornTm, ResourceTag tag, Callback<void(T*)> onCreate) {
    StartRoutine([=, this]() -> Routine {
      if (!m_caches.at(tag).templates.contains(rscPath)) co_await NextFrame();
      const TemplatePtr source = CreateResource(rscPath, tag);
      if (onCreate.WouldRun()) onCreate(Instantiate<T>(source, bornTm));
    });
  }

 private:
  /// The copies of one template.
  struct Pool {
    void Grow(int count);
    void Keep(PoolObject& object);
    PoolObject& NextAvailableObject();

    std::string poolName;
    TemplatePtr source;
    Ref<Node> rootObj;
    PoolInflationType inflationType = PoolInflationType::INCREMENT;
    std::vector<Ref<PoolObject>> availableObjStack;
    int objectsInUse = 0;
  };

  struct Cache {
    std::map<std::string, TemplatePtr, std::less<>> templates;
    std::map<std::string, Sprite, std::less<>> sprites;
  };

  Pool* FindPool(std::string_view poolName);

  std::map<std::string, Pool, std::less<>> m_pools;
  std::array<Cache, RSCTAG_END> m_caches;
};

}  // namespace orvane::inline client
