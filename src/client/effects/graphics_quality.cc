/*
 * Turns one quality level into screen limits, a detail ceiling, and the state of lights, cameras
 * and particles. The level and ceiling sit in one shared state. UpdateGraphicStates derives the
 * ceiling from the level, then has the followers in the scene read both, and finally stores the
 * level. Followers also read the state when they are enabled, so late arrivals match the rest.
 */
#include "client/effects/graphics_quality.h"

#include "core/lists.h"
#include "core/per_app.h"
#include "engine/platform/preferences.h"
#include "engine/render/screen.h"
#include "engine/scene/scene.h"

namespace orvane::inline client {
namespace {

constexpr std::string_view kQualityLevelKey = "QualityLevel";
constexpr std::string_view kFirstRunKey = "FirstRun";
constexpr int kLowDetail = 250;
constexpr int kMidDetail = 350;
constexpr int kHighDetail = 450;
/// The text is drawn at the same resolution as the board, so the best level never scales a window's picture up.
constexpr int kEveryLine = 0;

struct QualitySettings {
  int detailCeiling;
  int lines;
  int frameRate;
};

// The level is the index here, so the order of the rows matters. Levels 0 and 1 differ just in
// frame rate, 25 against 30.
constexpr QualitySettings kSettingsByLevel[] = {{kLowDetail, 720, 25},
                                                {kLowDetail, 720, 30},
                                                {kMidDetail, 720, 30},
                                                {kHighDetail, 720, 30},
                                                {kHighDetail, kEveryLine, 60}};

struct QualityState {
  int level = PostprocessController::kLowQuality;
  int detailCeiling = kHighDetail;
};

PerApp<QualityState> s_quality;

void EnableAll(const std::vector<Ref<Component>>& components, bool enabled) {
  for (const Ref<Component>& component : components) {
    if (component) component->SetEnabled(enabled);
  }
}

}  // namespace

int& PostprocessController::qualityLevel() { return s_quality->level; }

int PostprocessController::detailCeiling() { return s_quality->detailCeiling; }

void PostprocessController::OnCreated() {
  // What counts is that the first-run key exists, not its value. Without it the stored level is
  // not consulted and the highest is taken.
  qualityLevel() = Prefs().Has(kFirstRunKey) ? Prefs().GetInt(kQualityLevelKey, qualityLevel()) : kUltraQuality;
  UpdateGraphicStates();
}

void PostprocessController::UpdateGraphicStates() {
  // A level outside the table leaves the screen and the ceiling as they were, but it is still
  // stored and the followers are still called.
  if (HasIndex(kSettingsByLevel, qualityLevel())) {
    const QualitySettings& settings = kSettingsByLevel[qualityLevel()];
    s_quality->detailCeiling = settings.detailCeiling;
    Screen::Current().maxHeight = settings.lines;
    Screen::Current().frameCap = settings.frameRate;
  }
  // This must come after the ceiling is set, because lights and particles decide by it.
  for (QualityFollower* follower : Scene::Current().FindAll<QualityFollower>()) follower->StateUpdate();
  Prefs().SetInt(kQualityLevelKey, qualityLevel());
  Prefs().SetInt(kFirstRunKey, 1);
}

void PostprocessToggler::StateUpdate() {
  EnableAll(postprocessMidQuality, s_quality->level >= PostprocessController::kMidQuality);
  EnableAll(postprocessHighQuality, s_quality->level >= PostprocessController::kHighQuality);
}

void PostprocessStackController::StateUpdate() {
  Camera* camera = Get<Camera>();
  const int level = s_quality->level;
  if (!camera || level > PostprocessController::kUltraQuality) return;
  camera->smoothEdges = level >= PostprocessController::kMidQuality;
  // The tests run from low to high: levels 0 and 1 get empty effects, 2 gets `midProfile`, and 3
  // and 4 get `highProfile`.
  camera->post = !camera->smoothEdges                          ? PostEffects()
                 : level == PostprocessController::kMidQuality ? midProfile
                                                               : highProfile;
}

void LightLODChanger::StateUpdate() {
  if (Light* light = Get<Light>()) light->intensity = s_quality->detailCeiling >= kHighDetail ? 0.5f : 1;
}

bool ParticleLOD::Allows(GraphicOption option) {
  constexpr int kDetailPerOption = 100;
  // The options need more than 100, 200, 300 and 400. At a ceiling of 350, MidQuality passes with
  // 300 and HighQuality fails with 400.
  return kDetailPerOption * (static_cast<int>(option) + 1) < s_quality->detailCeiling;
}

void ParticleLOD::StateUpdate() {
  for (const Ref<ParticleSystem>& system : particlesys) {
    if (system) system->SetActive(Allows(enableQualityLevel));
  }
}

void ProjectorMaterialLOD::OnEnabled() {
  const int ceiling = s_quality->detailCeiling;
  // This is no follower, so a mark that is already showing keeps its material until it is next
  // enabled.
  if (projector) projector->materials = {material[ceiling >= kHighDetail ? 2 : ceiling >= kMidDetail ? 1 : 0]};
}

}  // namespace orvane::inline client
