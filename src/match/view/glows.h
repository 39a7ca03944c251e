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
  float minTime = 0;
  float maxTime = 1;
  /// It never ends.
  bool allGlow = false;
  /// It lasts the whole turn, not just until the avatar moves.
  bool turnGlow = true;

  void OnPlayerTurn();
  void OnPlayerMoveStart();
  void OnPlayerTurnEnd();
  void GlowStart();
  void GlowEnd();

 private:
  void OnFrame() override;
  void ShowStrength(float strength);

  bool init = false;
  bool turnGlowEnd = false;
  float time = 0;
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
