#pragma once

#include "engine/render/renderer.h"

namespace orvane::match {

class GamePlayer;

/// The colour of the side that an avatar is on, as the local player sees it.
Color TeamColorOf(const GamePlayer& player);

/// Pulses the outline of the avatar on its node during that avatar's turn.
class CharacterTurnGlow final : public Component {
 public:
  /// Seconds for the strength to change by 1.
  float turnGlowTime = 0.8f;
  /// It never ends.
  bool allGlow = false;
  /// It lasts the whole turn, not just until the avatar moves.
  bool turnGlow = true;
  bool turnGlowEnd = false;
  /// Whether the strength is falling.
  bool Reverse = false;
  float time = 0;
  float minTime = 0;
  float maxTime = 1;
  /// A pulse that rises to `maxTime`, falls to `minTime` and starts again from 0; without it the strength swings
  /// between `maxTime` and what one second of ramp gives.
  bool glowSettingSwitch = false;

  void OnPlayerTurn();
  void OnPlayerMoveStart();
  void OnPlayerTurnEnd();
  void GlowStart();
  void GlowEnd();

 private:
  void OnCreated() override { ShowStrength(0); }
  void OnFrame() override;
  void GlowStep();
  void ShowStrength(float strength);

  bool init = false;
};

/// Outlines an object on a block in its owner's colour.
class GlowSortingMachine final : public Component {
 public:
  Ref<MaterialRenderer> glowRenderer;

  void SetEnableGlow(bool isEnable);
  void ChangeColorForce(Color color);
  /// None puts the glow out.
  void ChangeColorWithOwner(const GamePlayer* owner);

 private:
  void OnEnabled() override { ChangeColorWithOwner(nullptr); }
};

}  // namespace orvane::match
