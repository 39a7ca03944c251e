#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "core/ref.h"
#include "engine/scene/geometry.h"

namespace orvane::inline engine {

class Component;
class Node;
class Scene;
struct Template;

/// Which placement a node keeps when it gets a new parent.
enum class Keep { kLocal, kWorld };
/// Whether a search looks at inactive nodes. No search finds what has been destroyed.
enum class Search { kActive, kAll };

/// An argument that names a node: the node or any component on it, by pointer or by `Ref`. A dead `Ref` names none.
class NodeArg {
 public:
  NodeArg(Node* node = nullptr) : m_node(node) {}
  NodeArg(Node& node) : m_node(&node) {}
  template <std::derived_from<Component> T>
  NodeArg(T* component) : m_node(component ? component->node() : nullptr) {}
  template <class T>
  NodeArg(const Ref<T>& target) : NodeArg(target.Get()) {}

  operator Node*() const { return m_node; }
  Node* operator->() const { return m_node; }

 private:
  Node* m_node;
};

/// An object of the scene: a named, placed member of the tree, which owns its children and components.
/// Keep a `Ref<Node>` to one; a plain pointer is good until the end of the frame.
class Node final : public Tracked {
 public:
  std::string name;
  std::string tag;
  /// 0 to 31; a camera draws the layers of its mask.
  int layer = 0;

  /// A new active node, as the last child of `parent` (whose layer it takes) or at the top of the scene.
  static Node* Create(std::string name, NodeArg parent = {});
  /// The same, filled by `build` before any of the new components hears `OnCreated`.
  static Node* Create(std::string name, NodeArg parent, const std::function<void(Node&)>& build);
  Node* AddChild(std::string childName) { return Create(std::move(childName), this); }

  /// Deactivates the node at once. At the end of the frame it goes, with all below it, and Refs to them turn false.
  void Destroy();
  void DestroyChildren();
  /// Whether `Destroy` has been called on this node or on one above it.
  bool destroyed() const;
  /// Moves the node to the top of the scene and spares it when another scene is loaded.
  void KeepAcrossScenes();
  /// The template that this node is the root of a copy of, or none.
  const std::shared_ptr<const Template>& source() const { return m_source; }

  void SetActive(bool active);
  /// The node's own flag.
  bool activeSelf() const { return m_activeSelf; }
  /// Whether it and every node above it are active.
  bool active() const { return m_active; }
  void SetLayerOfTree(int newLayer);

  // The tree.

  Node* parent() const { return m_parent; }
  /// In drawing order. A destroyed child stays in the list until the end of the frame; copy the list to reparent in a
  /// loop.
  const std::vector<Node*>& children() const { return m_children; }
  int childCount() const { return static_cast<int>(m_children.size()); }
  Node* child(int index) const { return m_children.at(static_cast<size_t>(index)); }
  /// Makes this the last child of `newParent`, or a top node for none. Nothing changes if it is the parent already.
  /// What is put under a destroyed node, or created there, is destroyed too.
  void SetParent(NodeArg newParent, Keep keep = Keep::kLocal);
  /// Whether this is `ancestor` or lies below it.
  bool IsWithin(const Node* ancestor) const;
  int siblingIndex() const;
  /// The index is clamped. Later siblings are drawn on top.
  void SetSiblingIndex(int index);
  void MakeFirstSibling() { SetSiblingIndex(0); }
  void MakeLastSibling();
  /// The node at a path of child names such as "Blocks/3/Top", active or not.
  Node* FindChild(std::string_view path) const;
  /// The first node of that name at any depth below, active or not.
  Node* FindDescendant(std::string_view descendantName) const;
  /// The names from the top of the scene down to this node, joined by slashes.
  std::string path() const;
  Scene& scene() const { return m_scene; }

  // Placement relative to the parent.

  Vec3 localPosition() const { return m_localPosition; }
  Quat localRotation() const { return m_localRotation; }
  /// Each angle in [0, 360).
  Vec3 localEuler() const;
  Vec3 localScale() const { return m_localScale; }
  void SetLocalPosition(Vec3 position);
  void SetLocalRotation(Quat rotation);
  void SetLocalEuler(Vec3 degrees);
  void SetLocalScale(Vec3 scale);
  void SetLocalScale(float scale) { SetLocalScale(Vec3(scale)); }
  /// Back to the parent's origin, unturned and at scale 1.
  void ResetPlacement();

  // Placement in the world.

  Vec3 position() const { return worldMatrix()[3]; }
  Quat rotation() const;
  Vec3 euler() const;
  /// The product of the scales down to this node; exact unless a turned node lies under an unevenly scaled one.
  Vec3 worldScale() const;
  Vec3 right() const { return rotation() * kRight; }
  Vec3 up() const { return rotation() * kUp; }
  Vec3 forward() const { return rotation() * kForward; }
  const Mat4& worldMatrix() const;
  void SetPosition(Vec3 position);
  void SetRotation(Quat rotation);
  void SetEuler(Vec3 degrees);
  void SetWorldScale(Vec3 scale);
  /// Turns about the node's own axes.
  void Turn(Vec3 degrees) { SetLocalRotation(m_localRotation * FromEuler(degrees)); }
  /// Points `forward` at a place in the world.
  void Face(Vec3 target, Vec3 worldUp = kUp);
  Vec3 ToWorld(Vec3 localPoint) const { return worldMatrix() * Vec4(localPoint, 1); }
  Vec3 ToLocal(Vec3 worldPoint) const;
  /// From the node's coordinates to its parent's.
  Mat4 localMatrix() const { return ComposeMatrix(m_localPosition, m_localRotation, m_localScale); }

  // Where all that the node and the active nodes below it show lies, in the node's own plane, so that drawing and the
  // pointer can pass over what a clip hides wholly. The UI works it out; the node keeps it until something changes on
  // or below it: a placement, a child, a component, or whatever a component says changes its reach.

  /// Whether the kept reach still holds.
  bool reachKept() const { return !m_reachStale; }
  /// None where it cannot be told.
  const std::optional<Rect>& keptReach() const { return m_reach; }
  void KeepReach(const std::optional<Rect>& reach) const;
  /// Drops the kept reach of this node and of those above it, and notes a change of their look.
  void NoteReachChanged();

  /// Rises with every change on the node or below it that can change how they are drawn: whatever drops the kept
  /// reach, a component switched on or off, and whatever a component notes as a change of its look. It holds the
  /// scene's `drawNumber` at the change, so that a picture of the subtree made in draw N holds while it is below N.
  uint64_t lookStamp() const { return m_lookStamp; }
  /// For a change of this node's look that leaves its reach as it is, as of a colour. It is noted above it too.
  void NoteLookChanged();

  // Components. `T` may be a base class or an interface; the finders give null or nothing when there is none.

  /// On an active node the component hears `OnCreated` and `OnEnabled` inside this call.
  template <std::derived_from<Component> T, class... Args>
  T* Add(Args&&... args) {
    T* component = new T(std::forward<Args>(args)...);
    Adopt(component);
    return component;
  }
  template <class T>
  T* Get() const {
    return static_cast<T*>(FirstHere(&As<T>));
  }
  template <class T>
  T* GetOrAdd() {
    T* found = Get<T>();
    return found ? found : Add<T>();
  }
  /// On this node or the nearest one above it, active or not.
  template <class T>
  T* FindAbove() const {
    T* found = Get<T>();
    return found || !m_parent ? found : m_parent->FindAbove<T>();
  }
  /// On this node (active or not) or below it, depth first.
  template <class T>
  T* FindBelow(Search search = Search::kActive) const {
    return static_cast<T*>(FirstBelow(&As<T>, search));
  }
  template <class T>
  std::vector<T*> FindAllBelow(Search search = Search::kActive) const {
    std::vector<T*> found;
    AddAllBelow(search, found);
    return found;
  }
  const std::vector<Component*>& components() const { return m_components; }

 private:
  friend class Component;
  friend class Scene;
  friend Node* Instantiate(const std::shared_ptr<const Template>& source, NodeArg parent);

  using Cast = void* (*)(Component&);
  // The second parameter only defers the body until Component is complete.
  template <class T, class Base = Component>
  static void* As(Base& component) {
    // A type that nothing derives from is matched by its identity, which is much cheaper than a cast that fails.
    if constexpr (std::is_final_v<T> && std::is_base_of_v<Base, T>) {
      return typeid(component) == typeid(T) ? static_cast<T*>(&component) : nullptr;
    } else {
      return dynamic_cast<T*>(&component);
    }
  }

  Node(Scene& scene, std::string name);

  void Adopt(Component* component);
  void* FirstHere(Cast cast) const;
  void* FirstBelow(Cast cast, Search search) const;
  // A template rather than a callback, since drawing walks every component of the scene with it in each frame.
  template <class T, class Base = Component>
  void AddAllBelow(Search search, std::vector<T*>& found) const {
    for (Base* component : m_components) {
      if (void* match = component->m_doomed ? nullptr : As<T>(*component)) found.push_back(static_cast<T*>(match));
    }
    for (const Node* each : m_children) {
      if (each->IsFoundBy(search)) each->AddAllBelow<T, Base>(search, found);
    }
  }
  bool IsFoundBy(Search search) const { return !m_doomed && (m_activeSelf || search == Search::kAll); }
  void AddDrawnBelow(std::vector<Component*>& found) const;
  /// For a component that drawing looks for, or a subtree that holds such, coming to this node or leaving it.
  void CountDrawn(int change);

  std::vector<Node*>& siblings() const;
  void RefreshActive();
  void SpreadActive(std::vector<Component*>& affected);
  void AnnounceChildrenChanged();
  /// After a change of the local placement.
  void NoteMoved();
  void MarkMoved();

  // Children and components are owned; `Scene` disposes of them, because a `Pin` can delay the freeing.
  Scene& m_scene;
  Node* m_parent = nullptr;
  std::vector<Node*> m_children;
  std::vector<Component*> m_components;
  std::shared_ptr<const Template> m_source;

  Vec3 m_localPosition = kZero3;
  Quat m_localRotation = kNoRotation;
  Vec3 m_localScale = kOne3;
  // The angles as they were set, because one rotation has several spellings.
  std::optional<Vec3> m_localEuler;
  mutable Mat4 m_worldMatrix{1};
  mutable bool m_worldStale = true;
  // A node whose reach is stale has only stale nodes above it, save where one above left it out as inactive; so the
  // walk up can stop at one.
  mutable std::optional<Rect> m_reach;
  mutable bool m_reachStale = true;
  // A node stamped with the present draw number has only such nodes above it, so the walk up can stop at one.
  uint64_t m_lookStamp;
  // The components that drawing looks for, on this node and below it, until they are freed.
  uint32_t m_drawnBelow = 0;

  bool m_activeSelf = true;
  bool m_active = false;
  bool m_building = false;
  bool m_doomed = false;
  bool m_keptAcrossScenes = false;
};

}  // namespace orvane::inline engine
