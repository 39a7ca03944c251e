#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/animation/clip.h"
#include "engine/animation/overlay.h"
#include "engine/scene/node.h"

namespace orvane::inline engine {

/// Puts what clips say on the nodes below an animator.
class Pose {
 public:
  /// The node that a track names; a missing one is logged once.
  Node* Find(Node& root, const std::string& path);

  /// Counts the clip's placement at that time into the next `Apply`.
  void AddPlacement(Node& root, const Clip& clip, float time, float weight);
  /// Shows what was added since the last call, and takes back the rest.
  void Apply();
  void Paint(Node& root, const Clip& clip, float time);

 private:
  /// The position, rotation or scale of one node.
  struct Channel {
    Ref<Node> node;
    Clip::Placement placement;
    Overlay overlay = {};
    Vec3 change = kZero3;
    bool driven = false;
  };

  static void Show(Channel& channel);

  std::map<std::string, Ref<Node>> m_nodes;
  std::vector<Channel> m_channels;
};

}  // namespace orvane::inline engine
