#pragma once

#include <vector>

#include "engine/render/lines.h"
#include "engine/render/picture.h"
#include "engine/scene/template.h"
#include "match/view/anim_events.h"

namespace orvane::match {

/// Leaves after-images of a picture behind, between the clip events "StartGhostTrail" and "StopGhostTrail".
class ART_GhostTrailGenerator final : public ClipEventListener {
 public:
  Ref<Picture> targetRenderer;
  Color ghostColor = kWhite;
  /// Seconds between two of them.
  float ghostDelay = 0.1f;
  float ghostLifeTime = 0.3f;

  void StartGhostTrail();
  void StopGhostTrail() { m_loop.Stop(); }
  void OnClipEvent(const ClipEvent& event) override;

 private:
  Routine CreateGhostLoop();
  void CreateGhost();

  RoutineHandle m_loop;
};

/// One after-image: it flashes in, fades and is gone.
class ART_GhostTrailController final : public Component {
 public:
  explicit ART_GhostTrailController(float lifeTime) : destroyTime(lifeTime) {}

 private:
  void OnFrame() override;

  float destroyTime;
  float m_age = 0;
};

/// Sends trails from one character around another and back.
class BloodSucking final : public Component {
 public:
  /// One stretch of the way: a curve through several points, a line to one, or without any the line home.
  struct PosInfo {
    /// Relative to the destination.
    std::vector<Vec3> positions;
    float playTime = 0.2f;
    /// The curve goes on home.
    bool curvedToEndPos = false;
  };

  TemplatePtr trailPrefab;
  int trailCount = 1;
  std::vector<PosInfo> posInfos;
  Vec3 characterCenter{0.5f};

  void Run(Ref<Node> srcTm, Ref<Node> destTm) { StartRoutine(StartRun(std::move(srcTm), std::move(destTm))); }

 private:
  void OnCreated() override;
  Routine StartRun(Ref<Node> srcTm, Ref<Node> destTm);
  Routine StartDrawLine(Vec3 target, float drawTime);
  Routine StartDrawCurves(std::vector<Vec3> points, float drawTime);
  std::vector<Vec3> CurveOf(const PosInfo& stretch, const Node& dest, Vec3 home) const;
  void MoveTrails(Vec3 position);
  void ShowTrails(bool show);

  std::vector<Ref<Node>> trails;
};

}  // namespace orvane::match
