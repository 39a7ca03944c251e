#pragma once

#include <map>
#include <span>

#include "client/binding/generic_data.h"
#include "client/binding/property.h"
#include "core/per_app.h"
#include "engine/scene/scene.h"

namespace orvane::inline client {

/// A method of a view model that a widget can call.
struct BindableMethod {
  /// Named, and each holding its type's default.
  std::vector<GenericVariable> parameters;
  std::function<void(std::span<const GenericVariable> arguments)> call;
};

/// What a view shows, apart from the widgets that show it. Code writes its properties, and the bindings on the nodes
/// below carry them to their widgets.
class ViewModel : public Component {
 public:
  /// Links every binding on and below its node anew, the hidden ones too.
  void Initialize();

  PropertyBase* FindProperty(std::string_view name) const;
  const BindableMethod* FindMethod(std::string_view name) const;

  /// Sorted. Without a type, all of them.
  std::vector<std::string> GetPropertyNames(std::optional<EPropertyType> type = {}) const;
  std::vector<std::string> GetBindableMethodNames() const;

 protected:
  /// For the constructor: `Expose("Pick", &Shelf::Pick, {"index"})`.
  template <class Self, CanSerialize... Args>
  void Expose(const std::string& name, void (Self::*method)(Args...),
              std::array<std::string, sizeof...(Args)> names = {}) {
    [&]<size_t... Index>(std::index_sequence<Index...>) {
      const auto call = [self = static_cast<Self*>(this), method]([[maybe_unused]] auto arguments) {
        (self->*method)(FromVariable<Args>(arguments[Index])...);
      };
      m_methods[name] = {{ToVariable(Args{}, names[Index])...}, call};
    }(std::index_sequence_for<Args...>());
  }

 private:
  friend class PropertyBase;

  std::map<std::string, PropertyBase*, std::less<>> m_properties;
  std::map<std::string, BindableMethod, std::less<>> m_methods;
};

/// A new child of the node that holds the global view models.
Node& AddGlobalViewModelNode();

/// A view model of which a scene has one, wherever its bindings are.
template <class T>
class GlobalViewModel : public ViewModel {
 public:
  /// The one in the scene, or a new one that goes with the scene.
  static T& Instance() {
    static PerApp<Ref<T>> instance;
    if (!*instance) *instance = Scene::Current().Find<T>();
    if (!*instance) *instance = AddGlobalViewModelNode().Add<T>();
    return **instance;
  }
};

}  // namespace orvane::inline client
