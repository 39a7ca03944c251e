/*
 * Picks the instance that stands for a singleton type, creates one on a node of its own, and
 * destroys the registered nodes on a reset.
 */
#include "engine/scene/singleton.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace orvane::inline engine {
namespace {

std::string ShortTypeName(const std::type_info& type) {
  // The demangler allocates with malloc, hence std::free. It gives null on failure, and the raw
  // name is used.
  const std::unique_ptr<char, decltype(&std::free)> readable(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
  const std::string name = readable ? readable.get() : type.name();
  // "a::b::Foo" gives "Foo"; without a colon, npos + 1 wraps to 0 and the whole name stays.
  return name.substr(name.rfind(':') + 1);
}

}  // namespace

Component* SingletonBase::Choose(Candidates& candidates) {
  std::erase_if(candidates, [](const Ref<Component>& candidate) { return !candidate; });
  for (const Ref<Component>& candidate : candidates) {
    if (!candidate->node() || !candidate->node()->destroyed()) return candidate.Get();
  }
  return candidates.empty() ? nullptr : candidates.front().Get();
}

void SingletonBase::CreateOnOwnNode(const std::type_info& type, void (*add)(Node&)) {
  Node* node = Node::Create(ShortTypeName(type));
  node->KeepAcrossScenes();
  add(*node);
  SingleTonManager::Instance().AddObj(node);
}

void SingleTonManager::AddObj(Node* obj) {
  // Creating the manager itself also leads here, and a reset must not destroy its own node.
  if (obj != node()) SingleTonObj.emplace_back(obj);
}

void SingleTonManager::ResetSingleTonData() {
  if (backGroundImage) backGroundImage->SetActive(false);
  for (const Ref<Node>& obj : std::exchange(SingleTonObj, {})) {
    if (obj) obj->Destroy();
  }
}

}  // namespace orvane::inline engine
