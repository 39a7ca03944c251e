/*
 * Gathers what several clips say about the nodes below a root and writes it in one go. The
 * AddPlacement calls come first and sum weighted changes into channels; Apply then lays the sums
 * over the nodes' own values and resets them for the next round. Paint bypasses the channels and
 * sets colours and alphas directly, without a weight.
 */
#include "engine/animation/pose.h"

#include "core/log.h"
#include "engine/animation/tintable.h"
#include "engine/scene/component.h"

namespace orvane::inline engine {

// The cache goes by the path alone, so a Pose must keep to one root. A node that was not found is
// looked for again on later calls.
Node* Pose::Find(Node& root, const std::string& path) {
  if (path.empty()) return &root;
  const auto [entry, isNew] = m_nodes.try_emplace(path);
  Ref<Node>& node = entry->second;
  if (!node) node = root.FindChild(path);
  if (!node) node = root.FindDescendant(path);
  if (!node && isNew) LogMissing("animated node", root.path() + '/' + path);
  return node.Get();
}

void Pose::AddPlacement(Node& root, const Clip& clip, float time, float weight) {
  for (const Clip::PlacementTrack& track : clip.placements) {
    Node* node = Find(root, track.node);
    if (!node) continue;
    auto channel = std::ranges::find_if(
        m_channels, [&](const Channel& each) { return each.node == node && each.placement == track.placement; });
    if (channel == m_channels.end()) channel = m_channels.insert(channel, {node, track.placement});
    // A scale of 1.5 at weight 0.5 thus adds 0.25, which Show turns into a factor of 1.25.
    const Vec3 unchanged = track.placement == Clip::Placement::kScale ? kOne3 : kZero3;
    channel->change += (track.curve.At(time) - unchanged) * weight;
    channel->driven = true;
  }
}

void Pose::Apply() {
  for (Channel& channel : m_channels) {
    if (channel.node) Show(channel);
  }
  // This has to follow the loop above, which shows an undriven channel once more with a change of
  // zero and so gives the node its own value back.
  std::erase_if(m_channels, [](const Channel& channel) { return !channel.driven; });
  for (Channel& channel : m_channels) {
    channel.change = kZero3;
    channel.driven = false;
  }
}

void Pose::Show(Channel& channel) {
  Node& node = *channel.node;
  Overlay& overlay = channel.overlay;
  switch (channel.placement) {
    case Clip::Placement::kPosition:
      node.SetLocalPosition(overlay.Beneath(node.localPosition()) + channel.change);
      // Read back from the node, because a value that it stores differently would look like
      // someone else's change to the next Beneath.
      return overlay.Shown(node.localPosition());
    case Clip::Placement::kRotation:
      node.SetLocalEuler(overlay.Beneath(node.localEuler()) + channel.change);
      return overlay.Shown(node.localEuler());
    case Clip::Placement::kScale:
      node.SetLocalScale(overlay.Beneath(node.localScale()) * (kOne3 + channel.change));
      return overlay.Shown(node.localScale());
  }
}

void Pose::Paint(Node& root, const Clip& clip, float time) {
  const auto tintableAt = [&](const std::string& path) {
    Node* node = Find(root, path);
    return node ? node->Get<Tintable>() : nullptr;
  };
  for (const auto& track : clip.colors) {
    if (Tintable* tintable = tintableAt(track.node)) tintable->SetColor(track.curve.At(time));
  }
  for (const auto& track : clip.alphas) {
    if (Tintable* tintable = tintableAt(track.node)) tintable->SetAlpha(track.curve.At(time));
  }
}

}  // namespace orvane::inline engine
