/*
 * Keeps the tables by which a view model's properties and methods are found by name, and starts
 * the linking of its bindings. Properties enter themselves during construction, so they can be
 * looked up before `Initialize` runs.
 */
#include "client/binding/view_model.h"

#include "client/binding/binding.h"

namespace orvane::inline client {

// The map sits in the `ViewModel` base, which is built before the members of a derived class. A
// second property of the same name replaces the first in the map.
PropertyBase::PropertyBase(ViewModel* owner, std::string name) { owner->m_properties[std::move(name)] = this; }

void ViewModel::Initialize() {
  for (Binding* binding : node()->FindAllBelow<Binding>(Search::kAll)) binding->InitBinding();
}

PropertyBase* ViewModel::FindProperty(std::string_view name) const {
  const auto found = m_properties.find(name);
  return found == m_properties.end() ? nullptr : found->second;
}

const BindableMethod* ViewModel::FindMethod(std::string_view name) const {
  const auto found = m_methods.find(name);
  return found == m_methods.end() ? nullptr : &found->second;
}

std::vector<std::string> ViewModel::GetPropertyNames(std::optional<EPropertyType> type) const {
  std::vector<std::string> names;
  for (const auto& [name, property] : m_properties) {
    if (!type || property->type() == type) names.push_back(name);
  }
  return names;
}

std::vector<std::string> ViewModel::GetBindableMethodNames() const {
  std::vector<std::string> names;
  for (const auto& [name, method] : m_methods) names.push_back(name);
  return names;
}

// The holder is created when the scene has none, and later calls share it.
Node& AddGlobalViewModelNode() {
  constexpr const char* kHolderName = "__GlobalViewModels__";
  Node* holder = Scene::Current().FindNode(kHolderName);
  return *Node::Create("GlobalViewModel", holder ? holder : Node::Create(kHolderName));
}

}  // namespace orvane::inline client
