// Times a headless frame of a scene in which few of the nodes move.
#include <fmt/core.h>

#include <chrono>

#include "engine/scene/app.h"
#include "engine/scene/component.h"

namespace orvane {
namespace {

constexpr int kNodesInGroup = 10;
constexpr int kMovingNodes = 50;
constexpr int kTimedFrames = 20'000;

class Idler : public Component {};

class Mover : public Component {
  void OnFrame() override { node()->SetPosition(node()->position() + kRight * DeltaTime()); }
};

// Every tenth node is a root and the nine after it are its children, so 3,000 nodes make 300 small
// trees.
double MicrosecondsPerFrame(int nodeCount) {
  App app;
  Node* group = nullptr;
  for (int i = 0; i < nodeCount; ++i) {
    Node* node = Node::Create("Node", i % kNodesInGroup == 0 ? nullptr : group);
    if (!node->parent()) group = node;
    node->Add<Idler>();
    // The first child of each of the first 50 groups moves, i = 1, 11 up to 491, so both sizes
    // timed have the same number of movers and differ only in idle nodes.
    if (i % kNodesInGroup == 1 && i < kMovingNodes * kNodesInGroup) node->Add<Mover>();
  }
  // Components start in their first frame, so that one is stepped before the clock is read.
  app.Step();

  const auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < kTimedFrames; ++i) app.Step();
  return std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count() / kTimedFrames;
}

}  // namespace
}  // namespace orvane

int main() {
  for (const int nodes : {3'000, 30'000}) {
    fmt::print("{} nodes, {} moving: {:.1f} us a frame\n", nodes, orvane::kMovingNodes,
               orvane::MicrosecondsPerFrame(nodes));
  }
}
