/*
 * Keeps the tree of nodes: who is whose child, which nodes are active, and how many drawn
 * components lie in each subtree. Changes to the tree follow one pattern: update the links and
 * flags, tell the scene, then let components hear of it through hooks. Hooks may change the tree
 * again, so the state has to be consistent before the first one runs. Destroying only marks a
 * node, queues it with the scene and deactivates its subtree; the node stays in its parent's list
 * meanwhile, and for that reason the searches skip whatever is doomed.
 */
#include "engine/scene/node.h"

#include <stdexcept>

#include "engine/scene/component.h"
#include "engine/scene/scene.h"

namespace orvane::inline engine {

Node::Node(Scene& scene, std::string nodeName)
    : name(std::move(nodeName)), m_scene(scene), m_lookStamp(scene.drawNumber()) {}

Node* Node::Create(std::string name, NodeArg parent) { return Create(std::move(name), parent, {}); }

Node* Node::Create(std::string name, NodeArg parent, const std::function<void(Node&)>& build) {
  const bool parentIsGone = parent && parent->destroyed();
  // A node asked for below a destroyed parent is still made, as a root, and destroyed at once, so
  // the caller gets a pointer it can use rather than null.
  if (parentIsGone) parent = nullptr;
  Node* node = new Node(parent ? parent->m_scene : Scene::Current(), std::move(name));
  node->m_parent = parent;
  node->layer = parent ? parent->layer : 0;
  node->siblings().push_back(node);
  node->m_scene.NoteTreeChanged();
  if (parentIsGone) node->Destroy();

  // While this is set the node counts as inactive, so components that `build` adds are not created
  // until it has filled in their fields.
  node->m_building = true;
  try {
    if (build) build(*node);
  } catch (...) {
    // Otherwise a half-built node would stay in the tree.
    node->Destroy();
    throw;
  }
  node->m_building = false;
  if (node->m_parent) node->m_parent->AnnounceChildrenChanged();
  node->RefreshActive();
  return node;
}

void Node::Destroy() {
  if (m_doomed) return;
  m_doomed = true;
  m_scene.NoteTreeChanged();
  // Descendants are not marked themselves: `destroyed` finds out by walking up, and
  // `RefreshActive` switches them off through their parent.
  m_scene.m_doomedNodes.emplace_back(this);
  RefreshActive();
  if (m_parent) m_parent->AnnounceChildrenChanged();
}

void Node::DestroyChildren() {
  // Over a copy, because the hooks that `Destroy` sets off may change the list of children.
  for (Node* each : std::vector(m_children)) each->Destroy();
}

bool Node::destroyed() const { return m_doomed || (m_parent && m_parent->destroyed()); }

void Node::KeepAcrossScenes() {
  SetParent(nullptr, Keep::kWorld);
  // Only after `SetParent`, which clears this flag whenever it moves a node.
  m_keptAcrossScenes = true;
}

void Node::SetActive(bool active) {
  if (m_activeSelf == active) return;
  m_activeSelf = active;
  // A walk of the active nodes has found all that is now switched off, and a look at each tells that it is.
  if (active) m_scene.NoteTreeChanged();
  if (m_parent) m_parent->AnnounceChildrenChanged();
  RefreshActive();
}

// The whole subtree gets its flags before any component hears of it, so that a hook sees a consistent tree. Each
// component then catches up with the state of that moment, which an earlier hook may have changed again.
void Node::RefreshActive() {
  std::vector<Component*> affected;
  SpreadActive(affected);
  for (Component* component : affected) component->EnsureCreated();
  for (Component* component : affected) component->RefreshLifeCycle();
}

void Node::SpreadActive(std::vector<Component*>& affected) {
  const bool active = m_activeSelf && !m_building && !m_doomed && (!m_parent || m_parent->m_active);
  // The state of the children depends on nothing above but this flag, so if it stays the same the
  // whole subtree does.
  if (active == m_active) return;
  m_active = active;
  for (Component* component : m_components) {
    // Routines stop here, before any hook of this change runs.
    if (!active) component->StopRoutines();
    // Added on the way down, which puts the components of a parent before those of its children.
    affected.push_back(component);
  }
  for (Node* each : m_children) each->SpreadActive(affected);
}

void Node::SetLayerOfTree(int newLayer) {
  layer = newLayer;
  for (Node* each : m_children) each->SetLayerOfTree(newLayer);
}

// Roots are siblings of each other in the scene's own list. The answer depends on `m_parent`, so
// it changes as soon as that does.
std::vector<Node*>& Node::siblings() const { return m_parent ? m_parent->m_children : m_scene.m_roots; }

void Node::SetParent(NodeArg newParent, Keep keep) {
  if (newParent == m_parent || m_doomed) return;
  // Going below a destroyed node means sharing its fate.
  if (newParent && newParent->destroyed()) return Destroy();
  // A cycle would make the walks up and down the tree endless.
  if (newParent && newParent->IsWithin(this)) throw std::invalid_argument("A node cannot go below itself: " + path());
  // Read while the old parent still applies; afterwards these would give the pose under the new
  // one.
  const Vec3 oldPosition = position();
  const Quat oldRotation = rotation();
  const Vec3 oldScale = worldScale();

  // The count moves with the subtree: with 3 drawn components, the old ancestors lose 3 and the
  // new ones gain 3. The node's own count stays.
  if (m_parent) m_parent->CountDrawn(-static_cast<int>(m_drawnBelow));
  // Has to come before the exchange, since `siblings` still means the old list here and the new
  // one after it.
  std::erase(siblings(), this);
  Node* oldParent = std::exchange(m_parent, newParent);
  siblings().push_back(this);
  if (m_parent) m_parent->CountDrawn(static_cast<int>(m_drawnBelow));
  m_scene.NoteTreeChanged();
  m_keptAcrossScenes = false;
  MarkMoved();
  if (keep == Keep::kWorld) {
    SetPosition(oldPosition);
    SetRotation(oldRotation);
    SetWorldScale(oldScale);
  }

  if (oldParent) oldParent->AnnounceChildrenChanged();
  if (newParent) newParent->AnnounceChildrenChanged();
  // By index, because a hook may add a component and so reallocate the list.
  for (size_t i = 0; i < m_components.size(); ++i) m_components[i]->OnParentChanged(keep);
  // The new parent may be active where the old one was not, or the other way round.
  RefreshActive();
}

bool Node::IsWithin(const Node* ancestor) const {
  return this == ancestor || (m_parent && m_parent->IsWithin(ancestor));
}

int Node::siblingIndex() const {
  const std::vector<Node*>& all = siblings();
  return static_cast<int>(std::ranges::find(all, this) - all.begin());
}

void Node::SetSiblingIndex(int index) {
  if (m_doomed) return;
  std::vector<Node*>& all = siblings();
  // The list holds at least this node, so the upper bound is never below 0.
  index = std::clamp(index, 0, static_cast<int>(all.size()) - 1);
  if (all[static_cast<size_t>(index)] == this) return;
  std::erase(all, this);
  // The index is the final position, counted without this node: moving A to 2 in A, B, C leaves B,
  // C and then gives B, C, A.
  all.insert(all.begin() + index, this);
  m_scene.NoteTreeChanged();
  if (m_parent) m_parent->AnnounceChildrenChanged();
}

// One past the end, which the clamp turns into the last place.
void Node::MakeLastSibling() { SetSiblingIndex(static_cast<int>(siblings().size())); }

void Node::AnnounceChildrenChanged() {
  NoteReachChanged();
  for (size_t i = 0; i < m_components.size(); ++i) m_components[i]->OnChildrenChanged();
}

Node* Node::FindChild(std::string_view childPath) const {
  const size_t slash = childPath.find('/');
  for (Node* each : m_children) {
    if (each->m_doomed || each->name != childPath.substr(0, slash)) continue;
    if (slash == std::string_view::npos) return each;
    // When the rest of the path is not found here, the search goes on, since a later sibling may
    // have the same name.
    if (Node* found = each->FindChild(childPath.substr(slash + 1))) return found;
  }
  return nullptr;
}

Node* Node::FindDescendant(std::string_view descendantName) const {
  for (Node* each : m_children) {
    if (each->m_doomed) continue;
    if (each->name == descendantName) return each;
    // Depth first: a match deep below one child comes before the next child itself.
    if (Node* found = each->FindDescendant(descendantName)) return found;
  }
  return nullptr;
}

std::string Node::path() const { return m_parent ? m_parent->path() + '/' + name : name; }

void Node::Adopt(Component* component) {
  component->m_node = this;
  // Keeps the node's memory for as long as the component holds this pin, so that `node()` does not
  // dangle.
  component->m_nodeMemory = Pin(LifeWatch(this));
  m_components.push_back(component);
  if (component->m_drawn) CountDrawn(1);
  m_scene.NoteTreeChanged();
  NoteReachChanged();
  // Doomed before the refresh, so a component added to such a node never gets `OnCreated`.
  if (!IsAlive()) component->DestroyComponent();
  component->RefreshLifeCycle();
}

void Node::CountDrawn(int change) {
  if (change == 0) return;
  // Starts at this node, so each count covers a node's own components as well as those below it.
  // `AddDrawnBelow` relies on that to skip a subtree whose count is 0.
  for (Node* each = this; each; each = each->m_parent) each->m_drawnBelow += change;
}

// As `AddAllBelow`, over the active nodes, but past the subtrees where drawing finds nothing.
void Node::AddDrawnBelow(std::vector<Component*>& found) const {
  for (Component* component : m_components) {
    if (component->m_drawn && !component->m_doomed) found.push_back(component);
  }
  for (const Node* each : m_children) {
    if (each->m_drawnBelow > 0 && each->IsFoundBy(Search::kActive)) each->AddDrawnBelow(found);
  }
}

void* Node::FirstHere(Cast cast) const {
  for (Component* component : m_components) {
    // `cast` returns null for a component of another type, and a doomed one is passed over without
    // asking.
    if (void* match = component->m_doomed ? nullptr : cast(*component)) return match;
  }
  return nullptr;
}

void* Node::FirstBelow(Cast cast, Search search) const {
  // This node is searched whatever `search` says; the filter applies only to the nodes below it.
  if (void* match = FirstHere(cast)) return match;
  for (const Node* each : m_children) {
    if (void* match = each->IsFoundBy(search) ? each->FirstBelow(cast, search) : nullptr) return match;
  }
  return nullptr;
}

}  // namespace orvane::inline engine
