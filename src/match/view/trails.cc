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
  ghost->SetLocalScale(original.worldScale());

  auto* picture = ghost->Add<Picture>(targetRenderer->sprite, targetRenderer->height);
  picture->shadowWidth = 0;
  picture->sortingOrder = targetRenderer->sortingOrder - 1;
  picture->overrides.Set(property::kGhostColor, ghostColor);
  picture->overrides.Set(property::kGhostOpacity, 0.0f);
  ghost->Add<ART_GhostTrailController>(ghostLifeTime);
}

void ART_GhostTrailController::OnFrame() {
  m_age += DeltaTime();
  if (m_age >= destroyTime) return node()->Destroy();
  const float lived = m_age / destroyTime;
  const float fadeVal =
      lived < kGhostFlashIn ? lived / kGhostFlashIn : std::max(0.0f, 1 - (lived - kGhostFlashIn) * kGhostFadePerLife);
  Get<MaterialRenderer>()->overrides.Set(property::kGhostOpacity, fadeVal * fadeVal);
}

void BloodSucking::OnCreated() {
  for (int i = 0; i < trailCount && trailPrefab; ++i)
    trails.emplace_back(AssetManager::CreateGameObject(trailPrefab, this));
  ShowTrails(false);
}

Routine BloodSucking::StartRun(Ref<Node> srcTm, Ref<Node> destTm) {
  if (trails.empty() || !srcTm) co_return;
  const Vec3 home = srcTm->position() + characterCenter;
  ShowTrails(false);
  MoveTrails(home);
  co_await NextFrame();
  ShowTrails(true);
  bool isHome = false;
  for (const PosInfo& stretch : posInfos) {
    if (!destTm || (stretch.positions.empty() && isHome)) continue;
    co_await StartDrawCurves(WayOf(stretch, *destTm, home), stretch.playTime);
    if (stretch.positions.size() > 1) isHome = stretch.curvedToEndPos;
  }
  ShowTrails(false);
}

std::vector<Vec3> BloodSucking::WayOf(const PosInfo& stretch, const Node& dest, Vec3 home) const {
  const Vec3 start = trails.front()->position();
  if (stretch.positions.empty()) return {start, home};
  if (stretch.positions.size() == 1) return {start, dest.ToWorld(stretch.positions.front())};

  std::vector<Vec3> controls{start};
  for (const Vec3& position : stretch.positions) controls.push_back(dest.ToWorld(position) + characterCenter);
  if (stretch.curvedToEndPos) controls.push_back(home);
  return MakeSmoothCurve(controls, kCurveSmoothness);
}

Routine BloodSucking::StartDrawCurves(std::vector<Vec3> points, float drawTime) {
  for (float timer = 0; timer < drawTime; timer += DeltaTime()) {
    const float along = timer / drawTime * static_cast<float>(points.size() - 1);
    const int passed = static_cast<int>(along);
    MoveTrails(Lerp(points[passed], ValueAt(points, passed + 1, points.back()), along - static_cast<float>(passed)));
    co_await NextFrame();
  }
  MoveTrails(points.back());
}

void BloodSucking::MoveTrails(Vec3 position) {
  for (const Ref<Node>& trail : trails) trail->SetPosition(position);
}

void BloodSucking::ShowTrails(bool show) {
  for (const Ref<Node>& trail : trails) trail->SetActive(show);
}

}  // namespace orvane::match
