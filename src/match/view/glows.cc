/*
 * Drives the rim colour and strength of outlines through material overrides, for avatars on their
 * turn and for objects with an owner. For avatars, the turn calls set turnGlowEnd and restart the
 * clock; OnFrame then either holds the strength at 0 or moves the pulse on. Both kinds of glow
 * take a side's colour from TeamColorOf.
 */
#include "match/view/glows.h"

#include "client/assets/client_tables.h"
#include "client/theme/sprites.h"
#include "match/avatar/game_player.h"
#include "match/scene/orvane_game.h"

namespace orvane::match {

Color TeamColorOf(const GamePlayer& player) { return ToColor(Tables().GetTeamColor(player.isLocalPlayer)); }

void CharacterTurnGlow::OnPlayerTurn() {
  // A glow that is already running is left alone, so its pulse does not jump.
  if (turnGlowEnd) GlowStart();
}

void CharacterTurnGlow::OnPlayerMoveStart() {
  if (!allGlow && !turnGlow) GlowEnd();
}

void CharacterTurnGlow::OnPlayerTurnEnd() {
  if (!allGlow && turnGlow) GlowEnd();
}

void CharacterTurnGlow::GlowStart() {
  ShowStrength(maxTime);
  turnGlowEnd = false;
  Reverse = false;
  time = maxTime;
}

void CharacterTurnGlow::GlowEnd() {
  turnGlowEnd = true;
  Reverse = false;
  time = minTime;
}

void CharacterTurnGlow::OnFrame() {
  const GamePlayer* player = Get<GamePlayer>();
  if (!player || !player->game || !player->game->CurrentTurnPlayer) return;
  if (!init) {
    if (!player->player) return;
    // Until it is first told, it goes by whose turn it is.
    if (!allGlow) turnGlowEnd = !player->isMyTurn();
    init = true;
  }
  if (turnGlowEnd) return ShowStrength(0);
  GlowStep();
}

void CharacterTurnGlow::GlowStep() {
  time += DeltaTime();
  const float ramp = time / turnGlowTime;
  // A fall counts down from maxTime by the same ramp that a rise counts up. With the defaults, a
  // time of 0.4 gives a ramp of 0.5, and so a strength of 0.5 either way.
  const float strength = Reverse ? maxTime - ramp : ramp;
  ShowStrength(strength);
  if (!glowSettingSwitch) {
    if (ramp < maxTime) return;
    Reverse = !Reverse;
    time = 1;
  } else if (!Reverse && strength >= maxTime) {
    // The clock goes back to 0 at each turning point, because each direction measures its ramp
    // from its own start. With the defaults a full fall takes 0.8 seconds, and so does the rise
    // after it.
    Reverse = true;
    time = 0;
  } else if (Reverse && strength <= minTime) {
    Reverse = false;
    time = 0;
  }
}

void CharacterTurnGlow::ShowStrength(float strength) {
  const GamePlayer* player = Get<GamePlayer>();
  if (!player) return;
  for (const Ref<MaterialRenderer>& outline : player->outLineMeshRender) {
    // Sent along with each strength, so a change of the team colour shows at the next update.
    outline->overrides.Set(property::kRimColor, TeamColorOf(*player));
    outline->overrides.Set(property::kRimStrength, strength);
  }
}

void GlowSortingMachine::SetEnableGlow(bool isEnable) {
  if (glowRenderer) glowRenderer->overrides.Set(property::kRimStrength, isEnable ? 1.0f : 0.0f);
}

void GlowSortingMachine::ChangeColorForce(Color color) {
  if (glowRenderer) glowRenderer->overrides.Set(property::kRimColor, color);
  SetEnableGlow(true);
}

void GlowSortingMachine::ChangeColorWithOwner(const GamePlayer* owner) {
  constexpr Color kUnowned{0, 0, 1, 1};
  ChangeColorForce(owner ? TeamColorOf(*owner) : kUnowned);
  // Has to come after ChangeColorForce, which lights the glow whatever the colour.
  SetEnableGlow(owner != nullptr);
}

}  // namespace orvane::match
