#pragma once

#include <string_view>
#include <vector>

#include "client/theme/kit.h"
#include "match/fwd.h"

namespace orvane::match {

class InGameDeckSettingUi;
class InGamePeekCardUi;

/// The banner that sweeps by when a turn begins.
class PlayerTurnUi final : public Component {
 public:
  /// A spectator has no turn of their own, so they are told whose it is.
  void SetTitle(bool oneMoreTurn, std::string_view turnPlayerName = {});
  void Show();
  void Hide() { m_group->SetActive(false); }

  void Build(theme::Kit& ui, bool isLocal);

 private:
  Ref<ui::Image> TurnImage;
  Ref<ui::Label> textUi;
  Ref<ui::Group> m_group;
  Tween m_sweep;
  bool m_isLocal = false;
};

/// The part of the HUD that is about the players: their panels, and whose turn it is.
class PlayerUi final : public Component {
 public:
  Ref<GamePlayerInfo2D> BluePlayerInfo2D;
  Ref<GamePlayerInfo2D> RedPlayerInfo2D;
  /// The parent of the panels over the heroes.
  Ref<Node> headPanels;
  Ref<InGameDeckSettingUi> deckSettingUi;
  Ref<InGamePeekCardUi> peekCardUi;

  void OnPlayerTurn(GamePlayer* player, uint32_t turnCount);
  void ShowTurnCount(int turnCount, bool isLocal);
  int TurnCount() const { return m_turnCount; }
  void EnableDeathMatch(bool enable) { m_deathMatchMark->SetActive(enable); }

  /// Of what would cover a cut-in.
  void SetAttackEffectAlpha(float alpha);
  Tween DoFadeAttackEffectAlpha(float alpha, float seconds) { return AttackEffectCanvasGroup->FadeTo(alpha, seconds); }
  Tween DoFadeAlphaManual(float alpha, float seconds) { return m_canvasGroup->FadeTo(alpha, seconds); }
  void HideWithFadeOut(float seconds) { DoFadeAlphaManual(0, seconds).From(1.0f); }
  void ShowWithFadeIn(float seconds) { DoFadeAlphaManual(1, seconds).From(0.0f); }

  void Build(theme::Kit& ui);

 private:
  void OnFrame() override;

  Ref<ui::Image> playerTurn;
  Ref<ui::Label> Turn;
  Ref<Node> m_deathMatchMark;
  Ref<ui::Group> AttackEffectCanvasGroup;
  Ref<ui::Group> m_canvasGroup;
  Ref<GamePlayer> m_turnPlayer;
  int m_turnCount = 0;
  bool m_isCountingDown = false;
  bool m_showWarningMessage = false;
};

}  // namespace orvane::match
