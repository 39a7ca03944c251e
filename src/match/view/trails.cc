/*
 * Draws two kinds of trail. A ghost trail is a routine that drops still copies of a picture at
 * intervals, each with a controller that fades and removes it. BloodSucking moves a set of trail
 * nodes from a source through points given relative to a target: StartRun goes through the
 * stretches in order and awaits a line or a curve for each. The trails must have been made in
 * OnCreated, or StartRun ends at once.
 */
#include "match/view/trails.h"

#include "client/assets/asset_manager.h"
#include "client/toolbox/placement.h"
#include "core/lists.h"

namespace orvane::match {
namespace {

/// The share of its life in which an after-image appears; it then fades by a little more than its life would take, so
/// that it has all but gone when it is removed.
constexpr float kGhostFlashIn = 0.1f;
constexpr float kGhostFadePerLife = 1.1f;
constexpr float kCurveSmoothness = 5;

}  // namespace

void ART_GhostTrailGenerator::OnClipEvent(const ClipEvent& event) {
  if (event.name == "StartGhostTrail") StartGhostTrail();
  if (event.name == "StopGhostTrail") StopGhostTrail();
}

void ART_GhostTrailGenerator::StartGhostTrail() {
  // A second start while the loop runs is ignored; two loops would drop twice the ghosts.
  if (!m_loop.running()) m_loop = StartRoutine(CreateGhostLoop());
}

Routine ART_GhostTrailGenerator::CreateGhostLoop() {
  while (targetRenderer) {
    CreateGhost();
    co_await Seconds(ghostDelay);
  }
}

void ART_GhostTrailGenerator::CreateGhost() {
  const Node& original = *targetRenderer->node();
  Node* ghost = Node::Create("GhostTrail");
  ghost->layer = original.layer;
  ghost->SetPosition(original.position());
  ghost->SetLocalEuler(original.localEuler());
  // The ghost is created without a parent, so its local scale has to be the original's world
  // scale.
  ghost->SetLocalScale(original.worldScale());

  auto* picture = ghost->Add<Picture>(targetRenderer->sprite, targetRenderer->height);
  picture->shadowWidth = 0;
  picture->sortingOrder = targetRenderer->sortingOrder - 1;
  picture->overrides.Set(property::kGhostColor, ghostColor);
  // It starts invisible, and the controller's first frame begins the flash.
  picture->overrides.Set(property::kGhostOpacity, 0.0f);
  ghost->Add<ART_GhostTrailController>(ghostLifeTime);
}

void ART_GhostTrailController::OnFrame() {
  m_age += DeltaTime();
  // Testing the age first also keeps a destroyTime of 0 from reaching the division below.
  if (m_age >= destroyTime) return node()->Destroy();
  const float lived = m_age / destroyTime;
  const float fadeVal =
      lived < kGhostFlashIn ? lived / kGhostFlashIn : std::max(0.0f, 1 - (lived - kGhostFlashIn) * kGhostFadePerLife);
  // Squaring makes the fade steeper at first: at half the flash-in, 0.5 becomes 0.25. At the very
  // end, 1 - 0.9 * 1.1 leaves 0.01, which becomes 0.0001.
  Get<MaterialRenderer>()->overrides.Set(property::kGhostOpacity, fadeVal * fadeVal);
}

void BloodSucking::OnCreated() {
  for (int i = 0; i < trailCount && trailPrefab; ++i) {
    if (Node* trail = AssetManager::CreateGameObject(trailPrefab, this)) trails.emplace_back(trail);
  }
  ShowTrails(false);
}

Routine BloodSucking::StartRun(Ref<Node> srcTm, Ref<Node> destTm) {
  if (trails.empty() || !srcTm) co_return;
  const Vec3 home = srcTm->position() + characterCenter;
  ShowTrails(false);
  for (const Ref<Node>& trail : trails) trail->SetPosition(home);
  // The trails are moved while hidden and shown a frame later, so that the jump to the source is
  // not drawn as a streak.
  co_await NextFrame();
  ShowTrails(true);
  // A curve that went on home leaves nothing for a stretch without points to do.
  bool isHome = false;
  for (const PosInfo& stretch : posInfos) {
    // Checked before every stretch, because the target may vanish while the last one was awaited.
    if (!destTm) break;
    if (stretch.positions.size() > 1) {
      co_await StartDrawCurves(CurveOf(stretch, *destTm, home), stretch.playTime);
      isHome = stretch.curvedToEndPos;
    } else if (stretch.positions.size() == 1) {
      co_await StartDrawLine(destTm->ToWorld(stretch.positions.front()), stretch.playTime);
    } else if (!isHome) {
      co_await StartDrawLine(home, stretch.playTime);
    }
  }
  ShowTrails(false);
}

std::vector<Vec3> BloodSucking::CurveOf(const PosInfo& stretch, const Node& dest, Vec3 home) const {
  // Beginning where the first trail is now joins this curve to the stretch before. Two positions
  // with curvedToEndPos give four control points.
  std::vector<Vec3> controls{trails.front()->position()};
  for (const Vec3& position : stretch.positions) controls.push_back(dest.ToWorld(position) + characterCenter);
  if (stretch.curvedToEndPos) controls.push_back(home);
  return MakeSmoothCurve(controls, kCurveSmoothness);
}

Routine BloodSucking::StartDrawLine(Vec3 target, float drawTime) {
  const Vec3 start = trails.front()->position();
  for (float timer = 0; timer < drawTime;) {
    co_await NextFrame();
    timer += DeltaTime();
    // The clamp makes the last frame land on the target: 0.52 s of 0.5 s would give 1.04. With a
    // drawTime of 0 the loop is not entered and the trails stay.
    MoveTrails(Mix(start, target, std::clamp(timer / drawTime, 0.0f, 1.0f)));
  }
}

// A point at most each frame: a quick stroke of many points ends where its time runs out.
Routine BloodSucking::StartDrawCurves(std::vector<Vec3> points, float drawTime) {
  const float stepTime = drawTime / static_cast<float>(points.size());
  float timer = 0;
  float stepTimer = 0;
  for (size_t next = 0; timer < drawTime && next < points.size();) {
    co_await NextFrame();
    timer += DeltaTime();
    stepTimer += DeltaTime();
    if (stepTimer < stepTime) continue;
    // The remainder is carried over to keep the pace. With a step of 0.02 s and frames of 0.016 s,
    // the second frame reaches 0.032, moves the trails and keeps 0.012.
    stepTimer -= stepTime;
    MoveTrails(points[next++]);
  }
}

// The trails keep their spacing.
void BloodSucking::MoveTrails(Vec3 position) {
  // The first trail is the reference: it lands on the position, and the others shift by the same
  // amount.
  const Vec3 shift = position - trails.front()->position();
  for (const Ref<Node>& trail : trails) trail->SetPosition(trail->position() + shift);
}

void BloodSucking::ShowTrails(bool show) {
  for (const Ref<Node>& trail : trails) trail->SetActive(show);
}

}  // namespace orvane::match
