#pragma once

#include <string>
#include <typeinfo>
#include <vector>

#include "core/per_app.h"
#include "engine/scene/component.h"

namespace orvane::inline engine {

/// The part of `Singleton<T>` that does not depend on the type.
class SingletonBase : public Component {
 protected:
  using Candidates = std::vector<Ref<Component>>;

  /// The oldest that is not being destroyed, else one that is, else none.
  static Component* Choose(Candidates& candidates);
  static void CreateOnOwnNode(const std::type_info& type, void (*add)(Node&));
};

/// A component of which an App has one: `class SoundManager : public Singleton<SoundManager>`.
template <class T>
class Singleton : public SingletonBase {
 public:
  /// The one in the scene, active or not. Failing that a new one, which is kept across scene loads and registered with
  /// `SingleTonManager`. One that is first asked for while the App closes hears none of the life-cycle hooks.
  static T& Instance() {
    if (!HasInstance()) CreateOnOwnNode(typeid(T), [](Node& node) { node.Add<T>(); });
    return *Existing();
  }
  /// The instance if there is one, without creating it.
  static T* Existing() { return static_cast<T*>(Choose(*s_candidates)); }
  static bool HasInstance() { return Existing() != nullptr; }

 protected:
  Singleton() { s_candidates->emplace_back(this); }

 private:
  static inline PerApp<Candidates> s_candidates;
};

/// The register of the singletons that a soft restart destroys.
class SingleTonManager final : public Singleton<SingleTonManager> {
 public:
  void AddObj(Node* obj);
  /// Names the backdrop that a reset hides.
  void AddBackImg(Node* obj) { backGroundImage = obj; }
  void ResetSingleTonData();

 private:
  void OnCreated() override { node()->KeepAcrossScenes(); }

  std::vector<Ref<Node>> SingleTonObj;
  Ref<Node> backGroundImage;
};

}  // namespace orvane::inline engine
