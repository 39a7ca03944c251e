/*
 * Starts, calls and frees the components of an App's node tree, and replaces the tree when a scene
 * is loaded. Enlist puts a component on the lists that StartComponents and RunFrameList work
 * through. SweepDestroyed empties the doomed lists in two steps, telling first and freeing after.
 * Load merely queues a request; FinishFrame sweeps and then builds the scenes that are not held.
 */
#include "engine/scene/scene.h"

#include <atomic>

#include "core/log.h"
#include "engine/scene/app.h"

namespace orvane::inline engine {
namespace {

// Goes depth first, a node before its children. An inactive node hides what is below it.
Node* FirstActiveNode(const std::vector<Node*>& nodes, std::string Node::* field, std::string_view value) {
  for (Node* node : nodes) {
    if (!node->active()) continue;
    if (node->*field == value) return node;
    if (Node* found = FirstActiveNode(node->children(), field, value)) return found;
  }
  return nullptr;
}

}  // namespace

Scene& Scene::Current() { return App::Current().scene(); }

void Scene::Register(std::string sceneName, std::function<void()> build) {
  m_builders[std::move(sceneName)] = std::move(build);
}

std::shared_ptr<SceneLoad> Scene::Load(std::string sceneName) {
  const auto load = std::make_shared<SceneLoad>();
  load->m_name = std::move(sceneName);
  m_loads.push_back(load);
  return load;
}

Node* Scene::FindNode(std::string_view nodeName) const { return FirstActiveNode(m_roots, &Node::name, nodeName); }

Node* Scene::FindTagged(std::string_view tag) const { return FirstActiveNode(m_roots, &Node::tag, tag); }

void Scene::Enlist(Component& component) {
  if (!component.m_started) m_unstarted.emplace_back(&component);
  for (FrameList* list : {&m_frameList, &m_lateFrameList}) {
    Component::FrameHook& state = component.*list->state;
    // `listed` keeps a component from being entered twice; one that is switched off and on between
    // two runs keeps its old place.
    if (state.used && !std::exchange(state.listed, true)) list->members.emplace_back(&component);
  }
}

void Scene::StartComponents() {
  // Indexed, with the size read each time, because OnStarted may enlist more components, which are
  // then started in this same pass.
  for (size_t i = 0; i < m_unstarted.size(); ++i) {
    Component* component = m_unstarted[i].Get();
    // One that is not running is dropped with the list while its m_started stays false, so the
    // next Enlist takes it in again.
    if (!component || !component->m_running || std::exchange(component->m_started, true)) continue;
    Guarded([component] { component->OnStarted(); });
  }
  m_unstarted.clear();
}

void Scene::RunFrameList(FrameList& list) {
  StartComponents();
  // The count is taken beforehand, so a component that a hook enlists gets its first call in the
  // next run.
  for (size_t i = 0, count = list.members.size(); i < count; ++i) {
    Component* component = list.members[i].Get();
    if (component && component->m_running && component->m_started) Guarded([&] { (component->*list.hook)(); });
  }
  // Removal waits until the calls are over, since it shifts the indexes. Clearing `listed` lets
  // Enlist add the component again later.
  std::erase_if(list.members, [&](const Ref<Component>& member) {
    if (!member) return true;
    Component::FrameHook& state = member.Get()->*list.state;
    state.listed = state.used && member->m_running;
    return !state.listed;
  });
}

void Scene::Broadcast(const std::function<void(Component&)>& tell) {
  for (Component* component : FindAll<Component>()) {
    // The list was made before the first call, and an earlier component may have switched this one
    // off since.
    if (component->m_created && component->active()) Guarded([&] { tell(*component); });
  }
}

void Scene::AnnouncePause(bool paused) {
  Broadcast([paused](Component& component) { component.OnAppPaused(paused); });
}

void Scene::AnnounceFocus(bool focused) {
  Broadcast([focused](Component& component) { component.OnAppFocused(focused); });
}

void Scene::FinishFrame() {
  SweepDestroyed();
  // The queue is taken out first, so a load requested while a scene is being built waits for the
  // next call, as a held one does.
  for (const auto& load : std::exchange(m_loads, {})) {
    if (load->held) {
      m_loads.push_back(load);
    } else {
      FinishLoad(*load);
    }
  }
}

void Scene::FinishLoad(SceneLoad& load) {
  // Set before the name is looked up, so whoever awaits an unknown scene is released too; the old
  // scene then stays.
  load.m_done = true;
  const auto builder = m_builders.find(load.m_name);
  if (builder == m_builders.end()) return LogMissing("scene", load.m_name);

  for (Node* root : std::vector(m_roots)) {
    if (!root->m_parent && !root->m_keptAcrossScenes) root->Destroy();
  }
  SweepDestroyed();
  m_name = load.m_name;
  // Runs a copy, because the builder may itself register another under the same name.
  Guarded(std::function(builder->second));
  loaded(load.m_name);
}

// Nothing is freed until every doomed component has been told, also those that the telling itself dooms.
void Scene::SweepDestroyed() {
  size_t nodesTold = 0;
  size_t componentsTold = 0;
  while (nodesTold < m_doomedNodes.size() || componentsTold < m_doomedComponents.size()) {
    if (componentsTold < m_doomedComponents.size()) {
      TellOfDestruction(*m_doomedComponents[componentsTold++]);
    } else {
      TellOfDestruction(*m_doomedNodes[nodesTold++]);
    }
  }
  // The lists are emptied before freeing, so what a destructor dooms is left for the next sweep.
  const std::vector<Doomed<Component>> components = std::exchange(m_doomedComponents, {});
  const std::vector<Doomed<Node>> nodes = std::exchange(m_doomedNodes, {});
  for (const auto& component : components) Free(*component);
  for (const auto& node : nodes) Free(*node);
}

void Scene::TellOfDestruction(Component& component) {
  // Told once, though a component may be reached both by itself and through its node.
  if (!component.m_created || std::exchange(component.m_toldOfDestruction, true)) return;
  Guarded([&] { component.OnDestroyed(); });
}

void Scene::TellOfDestruction(Node& node) {
  for (Component* component : std::vector(node.m_components)) TellOfDestruction(*component);
  for (Node* child : std::vector(node.m_children)) {
    if (child->m_parent == &node) TellOfDestruction(*child);
  }
}

std::vector<Component*> Scene::FindAllDrawn() const {
  std::vector<Component*> found;
  for (const Node* root : m_roots) {
    if (root->m_drawnBelow > 0 && root->IsFoundBy(Search::kActive)) root->AddDrawnBelow(found);
  }
  return found;
}

uint64_t Scene::NewTreeVersion() {
  // One counter serves all scenes, which keeps their values apart; the first given is 1.
  static std::atomic<uint64_t> last{0};
  return ++last;
}

// What was destroyed left the tree for every walk since; only one that nothing destroyed first changes it here.
void Scene::Free(Component& component) {
  if (!component.IsAlive()) return;
  if (!component.m_doomed && !component.m_node->destroyed()) NoteTreeChanged();
  component.m_doomed = true;
  if (component.m_drawn) component.m_node->CountDrawn(-1);
  std::erase(component.m_node->m_components, &component);
  Dispose(std::unique_ptr<Component>(&component));
}

void Scene::Free(Node& node) {
  // A doomed child may already have been freed along with its parent.
  if (!node.IsAlive()) return;
  if (!node.destroyed()) NoteTreeChanged();
  // Set before the children go, so that freeing one does not announce a change to this node. Each
  // Free takes its object out of the list, which ends the loops below.
  node.m_doomed = true;
  while (!node.m_components.empty()) Free(*node.m_components.back());
  while (!node.m_children.empty()) Free(*node.m_children.back());
  std::erase(node.siblings(), &node);
  Node* parent = std::exchange(node.m_parent, nullptr);
  Dispose(std::unique_ptr<Node>(&node));
  if (parent && !parent->m_doomed) parent->AnnounceChildrenChanged();
}

void Scene::AnnounceQuit() {
  Broadcast([](Component& component) { component.OnAppQuit(); });
}

void Scene::Close() {
  m_closing = true;
  // Repeats because OnDestroyed may create nodes or doom more while the old ones go.
  while (!m_roots.empty() || !m_doomedNodes.empty() || !m_doomedComponents.empty()) {
    for (Node* root : std::vector(m_roots)) root->Destroy();
    SweepDestroyed();
  }
}

}  // namespace orvane::inline engine
