#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/signal.h"
#include "engine/scene/component.h"

namespace orvane::inline engine {

/// A change of scene under way, to poll or await.
class SceneLoad {
 public:
  /// While set, the old scene stays and `progress` rests at `kReady`.
  bool held = false;

  static constexpr float kReady = 0.9f;

  bool isDone() const { return m_done; }
  float progress() const { return m_done ? 1 : kReady; }

 private:
  friend class Scene;

  std::string m_name;
  bool m_done = false;
};

/// All the nodes of an App, and the named scenes that can replace them.
class Scene {
 public:
  /// Raised with the scene's name once it is built, before its components start.
  Signal<const std::string&> loaded;

  static Scene& Current();

  /// `build` creates the top nodes of the scene.
  void Register(std::string sceneName, std::function<void()> build);
  /// At the end of this frame, destroys every node that is not kept across scenes and builds the named scene.
  std::shared_ptr<SceneLoad> Load(std::string sceneName);
  /// Of the scene that was loaded last.
  const std::string& name() const { return m_name; }

  const std::vector<Node*>& roots() const { return m_roots; }
  /// Changes whenever a node or a component is added or destroyed, a node moves in the tree, or one is switched on, so
  /// that what a walk of the tree found can be kept until then. Switching a node off leaves it as it is, and so does
  /// freeing what was destroyed, since no walk since then found it: a walk kept meanwhile holds more than is active,
  /// and whoever uses it looks at each. No two scenes share a value.
  uint64_t treeVersion() const { return m_treeVersion; }
  /// Counts the draws of the scene's trees. A change on a node is stamped with the number of the draw begun last (see
  /// `Node::lookStamp`), so that what a draw kept of a subtree holds while the subtree's stamp is below its number.
  uint64_t drawNumber() const { return m_drawNumber; }
  /// Begins a draw and gives its number.
  uint64_t BeginDraw() { return ++m_drawNumber; }
  /// The first active node of that name or tag, at any depth.
  Node* FindNode(std::string_view nodeName) const;
  Node* FindTagged(std::string_view tag) const;

  template <class T>
  std::vector<T*> FindAll(Search search = Search::kActive) const {
    std::vector<T*> found;
    for (const Node* root : m_roots) {
      if (root->IsFoundBy(search)) root->AddAllBelow(search, found);
    }
    return found;
  }
  /// The components on active nodes that drawing looks for (`Component::drawn`), in the order of `FindAll`.
  std::vector<Component*> FindAllDrawn() const;
  template <class T>
  T* Find(Search search = Search::kActive) const {
    for (const Node* root : m_roots) {
      if (T* found = root->IsFoundBy(search) ? root->FindBelow<T>(search) : nullptr) return found;
    }
    return nullptr;
  }

 private:
  friend class App;
  friend class Component;
  friend class Node;

  /// The components that get one of the per-frame hooks, in the order in which they were enabled.
  struct FrameList {
    Component::FrameHook Component::* state;
    void (Component::*hook)();
    std::vector<Ref<Component>> members = {};
  };

  /// Pinned, because it may be freed along with a node above it before its own turn comes.
  template <class T>
  struct Doomed {
    explicit Doomed(T* doomed) : object(doomed), memory(LifeWatch(doomed)) {}
    T& operator*() const { return *object; }

    T* object;
    Pin memory;
  };

  static uint64_t NewTreeVersion();
  void NoteTreeChanged() { m_treeVersion = NewTreeVersion(); }
  void Enlist(Component& component);
  void StartComponents();
  void RunFrameList(FrameList& list);
  void Broadcast(const std::function<void(Component&)>& tell);
  void AnnouncePause(bool paused);
  void AnnounceFocus(bool focused);

  void FinishFrame();
  void FinishLoad(SceneLoad& load);
  void SweepDestroyed();
  void TellOfDestruction(Component& component);
  void TellOfDestruction(Node& node);
  void Free(Component& component);
  void Free(Node& node);
  void AnnounceQuit();
  void Close();

  std::string m_name;
  std::map<std::string, std::function<void()>> m_builders;
  std::vector<std::shared_ptr<SceneLoad>> m_loads;
  std::vector<Node*> m_roots;
  std::vector<Ref<Component>> m_unstarted;
  FrameList m_frameList{&Component::m_frameHook, &Component::OnFrame};
  FrameList m_lateFrameList{&Component::m_lateFrameHook, &Component::OnLateFrame};
  std::vector<Doomed<Node>> m_doomedNodes;
  std::vector<Doomed<Component>> m_doomedComponents;
  bool m_closing = false;
  uint64_t m_treeVersion = NewTreeVersion();
  uint64_t m_drawNumber = 0;
};

}  // namespace orvane::inline engine
