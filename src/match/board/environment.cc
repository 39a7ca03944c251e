/*
 * Fades a map's fog and its night lights, and sets its ambient light. The fog routines and
 * OnDisabled all write through ShowFog into the one current Atmosphere, while day and night go to
 * the blocks below the controller. A block that is enabled later asks the scene's controller for
 * the present state. Separately, a helper writes an animated number into a renderer's own material
 * and puts the shared one back when disabled.
 */
#include "match/board/environment.h"

#include "core/lists.h"
#include "engine/render/lighting.h"
#include "engine/scene/clock.h"
#include "engine/scene/scene.h"

namespace orvane::match {
namespace {

/// That of a fog of power 1.
constexpr float kFogDensity = 1.0f / 30;

Color GreyOf(float brightness) { return Lerp(kBlack, kWhite, brightness); }

}  // namespace

void ArtEnvironmentController::OnEnabled() {
  if (!runWhenStart) return;
  StartFog();
  CallAfter(fogDuration, {this, &ArtEnvironmentController::EndFog});
}

void ArtEnvironmentController::StartFog() {
  // Both fades write the same fog, so the one under way has to stop before the other starts.
  m_fog.Stop();
  m_fog = StartRoutine(FogFadeIn());
}

void ArtEnvironmentController::EndFog() {
  m_fog.Stop();
  m_fog = StartRoutine(FogFadeOut());
}

Routine ArtEnvironmentController::FogFadeIn() {
  // Takes one second whatever the power; a fogPower of 2 only makes the fog grow twice as fast.
  for (float seconds = 0; seconds <= 1; seconds += DeltaTime()) {
    ShowFog(seconds, seconds * fogPower);
    co_await NextFrame();
  }
}

Routine ArtEnvironmentController::FogFadeOut() {
  // Starts from the fog that is there, so a fade-in cut short lifts from where it stood. A density
  // of 2/30 gives 2 and takes two seconds to go.
  for (float left = Atmosphere::Current().fogDensity / kFogDensity; left > 0; left -= DeltaTime()) {
    ShowFog(left, left);
    co_await NextFrame();
  }
  // The loop ends without having written zero.
  ShowFog(0, 0);
}

void ArtEnvironmentController::ShowFog(float darkness, float thickness) {
  Atmosphere& air = Atmosphere::Current();
  air.fog = thickness > 0;
  air.fogColor = fogColor;
  air.fogDensity = thickness * kFogDensity;
  if (bgEffectMaterial) bgEffectMaterial->Set(property::kColor, GreyOf(1 - darkness));
}

Routine ArtEnvironmentController::FadeTo(bool day) {
  // Set before the fade, so that a block enabled meanwhile already takes the new state.
  isDay = day;
  const auto glow = [&](float done) {
    // Looked up anew each time, which takes in blocks that were added or replaced during the fade.
    for (auto* block : node()->FindAllBelow<ArtEnvironmentControllerBlock>()) block->GlowColor(day ? 1 - done : done);
  };
  for (auto* block : node()->FindAllBelow<ArtEnvironmentControllerBlock>()) block->EnableEffectObject(day);
  for (float seconds = 0; seconds < 1; seconds += DeltaTime()) {
    glow(seconds);
    co_await NextFrame();
  }
  // The loop stops short of 1, so the final glow is written here.
  glow(1);
}

void ArtEnvironmentControllerBlock::OnEnabled() {
  if (rdrs.empty()) AppendAll(rdrs, node()->FindAllBelow<MaterialRenderer>());
  const auto* controller = Scene::Current().Find<ArtEnvironmentController>();
  // A scene without a controller counts as day.
  const bool isDay = !controller || controller->isDay;
  GlowColor(isDay ? 0 : 1);
  EnableEffectObject(isDay);
}

void ArtEnvironmentControllerBlock::GlowColor(float strength) {
  for (const Ref<MaterialRenderer>& renderer : rdrs) {
    if (renderer) renderer->overrides.Set(property::kGlowColor, GreyOf(strength));
  }
}

void ArtEnvironmentControllerBlock::EnableEffectObject(bool isDay) {
  for (const Ref<Node>& object : effectObjects) {
    if (object) object->SetActive(!isDay);
  }
}

void AmbientColorChanger::OnStarted() { Atmosphere::Current().ambient = ambientTargetColor; }

void ArtProjectorMaterialAnimHelper::OnEnabled() {
  if (!projector) projector = Get<MaterialRenderer>();
  // Remembered before the renderer is asked for its own copy, because OnDisabled puts this one
  // back.
  m_sharedMaterial = projector ? ValueAt(projector->materials, 0) : nullptr;
  if (m_sharedMaterial) projector->OwnMaterial().Set(valueString, m_startValue);
  m_isFirstFrame = true;
}

void ArtProjectorMaterialAnimHelper::OnFrame() {
  // The first frame after enabling leaves the start value in place; the animated one is written
  // from the second on.
  if (std::exchange(m_isFirstFrame, false) || !projector || !m_sharedMaterial) return;
  projector->OwnMaterial().Set(valueString, value);
}

void ArtProjectorMaterialAnimHelper::OnDisabled() {
  if (projector && m_sharedMaterial) projector->materials.front() = std::move(m_sharedMaterial);
}

}  // namespace orvane::match
