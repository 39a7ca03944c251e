#pragma once

#include <string>
#include <string_view>

#include "client/assets/object_pooling.h"
#include "engine/scene/singleton.h"

namespace orvane::inline client {

/// Makes and destroys copies of templates, through their pools where they have one.
class AssetManager final : public Singleton<AssetManager> {
 public:
  /// Null for an empty path, and for a missing template, which is logged.
  static Node* CreateGameObject(std::string_view path, NodeArg parent = {});
  static Node* CreateGameObject(const TemplatePtr& prefab, NodeArg parent = {});
  /// The `T` on the root of the new copy.
  template <class T, class Source>
  static T* CreateObject(const Source& source, NodeArg parent = {}) {
    Node* root = CreateGameObject(source, parent);
    return root ? root->Get<T>() : nullptr;
  }

  /// Gives a pooled copy back and destroys any other. Harmless for none.
  static void DestroyGameObject(NodeArg object);
  static void DestroyAllChildObjects(NodeArg parent);

  // See `ObjectPooling`. A load begins in the next frame.
  static void LoadPoolTableObjects(PoolUsage usageType, std::string loadKey, int numLoadAssetsPerFrame,
                                   Action onEnd = nullptr);
  /// All in one frame.
  static void LoadPoolTableObjectsAsync(PoolUsage usageType, std::string loadKey, Action onEnd = nullptr);
  static void LoadPoolTableObject(PoolUsage usageType, std::string path, Action onEnd = nullptr);
  static void UnloadPoolTableObjects(PoolUsage usageType);

 private:
  void OnCreated() override { m_objectPool = node()->Add<ObjectPooling>(); }

  Ref<ObjectPooling> m_objectPool;
};

}  // namespace orvane::inline client
