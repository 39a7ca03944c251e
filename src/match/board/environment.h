#pragma once

#include "engine/render/material.h"
#include "engine/render/renderer.h"

namespace orvane::match {

/// The weather of a map: the fog in which it first appears, and day and night.
class ArtEnvironmentController final : public Component {
 public:
  Color fogColor = kGrey;
  bool runWhenStart = true;
  /// Seconds until the fog begins to lift.
  float fogDuration = 1;
  float fogPower = 1;
  /// That of the backdrop, which the fog darkens.
  MaterialPtr bgEffectMaterial;
  bool isDay = true;

  void StartFog();
  void EndFog();
  Routine DayFadeStart() { return FadeTo(true); }
  Routine NightFadeStart() { return FadeTo(false); }

 private:
  void OnEnabled() override;
  void OnDisabled() override { ShowFog(0, 0); }

  Routine FogFadeIn();
  Routine FogFadeOut();
  Routine FadeTo(bool day);
  void ShowFog(float darkness, float thickness);

  RoutineHandle m_fog;
};

/// The parts of a block that light up at night.
class ArtEnvironmentControllerBlock final : public Component {
 public:
  /// Shown only at night.
  std::vector<Ref<Node>> effectObjects;
  /// Those that glow; by default all.
  std::vector<Ref<MaterialRenderer>> rdrs;

  void GlowColor(float strength);
  void EnableEffectObject(bool isDay);

 private:
  void OnEnabled() override;
};

/// Sets the ambient light, once.
class AmbientColorChanger final : public Component {
 public:
  Color ambientTargetColor;

 private:
  void OnStarted() override;
};

/// Writes an animated number into a ground mark's own copy of its material.
class ArtProjectorMaterialAnimHelper final : public Component {
 public:
  /// By default that of this node.
  Ref<MaterialRenderer> projector;
  std::string valueString;
  float value = 0;

 private:
  void OnCreated() override { m_startValue = value; }
  void OnEnabled() override;
  void OnFrame() override;
  void OnDisabled() override;

  MaterialPtr m_sharedMaterial;
  float m_startValue = 0;
  bool m_isFirstFrame = true;
};

}  // namespace orvane::match
